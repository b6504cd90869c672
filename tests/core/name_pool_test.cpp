// The pool of area names: a rename in place, a repack that keeps every other name and the
// names two entries share, and a pool too small.
#include "rom/area_text.h"
#include "rom/code_pattern.h"
#include "rom/name_pool.h"

#include <QByteArrayList>
#include <gtest/gtest.h>

using namespace zol;

namespace {

constexpr qint64 PoolStart = 0x1C8000 + 0x200;

QByteArray Name(const char *letters)
{
    return QByteArray(letters) + char(NameEnd);
}

// Names "AB", "C", "DEF" then entry 3 sharing "C", with `spare` bytes of $50 between C and DEF.
NamePool SmallPool(int spare = 0)
{
    const QByteArray bytes = Name("AB") + Name("C") + QByteArray(spare, char(NameEnd)) + Name("DEF");
    return {{PoolStart, bytes.size()}, bytes, {0, 3, 5 + spare, 3}};
}

QByteArrayList AllNames(const NamePool &pool)
{
    QByteArrayList names;
    for (int item = 0; item < int(pool.names.size()); ++item)
        names.append(NameBytes(pool, item));
    return names;
}

TEST(NamePool, AShorterNameIsWrittenInPlaceItsOtherBytesEnded)
{
    const NamePool pool = SmallPool();
    const NamePool renamed = std::get<NamePool>(RenameInPool(pool, 2, Name("X")));
    EXPECT_EQ(renamed.names, pool.names);
    EXPECT_EQ(renamed.bytes, Name("AB") + Name("C") + Name("X") + QByteArray(2, char(NameEnd)));
}

TEST(NamePool, ALongerNameRepacksKeepingTheOthersAndTheShare)
{
    const NamePool pool = SmallPool(3);
    const NamePool renamed = std::get<NamePool>(RenameInPool(pool, 0, Name("ABCD")));
    EXPECT_EQ(AllNames(renamed), (QByteArrayList{Name("ABCD"), Name("C"), Name("DEF"), Name("C")}));
    EXPECT_EQ(renamed.names[1], renamed.names[3]) << "entries that shared a name still do";
    EXPECT_EQ(renamed.range, pool.range);
    // In order, the last name ending the pool so it keeps its size; the byte left is a $50.
    EXPECT_EQ(renamed.bytes, Name("ABCD") + Name("C") + char(NameEnd) + Name("DEF"));
}

TEST(NamePool, RenamingASharedNameRenamesEveryEntryOfIt)
{
    const NamePool renamed = std::get<NamePool>(RenameInPool(SmallPool(2), 3, Name("CCC")));
    EXPECT_EQ(AllNames(renamed), (QByteArrayList{Name("AB"), Name("CCC"), Name("DEF"), Name("CCC")}));
    EXPECT_EQ(SharingEntries(renamed, 1), std::vector<int>{3});
}

TEST(NamePool, APoolTooSmallSaysHowManyBytesAreMissing)
{
    const auto renamed = RenameInPool(SmallPool(1), 2, Name("DEFGH"));
    ASSERT_TRUE(std::holds_alternative<PoolShortfall>(renamed));
    EXPECT_EQ(std::get<PoolShortfall>(renamed).missing, 1);
}

// A name that starts inside the renamed one keeps its text: the rename cannot stay in place.
TEST(NamePool, ANameInsideTheRenamedOneIsKept)
{
    NamePool pool = SmallPool(2);
    pool.names[1] = 1;  // "B", the end of "AB"
    const NamePool renamed = std::get<NamePool>(RenameInPool(pool, 0, Name("Z")));
    EXPECT_EQ(AllNames(renamed), (QByteArrayList{Name("Z"), Name("B"), Name("DEF"), Name("C")}));
}

TEST(NamePool, PointersAreReadInTheBankWindow)
{
    const NamePool pool = SmallPool();
    EXPECT_EQ(NamePointer(pool, 0), 0x4200);
    EXPECT_EQ(NamePointer(pool, 2), 0x4205);
    EXPECT_EQ(BankedOffset(NamePointer(pool, 2), BankOf(PoolStart)), PoolStart + 5);
}

}  // namespace
