// The owned pieces of one rarity as the memory-piece mode lists them: picture pieces released by
// now, one row per piece, in book order.
#include "Classes/pelmora/data/memopi/TUserMemoryPieceCustomDao.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

namespace {

// Both tables and the clock are shared by the whole process, so each test starts by fixing the
// time and emptying the tables, and ends by undoing both. The rows below are chosen so that each
// one is kept or dropped for a single reason.
class SelectPieceByRareTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The date comes in seconds and the device clock wants milliseconds, hence the factor
        // 1000. The moment equals piece 13's release date and lies one second before piece 16's,
        // so the two check both sides of the release limit.
        const std::int64_t ms = DateUtil::timeValueOf("2026-06-15 12:00:00") * 1000;
        TimeSyncLogic::setDeviceClockForTesting([ms] { return ms; });
        TimeSyncLogic::getInstance()->resetForTesting();
        clear();
        // piece, rarity, book number, picture piece, release date
        master(11, 4, 3, true, "");
        master(12, 4, 1, true, "");
        master(13, 4, 1, true, "2026-06-15 12:00:00");
        master(14, 5, 0, true, "");
        master(15, 4, 0, false, "");                   // a material
        master(16, 4, 0, true, "2026-06-15 12:00:01"); // not released yet
        // owned rows, in key order: piece 12 twice, the first row stands for it
        for (auto [userId, pieceId] : {std::pair{901, 11},
                                       {902, 12},
                                       {903, 13},
                                       {904, 14},
                                       {905, 12},
                                       {906, 15},
                                       {907, 16},
                                       {908, 99}})
            owned(userId, pieceId);
    }
    void TearDown() override {
        clear();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
    }
    static void clear() {
        // A null table with both flags false is a full load of nothing, which leaves the table
        // empty.
        MMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
        TUserMemoryPieceDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void master(std::int64_t id, int rare, int bookNo, bool picture, const std::string& release) {
        MMemoryPiece m;
        m.memoryPieceId = id;
        m.rare = static_cast<MemoryPieceRarityType>(rare);
        m.bookNo = bookNo;
        // The query tells a picture piece from a material by this column, so the flag is stored as
        // 1 or 0.
        m.deckAssignType = picture ? 1 : 0;
        m.releaseDate = release;
        MMemoryPieceDao::updateEntity(m);
    }
    static void owned(std::int64_t userId, std::int64_t pieceId) {
        TUserMemoryPiece row;
        row.userMemoryPieceId = userId;
        row.memoryPieceId = pieceId;
        TUserMemoryPieceDao::updateEntity(row);
    }
    static std::vector<std::int64_t> userIds(const std::vector<TUserMemoryPiece>& rows) {
        std::vector<std::int64_t> out;
        for (const TUserMemoryPiece& r : rows)
            out.push_back(r.userMemoryPieceId);
        return out;
    }
};

// Rarity 4 leaves pieces 11, 12 and 13: 14 has rarity 5, 15 is a material, 16 is not out yet and
// 99 has no master row. Excluding piece 12 drops both of its rows, 902 and 905; the second does
// not step in for the first.
TEST_F(SelectPieceByRareTest, BookOrderTiesByPieceIdOneRowPerPiece) {
    struct Case {
        int rarity;
        std::vector<std::int64_t> excluded;
        std::vector<std::int64_t> expected; // user piece ids
    } cases[] = {
        {4, {}, {902, 903, 901}}, // books 1, 1, 3: 12 before 13; 905 is 12's second row
        {4, {12}, {903, 901}},
        {5, {}, {904}},
        {3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rarity);
        EXPECT_EQ(userIds(TUserMemoryPieceCustomDao::selectPieceByRare(c.rarity, c.excluded)), c.expected);
    }
}

} // namespace
