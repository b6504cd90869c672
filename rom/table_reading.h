#pragma once
// What the table finders share: reading every match of a piece of code, and the reasons they
// give when a table cannot be trusted.

#include "rom/code_pattern.h"
#include "rom/town_map_tables.h"

#include <QString>
#include <variant>
#include <vector>

namespace zol {

// What one match of a pattern gives: offsets read from it, or why not.
template <typename Found>
using Reading = std::variant<Found, TablesNotFound>;

inline TablesNotFound Missing(TownMapTable table)
{
    return {table, TablesProblem::CodeMissing};
}

// Reads every match of a pattern; they must all give the same offsets.
template <typename Found, typename Read>
Reading<Found> ReadMatches(const std::vector<qint64> &matches, TownMapTable table, Read read)
{
    if (matches.empty())
        return Missing(table);
    return ReadAgreeing<Found, TablesNotFound>(
        matches,
        TablesNotFound{table, TablesProblem::CodeDisagrees},
        read);
}

inline qint64 BankEnd(qint64 offset)
{
    return (BankOf(offset) + 1) * BankSize;
}

// Why a region map found at offset cannot be read, if it cannot: outside its bank, or not 360
// bytes followed by $FF.
std::optional<TablesNotFound> MapFailure(std::span<const quint8> image, qint64 offset, const QString &region);

}  // namespace zol
