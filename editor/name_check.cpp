#include "editor/name_check.h"

#include "editor/area_names.h"
#include "rom/area_text.h"

#include <QCoreApplication>
#include <algorithm>

// The context of the words of the name checks.
class NameCheckText {
    Q_DECLARE_TR_FUNCTIONS(NameCheckText)
};

namespace zol {

namespace {

// The most tiles a line of the name takes on the town map: the breakable space starts a line
// there, and the word break shows nothing.
int LongestLine(const QByteArray &name, NameText table)
{
    int longest = 0, line = 0;
    for (const char byte : name) {
        if (quint8(byte) == table.end())
            break;
        if (quint8(byte) == table.breakableSpace())
            line = 0;
        else if (!IsNameBreak(quint8(byte), table))
            longest = std::max(longest, ++line);
    }
    return longest;
}

int LongestLineOfAll(const NamePool &pool, NameText table)
{
    int longest = 0;
    for (int item = 0; item < int(pool.names.size()); ++item)
        longest = std::max(longest, LongestLine(NameBytes(pool, item), table));
    return longest;
}

QString SharingWarning(const RomImage &rom, const std::vector<int> &sharing)
{
    const QStringList names = AreaNames(rom);
    QStringList areas;
    for (const int other : sharing)
        areas.append(NameCheckText::tr("« %1 » (zone %2)").arg(names.value(other)).arg(other));
    return NameCheckText::tr("Ce nom est aussi celui de %1 : %2.")
        .arg(areas.join(QStringLiteral(", ")),
             sharing.size() == 1 ? NameCheckText::tr("les deux changent") : NameCheckText::tr("tous changent"));
}

}  // namespace

std::variant<NamePool, QString> CurrentNamePool(const RomImage &rom)
{
    auto pool = rom.namePool() ? ReadNamePool(rom.data(), rom.tables(), *rom.namePool()) : std::nullopt;
    if (!pool)
        return NameCheckText::tr("Les noms des zones de cette image ne se lisent pas : ils ne peuvent pas être renommés.");
    return *std::move(pool);
}

NameCheck CheckAreaName(const RomImage &rom, const NamePool &pool, int item, const QString &text)
{
    const auto encoded = EncodeStoredName(text, rom.nameText());
    if (const auto *missing = std::get_if<MissingCharacter>(&encoded))
        return {NameCheckText::tr("Le caractère « %1 » (position %2) n'existe pas dans la table de caractères de "
                               "l'image.")
                    .arg(missing->character)
                    .arg(missing->position),
                {},
                {}};
    const QByteArray &name = std::get<QByteArray>(encoded);
    const int limit = rom.tables().nameLength;
    if (name.size() > limit)
        return {NameCheckText::tr("Nom trop long : %1 octets avec sa fin, le jeu n'en copie que %2.").arg(name.size()).arg(limit),
                {},
                {}};
    const auto renamed = RenameInPool(pool, item, name);
    if (const auto *shortfall = std::get_if<PoolShortfall>(&renamed))
        return {NameCheckText::tr("Les noms ne tiennent plus dans la place qu'ils ont dans l'image : il manque %1 "
                               "octet(s).")
                    .arg(shortfall->missing),
                {},
                {}};
    NameCheck check{std::nullopt, {}, std::get<NamePool>(renamed)};
    const int longest = LongestLineOfAll(pool, rom.nameText()), line = LongestLine(name, rom.nameText());
    if (line > longest)
        check.warnings.append(NameCheckText::tr("Une ligne de %1 caractères dépasse la plus longue des noms actuels (%2) : "
                                             "la carte pourrait la couper.")
                                  .arg(line)
                                  .arg(longest));
    if (const std::vector<int> sharing = SharingEntries(pool, item); !sharing.empty())
        check.warnings.append(SharingWarning(rom, sharing));
    return check;
}

}  // namespace zol
