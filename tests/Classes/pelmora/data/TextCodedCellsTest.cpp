// Code columns that the server sends as decimal text: a table load reads the number, the
// key-value map holds it as an integer and gives it back. Read as a plain number column,
// a text cell would be 0 (for a bonus term's target type, a term for every quest group).
// Also the keys of the key-quest and quest-group tables, and a player table's whole load.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardViewOptionDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/data/quest/MBonusEffectDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBadgeDao.h"
#include "Classes/pelmora/data/quest/MQuestGroupBonusEffectTermDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupBadgeStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupCompItemStatusDao.h"
#include "Classes/pelmora/data/quest/TQuestGroupStatusDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/RecordValues.h"

namespace {

using cardtest::clear;
using cardtest::load;

// The named columns are integers in the record's map, and the map gives the record back.
template <class R> void expectIntegerCodes(const R& record, const std::vector<const char*>& columns) {
    // One map serves both checks below, so the types looked at are those of the same map that the
    // record is rebuilt from.
    const engine::ValueMap map = record.toValueMap();
    for (const char* column : columns) {
        // ASSERT_NE leaves only this helper: a missing column skips the columns after it and the
        // round trip, while the calling case goes on to its clear.
        auto it = map.find(column);
        ASSERT_NE(it, map.end()) << column;
        // The stored type is compared and not the value, because a cell kept as the text "4" could
        // still be read as 4 and hide the difference.
        EXPECT_EQ(it->second.getType(), engine::Value::Type::INTEGER) << column;
    }
    // The second record starts from its defaults and gets nothing but the map, so a non-default
    // column that the map loses shows up as a difference.
    R back;
    back.setup(map);
    EXPECT_TRUE(recordvalues::same(back, record));
}

// One row of the test table: the label is only printed when a check fails, and the function does
// the whole job of loading, checking and clearing its own tables.
struct CodeCase {
    const char* table;
    std::function<void()> check;
};

TEST(TextCodedCells, CodesSentAsTextAreNumbersWrittenAsIntegers) {
    const CodeCase cases[] = {
        {"MCardViewOption",
         [] {
             // The row mixes both forms: the card id and the scale are JSON numbers, the situation
             // and the flag are quoted text.
             load<MCardViewOptionDao>(
                 R"({"meta": ["cardId", "situation", "resizeScale", "blackBackgroundFlg"],
                                          "records": [[5, "1102", 90, "1"]]})");
             // The situation is part of the key, so the number read from "1102" must equal this
             // enum value or the row cannot be found at all.
             const auto situation = static_cast<CardViewSituationType>(1102);
             // Stops the lambda before the lookup below, whose result would say nothing about the
             // columns if the key had not matched.
             ASSERT_TRUE(MCardViewOptionDao::isById(5, situation));
             const MCardViewOption& row = MCardViewOptionDao::selectById(5, situation);
             EXPECT_EQ(static_cast<int>(row.situation), 1102);
             EXPECT_EQ(row.resizeScale, 90);
             EXPECT_EQ(row.blackBackgroundFlg, 1);
             // The scale was sent as a plain number and is listed with the text cells, since the
             // map must hold both kinds alike.
             expectIntegerCodes(row, {"situation", "resizeScale", "blackBackgroundFlg"});
             clear<MCardViewOptionDao>();
         }},
        {"MMemoryPiece",
         [] {
             load<MMemoryPieceDao>(R"({"meta": ["memoryPieceId", "rare", "deckAssignType"],
                                       "records": [[7, "4", "1"]]})");
             // The row is bound by reference and checked in full before the clear below, so no
             // check depends on a row outliving its table.
             const MMemoryPiece& row = MMemoryPieceDao::selectById(7);
             EXPECT_EQ(row.rare, 4);
             EXPECT_EQ(row.deckAssignType, 1);
             expectIntegerCodes(row, {"rare", "deckAssignType"});
             clear<MMemoryPieceDao>();
         }},
        {"MKeyquest",
         [] {
             load<MKeyquestDao>(R"({"meta": ["keyquestId", "timeRemainingType", "purchaseDestType"],
                                    "records": [[3, "4", "1"]]})");
             const MKeyquest& row = MKeyquestDao::selectById(3);
             EXPECT_EQ(row.timeRemainingType, 4);
             EXPECT_EQ(row.purchaseDestType, 1);
             expectIntegerCodes(row, {"timeRemainingType", "purchaseDestType"});
             clear<MKeyquestDao>();
         }},
        {"MBonusEffect and MQuestGroupBonusEffectTerm",
         [] {
             // The type cell is a code, but the parameter is a list in text: "3" must become 3
             // while "1,2,3" stays as it was sent.
             load<MBonusEffectDao>(R"({"meta": ["bonusEffectId", "bonusEffectType", "targetParam"],
                                       "records": [[1, "3", "1,2,3"]]})");
             const MBonusEffect& effect = MBonusEffectDao::selectById(1);
             EXPECT_EQ(effect.bonusEffectType, 3);
             EXPECT_EQ(effect.targetParam.str(), "1,2,3");
             // Only the type is named here, because the parameter is text and would fail the
             // integer check. The round trip at the end of the helper still covers it.
             expectIntegerCodes(effect, {"bonusEffectType"});
             // The effect table stays loaded while the term table is read, and both are cleared
             // together at the end of the case.
             load<MQuestGroupBonusEffectTermDao>(R"({"meta": ["questGroupBonusId", "bonusTargetType"],
                                                     "records": [[2, "3"]]})");
             const MQuestGroupBonusEffectTerm& term = MQuestGroupBonusEffectTermDao::selectById(2);
             EXPECT_EQ(term.bonusTargetType, 3);
             expectIntegerCodes(term, {"bonusTargetType"});
             clear<MBonusEffectDao>();
             clear<MQuestGroupBonusEffectTermDao>();
         }},
        {"MQuestGroup",
         [] {
             // All five code columns come as text in one row. The two digits of "17" show that the
             // whole cell is read, and the flags beside it show that each column gets its own
             // cell.
             load<MQuestGroupDao>(R"({"meta": ["questGroupId", "questGroupType", "replayFlg", "displayFlg",
                                               "repetitionTicketType", "undefeatableFlg"],
                                      "records": [[9, "17", "1", "1", "1", "1"]]})");
             const MQuestGroup& row = MQuestGroupDao::selectById(9);
             EXPECT_EQ(row.questGroupType, 17);
             EXPECT_EQ(row.replayFlg, 1);
             EXPECT_EQ(row.displayFlg, 1);
             EXPECT_EQ(row.repetitionTicketType, 1);
             EXPECT_EQ(row.undefeatableFlg, 1);
             expectIntegerCodes(row, {"questGroupType", "replayFlg", "displayFlg", "repetitionTicketType",
                                      "undefeatableFlg"});
             clear<MQuestGroupDao>();
         }},
        {"quest-group status, badge status and badge",
         [] {
             // This key has two parts, passed to the lookup as account 1 and then quest group 9.
             load<TQuestGroupStatusDao>(R"({"meta": ["accountId", "questGroupId", "playStatus"],
                                            "records": [[1, 9, "2"]]})");
             const TQuestGroupStatus& status = TQuestGroupStatusDao::selectById(1, 9);
             EXPECT_EQ(status.playStatus, 2);
             expectIntegerCodes(status, {"playStatus"});
             load<TQuestGroupBadgeStatusDao>(R"({"meta": ["accountId", "questGroupBadgeId", "status"],
                                                 "records": [[1, 4, "1"]]})");
             const TQuestGroupBadgeStatus& badgeStatus = TQuestGroupBadgeStatusDao::selectById(1, 4);
             EXPECT_EQ(badgeStatus.status, 1);
             expectIntegerCodes(badgeStatus, {"status"});
             // Unlike the status row above, a badge has no account in its key, so its id 4 is
             // enough to find it.
             load<MQuestGroupBadgeDao>(R"({"meta": ["questGroupBadgeId", "clearConditionType"],
                                           "records": [[4, "2"]]})");
             const MQuestGroupBadge& badge = MQuestGroupBadgeDao::selectById(4);
             EXPECT_EQ(badge.clearConditionType, 2);
             expectIntegerCodes(badge, {"clearConditionType"});
             clear<TQuestGroupStatusDao>();
             clear<TQuestGroupBadgeStatusDao>();
             clear<MQuestGroupBadgeDao>();
         }},
    };
    // The cases run in one test, one after the other. The trace puts the table's label on each
    // failure, also on those raised inside the shared helper.
    for (const CodeCase& c : cases) {
        SCOPED_TRACE(c.table);
        c.check();
    }
}

// The key item's id is a 64-bit column: text or number, written back as text.
TEST(TextCodedCells, KeyItemIdsAreReadFromTextOrNumberAndWrittenAsText) {
    // The two rows hold the same id, once quoted and once as a number, so the checks in the loop
    // can be the same for both.
    load<MKeyquestOpenItemDao>(
        R"({"meta": ["keyquestId", "needItemId"], "records": [[1, "1001"], [2, 1001]]})");
    for (int keyquest : {1, 2}) {
        SCOPED_TRACE(keyquest);
        const MKeyquestOpenItem& row = MKeyquestOpenItemDao::selectById(keyquest);
        EXPECT_EQ(row.needItemId, 1001);
        EXPECT_EQ(row.toValueMap().at("needItemId"), engine::Value("1001"));
    }
    clear<MKeyquestOpenItemDao>();
}

TEST(TextCodedCells, KeyQuestKeysOrderPartByPart) {
    // Both rows share key quest 7 and arrive with 30 before 12, so a walk in order of arrival
    // would fail the comparison below.
    load<MKeyquestFreeTimeDao>(
        R"({"meta": ["keyquestId", "dateActivationId"], "records": [[7, 30], [7, 12]]})");
    std::vector<std::pair<int, int>> keys;
    // selectAll gives a begin and an end iterator as a pair; only the first one moves.
    for (auto [it, end] = MKeyquestFreeTimeDao::selectAll(); it != end; ++it)
        keys.emplace_back(it->second.keyquestId, it->second.dateActivationId);
    EXPECT_EQ(keys, (std::vector<std::pair<int, int>>{{7, 12}, {7, 30}}));
    // Key quest 7 exists but not with 31: a match on the first part alone must not count.
    EXPECT_FALSE(MKeyquestFreeTimeDao::isById(7, 31));
    // The row is picked by its whole key. Removing (7, 12) must leave (7, 30), which a delete by
    // key quest alone would take as well.
    MKeyquestFreeTimeDao::deleteEntity(MKeyquestFreeTimeDao::selectById(7, 12));
    EXPECT_EQ(MKeyquestFreeTimeDao::countAll(), 1);
    EXPECT_TRUE(MKeyquestFreeTimeDao::isById(7, 30));
    clear<MKeyquestFreeTimeDao>();

    // Two accounts' rows of one key quest are two rows, in account order.
    load<TKeyquestStatusDao>(R"({"meta": ["accountId", "keyquestId", "playCount"],
                                 "records": [["9000000000002", 5, 1], ["9000000000001", 5, 2]]})");
    // The account ids are far above the 32-bit range, so they are gathered as 64-bit numbers.
    std::vector<long long> accounts;
    for (auto [it, end] = TKeyquestStatusDao::selectAll(); it != end; ++it)
        accounts.push_back(it->second.accountId);
    // The account ending in 2 was sent first, so this order comes from the key and not from the
    // reply.
    EXPECT_EQ(accounts, (std::vector<long long>{9000000000001LL, 9000000000002LL}));
    clear<TKeyquestStatusDao>();
}

// The quest group is no part of a completion item's key: two rows that differ only there are
// one row, the first of a load, replaced by a later single update.
TEST(TextCodedCells, CompletionItemsKeyedWithoutTheirQuestGroup) {
    // Both rows have the key (1, 10, 1) and differ only in quest group 100 or 200. The second
    // finds its key taken and is dropped, which leaves a count of 1 and group 100.
    load<TQuestGroupCompItemStatusDao>(
        R"({"meta": ["accountId", "questGroupCompItemId", "seqNo", "questGroupId"],
                                           "records": [[1, 10, 1, 100], [1, 10, 1, 200]]})");
    EXPECT_EQ(TQuestGroupCompItemStatusDao::countAll(), 1);
    EXPECT_EQ(TQuestGroupCompItemStatusDao::selectById(1, 10, 1).questGroupId, 100);
    // This is a copy, not a reference: changing its quest group must not touch the stored row
    // before the update does.
    TQuestGroupCompItemStatus later = TQuestGroupCompItemStatusDao::selectById(1, 10, 1);
    later.questGroupId = 300;
    // The update goes by the key (1, 10, 1), which the new quest group does not change, so 100
    // becomes 300 in place and no second row appears.
    TQuestGroupCompItemStatusDao::updateEntity(later);
    EXPECT_EQ(TQuestGroupCompItemStatusDao::countAll(), 1);
    EXPECT_EQ(TQuestGroupCompItemStatusDao::selectById(1, 10, 1).questGroupId, 300);
    clear<TQuestGroupCompItemStatusDao>();
}

// The favourite princes are player data: an update load still replaces the table whole.
TEST(TextCodedCells, FavouritePrincesAreReplacedWholeWhateverTheFlags) {
    // The base has rows 1 and 2 and the next table only row 2 under a new name. A merge would
    // leave row 1 behind, and a load that kept existing rows would leave the name "b".
    const char* base =
        R"({"meta": ["accountId", "seqNo", "themeName"], "records": [[1, 1, "a"], [1, 2, "b"]]})";
    const char* next = R"({"meta": ["accountId", "seqNo", "themeName"], "records": [[1, 2, "c"]]})";
    for (auto [update, del] : {std::pair{true, false}, std::pair{true, true}}) {
        // The two flags are added up, so the trace shows 1 for an update alone and 2 for an update
        // with deletion.
        SCOPED_TRACE(update + del);
        // The base is loaded again on each turn, so that the second pair of flags also starts from
        // two rows and not from the result of the first.
        load<TUserFavoritePrinceDao>(base);
        load<TUserFavoritePrinceDao>(next, update, del);
        EXPECT_FALSE(TUserFavoritePrinceDao::isById(1, 1));
        EXPECT_EQ(TUserFavoritePrinceDao::selectById(1, 2).themeName, "c");
        EXPECT_EQ(TUserFavoritePrinceDao::countAll(), 1);
    }
    clear<TUserFavoritePrinceDao>();
}

} // namespace
