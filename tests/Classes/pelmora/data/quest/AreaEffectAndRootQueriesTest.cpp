// The area-effect queries keep the rows whose window holds the date (start included, end
// not) in key order, the area-group ones by priority; the quest-root query by part keeps key
// order too.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/quest/MAreaEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaEffectDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectCustomDao.h"
#include "Classes/pelmora/data/quest/MAreaGroupEffectDao.h"
#include "Classes/pelmora/data/quest/MQuestRootCustomDao.h"
#include "Classes/pelmora/data/quest/MQuestRootDao.h"

namespace {

template <class Row, class Id> std::vector<std::int64_t> ids(const std::vector<Row>& rows, Id id) {
    std::vector<std::int64_t> out;
    for (const Row& r : rows)
        out.push_back(r.*id);
    return out;
}

TEST(AreaEffectQueries, KeepTheRowsWhoseWindowHoldsTheDateInKeyOrder) {
    struct Row {
        int id;
        int area;
        int priority;
        const char* from;
        const char* to;
    };
    // Stored out of key order; the date is 2026-06-15 12:00:00.
    const Row rows[] = {
        {9, 3, 2, "2026-06-01 00:00:00", "2026-07-01 00:00:00"},
        {2, 3, 2, "2026-06-15 12:00:00", "2026-07-01 00:00:00"}, // starts at the date
        {5, 3, 1, "2026-06-01 00:00:00", "2026-06-15 12:00:00"}, // ends at the date
        {4, 3, 1, "2026-06-01 00:00:00", "2026-06-15 12:00:01"},
        {7, 3, 2, "2026-06-15 12:00:01", "2026-07-01 00:00:00"}, // not begun
        {6, 8, 2, "2026-06-01 00:00:00", "2026-07-01 00:00:00"}, // another area
    };
    for (const Row& r : rows) {
        MAreaEffect e;
        e.areaEffectId = r.id;
        e.targetAreaId = r.area;
        e.targetPriority = r.priority;
        e.effectStartDate = r.from;
        e.effectEndDate = r.to;
        MAreaEffectDao::updateEntity(e);
    }
    const std::int64_t date = DateUtil::timeValueOf("2026-06-15 12:00:00");
    const auto id = &MAreaEffect::areaEffectId;
    EXPECT_EQ(ids(MAreaEffectCustomDao::selectByAreaIdAndDate(3, date), id),
              (std::vector<std::int64_t>{2, 4, 9}));
    EXPECT_EQ(ids(MAreaEffectCustomDao::selectByAreaIdAndPriorityAndDate(3, 2, date), id),
              (std::vector<std::int64_t>{2, 9}));
    EXPECT_EQ(ids(MAreaEffectCustomDao::selectByAreaIdAndPriorityAndDate(3, 1, date), id),
              (std::vector<std::int64_t>{4}));
    EXPECT_TRUE(MAreaEffectCustomDao::selectByAreaIdAndDate(4, date).empty());
    const struct {
        int id;
        std::size_t found;
    } byId[] = {{2, 1}, {5, 0}, {7, 0}, {6, 1}, {1, 0}};
    for (const auto& c : byId)
        EXPECT_EQ(MAreaEffectCustomDao::selectByAreaEffectIdAndDate(c.id, date).size(), c.found) << c.id;
    MAreaEffectDao::destroyInstance();
}

// An area group's effects in force: the window holds the date (start included, end not), highest
// priority first, equal priorities in key order; another group's rows are not its own.
TEST(AreaGroupEffectQueries, TheGroupsEffectsInForceByPriorityThenKey) {
    const struct {
        int id;
        std::int64_t group;
        int priority;
        const char* from;
        const char* to;
    } rows[] = {
        // Stored out of key order; the date is 2026-06-15 12:00:00.
        {9, 3, 1, "2026-06-01 00:00:00", "2026-07-01 00:00:00"},
        {4, 3, 2, "2026-06-01 00:00:00", "2026-07-01 00:00:00"},
        {6, 3, 2, "2026-06-15 12:00:00", "2026-07-01 00:00:00"}, // starts at the date
        {2, 3, 2, "2026-06-01 00:00:00", "2026-07-01 00:00:00"}, // same priority, smaller key
        {5, 3, 3, "2026-06-01 00:00:00", "2026-06-15 11:59:59"}, // ended a second ago
        {7, 3, 3, "2026-06-01 00:00:00", "2026-06-15 12:00:00"}, // ends at the date
        {8, 3, 3, "2026-06-15 12:00:01", "2026-07-01 00:00:00"}, // not begun
        {1, 5, 9, "2026-06-01 00:00:00", "2026-07-01 00:00:00"}, // another group
    };
    for (const auto& r : rows) {
        MAreaGroupEffect e;
        e.areaGroupEffectId = r.id;
        e.targetAreaGroupId = r.group;
        e.targetPriority = r.priority;
        e.effectStartDate = r.from;
        e.effectEndDate = r.to;
        MAreaGroupEffectDao::updateEntity(e);
    }
    const std::int64_t date = DateUtil::timeValueOf("2026-06-15 12:00:00");
    const auto id = &MAreaGroupEffect::areaGroupEffectId;
    EXPECT_EQ(ids(MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(3, date), id),
              (std::vector<std::int64_t>{2, 4, 6, 9}));
    EXPECT_EQ(ids(MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(5, date), id),
              (std::vector<std::int64_t>{1}));
    EXPECT_TRUE(MAreaGroupEffectCustomDao::selectByAreaGroupIdAndDate(4, date).empty());
    MAreaGroupEffectDao::destroyInstance();
}

// A part's roots come in key order; a type's by seqNo, equal seqNo by root id.
TEST(QuestRootQueries, ThePartsRootsInKeyOrderATypesBySeqNo) {
    const struct {
        std::int64_t id;
        int part;
        int seqNo;
        int type;
    } rows[] = {{30, 1, 1, 6}, {10, 1, 5, 6}, {20, 2, 1, 6}, {40, 1, 0, 1}, {5, 2, 1, 6}};
    for (const auto& r : rows) {
        MQuestRoot root;
        root.questRootId = r.id;
        root.partNo = r.part;
        root.seqNo = r.seqNo;
        root.questRootType = r.type;
        MQuestRootDao::updateEntity(root);
    }
    const auto id = &MQuestRoot::questRootId;
    EXPECT_EQ(ids(MQuestRootCustomDao::selectByPartNo(1), id), (std::vector<std::int64_t>{10, 30, 40}));
    EXPECT_EQ(ids(MQuestRootCustomDao::selectByPartNo(2), id), (std::vector<std::int64_t>{5, 20}));
    EXPECT_TRUE(MQuestRootCustomDao::selectByPartNo(3).empty());
    EXPECT_EQ(ids(MQuestRootCustomDao::selectByRootTypeId(6), id),
              (std::vector<std::int64_t>{5, 20, 30, 10}));
    MQuestRootDao::destroyInstance();
}

} // namespace
