// The episode a main story's start shows: its quest group's place among the main groups of its
// root, 0 when the group is not found among them, none for a group of another kind, and the
// prologue's own numbering.
#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayerParameter.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "engine/base/Ref.h"
#include "tests/support/TestAccess.h"

namespace {

class ScenarioSecondLayerEpisodeTest : public ::testing::Test {
protected:
    void TearDown() override {
        MQuestDao::getInstance()->resetEntities(nullptr, false, false);
        MQuestGroupDao::getInstance()->resetEntities(nullptr, false, false);
    }
    static void quest(std::int64_t questId, std::int64_t groupId) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = groupId;
        MQuestDao::updateEntity(q);
    }
    static void group(std::int64_t groupId, std::int64_t rootId, int seqNo, int type) {
        MQuestGroup g;
        g.questGroupId = groupId;
        g.questRootId = rootId;
        g.questRootSeqNo = seqNo;
        g.questGroupType = type;
        MQuestGroupDao::updateEntity(g);
    }
};

TEST_F(ScenarioSecondLayerEpisodeTest, TheEpisodeIsTheGroupsPlaceInItsRoot) {
    group(10, 1, 3, 0);  // a main chapter
    group(11, 1, 4, 17); // the other main kind
    group(12, 1, 7, 5);  // another kind of group
    quest(1001, 10);
    quest(1002, 11);
    quest(1003, 12);
    quest(1004, 99); // a group the table does not hold
    const struct {
        const char* what;
        long long questId;
        int episode;
    } cases[] = {
        {"a main chapter", 1001, 3},
        {"the other main kind", 1002, 4},
        {"another kind of group: no episode", 1003, -1},
        {"a group not in the table", 1004, 0},
        {"a quest not in the table", 5555, 0},
        {"the prologue's first story", 111, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::RefPtr<ScenarioSecondLayer> layer = ScenarioSecondLayer::create();
        ASSERT_NE(layer.get(), nullptr);
        ScenarioSecondLayerParameter parameter;
        parameter.questId = c.questId;
        layer->setSceneParameter(&parameter);
        EXPECT_EQ(testsupport::TestAccess::episodeNumberOf(*layer), c.episode);
    }
}

} // namespace
