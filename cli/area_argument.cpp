#include "cli/area_argument.h"

#include "editor/area_names.h"
#include "editor/document.h"
#include "wording/game_texts.h"

namespace cli {

namespace {

// The list items a text names: the item of that number, or those of that name whatever the
// case and the accents.
QList<int> AreasNamed(const QStringList &names, const QString &text)
{
    // A text that parses as a number is never looked up as a name. With 3 names, "2" gives item 2,
    // while "3" and "-1" give an empty list.
    bool isNumber = false;
    const int item = text.toInt(&isNumber);
    if (isNumber)
        return item >= 0 && item < names.size() ? QList<int>{item} : QList<int>{};
    // The loop goes on after a match, so that names which fold to the same text are all returned
    // and the caller can tell an ambiguous name from a unique one.
    QList<int> named;
    const QString folded = zol::FoldedName(text);
    for (int other = 0; other < names.size(); ++other)
        if (zol::FoldedName(names[other]) == folded)
            named.append(other);
    return named;
}

// "« Route 1 » (zone 47) et « ROUTE 1 » (zone 50)".
QString AreasText(const QStringList &names, const QList<int> &items)
{
    QStringList areas;
    for (const int item : items)
        areas.append(Cli::tr("« %1 » (zone %2)").arg(names[item]).arg(item));
    // takeLast() needs a non-empty list; the caller passes at least two items. Three items read
    // "A, B et C".
    const QString last = areas.takeLast();
    return Cli::tr("%1 et %2").arg(areas.join(QStringLiteral(", ")), last);
}

// The list item `text` names among `names`, or the status of the malformed call reported.
std::variant<int, EndStatus> AreaArgument(const CommandLine &line, const zol::MapFormat &format, const QStringList &names,
                                          const QString &text)
{
    const QList<int> items = AreasNamed(names, text);
    if (items.isEmpty())
        return EndStatus{line.usageError(Cli::tr("zone inconnue « %1 » dans la %2 : un numéro de 0 à %3 ou un nom "
                                                        "de la liste (voir la commande locations).")
                                             .arg(text, zol::GameText(format))
                                             .arg(names.size() - 1))};
    if (items.size() > 1)
        return EndStatus{
            line.usageError(Cli::tr("zone ambiguë « %1 » : %2 ; donnez son numéro.").arg(text, AreasText(names, items)))};
    return items.first();
}

}  // namespace

std::variant<ChosenArea, EndStatus> OpenAreaForEditing(zol::Document &document, const CommandLine &line)
{
    if (!OpenForEditing(document, line.argument(0), line.output()))
        return EndStatus{Refused};
    QStringList names = document.areaNames();
    const auto chosen = AreaArgument(line, document.format(), names, line.argument(1));
    if (const auto *end = std::get_if<EndStatus>(&chosen))
        return *end;
    return ChosenArea{std::move(names), std::get<int>(chosen)};
}

}  // namespace cli
