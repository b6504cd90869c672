#pragma once
// What the table finders share: reading every match of a piece of code, and the reasons they
// give when a table cannot be trusted.

#include "rom/code_pattern.h"
#include "rom/town_map_tables.h"

#include <QCoreApplication>
#include <QString>
#include <variant>
#include <vector>

// The context of the words telling why the town map's tables were not found.
class TablesText {
    Q_DECLARE_TR_FUNCTIONS(TablesText)
};

namespace zol {

// What one match of a pattern gives: offsets read from it, or why not.
template <typename Found>
using Reading = std::variant<Found, TablesNotFound>;

inline TablesNotFound Missing(const QString &table)
{
    return {table, TablesText::tr("code du jeu introuvable"), true};
}

// Reads every match of a pattern; they must all give the same offsets.
template <typename Found, typename Read>
Reading<Found> ReadMatches(const std::vector<qint64> &matches, const QString &table, Read read)
{
    if (matches.empty())
        return Missing(table);
    return ReadAgreeing<Found, TablesNotFound>(
        matches,
        TablesNotFound{table, TablesText::tr("le code du jeu apparaît plusieurs fois, avec des offsets différents")},
        read);
}

// An offset as the program shows it after "$": at least 5 upper-case digits.
inline QString HexDigits(qint64 offset)
{
    return QStringLiteral("%1").arg(offset, 5, 16, QLatin1Char('0')).toUpper();
}

inline qint64 BankEnd(qint64 offset)
{
    return (BankOf(offset) + 1) * BankSize;
}

// The table names the finders' reasons start with.
inline QString MapsTable()
{
    return TablesText::tr("Worldmaps");
}
inline QString LocationsTable()
{
    return TablesText::tr("Table des positions");
}
inline QString NamesTable()
{
    return TablesText::tr("Noms des zones");
}
inline QString RegionsTable()
{
    return TablesText::tr("Régions");
}

// Why a region map found at offset cannot be read, if it cannot: outside its bank, or not 360
// bytes followed by $FF.
std::optional<TablesNotFound> MapFailure(std::span<const quint8> image, qint64 offset, const QString &region);

}  // namespace zol
