// What the wording makes of the core's values, in French and in English.
#include "editor/translations.h"
#include "wording/document_texts.h"
#include "wording/file_errors.h"
#include "wording/game_texts.h"
#include "wording/graphics_reasons.h"
#include "wording/name_checks.h"
#include "wording/sources_reasons.h"
#include "wording/status_texts.h"
#include "wording/table_reasons.h"

#include <QCoreApplication>
#include <functional>
#include <gtest/gtest.h>

using namespace zol;

namespace {

TEST(Wording, EachValueHasItsSentenceInEveryLanguage)
{
    // Translations are installed into an application.
    int argc = 1;
    char name[] = "zol_core_tests";
    char *argv[] = {name, nullptr};
    const QCoreApplication application(argc, argv);
    const struct {
        const char *what;
        std::function<QString()> text;
        const char *french;
        const char *english;
    } cases[] = {
        {"a missing file", [] { return FileErrorText({FileError::Action::Read, QStringLiteral("a.map"), FileProblem::Missing}); },
         "Impossible de lire le fichier « a.map » : le fichier n'existe pas.", "Cannot read the file \"a.map\": the file does not exist."},
        {"the system's words follow",
         [] { return FileErrorText({FileError::Action::Write, QStringLiteral("a.gbc"), FileProblem::Denied, QStringLiteral("EACCES")}); },
         "Impossible d'enregistrer le fichier « a.gbc » : accès refusé (EACCES).",
         "Cannot save the file \"a.gbc\": access denied (EACCES)."},
        {"a line and its numbers",
         [] {
             return FileReasonText(
                 {FileError::Action::Read, QStringLiteral("l.asm"), FileProblem::LandmarkOutOfRange, {}, {8, 258, 16, 26}, 3});
         },
         "ligne 3 : X + 8 = 258 et Y + 16 = 26 doivent aller de 0 à 255",
         "line 3: X + 8 = 258 and Y + 16 = 26 must lie from 0 to 255"},
        {"a size in the language's units",
         [] { return FileReasonText({FileError::Action::Read, {}, FileProblem::TooLarge, {}, {8 * 1024 * 1024}}); },
         "le fichier est trop volumineux (plus de 8 Mo)", "the file is too large (more than 8 MB)"},
        {"bytes in hexadecimal",
         [] { return FileReasonText({FileError::Action::Read, {}, FileProblem::MapTileMissing, {}, {7, 0x35, 0x35, 48}}); },
         "l'octet 7 vaut $35 : l'image n'a pas de tile $35 (elle en a 48)",
         "byte 7 is $35: the image has no tile $35 (it has 48)"},
        {"a cell and the tile it cannot take",
         [] {
             return FileReasonText({FileError::Action::Write, {}, FileProblem::CellNotHeld, {},
                                    {45, qint64(CellProblem::TileMissing), 0x30, 48}});
         },
         "la case 45 (X : 5, Y : 2) ne peut pas montrer la tile $30 : l'image n'en a que 48",
         "cell 45 (X: 5, Y: 2) cannot show tile $30: the image has only 48"},
        {"a cell and the flip it cannot take",
         [] {
             return FileReasonText({FileError::Action::Write, {}, FileProblem::CellNotHeld, {},
                                    {0, qint64(CellProblem::FlipNotHeld), 0x05, 48}});
         },
         "la case 0 (X : 0, Y : 0) ne peut pas montrer la tile $05 retournée : l'image ne retourne pas ses tiles",
         "cell 0 (X: 0, Y: 0) cannot show tile $05 flipped: the image does not flip its tiles"},
        {"a table and its region",
         [] { return TablesNotFoundText({TownMapTable::Maps, TablesProblem::MapNotMap, {0x92400}, QStringLiteral("Kanto")}); },
         "Worldmaps : la Worldmap Kanto ($92400) n'est pas faite de 360 octets suivis de l'octet $FF.",
         "Worldmaps: the Worldmap Kanto ($92400) is not 360 bytes followed by the byte $FF."},
        {"a header's checksum", [] { return HeaderProblemText({HeaderProblem::Kind::WrongChecksum, 0x0A, 0xE7}); },
         "Pas d'en-tête Game Boy : la somme de contrôle de l'en-tête ($14D) vaut $0A au lieu de $E7.",
         "No Game Boy header: the header's checksum ($14D) is $0A instead of $E7."},
        {"a name too long", [] { return NameRefusalText({NameRefusal::Kind::TooLong, {}, 0, 19, 18}); },
         "Nom trop long : 19 octets avec sa fin, le jeu n'en copie que 18.",
         "Name too long: 19 bytes with its end, the game copies only 18."},
        {"one byte short", [] { return NameRefusalText({NameRefusal::Kind::DoesNotFit, {}, 0, 1}); },
         "Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque 1 octet(s).",
         "The names no longer fit in the room they have in the image: 1 byte short."},
        {"bytes short", [] { return NameRefusalText({NameRefusal::Kind::DoesNotFit, {}, 0, 4}); },
         "Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque 4 octet(s).",
         "The names no longer fit in the room they have in the image: 4 bytes short."},
        {"a name shared",
         [] { return NameWarningText({NameWarning::Kind::Shared, 0, 0, {5}, {QStringLiteral("Gate")}}); },
         "Ce nom est aussi celui de « Gate » (zone 5) : les deux changent.",
         "This name is also that of \"Gate\" (area 5): both change."},
        {"a step", [] { return StepText({StepName::Kind::Move, QStringLiteral("Gate")}); }, "Déplacer Gate", "Move Gate"},
        {"a game title", [] { return GameText(Version::Cristal); }, "Version Cristal", "Crystal Version"},
        {"an LZ error inside the graphics' reason",
         [] { return GraphicsProblemText({GraphicsProblemKind::TilesNotDecoded, {}, LzError::OutputTooLong}); },
         "les tiles de la carte ne sont pas décodées : les données décompressées dépassent 4096 octets",
         "the map tiles are not decoded: the decompressed data exceeds 4096 bytes"},
        {"a tile in hexadecimal and a colour",
         [] { return GraphicsProblemText({GraphicsProblemKind::SheetPixelOffPalette, {100, 30, 0x16, 0x010203}}); },
         "le pixel (100, 30), dans le tile $16, est de la couleur #010203, qui n'est pas une des 4 couleurs de sa palette",
         "the pixel (100, 30), in tile $16, has the colour #010203, which is not one of the 4 colours of its palette"},
        {"a palette's name", [] { return PaletteName(1); }, "1 : Terre", "1: Land"},
        {"the cell under the pointer", [] { return CellStatusText(23, 0x91F79); },
         "X : 3, Y : 1, Block : $17, Offset : $91F90", "X: 3, Y: 1, Block: $17, Offset: $91F90"},
        {"a disassembly's file, line and reason",
         [] {
             return SourcesProblemText({SourcesProblemKind::LandmarkCountWrong, QStringLiteral("data/maps/landmarks.asm"), 102, {94, 95}});
         },
         "Sources refusées : « data/maps/landmarks.asm », ligne 102 : la table a 94 lignes « landmark », les constantes "
         "comptent 95 lieux.",
         "Sources refused: \"data/maps/landmarks.asm\", line 102: the table has 94 \"landmark\" lines, the constants count 95 "
         "landmarks."},
        {"a save that stopped, and what it wrote",
         [] {
             return SourcesSavedText({{QStringLiteral("a.bin")}, SourcesProblem{SourcesProblemKind::ChangedOnDisk, QStringLiteral("b.asm")}});
         },
         "Enregistrement arrêté : « b.asm » : le fichier a changé sur le disque depuis sa lecture. Fichiers déjà écrits : « a.bin ».",
         "Save stopped: \"b.asm\": the file changed on disk since it was read. Files already written: \"a.bin\"."},
        {"the files a save wrote",
         [] { return SourcesSavedText({{QStringLiteral("a.bin"), QStringLiteral("b.asm")}, std::nullopt}); },
         "2 fichier(s) écrit(s)", "2 files written"},
    };
    for (const UiLanguage language : {UiLanguage::French, UiLanguage::English}) {
        UseLanguage(language);
        for (const auto &c : cases)
            EXPECT_EQ(c.text(), QString::fromUtf8(language == UiLanguage::French ? c.french : c.english)) << c.what;
    }
    UseLanguage(UiLanguage::French);
}

}  // namespace
