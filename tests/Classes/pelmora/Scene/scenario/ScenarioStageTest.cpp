// The reader's stage over scripts made for each case: cut-ins that come, step their
// timelines and go; a front cut-in that holds auto-play and taps; a still drawn from its
// download and faded out; the camera moves of a still taken by taps; the send-item effect that holds the line
// after it; the character effects and looping layouts of a slot; a movie that cannot play; and the pieces of
// a script that are missing, each passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayerParameter.h"
#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/data/MStoryMovieDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/data/story/MCardStillDao.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/MStoryStillDao.h"
#include "Classes/pelmora/data/story/MStoryTextEffectDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/download/PelmoraDownloader.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraMovieNode.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/platform/Screen.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/VireDarodAraCommon.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/file-magic-pro/FileLayerTestSupport.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kManga = "ccbi/parts/anim/scenario/ScenarioCutinManga";

class ScenarioStageTest : public ScenarioRoadFixture {
protected:
    // Every unit asked for is answered with these lines (unit 700101), and with the extra
    // members of the result given.
    void serve(const std::string& lines, const std::string& extra = "") {
        const std::string reply = R"({"status":0,"result":{"storyTextList":[)" + lines + "]" +
                                  (extra.empty() ? "" : "," + extra) + "}}";
        server->setHandler("load/data/storyText",
                           [reply](const fixture::RecordedRequest&) -> std::optional<fixture::Reply> {
                               return fixture::Reply::json(reply);
                           });
    }
    // A story whose first line gives an item with animation 7.
    void serveSendItemStory() {
        MAnimation animation;
        animation.animationId = 7;
        animation.animationPath = "ccbi/parts/anim/scenario/storystart2.ccbi";
        MAnimationDao::updateEntity(animation);
        serve(row(1, "give") + "," + row(2, "after") + "," + row(3, "end"),
              R"("sendItem":{"unitId":"700101","seqNo":1,"animationId":"7"})");
    }
    static std::string row(int seq, const std::string& text, const std::string& more = "") {
        return R"({"unitId":"700101","seqNo":)" + std::to_string(seq) + R"(,"textString":")" + text + "\"" +
               (more.empty() ? "" : "," + more) + "}";
    }
    static std::string cutin(int effectId, int step) {
        return R"("allEffectId9":)" + std::to_string(step) + R"(,"allEffectId10":)" +
               std::to_string(effectId);
    }
    static void effect(int id, int type, int skippable, int front, int unusual, int timelines,
                       std::string file) {
        MStoryTextEffect e;
        e.effectId = id;
        e.effectType = type;
        e.skippableFlg = skippable;
        e.showFrontViewFlg = front;
        e.unusualCutinType = unusual;
        e.timeLineCount = timelines;
        e.ccbFile = std::move(file);
        MStoryTextEffectDao::updateEntity(e);
    }
    // A movie without files on the second of three lines ("a", "movie", "after").
    void movieOnSecondLine(int id, int skippable, int notice) {
        MStoryMovie movie;
        movie.storyMovieId = id;
        movie.movieFileName = "op";
        movie.enableSkipFlg = skippable;
        movie.showPopupFlg = notice;
        movie.unitId = 700101;
        movie.seqNo = 2;
        MStoryMovieDao::updateEntity(movie);
        serve(row(1, "a") + "," + row(2, "movie") + "," + row(3, "after"));
    }
    // Taps once the reader takes taps again, and lets the tap's step run.
    void tapWhenReady() {
        ASSERT_TRUE(pumpUntil(
            [&] { return reader() && reader()->isTouchEnabled() && reader()->isLinePresented(); }, 10s));
        frames(2);
        tapScreen();
        frames(2);
    }
    PartsBase* cutinPart(bool front) const { return reader() ? reader()->getCutinPart(front) : nullptr; }
    // The line with that text is the current one and has been applied whole.
    bool presented(const std::string& wanted) const {
        const MStoryText* l = ScenarioRoadFixture::line();
        return l && l->textString == wanted && reader()->isLinePresented() &&
               reader()->getShownSeqNo() == l->seqNo;
    }
    // Taps on until the line with that text has been applied.
    void readTo(const std::string& wanted) {
        stepTo(wanted);
        ASSERT_TRUE(pumpUntil([&] { return presented(wanted); }, 10s)) << wanted << ": shows " << text();
    }
};

TEST_F(ScenarioStageTest, ACutInStaysOverItsLinesStepsItsTimelinesAndGoes) {
    startRoad();
    effect(501, 2, 1, 0, 7, 4, kManga);
    effect(600, 1, 1, 0, 0, 1, "");
    serve(row(1, "m1", cutin(501, 1)) + "," + row(2, "m2", cutin(501, 2)) + "," +
          row(3, "m2again", cutin(501, 2)) + "," + row(4, "m3", cutin(501, 3)) + "," +
          row(5, "other", cutin(600, 1)) + "," + row(6, "none") + "," + row(7, "end"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    struct Step {
        const char* text;
        int effectId;
        int timelineIndex;
        bool shown;
    };
    const Step steps[] = {
        {"m1", 501, 1, true},                               // loaded: "MangaTimeline00"
        {"m2", 501, 2, true},                               // steps "MangaTimeline01"
        {"m2again", 501, 2, true},                          // the same step: nothing runs
        {"m3", 501, 3, true},      {"other", 501, 3, true}, // a row of another kind leaves the cut-in
        {"none", 0, 1, false},                              // a line without one removes it
    };
    for (const Step& s : steps) {
        readTo(s.text);
        EXPECT_EQ(reader()->getCutinEffectId(), s.effectId) << s.text;
        EXPECT_EQ(reader()->getCutinTimelineIndex(), s.timelineIndex) << s.text;
        EXPECT_EQ(cutinPart(false) != nullptr, s.shown) << s.text;
        EXPECT_EQ(reader()->getCutinType(), s.shown ? 7 : 0) << s.text;
        if (s.shown) {
            EXPECT_EQ(cutinPart(true), nullptr) << "behind the window: " << s.text;
        }
    }
}

TEST_F(ScenarioStageTest, TheLongBackgroundEffectStaysUntilALineNamesAnotherOrNone) {
    startRoad();
    effect(700, 1, 1, 0, 0, 1, kManga);
    effect(701, 1, 1, 0, 0, 1, "ccbi/parts/anim/scenario/NoSuchLongEffect");
    effect(702, 2, 1, 0, 0, 1, kManga);
    auto bg = [](int id) { return R"("allEffectId8":)" + std::to_string(id); };
    serve(row(1, "long", bg(700)) + "," + row(2, "again", bg(700)) + "," + row(3, "other kind", bg(702)) +
          "," + row(4, "broken", bg(701)) + "," + row(5, "back", bg(700)) + "," + row(6, "none") + "," +
          row(7, "end"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    auto shown = [&]() -> engine::Node* {
        engine::Node* holder = r->getObject("_bgLongEffectAddNode");
        return holder ? holder->getChildByTag(401) : nullptr;
    };
    readTo("long");
    engine::Node* first = shown();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(r->getBgLongEffectId(), 700);
    readTo("again");
    EXPECT_EQ(shown(), first) << "the same effect is not loaded again";
    readTo("other kind");
    EXPECT_EQ(shown(), first) << "an effect of another kind leaves it";
    readTo("broken");
    EXPECT_EQ(shown(), nullptr) << "the old effect is gone";
    EXPECT_EQ(r->getBgLongEffectId(), 700) << "the id still names the removed effect";
    readTo("back");
    EXPECT_EQ(shown(), nullptr) << "naming the removed effect does not bring it back";
    readTo("none");
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(r->getBgLongEffectId(), 0);
}

// Two units that lead to each other with nothing to stop a skip: the skip walks each once, the
// one it started in too, and ends the story, instead of walking round them for good.
TEST_F(ScenarioStageTest, ASkipThroughUnitsThatLoopEndsTheStory) {
    startRoad();
    server->setHandler(
        "load/data/storyText", [](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
            const std::string unit = r.paramValue("unitId").value_or("");
            const std::string next = unit == "700101" ? "700102" : "700101";
            auto line = [&](int seq, const std::string& text, const std::string& more) {
                return R"({"unitId":")" + unit + R"(","seqNo":)" + std::to_string(seq) +
                       R"(,"textString":")" + text + "\"" + more + "}";
            };
            return fixture::Reply::json(R"({"status":0,"result":{"storyTextList":[)" +
                                        line(1, unit + "a", "") + "," +
                                        line(2, unit + "b", R"(,"nextUnitId":")" + next + "\"") + "]}}");
        });
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled() && reader()->isLinePresented(); }, 10s));
    reader()->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    std::vector<std::string> logged; // the reader's last log: the finish's reply may leave it
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (ScenarioLayer* now = reader()) {
                logged.clear();
                for (const MStoryText& line : now->getLogTexts())
                    logged.push_back(line.textString);
            }
            return count("quest/story/finish") == 1;
        },
        10s));
    frames(10);
    EXPECT_EQ(count("quest/story/finish"), 1);
    EXPECT_EQ(logged, (std::vector<std::string>{"700101a", "700101b", "700102a", "700102b"}))
        << "each unit walked once, the first one too";
}

TEST_F(ScenarioStageTest, AFrontCutInThatTapsMayNotPassHoldsAutoPlayUntilItGoes) {
    startRoad();
    PelmoraOptionManager::getInstance()->setAutoPlaySpeed(SCENARIO_AUTO_PLAY_SPEED_FAST, true);
    effect(510, 2, 0, 1, 0, 1, kManga);
    serve(row(1, "a") + "," + row(2, "front", cutin(510, 1)) + "," + row(3, "after") + "," + row(4, "end"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return presented("front"); }, 10s));
    EXPECT_NE(cutinPart(true), nullptr);
    EXPECT_FALSE(r->isAutoPlay()) << "the cut-in holds auto-play";
    EXPECT_FALSE(r->isTouchEnabled());
    EXPECT_FALSE(r->getNodeVisible("_uiBaseNode"));
    frames(5 * framesPerSecond());
    EXPECT_EQ(text(), "front") << "neither auto-play nor a tap passes it";
    tapScreen();
    frames(30);
    EXPECT_EQ(text(), "front");
    // The reader takes the story on past it by its own step (as an ending timeline does).
    r->animCallBackAutoPlay();
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    EXPECT_EQ(cutinPart(true), nullptr);
    EXPECT_TRUE(r->isAutoPlay()) << "auto-play comes back with the cut-in gone";
    ASSERT_TRUE(pumpUntil([&] { return text() == "end"; }, 10s)) << "and steps on by itself";
}

// With no holder in the reader's layout the front cut-in is not shown, and takes nothing it
// could not give back: the window, auto-play and taps stay.
TEST_F(ScenarioStageTest, AFrontCutInWithoutItsHolderLeavesTheReaderAsItWas) {
    startRoad();
    layoutWithout("ccbi/scene/scenario/ScenarioLayer.ccbi", "_frontCutinPartsAddNode");
    PelmoraOptionManager::getInstance()->setAutoPlaySpeed(SCENARIO_AUTO_PLAY_SPEED_FAST, true);
    effect(510, 2, 0, 1, 0, 1, kManga);
    serve(row(1, "a") + "," + row(2, "front", cutin(510, 1)) + "," + row(3, "after") + "," + row(4, "end"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    r->onClickedAutoButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return presented("front"); }, 10s));
    EXPECT_EQ(cutinPart(true), nullptr);
    EXPECT_EQ(r->getCutinEffectId(), 0);
    EXPECT_TRUE(r->getNodeVisible("_uiBaseNode"));
    EXPECT_TRUE(r->isAutoPlay());
    ASSERT_TRUE(pumpUntil([&] { return text() == "end"; }, 10s)) << "auto-play reads on";
}

TEST_F(ScenarioStageTest, TapsPlayTheStillsCameraMovesBeforeTheNextLine) {
    startRoad();
    auto move = [](int seqNo, int type, int ms) {
        MStillCameraWork w;
        w.unitId = 700101;
        w.seqNo = 2;
        w.cameraWorkSeqNo = seqNo;
        w.cameraWorkType = type;
        w.startXRatio = w.startYRatio = w.endXRatio = w.endYRatio = 50;
        w.startScale = 100;
        w.endScale = 150;
        w.workTime = ms;
        MStillCameraWorkDao::updateEntity(w);
    };
    // Out of their order in the table: played by their numbers.
    move(3, 2, 200);
    move(1, 1, 0);
    move(2, 2, 3000);
    serve(row(1, "a") + "," + row(2, "s", R"("stillId":1,"stillFadeIn":1)") + "," + row(3, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("s");
    ASSERT_EQ(r->getStillCameraWorks().size(), 3u);
    EXPECT_EQ(r->getStillCameraWorks()[0].cameraWorkSeqNo, 1);
    EXPECT_EQ(r->getStillCameraWorkIndex(), 1) << "the first move comes with the line";
    EXPECT_TRUE(r->isStillCameraMode());
    frames(framesPerSecond()); // the still has faded in
    tapWhenReady();            // the second, three seconds long
    EXPECT_EQ(r->getStillCameraWorkIndex(), 2);
    auto* still = dynamic_cast<engine::Sprite*>(r->getObject("_stillImage"));
    ASSERT_NE(still, nullptr);
    EXPECT_GT(still->getNumberOfRunningActions(), 0);
    tapWhenReady(); // during the move: it ends at once
    EXPECT_EQ(still->getNumberOfRunningActions(), 0);
    EXPECT_EQ(still->getOpacity(), 255);
    EXPECT_EQ(r->getStillCameraWorkIndex(), 2);
    EXPECT_EQ(text(), "s");
    tapWhenReady(); // the third
    EXPECT_FALSE(r->isStillCameraMode()) << "after the last move";
    EXPECT_EQ(text(), "s");
    frames(framesPerSecond());
    tapWhenReady();
    ASSERT_TRUE(pumpUntil([&] { return text() == "after"; }, 10s));
}

// On a line whose still fades in, a camera move of the first kinds (a jump to a framing)
// is set before the fade starts; any other goes after it. A cross-fade move runs its own
// fade of the still: after the line's fade it is the one that holds the still's opacity.
// A single move comes with the line and leaves no camera mode behind.
TEST_F(ScenarioStageTest, AStillsFirstCameraMoveGoesBeforeOrAfterItsFadeInByItsKind) {
    startRoad();
    const struct {
        int type;
        bool lineFadeHolds; // the line's 0.8 s fade, not the move's 3 s one, sets the opacity
    } cases[] = {{1, true}, {7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        MStillCameraWorkDao::getInstance()->resetEntities(nullptr, false, false);
        MStillCameraWork w;
        w.unitId = 700101;
        w.seqNo = 2;
        w.cameraWorkSeqNo = 1;
        w.cameraWorkType = c.type;
        w.startXRatio = w.startYRatio = w.endXRatio = w.endYRatio = 50;
        w.startScale = w.endScale = 100;
        w.workTime = 3000;
        MStillCameraWorkDao::updateEntity(w);
        serve(row(1, "a") + "," + row(2, "s", R"("stillId":1,"stillFadeIn":1)") + "," + row(3, "after"));
        ScenarioLayer* r = openReader();
        ASSERT_NE(r, nullptr);
        readTo("s");
        EXPECT_FALSE(r->isStillCameraMode()) << "a single move comes with the line: the next tap moves on";
        frames(framesPerSecond() / 2);
        const int opacity = r->getObject("_stillImage")->getOpacity();
        if (c.lineFadeHolds)
            EXPECT_GT(opacity, 110) << "half way through the line's fade";
        else
            EXPECT_LT(opacity, 90) << "a sixth of the way through the move's fade";
        leaveToHome();
    }
    MStillCameraWorkDao::getInstance()->resetEntities(nullptr, false, false);
}

// A red picture served as still 3, and whether the middle of the drawn frame, where the
// still stands, is red.
void serveRedStill(const testsupport::TempDir& assets) {
    std::filesystem::create_directories(assets.file("volatile/images/prince"));
    std::vector<unsigned char> red(16 * 16 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 255;
        red[i + 3] = 255;
    }
    engine::Image image;
    image.initWithRawData(red.data(), 16, 16);
    ASSERT_TRUE(image.saveToFile(assets.file("volatile/images/prince/still_0000003.jpg")));
}
bool centreIsRed() {
    std::unique_ptr<engine::Image> frame = engine::Director::getInstance()->drawFramePicture();
    if (!frame) return false;
    const std::size_t at =
        (static_cast<std::size_t>(frame->getHeight() / 2) * static_cast<std::size_t>(frame->getWidth()) +
         static_cast<std::size_t>(frame->getWidth() / 2)) *
        4;
    const auto& d = frame->getData();
    return d[at] > 240 && d[at + 1] < 16 && d[at + 2] < 16;
}

TEST_F(ScenarioStageTest, AStillLineDrawsTheDownloadedPictureAndTheLineAfterItsEndTakesItAway) {
    startRoad();
    testsupport::TempDir assets("stills");
    serveRedStill(assets);
    server->mountFiles("/cdn/", assets.path());
    serve(row(1, "a") + "," + row(2, "still", R"("stillId":3)") + "," +
          row(3, "out", R"("stillId":3,"stillFadeOut":1)") + "," + row(4, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(centreIsRed());
    readTo("still");
    EXPECT_TRUE(r->getNodeVisible("_stillImage"));
    EXPECT_TRUE(centreIsRed()) << "the still is drawn";
    readTo("out");
    frames(framesPerSecond());
    EXPECT_EQ(r->getObject("_stillImage")->getOpacity(), 0) << "faded out with the scene's end";
    readTo("after");
    EXPECT_FALSE(r->getNodeVisible("_stillImage"));
    EXPECT_FALSE(centreIsRed());
}

// A still whose picture is not on the device hides the still: the sprite would otherwise
// keep the earlier line's picture and fade it in again.
TEST_F(ScenarioStageTest, AStillWithoutItsPictureHidesTheEarlierOne) {
    startRoad();
    testsupport::TempDir assets("stills");
    serveRedStill(assets);
    server->mountFiles("/cdn/", assets.path());
    serve(row(1, "a") + "," + row(2, "still", R"("stillId":3)") + "," + row(3, "gone", R"("stillId":8)") +
          "," + row(4, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("still");
    EXPECT_TRUE(centreIsRed());
    readTo("gone");
    frames(framesPerSecond());
    EXPECT_FALSE(r->getNodeVisible("_stillImage"));
    EXPECT_FALSE(centreIsRed());
}

TEST_F(ScenarioStageTest, TheSendItemEffectHoldsTheNextLineUntilATapAfterItsEnd) {
    startRoad();
    serveSendItemStory();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getSendItemEffectPart(), nullptr) << "nothing before its line is passed";
    stepTo("after");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    ASSERT_NE(r->getSendItemEffectPart(), nullptr);
    EXPECT_FALSE(r->isTouchEnabled()) << "taps wait for the effect";
    frames(framesPerSecond());
    tapScreen(); // the effect has ended: this tap only takes it away
    frames(2);
    EXPECT_EQ(r->getSendItemEffectPart(), nullptr);
    EXPECT_EQ(text(), "after");
    readTo("end");
}

// A story read over again gives nothing: its send item is neither played nor waited for.
TEST_F(ScenarioStageTest, AStoryReadOverPassesItsSendItemBy) {
    startRoad();
    serveSendItemStory();
    ScenarioLayer* r = openReader(SCENE_TOP_PAGE, false, {kStory});
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->isReadOver());
    EXPECT_FALSE(r->hasSendItemEffect(1));
    stepTo("after");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    frames(2);
    EXPECT_EQ(r->getSendItemEffectPart(), nullptr);
    EXPECT_TRUE(r->isTouchEnabled()) << "nothing to wait for";
    EXPECT_TRUE(r->getNodeVisible("_uiBaseNode"));
}

// The reader's layout without the nodes its effects stand in.
void useReaderWithoutEffectNodes() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(
        std::string(src ? src : ".") + "/tests/fixtures/Classes/scenario/without-members/", true);
}

// Without its node the effect is not played (its part would be freed while the reader waits
// on it) and the story goes on.
TEST_F(ScenarioStageTest, ASendItemEffectWithoutItsNodeIsPassedOver) {
    startRoad();
    useReaderWithoutEffectNodes();
    serveSendItemStory();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getObject("_frontSendItemEffectNode"), nullptr) << "the layout without the node";
    stepTo("after");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    frames(3); // past the frame that frees what nothing holds
    EXPECT_EQ(r->getSendItemEffectPart(), nullptr);
    EXPECT_TRUE(r->isTouchEnabled());
    EXPECT_TRUE(r->getNodeVisible("_uiBaseNode"));
    tapScreen();
    frames(2);
    readTo("end");
}

TEST_F(ScenarioStageTest, ASlotsEffectsAndLoopingLayoutsComeAndGoWithItsLines) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    engine::Node* holder = r->getObject("_characterNode[0]");
    ASSERT_NE(holder, nullptr);
    engine::Node* back = holder->getChildByTag(10001);
    engine::Node* front = holder->getChildByTag(10002);
    ASSERT_TRUE(back && front);
    MStoryText aura = r->getStoryTexts().front();
    aura.leftCharaImageId = "99004";
    aura.leftCharaEffectId[0] = 29;
    aura.leftCharaEffectId[1] = 29; // twice: one aura
    r->updateCharacterAnimation(aura);
    r->updateIndividualCharaEffect(aura);
    EXPECT_NE(back->getChildByTag(1002), nullptr) << "the aura behind";
    EXPECT_NE(front->getChildByTag(1003), nullptr) << "and in front";
    EXPECT_EQ(back->getChildrenCount(), 1u);
    EXPECT_NE(holder->getChildByTag(301), nullptr) << "the special character's loop in front";
    EXPECT_NE(holder->getChildByTag(302), nullptr) << "and behind";
    // The aura only goes on the layers it belongs to.
    r->animationPartsCheck(r->getEmotionalPrince(0), 29, 0.f);
    EXPECT_EQ(r->getEmotionalPrince(0)->getChildByTag(1002), nullptr);

    MStoryText plain = aura;
    plain.leftCharaImageId = "99002";
    plain.leftCharaEffectId = {};
    r->updateCharacterAnimation(plain);
    r->updateIndividualCharaEffect(plain);
    EXPECT_EQ(back->getChildrenCount(), 0u) << "a line without such effects clears the layers";
    EXPECT_EQ(holder->getChildByTag(301), nullptr);
    EXPECT_EQ(holder->getChildByTag(302), nullptr);
    EXPECT_NE(holder->getChildByTag(303), nullptr) << "the other special character's loop";
    plain.leftCharaImageId = "10001";
    r->updateIndividualCharaEffect(plain);
    for (int tag : {301, 302, 303, 304})
        EXPECT_EQ(holder->getChildByTag(tag), nullptr) << tag;
}

// The stories read one after another: a quest group's stories by quest id, before-story
// first; else the given list; else the first chapter's opening runs.
TEST_F(ScenarioStageTest, TheStoriesOfARunComeFromTheGroupTheListOrTheFirstChapter) {
    for (auto [questId, seqNo, before, after] :
         {std::array<std::int64_t, 4>{902, 1, 0, 9022}, std::array<std::int64_t, 4>{901, 2, 9011, 9012},
          std::array<std::int64_t, 4>{903, 3, 9031, 0}}) {
        MQuest q;
        q.questId = questId;
        q.questGroupId = 90;
        q.questSeqNo = static_cast<int>(seqNo);
        q.questBeforeStoryId = before;
        q.questAfterStoryId = after;
        MQuestDao::updateEntity(q);
    }
    using Ids = std::vector<std::int64_t>;
    const struct {
        const char* name;
        std::int64_t questGroupId, questId, storyId;
        Ids storyIds, expected;
    } cases[] = {
        {"a quest group", 90, 0, 0, {1, 2}, {9011, 9012, 9022, 9031}},
        {"a list", 0, 0, 0, {5, 4}, {5, 4}},
        {"the first chapter's first run", 0, 111, 10000101, {}, {10000101, 10000102, 10000103}},
        {"the first chapter's second run", 0, 111, 10000104, {}, {10000104, 10000105}},
        {"another first chapter story", 0, 111, 10000102, {}, {}},
        {"a single story", 0, 5, 10000101, {}, {}},
    };
    for (const auto& c : cases) {
        engine::RefPtr<ScenarioLayer> layer(ScenarioLayer::create());
        ASSERT_TRUE(layer) << c.name;
        ScenarioLayerParameter parameter(0, 0, c.storyId, c.questId);
        parameter.questGroupId = c.questGroupId;
        parameter.storyIds = c.storyIds;
        layer->setSceneParameter(&parameter);
        EXPECT_EQ(layer->getGroupStoryIds(), c.expected) << c.name;
        layer->setSceneParameter(nullptr);
    }
    MQuestDao::getInstance()->resetEntities(nullptr, false, false);
}

// The two sheet effects take their frames from the sheets the reader loads on entering; the
// story's start purges unused frames, so nothing else would have them in the cache.
TEST_F(ScenarioStageTest, TheSlashAndBlowEffectsFindTheirSheets) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    for (int effectId : {15, 16}) {
        EmotionalPrince* prince = r->getEmotionalPrince(1);
        ASSERT_NE(prince, nullptr);
        r->animationPartsCheck(prince, effectId, 0.f);
        engine::Node* sprite = prince->getChildByTag(ScenarioLayer::kEffectChildTag);
        EXPECT_NE(sprite, nullptr) << effectId;
        if (sprite) sprite->removeFromParentAndCleanup(true);
    }
}

TEST_F(ScenarioStageTest, AMovieThatCannotPlayIsOwnedUpToAndTheStoryGoesOn) {
    startRoad();
    movieOnSecondLine(3, 1, 0);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->isSkipStopper(1)) << "a skip stops at a movie";
    stepTo("movie");
    ASSERT_TRUE(pumpUntil([&] { return reader()->getCurrentPopup() != nullptr; }, 20s));
    EXPECT_EQ(reader()->getCurrentPopup()->getName(), "ScenarioMovieErrorPopup");
    EXPECT_EQ(r->getChildByName(MovieAttentionPopup::kNodeName), nullptr) << "no notice was asked for";
    EXPECT_FALSE(r->getNodeVisible("_textPlayNode")) << "the movie took the screen";
    frames(20);
    pressPopupButton(reader()->getCurrentPopup(), "10001");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    EXPECT_EQ(r->getLastStoryMovieId(), 3);
    EXPECT_FALSE(r->playStoryMovie(r->getStoryTexts()[1])) << "once played, its line is an ordinary one";
    EXPECT_EQ(r->getLogTexts().back().textString, "movie");
}

TEST_F(ScenarioStageTest, AMovieWithANoticeStartsOnlyOnceTheNoticeIsAnsweredAndClosed) {
    startRoad();
    movieOnSecondLine(4, 0, 1);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("movie");
    auto notice = [&] {
        return dynamic_cast<MovieAttentionPopup*>(r->getChildByName(MovieAttentionPopup::kNodeName));
    };
    ASSERT_TRUE(pumpUntil([&] { return notice() != nullptr; }, 10s));
    frames(20);
    r->keyBackClicked(nullptr); // the notice has no answer for the key: it stays
    frames(10);
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(reader()->getCurrentPopup(), nullptr) << "the movie waits for the notice";
    notice()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    notice()->onClickedOk(nullptr, PartsBase::kTouchUpInside);
    // This movie has no files: once the notice has gone, its failure is owned up to once.
    ASSERT_TRUE(
        pumpUntil([&] { return notice() == nullptr && reader()->getCurrentPopup() != nullptr; }, 20s));
    EXPECT_EQ(reader()->getCurrentPopup()->getName(), "ScenarioMovieErrorPopup");
    frames(20);
    pressPopupButton(reader()->getCurrentPopup(), "10001");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
}

// A skippable movie that plays: the skip question's second answer ends it, the reader goes on
// to the next line once, even when the player's completion still arrives after the skip, and
// the screen may sleep again.
TEST_F(ScenarioStageTest, ASkippedMovieEndsAndTheStoryGoesOnOnce) {
    startRoad();
    movieOnSecondLine(5, 1, 0);
    serve(row(1, "a") + "," + row(2, "movie") + "," + row(3, "after") + "," + row(4, "later"));
    testsupport::TempDir tmp("pelmora-story-movie");
    std::filesystem::create_directories(tmp.path() + "/packed");
    ASSERT_TRUE(fltest::makeMovie(tmp.path() + "/packed/op1.usm", 8, 4, 10, 600));
    std::filesystem::create_directories(PelmoraDownloader::getCachePath());
    ASSERT_TRUE(fltest::packArchive(tmp.path() + "/packed", PelmoraDownloader::getCachePath() + "op1.cpk"));
    VireDarodAraCommon::getInstance()->initialize(); // as the app starts it, for the movie's archive
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    stepTo("movie");
    auto movie = [&]() -> PelmoraMovieNode* {
        for (engine::Node* child : r->getChildren())
            if (auto* node = dynamic_cast<PelmoraMovieNode*>(child)) return node;
        return nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return movie() != nullptr; }, 10s));
    frames(10);
    EXPECT_TRUE(Screen::isKeepScreen());
    ASSERT_TRUE(movie()->onTap);
    // A completion the player had already queued when the skip came.
    const auto lateCompletion = movie()->onCompletion;
    ASSERT_TRUE(lateCompletion);
    movie()->onTap(movie());
    auto question = [&] {
        return dynamic_cast<PelmoraPopupBase*>(r->getChildByName("pelmora-popup-MovieSkipPopup"));
    };
    ASSERT_NE(question(), nullptr);
    frames(20);
    pressPopupButton(question(), "01340");
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    lateCompletion();
    frames(30);
    EXPECT_TRUE(presented("after")) << "the story went on once";
    EXPECT_EQ(movie(), nullptr);
    EXPECT_EQ(r->getLastStoryMovieId(), 5);
    EXPECT_FALSE(Screen::isKeepScreen());
}

TEST_F(ScenarioStageTest, MissingPiecesOfAScriptArePassedOver) {
    startRoad();
    effect(520, 2, 1, 0, 7, 3, "ccbi/parts/anim/scenario/NoSuchCutin");
    effect(521, 2, 1, 1, 0, 1, "../ccbi/parts/anim/scenario/ScenarioCutinManga");
    effect(522, 2, 1, 1, 18, 1, "ccbi/parts/anim/scenario/Cutin%s%n");
    serve(row(1, "a", R"("leftCharaImageId":"99999",)" + cutin(520, 1)) + "," +
              row(2, "b", R"("stillId":9,"rightCharaImageId":"x1",)" + cutin(521, 1)) + "," +
              row(3, "c", R"("centerCharaImageId":"10001","centerCharaEffectId2":15,)" + cutin(522, 1)) +
              "," + row(4, "end"),
          R"("animationList":[{"unitId":"700101","startSeqNo":1,"endSeqNo":2,"animationId":"404"}])");
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    for (const char* t : {"a", "b", "c"}) {
        readTo(t);
        EXPECT_EQ(r->getCutinEffectId(), 0) << t << ": no cut-in could be read";
        EXPECT_EQ(cutinPart(false), nullptr) << t;
        EXPECT_EQ(cutinPart(true), nullptr) << t;
        EXPECT_FALSE(r->isPlayingAnimation()) << t;
    }
    readTo("end");
    frames(framesPerSecond());
    tapWhenReady();
    EXPECT_TRUE(pumpUntil([&] { return count("quest/story/finish") == 1; }, 10s)) << "read to its end";
}

// The prince's own cut-in names its layout after the centre prince's card, and stands alone
// on the stage in the middle of the screen.
TEST_F(ScenarioStageTest, ThePrincesOwnCutInIsNamedAfterTheCentrePrince) {
    startRoad();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    std::ifstream manga(std::string(src ? src : ".") + "/resources/" + kManga + ".ccbi", std::ios::binary);
    writeFile("named/ccbi/parts/anim/scenario/ScenarioCutin10001.ccbi",
              std::string((std::istreambuf_iterator<char>(manga)), std::istreambuf_iterator<char>()));
    engine::FileUtils::getInstance()->addSearchPath(dir + "named/", true);
    engine::FileUtils::getInstance()->purgeCachedEntries();
    effect(523, 2, 1, 0, 18, 1, "ccbi/parts/anim/scenario/ScenarioCutin%lld");
    serve(row(1, "a") + "," + row(2, "own", R"("centerCharaImageId":"10001",)" + cutin(523, 1)) + "," +
          row(3, "end"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("own");
    PartsBase* part = cutinPart(false);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(r->getCutinType(), 18);
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    EXPECT_FLOAT_EQ(part->getPositionX(), origin.x + size.width / 2);
    EXPECT_FLOAT_EQ(part->getPositionY(), origin.y + size.height / 2);
    EmotionalPrince* centre = r->getEmotionalPrince(1);
    ASSERT_NE(centre, nullptr) << "the line's prince is loaded";
    EXPECT_FALSE(centre->isVisible()) << "but the cut-in stands alone";
}

TEST_F(ScenarioStageTest, TheAnniversaryCutInWaitsForASwipeDown) {
    startRoad();
    effect(530, 2, 1, 1, 20, 8, "ccbi/parts/anim/scenario/ScenarioCutinAnniversary");
    serve(row(1, "a") + "," + row(2, "swipe", cutin(530, 2)) + "," + row(3, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("swipe");
    ASSERT_NE(cutinPart(true), nullptr);
    EXPECT_TRUE(r->isWaitingSwipe());
    EXPECT_FALSE(r->getNodeVisible("_menuButton")) << "the menu goes with the anniversary";
    frames(framesPerSecond());
    tapScreen();
    engine::input::touchBegan(0, 160, 300);
    engine::input::touchEnded(0, 160, 250); // 50 points: not enough
    frames(10);
    EXPECT_EQ(text(), "swipe") << "a tap or a short drag waits on";
    engine::input::touchBegan(0, 160, 400);
    engine::input::touchMoved(0, 160, 370);
    engine::input::touchEnded(0, 160, 349); // 51 points
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
    EXPECT_FALSE(r->isWaitingSwipe());
}

// The bridal scene (types 15 and 17) in the anniversary layout, which has its members.
TEST_F(ScenarioStageTest, TheBridalScenesFacePrinceIsLoadedAtItsTextureScale) {
    startRoad();
    effect(550, 2, 1, 1, 15, 1, "ccbi/parts/anim/scenario/ScenarioCutinAnniversary");
    const std::string prince = R"("centerCharaImageId":"10001","centerCharaFaceId":1,)";
    serve(row(1, "a") + "," + row(2, "bride", prince + cutin(550, 1)) + "," + row(3, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("bride");
    PartsBase* front = cutinPart(true);
    ASSERT_NE(front, nullptr);
    engine::Node* face = front->getObject("_characterNodeFace");
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->getChildrenCount(), 1u);
    auto* shown = dynamic_cast<EmotionalPrince*>(face->getChildren().at(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_FLOAT_EQ(testsupport::TestAccess::textureScaleOf(*shown), 1.6f);
    EXPECT_FALSE(testsupport::TestAccess::needsNewSheetsOf(*shown))
        << "the scale is set before the load, so it is in effect";
    EXPECT_TRUE(testsupport::TestAccess::blinkingOf(*shown));
}

// Type 17 walks on from its timeline callback, and stops on the unit's last line.
TEST_F(ScenarioStageTest, TheWalkingBridalSceneStopsOnTheUnitsLastLine) {
    startRoad();
    effect(551, 2, 1, 1, 17, 1, "ccbi/parts/anim/scenario/ScenarioCutinAnniversary");
    const std::string prince = R"("centerCharaImageId":"10001","centerCharaFaceId":1,)";
    serve(row(1, "a") + "," + row(2, "walk1", prince + cutin(551, 1)) + "," +
          row(3, "walk2", R"("centerCharaImageId":"10001")"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    readTo("walk1");
    PartsBase* front = cutinPart(true);
    ASSERT_NE(front, nullptr);
    ASSERT_TRUE(front->getCallFuncCcb());
    const std::size_t logged = r->getLogTexts().size();
    front->getCallFuncCcb()(front, front);
    EXPECT_EQ(r->getCurrentTextIndex(), 2) << "on to the next line";
    ASSERT_EQ(r->getLogTexts().size(), logged + 1);
    EXPECT_EQ(r->getLogTexts().back().textString, "walk1");
    EXPECT_EQ(front->getText("_text"), "walk2");
    front->getCallFuncCcb()(front, front);
    EXPECT_EQ(r->getCurrentTextIndex(), 2) << "the last line has no next one";
    EXPECT_EQ(r->getLogTexts().size(), logged + 1) << "the last line is logged by the reader's own step";
}

TEST_F(ScenarioStageTest, TheAnniversaryShowsFourOfTheFamilysOwnedStillsThenMovesOn) {
    startRoad();
    MCardEvolution evolution;
    evolution.cardId = 10001;
    evolution.evoAfterCardId = 10002;
    MCardEvolutionDao::updateEntity(evolution);
    for (int still = 1; still <= 7; ++still) {
        MCardStill row;
        row.cardId = still == 7 ? 10001 : 10002; // the base card's own still is not the family's
        row.stillId = still;
        MCardStillDao::updateEntity(row);
        TGetStill got;
        got.accountId = 100001;
        got.stillId = still;
        TGetStillDao::updateEntity(got);
    }
    effect(540, 2, 1, 1, 19, 4, "ccbi/parts/anim/scenario/ScenarioCutinAnniversary");
    serve(row(1, "a") + "," + row(2, "fifth", R"("centerCharaImageId":"10001",)" + cutin(540, 1)) + "," +
          row(3, "after"));
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getStillIdListByCardId(10001), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(r->getStillIdListByCardId(10002, false).empty())
        << "the ice mirror starts from the card itself";
    stepTo("fifth");
    ASSERT_TRUE(pumpUntil([&] { return cutinPart(true) != nullptr; }, 10s));
    std::vector<int> shown = r->getFifthStillIds();
    ASSERT_EQ(shown.size(), 4u);
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(std::unique(shown.begin(), shown.end()), shown.end());
    EXPECT_GE(shown.front(), 1);
    EXPECT_LE(shown.back(), 6);
    // Its timeline's end moves the story on by itself.
    ASSERT_TRUE(pumpUntil([&] { return presented("after"); }, 10s));
}

TEST_F(ScenarioStageTest, TheEventStillTakesTheScreenAndTheTapAfterItsTimeline) {
    startRoad();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    r->runEventStillGetAnim();
    EXPECT_FALSE(r->getNodeVisible("_uiBaseNode"));
    EXPECT_FALSE(r->getNodeVisible("_characterBaseNode"));
    engine::Node* holder = r->getObject("node_still_anim");
    ASSERT_NE(holder, nullptr);
    EXPECT_NE(holder->getChildByTag(100), nullptr);
    EXPECT_FALSE(r->isEscortClearPending());
    frames(2 * framesPerSecond());
    EXPECT_TRUE(r->isEscortClearPending()) << "its timeline has ended";
    EXPECT_TRUE(r->isTouchEnabled());
}

TEST_F(ScenarioStageTest, AnEventStillWithoutItsNodeLetsTheNextTapGoOn) {
    startRoad();
    useReaderWithoutEffectNodes();
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getObject("node_still_anim"), nullptr) << "the layout without the node";
    r->runEventStillGetAnim();
    EXPECT_TRUE(r->isEscortClearPending()) << "no timeline to wait for";
    EXPECT_TRUE(r->isTouchEnabled());
}

TEST_F(ScenarioStageTest, AQuestsEscortStillIsShownAndItsClearPopupLeadsOnOnce) {
    startRoad();
    MStill still;
    still.stillId = 5;
    still.eventEffectFlg = 1;
    MStillDao::updateEntity(still);
    MStoryStill ofStory;
    ofStory.storyId = kStory;
    ofStory.stillId = 5;
    MStoryStillDao::updateEntity(ofStory);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    // The quest's finish has come back for a story that is no story-only quest, which returns
    // to the gacha top.
    ConfigQuest::getInstance()->setReturnSceneId(SCENE_GACHA_TOP);
    r->eventConnectionEnd("quest/play/finish", nullptr);
    ASSERT_NE(r->getObject("node_still_anim")->getChildByTag(100), nullptr) << "the still-get animation";
    EXPECT_FALSE(r->getNodeVisible("_uiBaseNode"));
    tapScreen();
    frames(5);
    EXPECT_NE(reader(), nullptr) << "a tap during the animation does nothing";
    ASSERT_TRUE(pumpUntil([&] { return reader()->isEscortClearPending(); }, 10s));
    auto clearPopup = [&]() -> EscortEventClearPopup* {
        engine::Node* scene = reader() ? reader()->getParent() : nullptr;
        return scene
                   ? dynamic_cast<EscortEventClearPopup*>(scene->getChildByName(EscortEventClearPopup::kName))
                   : nullptr;
    };
    // Close: the still again, and the next tap opens the popup again.
    tapScreen();
    ASSERT_NE(clearPopup(), nullptr);
    clearPopup()->invokeButtonEvent("btn_close");
    ASSERT_TRUE(pumpUntil([&] { return clearPopup() == nullptr; }, 10s));
    EXPECT_TRUE(reader()->isEscortClearPending());
    tapScreen();
    EscortEventClearPopup* popup = clearPopup();
    ASSERT_NE(popup, nullptr);
    // Next, then close while it closes: the reader goes on once, through the prince choice.
    popup->invokeButtonEvent("btn_next");
    popup->invokeButtonEvent("btn_close");
    EXPECT_FALSE(reader()->isEscortClearPending());
    auto princeChoice = [&]() -> PartsBase* {
        for (engine::Node* child : reader()->getChildren())
            if (auto* part = dynamic_cast<PartsBase*>(child); part && part->getObject("btn_ok")) return part;
        return nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return princeChoice() != nullptr; }, 10s));
    PartsBase* choice = princeChoice();
    choice->invokeButtonEvent("btn_ok");
    choice->invokeButtonEvent("btn_ok");
    EXPECT_TRUE(pumpUntil([&] { return reader() == nullptr; }, 10s)) << "the reader never stays on the still";
    // The scene after the reader's is the reader's next scene, not the quest's return screen.
    std::vector<int> history;
    for (const SceneBuildInfo& entry : app->getSceneHistory())
        history.push_back(entry.sceneType);
    // The history lists the newest scene first.
    const auto reader = std::find(history.begin(), history.end(), SCENE_SCENARIO_PLAY_TOP);
    ASSERT_NE(reader, history.end());
    ASSERT_NE(reader, history.begin());
    EXPECT_EQ(*std::prev(reader), SCENE_TOP_PAGE) << "the reader's next scene";
}

// A unit that comes back without lines asks whether to try again: a retry asks for the same
// unit once more, and leaving goes back to the title; the empty delivery runs nothing.
TEST_F(ScenarioStageTest, AUnitWithoutLinesIsAskedForAgainOrLeftForTheTitle) {
    startRoad();
    registered.push_back(SCENE_APP_TOP);
    ScenarioLayer* r = openReader();
    ASSERT_NE(r, nullptr);
    unitsAsked.clear();
    int loaded = 0;
    r->loadStoryTextMaster(
        700199, [&] { ++loaded; }, true); // no such unit on the server
    auto emptyPopup = [&]() -> PelmoraPopupBase* {
        PelmoraPopupBase* popup = reader() ? reader()->getCurrentPopup() : nullptr;
        return popup && popup->getState() == PelmoraPopupBase::kOpen ? popup : nullptr;
    };
    ASSERT_TRUE(pumpUntil([&] { return emptyPopup() != nullptr; }, 10s));
    EXPECT_EQ(unitsAsked, std::vector<std::string>{"700199"});
    pressPopupButton(emptyPopup(), "01334"); // try again
    ASSERT_TRUE(pumpUntil([&] { return unitsAsked.size() == 2 && emptyPopup() != nullptr; }, 10s));
    EXPECT_EQ(unitsAsked, (std::vector<std::string>{"700199", "700199"}));
    EXPECT_EQ(loaded, 0) << "an empty unit is no delivery";
    pressPopupButton(emptyPopup(), "01333"); // leave
    EXPECT_TRUE(reach(SCENE_APP_TOP));
    EXPECT_EQ(loaded, 0);
}

// The story of the first-run tutorial's progress step, opened on its first line "t1".
class ScenarioTutorialStoryTest : public ScenarioStageTest {
protected:
    ScenarioLayer* openTutorialStory() {
        startRoad();
        TAccount account = TAccountDao::selectById(100001);
        account.registerStatus = 0;
        TAccountDao::updateEntity(account);
        MStoryText first;
        first.unitId = 900001;
        first.seqNo = 1;
        first.textString = "t1";
        MStoryText second = first;
        second.seqNo = 2;
        second.textString = "t2";
        tutorial = ConfigTutorialInfo::getInstance();
        testsupport::TestAccess::setStepMessageUnits(*tutorial, ScenarioLayer::kTutorialProgressStep,
                                                     {{second, first}});
        tutorial->setNextTutorialIndex(ScenarioLayer::kTutorialProgressStep);
        tutorial->setNextTutorialSceneData();
        app->changeSceneExec(SceneBuildInfo(SCENE_SCENARIO_PLAY_TOP,
                                            new ScenarioLayerParameter(0, SCENE_TOP_PAGE, kStory, 0)));
        if (!pumpUntil([&] { return reader() && presented("t1"); }, 20s)) return nullptr;
        return reader();
    }
    int messages(ScenarioLayer* r) const {
        int n = 0;
        for (engine::Node* child : r->getChildren())
            n += dynamic_cast<TutorialMessageParts*>(child) ? 1 : 0;
        return n;
    }
    ConfigTutorialInfo* tutorial = nullptr;
};

TEST_F(ScenarioTutorialStoryTest, ATutorialStoryHasTheTutorialsSkipAndEndsOnItsProgressPopup) {
    ScenarioLayer* r = openTutorialStory();
    ASSERT_NE(r, nullptr);
    const float width = engine::Director::getInstance()->getWinSize().width;
    EXPECT_FALSE(r->getNodeVisible("_skipButtonNode"));
    EXPECT_NEAR(r->getObject("_undisplayButtonNode")->getPositionX(), 0.412f * width, 0.01f);
    EXPECT_NEAR(r->getObject("_autoButtonNode")->getPositionX(), 0.66f * width, 0.01f);
    TutorialStorySkipButton* skip = nullptr;
    for (engine::Node* child : r->getObject("_uiBaseNode")->getChildren())
        if (auto* b = dynamic_cast<TutorialStorySkipButton*>(child)) skip = b;
    ASSERT_NE(skip, nullptr) << "the tutorial's skip button stands with the interface";
    engine::Node* autoLabel = r->getObject("txt_autotxt");
    ASSERT_TRUE(autoLabel && autoLabel->getParent());
    EXPECT_FLOAT_EQ(skip->getPositionX(), 68.f);
    EXPECT_FLOAT_EQ(skip->getPositionY(),
                    autoLabel->getParent()->convertToWorldSpace(autoLabel->getPosition()).y)
        << "level with the auto-play label, by its world height";
    frames(framesPerSecond());
    // The skip is asked first: going back, or the back key, keeps the story where it is.
    auto question = [&] {
        return dynamic_cast<StorySkipConfirmPopup*>(r->getChildByName(StorySkipConfirmPopup::kNodeName));
    };
    skip->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_NE(question(), nullptr);
    frames(20);
    question()->onClickedLeftButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }, 5s));
    skip->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    frames(20);
    r->keyBackClicked(nullptr);
    ASSERT_TRUE(pumpUntil([&] { return question() == nullptr; }, 5s));
    EXPECT_TRUE(presented("t1")) << "still on the first line";
    EXPECT_EQ(reader()->getCurrentPopup(), nullptr);
    skip->onClickedSkipButton(nullptr, PartsBase::kTouchUpInside);
    frames(20);
    question()->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
    question()->onClickedRightButton(nullptr, PartsBase::kTouchUpInside);
    ASSERT_TRUE(pumpUntil([&] { return reader()->getCurrentPopup() != nullptr; }, 10s));
    EXPECT_EQ(reader()->getCurrentPopup()->getName(), "pelmora-popup-PrinceStoryProgress");
    frames(20);
    r->keyBackClicked(nullptr); // as its button
    r->keyBackClicked(nullptr); // once more while it closes
    ASSERT_TRUE(pumpUntil([&] { return messages(r) > 0; }, 5s)) << "the tutorial's messages over the reader";
    EXPECT_EQ(messages(r), 1);
    EXPECT_EQ(tutorial->getTutorialIndex(), ScenarioLayer::kTutorialProgressStep + 2)
        << "the tutorial moved on to its next scene data";
    EXPECT_EQ(count("quest/story/finish"), 0) << "a tutorial story reports nothing";
}

// A progress popup that cannot open (another popup stands open) would leave the tutorial with
// nothing to move it on: it goes on without it, and the other popup keeps its place.
TEST_F(ScenarioTutorialStoryTest, AProgressPopupThatCannotOpenStillMovesTheTutorialOn) {
    ScenarioLayer* r = openTutorialStory();
    ASSERT_NE(r, nullptr);
    r->viewSingleButtonPopup("note", "OK", nullptr, "other");
    ASSERT_TRUE(pumpUntil([&] { return r->getCurrentPopup() && r->getCurrentPopup()->isOpen(); }, 5s));
    PelmoraPopupBase* other = r->getCurrentPopup();
    const int z = other->getLocalZOrder();
    r->openPopupPrinceStoryProgress();
    EXPECT_EQ(r->getCurrentPopup(), other);
    EXPECT_EQ(other->getLocalZOrder(), z);
    ASSERT_TRUE(pumpUntil([&] { return messages(r) > 0; }, 5s));
    EXPECT_EQ(tutorial->getTutorialIndex(), ScenarioLayer::kTutorialProgressStep + 2);
}

} // namespace
