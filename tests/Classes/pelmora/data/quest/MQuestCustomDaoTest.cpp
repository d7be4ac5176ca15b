// A group's quests come in play order whatever the order the rows were stored in; equal
// play numbers keep the table's key order.
#include "Classes/pelmora/data/quest/MQuestCustomDao.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/quest/MQuestDao.h"

namespace {

class MQuestCustomDaoTest : public ::testing::Test {
protected:
    void TearDown() override { MQuestDao::destroyInstance(); }
    static void put(std::int64_t questId, std::int64_t groupId, int seqNo) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = groupId;
        q.questSeqNo = seqNo;
        MQuestDao::updateEntity(q);
    }
    static std::vector<std::int64_t> ids(const std::vector<MQuest>& quests) {
        std::vector<std::int64_t> out;
        for (const MQuest& q : quests)
            out.push_back(q.questId);
        return out;
    }
};

TEST_F(MQuestCustomDaoTest, AGroupsQuestsInPlayOrder) {
    // Stored out of key order; group 7 has no quest.
    put(305, 3, 2);
    put(104, 1, 3);
    put(101, 1, 2);
    put(303, 3, 1);
    put(102, 1, 1);
    put(103, 1, 2); // the same play number as 101: after it, by key
    put(501, 5, 0);
    const struct {
        std::int64_t group;
        std::vector<std::int64_t> ordered; // selectByGroupId
        std::vector<std::int64_t> byKey;   // selectByQuestGroupId
    } cases[] = {
        {1, {102, 101, 103, 104}, {101, 102, 103, 104}},
        {3, {303, 305}, {303, 305}},
        {5, {501}, {501}},
        {7, {}, {}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(ids(MQuestCustomDao::selectByGroupId(c.group)), c.ordered);
        EXPECT_EQ(ids(MQuestCustomDao::selectByQuestGroupId(c.group)), c.byKey);
    }
}

} // namespace
