// The memory-piece story's opening on the story road: the text is loaded in memory-piece mode
// and stays cached, the default title card shows the subtitle, the reader gets the same story,
// piece and way back, and a title card name leaving its folder is refused without a stop.
#include <gtest/gtest.h>

#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "engine/2d/Label.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class MemopiScenarioTopLayerTest : public ScenarioRoadFixture {
protected:
    void SetUp() override {
        ScenarioRoadFixture::SetUp();
        registerArchiveScreens();
        registered.push_back(SCENE_MEMOPI_SCENARIO_TOP);
        recordScreen(SCENE_MEMOPI_SCENARIO, [this](SceneParameter* p) {
            if (auto* r = dynamic_cast<MemopiScenarioLayerParameter*>(p)) handed = *r;
        });
    }
    void open() {
        app->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_SCENARIO_TOP, new MemopiScenarioTopLayerParameter(kStory, 42, SCENE_MEMOPI_DETAIL)));
    }
    MemopiScenarioLayerParameter handed;
};

TEST_F(MemopiScenarioTopLayerTest, TheTextIsCachedAndTheReaderGetsTheSameStoryPieceAndWayBack) {
    startRoad();
    open();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return top<MemopiScenarioTopLayer>() &&
                   testsupport::TestAccess::startAnimPartsOf(*top<MemopiScenarioTopLayer>());
        },
        20s));
    EXPECT_TRUE(ScenarioLayerResourcePreloader::getInstance()->getMemopiMode());
    PartsBase* card = testsupport::TestAccess::startAnimPartsOf(*top<MemopiScenarioTopLayer>());
    auto* subtitle = dynamic_cast<engine::Label*>(card->getObject("txt_ChapterNumber2"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_TRUE(subtitle->isVisible());
    EXPECT_FALSE(card->getNodeVisible("txt_Episode"));
    // The back key does nothing here.
    top<MemopiScenarioTopLayer>()->keyBackClicked(nullptr);
    ASSERT_TRUE(reach(SCENE_MEMOPI_SCENARIO, 10s));
    EXPECT_EQ(opened, std::vector<int>{SCENE_MEMOPI_SCENARIO});
    EXPECT_EQ(handed.storyId, kStory);
    EXPECT_EQ(handed.memopiId, 42);
    EXPECT_EQ(handed.parentSceneType, SCENE_MEMOPI_DETAIL);
    EXPECT_TRUE(
        testsupport::TestAccess::textCacheOf(*ScenarioLayerResourcePreloader::getInstance()).count(700101) !=
        0);
}

TEST_F(MemopiScenarioTopLayerTest, ATitleCardNameLeavingItsFolderIsRefusedAndTheReaderStillFollows) {
    startRoad();
    MStory story = MStoryDao::selectById(kStory);
    story.animationCcbFile = "../../scene/main/MyPageLayer";
    MStoryDao::updateEntity(story);
    open();
    ASSERT_TRUE(reach(SCENE_MEMOPI_SCENARIO, 20s));
    EXPECT_EQ(handed.memopiId, 42);
}

} // namespace
