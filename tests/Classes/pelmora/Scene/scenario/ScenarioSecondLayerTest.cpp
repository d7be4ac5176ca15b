// The start screen of a story: every unit reachable by next and choice ids is fetched one
// after the other, then the voices; the cover goes a second after loading and the reader
// opens with the story's arguments. A unit retried after a failure still completes the
// load, and a voice bank the server cannot give does not hold the cover.
#include <gtest/gtest.h>

#include <filesystem>

#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/data/story/MStoryDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "engine/renderer/Image.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

class ScenarioSecondLayerTest : public ScenarioRoadFixture {
protected:
    // The frame of each "load/data/storyText" request, as the frames go.
    std::vector<int> unitFrames;
    int frame = 0;
    bool pumpCounting(const std::function<bool()>& done, int limit) {
        for (; frame < limit; ++frame) {
            if (done()) return true;
            const std::size_t before = unitsAsked.size();
            testsupport::runFrames(1);
            for (std::size_t i = before; i < unitsAsked.size(); ++i)
                unitFrames.push_back(frame);
        }
        return done();
    }
};

TEST_F(ScenarioSecondLayerTest, EveryUnitAheadIsFetchedInTurnBeforeTheReaderOpens) {
    startRoad();
    std::vector<int> readerNext;
    ScenarioLayerParameter handed;
    recordScreen(SCENE_SCENARIO_PLAY_TOP, [&](SceneParameter* p) {
        if (auto* r = dynamic_cast<ScenarioLayerParameter*>(p)) handed = *r;
    });
    openStory();
    ASSERT_TRUE(pumpCounting([&] { return !opened.empty(); }, 1800));
    EXPECT_EQ(unitsAsked, (std::vector<std::string>{"700101", "700102", "700103"}));
    ASSERT_EQ(unitFrames.size(), 3u);
    // One at a time, 0.1 s after the previous reply.
    const int second = framesPerSecond();
    // (The server's thread sees a request up to two frames after it was sent on a loaded
    // machine; a fetch sent at once would still show as 0.)
    EXPECT_GE(unitFrames[1] - unitFrames[0], second / 10 - 2);
    EXPECT_GE(unitFrames[2] - unitFrames[1], second / 10 - 2);
    EXPECT_GT(unitFrames[1] - unitFrames[0], 0);
    EXPECT_GT(unitFrames[2] - unitFrames[1], 0);
    // The voice bank is asked for after the last unit; its 404 means a story without voices.
    std::vector<std::string> voices;
    for (const fixture::RecordedRequest& r : server->requests())
        if (r.path.find("story_voice/android/") != std::string::npos) voices.push_back(r.path);
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_NE(voices[0].find("story_7001.acb"), std::string::npos);
    EXPECT_NE(voices[1].find("story_7001.awb"), std::string::npos);
    // A second after loading the cover goes; the default start part then shows 3 s.
    EXPECT_GE(frame - unitFrames[2], 4 * second);
    EXPECT_EQ(handed.userCardId, kUserCard);
    EXPECT_EQ(handed.storyId, kStory);
    EXPECT_EQ(handed.cardId, 10001);
    EXPECT_EQ(handed.cardStorySeqNo, 1);
    EXPECT_EQ(handed.nextSceneType, SCENE_TOP_PAGE);
    EXPECT_TRUE(
        testsupport::TestAccess::textCacheOf(*ScenarioLayerResourcePreloader::getInstance()).count(700103) !=
        0);
}

// A story with a start picture asks for its script only once the picture is on the
// device, however slow the picture is to come.
TEST_F(ScenarioSecondLayerTest, TheScriptIsAskedForOnlyAfterTheStartPictureHasCome) {
    startRoad();
    testsupport::TempDir assets("start-picture");
    std::filesystem::create_directories(assets.file("volatile/images/backgrounds"));
    std::vector<unsigned char> grey(8 * 8 * 4, 128);
    engine::Image image;
    image.initWithRawData(grey.data(), 8, 8);
    ASSERT_TRUE(image.saveToFile(assets.file("volatile/images/backgrounds/bg_start.png")));
    server->mountFiles("/cdn/", assets.path());
    fixture::Fault slow;
    slow.delay = 1500ms;
    server->setFault("/cdn/volatile/images/backgrounds/bg_start.png", slow);
    const std::string local = PelmoraDownloader::getCachePath() + "images/backgrounds/bg_start.png";
    std::filesystem::remove(local);
    MStory story = MStoryDao::selectById(kStory);
    story.startBackgroundImageFile = "bg_start.png";
    MStoryDao::updateEntity(story);
    openStory();
    ASSERT_TRUE(pumpUntil([&] { return !unitsAsked.empty(); }, 20s));
    EXPECT_TRUE(std::filesystem::exists(local)) << "the first unit was asked for before the picture came";
    EXPECT_EQ(unitsAsked.front(), "700101");
    EXPECT_TRUE(reach(SCENE_SCENARIO_PLAY_TOP, 20s));
}

TEST_F(ScenarioSecondLayerTest, TheDefaultStartPartShowsTheSubtitleOfAStoryOffTheMainLine) {
    startRoad();
    openStory();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return top<ScenarioSecondLayer>() &&
                   testsupport::TestAccess::startAnimPartsOf(*top<ScenarioSecondLayer>());
        },
        20s));
    PartsBase* part = testsupport::TestAccess::startAnimPartsOf(*top<ScenarioSecondLayer>());
    auto* subtitle = dynamic_cast<engine::Label*>(part->getObject("txt_ChapterNumber2"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->getString(), "ep1");
    EXPECT_TRUE(subtitle->isVisible());
    EXPECT_FALSE(part->getNodeVisible("txt_Episode"));
    EXPECT_TRUE(reach(SCENE_SCENARIO_PLAY_TOP, 10s));
}

// The story's own start part is the layout file its row names; its timeline's end opens the
// reader.
TEST_F(ScenarioSecondLayerTest, TheStorysOwnStartPartIsTheLayoutItsRowNames) {
    startRoad();
    MStory story = MStoryDao::selectById(kStory);
    story.animationCcbFile = "ccbi/parts/anim/scenario/storystartanimation_memopi";
    MStoryDao::updateEntity(story);
    openStory();
    ASSERT_TRUE(pumpUntil(
        [&] {
            return top<ScenarioSecondLayer>() &&
                   testsupport::TestAccess::startAnimPartsOf(*top<ScenarioSecondLayer>());
        },
        20s));
    // The own part shows the title only: the default part's subtitle is not written into it.
    PartsBase* part = testsupport::TestAccess::startAnimPartsOf(*top<ScenarioSecondLayer>());
    auto* subtitle = dynamic_cast<engine::Label*>(part->getObject("txt_ChapterNumber2"));
    if (subtitle) {
        EXPECT_NE(subtitle->getString(), "ep1");
    }
    EXPECT_TRUE(reach(SCENE_SCENARIO_PLAY_TOP, 10s));
}

TEST_F(ScenarioSecondLayerTest, AUnitRetriedAfterAFailureCompletesTheLoad) {
    startRoad();
    failUnitOnce = "700102";
    openStory();
    ASSERT_TRUE(pumpUntil(
        [&] { return top<ScenarioSecondLayer>() && top<ScenarioSecondLayer>()->getCurrentPopup(); }, 20s));
    PelmoraPopupBase* popup = top<ScenarioSecondLayer>()->getCurrentPopup();
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    pressPopupButton(popup, "10076");
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isLinePresented(); }, 30s));
    EXPECT_EQ(unitsAsked, (std::vector<std::string>{"700101", "700102", "700102", "700103"}));
    EXPECT_EQ(text(), "a");
}

TEST_F(ScenarioSecondLayerTest, AVoiceBankTheServerCannotGiveDoesNotHoldTheCover) {
    startRoad();
    fixture::Fault broken;
    broken.httpStatus = 500;
    for (const char* bank : {"story_7001.acb", "story_7001.awb"})
        for (const char* base : {"/story_voice/android/", "/cdn/story_voice/android/"})
            server->setFault(std::string(base) + bank, broken);
    openStory();
    EXPECT_TRUE(reach(SCENE_SCENARIO_PLAY_TOP, 30s));
}

} // namespace
