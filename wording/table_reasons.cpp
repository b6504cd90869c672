/*
 * Explains in French why an image was refused, and names the tables and the way an offset was
 * found. InvalidRomText is the widest entry point: it looks at which alternative the refusal holds
 * and passes it to HeaderProblemText or TablesNotFoundText. The latter joins TableName and
 * TablesReasonText into one sentence. The failure's numbers have no names: their meaning depends
 * on the problem and on their position, so the code that fills them and the cases here must agree.
 */
#include "wording/table_reasons.h"

#include <QCoreApplication>

namespace {
// The context of the reasons an image is refused.
class TableReasons {
    Q_DECLARE_TR_FUNCTIONS(TableReasons)
};
}  // namespace

namespace zol {

namespace {

// An index past the end of the list yields 0 instead of failing, so a number left out by the
// producer shows up as 0 in the sentence.
qint64 Number(const TablesNotFound &failure, int index)
{
    return failure.numbers.value(index);
}

// Upper-case hexadecimal digits, zero-padded to at least `digits`.
QString Digits(qint64 value, int digits)
{
    // Qt writes hexadecimal letters in lower case, hence toUpper(). The width is a minimum: 0x1F
    // with 5 digits gives "0001F", while a longer value keeps all its digits.
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

}  // namespace

QString FoundByText(FoundBy how)
{
    return how == FoundBy::GameCode ? TableReasons::tr("code du jeu") : TableReasons::tr("offset connu");
}

QString TableName(TownMapTable table)
{
    switch (table) {
    case TownMapTable::Maps: return TableReasons::tr("Worldmaps");
    case TownMapTable::Locations: return TableReasons::tr("Table des positions");
    case TownMapTable::Names: return TableReasons::tr("Noms des zones");
    // Leaves the switch so that the last return serves both this table and a value outside the
    // enumeration. With no default label, compilers can warn when a new table is not handled.
    case TownMapTable::Regions: break;
    }
    return TableReasons::tr("Régions");
}

// The reasons start in lower case and have no full stop, because TablesNotFoundText places them
// after the table's name and closes the sentence. Keep that form when adding one.
QString TablesReasonText(const TablesNotFound &failure)
{
    switch (failure.problem) {
    case TablesProblem::CodeMissing: return TableReasons::tr("code du jeu introuvable");
    case TablesProblem::CodeDisagrees:
        return TableReasons::tr("le code du jeu apparaît plusieurs fois, avec des offsets différents");
    case TablesProblem::APointerOutOfBank: return TableReasons::tr("un pointeur du code sort de sa banque");
    case TablesProblem::PointerOutOfBank: return TableReasons::tr("le pointeur du code sort de sa banque");
    case TablesProblem::KantoOutsideAreas:
        // Numbers 0 and 1 are the first and last Kanto areas, number 2 the size of the table.
        return TableReasons::tr("les zones de Kanto (%1 à %2) ne sont pas dans la table des %3 zones")
            .arg(Number(failure, 0))
            .arg(Number(failure, 1))
            .arg(Number(failure, 2));
    case TablesProblem::FirstNameUnreadable: return TableReasons::tr("le nom de la zone 0 n'est pas lisible");
    case TablesProblem::NameCopyRewritten: return TableReasons::tr("le code qui copie les noms est réécrit autrement");
    case TablesProblem::NamesElsewhere: return TableReasons::tr("son code ne désigne pas la table des positions");
    case TablesProblem::FewNamesReadable:
        // Number 0 counts the readable names, number 1 the areas they were sought in: 12 and 95
        // give "seules 12 zones sur 95".
        return TableReasons::tr("seules %1 zones sur %2 ont un nom lisible").arg(Number(failure, 0)).arg(Number(failure, 1));
    case TablesProblem::MapNotMap:
        // Here number 0 is the map's offset, written with at least five hexadecimal digits. The
        // region's name goes in by the same arg() call, so its text is not searched for markers.
        return TableReasons::tr("la Worldmap %1 ($%2) n'est pas faite de 360 octets suivis de l'octet $FF")
            .arg(failure.region, Digits(Number(failure, 0), 5));
    case TablesProblem::OrangeFillMissing:
        return TableReasons::tr("la routine qui remplit l'écran de la Worldmap Îles Orange est introuvable");
    case TablesProblem::JohtoFillMissing:
        return TableReasons::tr("la routine qui remplit l'écran de la Worldmap Johto est introuvable");
    case TablesProblem::RegionChoiceMissing:
        return TableReasons::tr("le code qui choisit la région d'une zone est introuvable");
    case TablesProblem::RegionsApart:
        return TableReasons::tr("les zones de Kanto ($%1) et des Îles Orange ($%2) ne se suivent pas dans la table des %3 "
                                "zones")
            .arg(QStringLiteral("%1").arg(Number(failure, 0), 2, 16, QLatin1Char('0')))
            .arg(QStringLiteral("%1").arg(Number(failure, 1), 2, 16, QLatin1Char('0')))
            .arg(Number(failure, 2));
    case TablesProblem::FillRewritten:
        return TableReasons::tr("le code qui remplit l'écran d'une Worldmap est réécrit autrement");
    case TablesProblem::FlipsRewritten:
        return TableReasons::tr("le code qui copie les retournements des cases est réécrit autrement");
    case TablesProblem::FillAndFlipsApart:
        return TableReasons::tr("le code qui remplit l'écran et celui qui copie les retournements ne désignent pas les "
                                "mêmes Worldmaps");
    }
    return {};
}

QString TablesNotFoundText(const TablesNotFound &failure)
{
    // The reason is already filled in when it gets here, and a single arg() call inserts it
    // without scanning it again.
    return TableReasons::tr("%1 : %2.").arg(TableName(failure.table), TablesReasonText(failure));
}

// The meaning of size and expected changes with the kind: byte counts for the two length problems,
// checksums for WrongChecksum. NoLogo uses neither.
QString HeaderProblemText(const HeaderProblem &problem)
{
    switch (problem.kind) {
    case HeaderProblem::Kind::ShorterThanHeader:
        return TableReasons::tr("Fichier trop court pour une image Game Boy : %1 octets, quand son en-tête seul en occupe "
                                "%2.")
            .arg(problem.size)
            .arg(problem.expected);
    case HeaderProblem::Kind::ShorterThanDeclared:
        return TableReasons::tr("Fichier trop court pour une image Game Boy : %1 octets, quand son en-tête en annonce %2.")
            .arg(problem.size)
            .arg(problem.expected);
    case HeaderProblem::Kind::NoLogo:
        return TableReasons::tr("Pas d'en-tête Game Boy : le logo des octets $104 à $133 n'y est pas.");
    case HeaderProblem::Kind::WrongChecksum: break;
    }
    // For this kind, size holds the checksum read and expected the one it should equal: 0x3A and
    // 0x07 give "$3A au lieu de $07".
    return TableReasons::tr("Pas d'en-tête Game Boy : la somme de contrôle de l'en-tête ($14D) vaut $%1 au lieu de $%2.")
        .arg(Digits(problem.size, 2), Digits(problem.expected, 2));
}

// get_if returns null when the variant holds another type, so each test falls through to the next.
// A refusal that is neither a header nor a table problem gives an empty string, which callers must
// be ready for.
QString InvalidRomText(const InvalidRom &invalid)
{
    if (const auto *header = std::get_if<HeaderProblem>(&invalid.why))
        return HeaderProblemText(*header);
    if (const auto *tables = std::get_if<TablesNotFound>(&invalid.why))
        return TablesNotFoundText(*tables);
    return {};
}

}  // namespace zol
