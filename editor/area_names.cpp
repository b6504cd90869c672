#include "editor/area_names.h"

#include "rom/area_text.h"
#include "rom/code_pattern.h"

#include <algorithm>
#include <array>
#include <optional>

namespace zol {

namespace {

// Or and Argent's areas; Cristal adds its Battle Tower after the lighthouse.
constexpr std::array<const char *, 95> OrArgentAreas = {
    "Zone spéciale", "Bourg Geon", "Route 29", "Ville Griotte", "Route 30",
    "Route 31", "Mauville", "Tour Chétiflor", "Route 32", "Ruines d'Alpha",
    "Caves Jumelles", "Route 33", "Ecorcia", "Puits Ramoloss", "Bois aux Chênes",
    "Route 34", "Doublonville", "Tour Radio", "Route 35", "Parc Naturel",
    "Route 36", "Route 37", "Rosalia", "Tour Ferraille", "Tour Cendrée",
    "Route 38", "Route 39", "Oliville", "Phare", "Route 40",
    "Tourb'Îles", "Route 41", "Irisia", "Route 42", "Mont Creuset",
    "Acajou", "Route 43", "Lac Colère", "Route 44", "Route de Glace",
    "Ebenelle", "Antre du Dragon", "Route 45", "Antre Noire", "Route 46",
    "Mont Argenté", "Bourg Palette", "Route 1", "Jadielle", "Route 2",
    "Argenta", "Route 3", "Mont Sélénite", "Route 4", "Azuria",
    "Route 24", "Route 25", "Route 5", "Souterrain", "Route 6",
    "Carmin sur Mer", "Cave Taupiqueur", "Route 7", "Route 8", "Route 9",
    "Grotte (Sombre)", "Route 10", "Centrale", "Lavanville", "Tour Radio Lavanville",
    "Céladopole", "Safrania", "Route 11", "Route 12", "Route 13",
    "Route 14", "Route 15", "Route 16", "Route 17", "Route 18",
    "Parmanie", "Route 19", "Route 20", "Îles Ecume", "Cramois'Île",
    "Route 21", "Route 22", "Route Victoire", "Route 23", "Plateau Indigo",
    "Route 26", "Route 27", "Chutes Tohjo", "Route 28", "Aquaria",
};

constexpr const char *CristalOnlyArea = "Tour de Combat";
constexpr const char *AreaBeforeCristalOnly = "Phare";

QStringList ListedNames(Version version)
{
    QStringList names;
    names.reserve(int(OrArgentAreas.size()) + 1);
    for (const char *name : OrArgentAreas) {
        names.append(QString::fromUtf8(name));
        if (version == Version::Cristal && qstrcmp(name, AreaBeforeCristalOnly) == 0)
            names.append(QString::fromUtf8(CristalOnlyArea));
    }
    return names;
}

}  // namespace

QStringList AreaNames(Version version)
{
    static const QStringList orArgent = ListedNames(Version::Or);
    static const QStringList cristal = ListedNames(Version::Cristal);
    return version == Version::Cristal ? cristal : orArgent;
}

namespace {

// The bytes the game copies for entry k's name; none when its pointer leads nowhere, or when
// the table was not found through the game's code, which alone shows that entries name anything.
std::span<const quint8> StoredBytes(const RomImage &rom, int item)
{
    if (rom.tables().locationTable.how != FoundBy::GameCode)
        return {};
    const std::span<const quint8> image = rom.data();
    const auto name = PointerAt(image, LocationEntryOffset(rom, item) + NamePointerInEntry);
    if (!name || *name >= qint64(image.size()))
        return {};
    return image.subspan(*name).first(std::min<size_t>(rom.tables().nameLength, image.size() - *name));
}

QString StoredName(const RomImage &rom, int item)
{
    return DecodeAreaName(StoredBytes(rom, item), rom.nameText());
}

// A character without its accents and case, as FoldedName folds a whole name.
char16_t FoldedChar(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x80)
        return u >= 'A' && u <= 'Z' ? char16_t(u + ('a' - 'A')) : u;
    const QString decomposed = c.decomposition();
    return (decomposed.isEmpty() ? c : decomposed.front()).toCaseFolded().unicode();
}

bool IsMark(QChar c)
{
    return c.unicode() >= 0x300 && c.category() == QChar::Mark_NonSpacing;
}

// Whether the image's table has no byte for the character, so that it is stored as "?".
bool TableLacks(QChar c, NameText text)
{
    if (c == QLatin1Char('?'))
        return false;
    const QByteArray held = EncodeAreaName(QString(c), text);
    return DecodeAreaName(std::span(reinterpret_cast<const quint8 *>(held.constData()), size_t(held.size())), text) ==
           QLatin1String("?");
}

// How much of the known name the stored one spells once both are folded, a "?" standing for
// a character the table lacks; nothing when they differ before the stored one ends. No folded
// copy is built: opening an image compares every name it holds.
std::optional<qsizetype> FoldedPrefix(QStringView stored, QStringView known, NameText text)
{
    qsizetype atStored = 0, atKnown = 0;
    for (;;) {
        while (atStored < stored.size() && IsMark(stored[atStored]))
            ++atStored;
        while (atKnown < known.size() && IsMark(known[atKnown]))
            ++atKnown;
        if (atStored == stored.size())
            return atKnown;
        if (atKnown == known.size())
            return std::nullopt;
        const QChar s = stored[atStored++], k = known[atKnown++];
        if (FoldedChar(s) != FoldedChar(k) && !(s == QLatin1Char('?') && TableLacks(k, text)))
            return std::nullopt;
    }
}

// Whether a stored name is a French game's: the program's name, perhaps cut to what the name
// routine copies, and perhaps with "?" for the characters the table lacks.
bool IsFrenchGameName(const QString &stored, int item, const RomImage &rom)
{
    const QString known = AreaNames(rom.version()).at(item);
    const auto spelt = FoldedPrefix(stored, known, rom.nameText());
    return spelt && (*spelt == known.size() || *spelt == std::min<qsizetype>(known.size(), rom.tables().nameLength - 1));
}

// Whether every name the image holds readably is still the French games' own.
bool HoldsFrenchGameNames(const RomImage &rom)
{
    for (int item = 0; item < AreaCount(rom); ++item) {
        const std::span<const quint8> bytes = StoredBytes(rom, item);
        if (!bytes.empty() && !IsFrenchGameName(DecodeAreaName(bytes, rom.nameText()), item, rom))
            return false;
    }
    return true;
}

}  // namespace

bool ShowsStoredNames(const RomImage &rom)
{
    return rom.language() != Language::French || AreaCount(rom) != KnownAreaCount(rom.version()) ||
           !HoldsFrenchGameNames(rom);
}

QStringList AreaNames(const RomImage &rom)
{
    if (!ShowsStoredNames(rom))
        return AreaNames(rom.version());
    QStringList names;
    names.reserve(AreaCount(rom));
    for (int item = 0; item < AreaCount(rom); ++item)
        names.append(StoredName(rom, item));
    return names;
}

QString StoredNameText(const RomImage &rom, int item)
{
    return StoredNameText(StoredBytes(rom, item), rom.nameText());
}

QString FoldedName(const QString &name)
{
    QString folded;
    for (const QChar c : name.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded();
}

}  // namespace zol
