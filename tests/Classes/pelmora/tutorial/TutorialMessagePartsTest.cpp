// The guiding overlay headless: which touches reach the screen below, how taps move the
// messages on, the callbacks, the scene waits passed on, and the section start that cannot
// find its story.
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigTutorialInfo.h"
#include "Classes/pelmora/Config/ConfigTutorialRegistName.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/ConfigTutorialState.h"
#include "Classes/pelmora/data/MTutorialDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/StartPelmoraLayerParameter.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/scene/IWaitManager.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/GuideFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameRequestFixture.h"
#include "tests/support/RecordedScreenFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// Only textString is set and the other fields keep their defaults, so a test that needs more, such
// as a background image, fills it in on the returned copy.
MStoryText lineOf(const std::string& text) {
    MStoryText t;
    t.textString = text;
    return t;
}

// Whether the overlay took a tap is judged from outside: a node below it counts the touches that
// get through, so the tests need no look at the overlay's own touch handling.
class TutorialMessagePartsTest : public GuideFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because the lines below add to its scene.
        GuideFixture::SetUp();
        // The overlay's layout holds the tutorial's own message window.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "TutorialMessageWnd", BaseNodeLoader<TutorialMessageWnd>::loader());
        // The layouts are read from the resources folder of the source tree. With the variable
        // unset the path becomes "./resources/", which works only when the tests run from the
        // source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->addSearchPath(std::string(src ? src : ".") + "/resources/");
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader(
            "TutorialMessageParts", BaseNodeLoader<TutorialMessageParts>::loader());
        // The tutorial table is a singleton, so a row written by an earlier test would still be
        // there. The case of a tutorial without a table row relies on the table being empty.
        MTutorialDao::destroyInstance();
        // The screen below the overlay takes every touch that reaches it.
        below = engine::Node::create();
        scene->addChild(below);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The count rises when a touch begins, so one tap counts once, however it moves or ends.
        // Returning true claims the touch for this node.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++reachedBelow;
            return true;
        };
        // Scene-graph priority offers a touch to the upper node first. overlay() adds the overlay
        // at order 10 while this node has the default order, so the counter sees only what the
        // overlay lets go.
        below->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, below);
    }
    // The singletons go before the base tear-down, so the next test begins with its own request
    // object, tutorial info and table.
    void TearDown() override {
        ConfigSectionTutorial::destroyInstance();
        testsupport::TestAccess::resetInstance<ConfigTutorialInfo>();
        MTutorialDao::destroyInstance();
        GuideFixture::TearDown();
    }
    // Returns null when the overlay cannot be made, which the tests assert on. The scene holds the
    // overlay, so the bare pointer is good only while it stays there; a test that takes it off the
    // scene and goes on using it holds a RefPtr instead.
    TutorialMessageParts* overlay() {
        TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
        if (parts) scene->addChild(parts, 10);
        return parts;
    }
    static std::string windowText(TutorialMessageParts* parts) {
        return parts->getMessageWnd()->getMessageLabel()->getString();
    }
    // Types the line out so the next tap moves on.
    void typeOut() {
        // The lines typed here are only a few letters long, so twenty rounds are ample. A tap
        // during typing only completes the line and fires no callback, which would put the later
        // steps of a test one tap behind.
        for (int i = 0; i < 20; ++i)
            typeFor(1.0);
    }

    engine::Node* below = nullptr;
    // Within a test this only grows, so checks after the first pass compare it with a value saved
    // just before the tap.
    int reachedBelow = 0;
};

TEST_F(TutorialMessagePartsTest, LayoutBindsTheWindowAndTheSkipButton) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    ASSERT_NE(parts->getMessageWnd(), nullptr);
    parts->setSkipButtonVisible(true);
    // The cast gives null both when the node is missing and when it is of another type, so the one
    // assertion below covers the name and the class in the layout.
    auto* skip = dynamic_cast<engine::ControlButton*>(find(parts, "skip"));
    ASSERT_NE(skip, nullptr);
    EXPECT_TRUE(skip->isVisible());
    parts->setSkipButtonVisible(false);
    EXPECT_FALSE(skip->isVisible());
    EXPECT_NE(find(parts, "spotlights"), nullptr);
}

// The band behind the messages grows to a grey cover of the whole window, wherever the
// overlay stands.
TEST_F(TutorialMessagePartsTest, TheAllGreyBackgroundCoversTheWindow) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // The overlay is moved off its place on purpose. A band that merely sat at a fixed point
    // inside the overlay would move along with it and leave part of the window uncovered.
    parts->setPosition(engine::Vec2(40, 90));
    auto* band = dynamic_cast<engine::LayerColor*>(find(parts, "band"));
    ASSERT_NE(band, nullptr);
    EXPECT_FALSE(band->isVisible());
    parts->setBackGroundAllGray();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    EXPECT_TRUE(band->isVisible());
    EXPECT_EQ(band->getContentSize(), window);
    // A node's position is given in its parent's coordinates, so the parent does the conversion.
    // The result must be the window's corner, which together with the full window size means the
    // whole window is covered.
    EXPECT_EQ(band->getParent()->convertToWorldSpace(band->getPosition()), engine::Vec2::ZERO);
    EXPECT_EQ(band->getOpacity(), TutorialMessageParts::kAllGrayOpacity);
    EXPECT_EQ(band->getColor(), engine::Color3B(0, 0, 0));
}

TEST_F(TutorialMessagePartsTest, TouchesPassOnlyInsideTheAreas) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    frames(1);
    engine::input::tap(50, 50);
    EXPECT_EQ(reachedBelow, 0) << "no area yet: the overlay takes every touch";

    // The areas add up: the second call leaves the first area in force, as (50,50) still has to
    // pass afterwards. The flag picks the margin: false uses the rectangle as given, true takes 10
    // off each side.
    parts->setTouchEnableArea(engine::Rect(0, 0, 100, 100), false);
    parts->setTouchEnableArea(engine::Rect(200, 300, 100, 100), true); // shrunk to 210..290, 310..390
    struct Case {
        float x, y;
        bool passes;
    };
    // The points sit on and beside the borders. (100,100) passes because the edge belongs to the
    // area, while (101,50) is one past it. (205,350) lies in the 200..300 rectangle but outside
    // 210..290, so it stays with the overlay; (210,310) is the very corner of the shrunk area and
    // passes.
    const Case cases[] = {
        {50, 50, true},    {100, 100, true},  {101, 50, false},  {250, 350, true},
        {205, 350, false}, {295, 350, false}, {250, 395, false}, {210, 310, true},
    };
    for (const Case& c : cases) {
        const int before = reachedBelow;
        engine::input::tap(c.x, c.y);
        EXPECT_EQ(reachedBelow - before, c.passes ? 1 : 0) << c.x << "," << c.y;
    }
    // Without areas the overlay is back to taking every touch, so the tap that passed in the table
    // is now stopped. Hiding it then lets the same tap through although no area is set.
    parts->clearTouchEnableArea();
    const int before = reachedBelow;
    engine::input::tap(50, 50);
    EXPECT_EQ(reachedBelow, before);
    // A hidden overlay lets everything through.
    parts->setVisible(false);
    engine::input::tap(50, 50);
    EXPECT_EQ(reachedBelow, before + 1);
}

// Each entry puts back the touch-began answer that lets touches pass: an owner's own answer
// holds from its setting until the overlay enters again.
TEST_F(TutorialMessagePartsTest, EachEntryLetsTouchesInsideTheAreaPassAgain) {
    // The overlay is made by hand rather than with overlay(), because the first callback must be
    // set before it enters the scene. The RefPtr also keeps it alive between its removal and its
    // second entry.
    engine::RefPtr<TutorialMessageParts> parts(TutorialMessageParts::createMsgParts());
    ASSERT_TRUE(parts);
    parts->setTouchEnableArea(engine::Rect(0, 0, 100, 100), false);
    // Answering true makes the overlay claim the touch even inside its open area, so nothing
    // reaches the node below.
    auto takes = [](engine::Touch*, engine::Event*) { return true; };
    parts->setCallbackTouchBegan(takes); // set before the overlay is on the screen
    struct Step {
        const char* what;
        std::function<void()> act;
        bool passes;
    } steps[] = {
        {"entered after the owner's answer", [&] { scene->addChild(parts.get(), 10); }, true},
        {"the owner's answer once entered", [&] { parts->setCallbackTouchBegan(takes); }, false},
        {"entered again",
         [&] {
             parts->removeFromParent();
             scene->addChild(parts.get(), 10);
         },
         true},
    };
    // The steps build on each other and must run in this order. The first entry overrides the
    // answer set beforehand, the second step sets it again on the entered overlay, and the
    // re-entry overrides it once more.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        frames(1);
        const int before = reachedBelow;
        engine::input::tap(50, 50);
        EXPECT_EQ(reachedBelow - before, step.passes ? 1 : 0);
    }
}

TEST_F(TutorialMessagePartsTest, TapsShowTheLinesThenFinish) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // Both callbacks write to one list, so the comparisons below check the order of the calls as
    // well as their number; a doubled call fails too.
    std::vector<std::string> calls;
    parts->setCallbackSetNextMessage([&](TutorialMessageParts*) { calls.push_back("next"); });
    parts->setCallbackMessageFinish([&](TutorialMessageParts* p) {
        calls.push_back("finish");
        EXPECT_EQ(p, parts);
    });
    // The third argument becomes the overlay's tag, which is how 200 comes back from getTag().
    parts->setupMsgPartsForBeginnerLesson(lineOf("one"), nullptr, 200);
    // The list holds both lines while the window already shows the first. The first tap completes
    // "one", the second moves on to "two" and reports next, and the third, at the end of the list,
    // reports finish without another next.
    parts->setMessageList({lineOf("one"), lineOf("two")});
    parts->setMessageWindow(lineOf("one"));
    EXPECT_EQ(parts->getTag(), 200);
    EXPECT_TRUE(parts->isWindowVisible());
    frames(1);

    // Without this tap's rule, the call list would already hold "next" here: a tap on a line still
    // being typed is used up by completing it.
    engine::input::tap(160, 300); // mid-typing: the whole line shows
    EXPECT_TRUE(calls.empty());
    typeOut();
    engine::input::tap(160, 300);
    EXPECT_EQ(calls, std::vector<std::string>{"next"});
    EXPECT_EQ(windowText(parts), "two");
    typeOut();
    engine::input::tap(160, 300);
    EXPECT_EQ(calls, (std::vector<std::string>{"next", "finish"}));

    // With the callbacks off, taps still move the text but report nothing.
    parts->setCallbackEnable(false);
    // The line is typed out first, so that the silence comes from the switched-off callbacks and
    // not from a tap spent on completing the text.
    typeOut();
    engine::input::tap(160, 300);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TutorialMessagePartsTest, FirstRunPartsShowTheNextUnitOfTheStep) {
    ConfigTutorialInfo* info = ConfigTutorialInfo::getInstance();
    // The nested braces give step 0 one unit of two lines. The first initializeParts takes that
    // unit, hence the list size of 2, and the second call finds nothing left.
    testsupport::TestAccess::setStepMessageUnits(*info, 0, {{lineOf("hello"), lineOf("there")}});
    info->setNextTutorialSceneData(); // step 0 on screen: skipping allowed
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    parts->initializeParts(0);
    EXPECT_TRUE(parts->isWindowVisible());
    EXPECT_EQ(parts->getMessageList().size(), 2u);
    EXPECT_TRUE(find(parts, "skip")->isVisible());
    int skipped = 0;
    parts->setCallbackClickedSkipBtn([&](TutorialMessageParts*) { ++skipped; });
    // The handler is called directly with no sender, so it has to work without looking at the
    // button that was pressed.
    parts->onClickedSkipButton(nullptr, 0);
    EXPECT_EQ(skipped, 1);

    // No unit left: the window is hidden and the step counts as read on the next frame,
    // so the screen below is never left waiting.
    int finished = 0;
    // The finish callback is set only after the call that finds no unit. It is still reached
    // because the finish waits for a frame; reporting at once would miss an owner that sets its
    // callbacks afterwards.
    parts->initializeParts(0);
    parts->setCallbackMessageFinish([&](TutorialMessageParts*) { ++finished; });
    EXPECT_FALSE(parts->isWindowVisible());
    EXPECT_EQ(finished, 0);
    frames(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(TutorialMessagePartsTest, TheFingerTracesThePathOverAndOver) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    engine::Node* finger = parts->getChildByTag(TutorialMessageParts::kFingerTag);
    ASSERT_NE(dynamic_cast<TutorialGuideFinger*>(finger), nullptr);
    // A single point gives the finger nowhere to go, so no action may be started. An empty run
    // here also shows that the finger is at rest before the real path begins.
    parts->moveFingerParts({engine::Vec2(400, 300)}); // one point is no path
    EXPECT_EQ(finger->getNumberOfRunningActions(), 0u);

    // The path is given in screen coordinates, but the finger is a child of the overlay, which
    // stands at the middle of the window's width. With a window 640 wide, for example, half is 320
    // and screen x 500 becomes 180 for the finger. The height needs no such shift.
    const float half = engine::Director::getInstance()->getWinSize().width / 2;
    // Three points make two legs, and the trace tag tells which is running: 301 from (400,300) to
    // (500,300), 302 from there to (500,200).
    parts->moveFingerParts({engine::Vec2(400, 300), engine::Vec2(500, 300), engine::Vec2(500, 200)});
    frames(1);
    EXPECT_EQ(parts->getTraceTag(), 301);
    EXPECT_NEAR(finger->getPositionY(), 300, 0.01);
    seconds(0.8f);
    EXPECT_EQ(parts->getTraceTag(), 302);
    // The second leg goes straight down, so x stays at 500 for all of it and the check does not
    // depend on how far the finger has come.
    EXPECT_NEAR(finger->getPositionX(), 500 - half, 1.0);
    seconds(0.8f);
    // Back at the start for the next round.
    EXPECT_EQ(parts->getTraceTag(), 301);
    // The tolerance is wider than before because the new round may already have moved the finger a
    // little to the right of x 400.
    EXPECT_NEAR(finger->getPositionX(), 400 - half, 8.0);
}

TEST_F(TutorialMessagePartsTest, TheForcedClearAlwaysNamesTheLastCheckPointAndItsPrince) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // Nothing has been chosen beforehand, so the 10 and the 46 in the body come from the call
    // itself and not from an earlier section.
    parts->requestClearForceTutorial(0);
    ConfigSectionTutorial* request = parts->getSectionRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request, ConfigSectionTutorial::getInstance()) << "the overlay's own object";
    engine::ValueMap body = request->putBack();
    EXPECT_EQ(body["tutorialId"].asInt(), 10);
    EXPECT_EQ(body["cardId"].asInt64(), 46);
    parts->requestClearForceTutorial(0);
    EXPECT_EQ(parts->getSectionRequest(), request) << "one object, reused";
    // The forced start goes through the same object as the bare skip-all, without a prince.
    parts->requestStartForceTutorial(0);
    EXPECT_EQ(parts->getSectionRequest(), request);
    EXPECT_TRUE(request->isSkipAllRequest);
    EXPECT_TRUE(request->putBack().empty());
    EXPECT_EQ(request->getTutorialId(), 10);
    EXPECT_EQ(request->selectPrinceCardId, 0);
}

// The overlay passes each scene wait on to its wait manager, each to its own call with its
// scene, and does nothing without one.
TEST_F(TutorialMessagePartsTest, SceneWaitsGoToTheWaitManagerWhenThereIsOne) {
    // Each entry joins the name of the call with its scene type, so a wait passed to the wrong
    // call or with the wrong scene changes the list.
    struct Recorder : IWaitManager {
        std::vector<std::string> calls;
        void waitrunWithScene(const SceneBuildInfo& i) override {
            calls.push_back("run " + std::to_string(i.sceneType));
        }
        void waitchangeScene(const SceneBuildInfo& i) override {
            calls.push_back("change " + std::to_string(i.sceneType));
        }
        void waitPushScene(const SceneBuildInfo& i) override {
            calls.push_back("push " + std::to_string(i.sceneType));
        }
        void waitPopScene() override { calls.push_back("pop"); }
        void waitChangePreviousScene() override { calls.push_back("previous"); }
    };
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // The three waits that carry a scene use three different ones; with a shared scene a mix-up
    // between them would go unnoticed.
    auto waitAll = [parts] {
        parts->waitrunWithScene(SceneBuildInfo(SCENE_APP_TOP, nullptr));
        parts->waitchangeScene(SceneBuildInfo(SCENE_TOP_PAGE, nullptr));
        parts->waitPushScene(SceneBuildInfo(SCENE_FRIEND, nullptr));
        parts->waitPopScene();
        parts->waitChangePreviousScene();
    };
    waitAll(); // none set: nothing happens
    Recorder recorder;
    // The overlay is handed a bare pointer to a local object, and it stays in the scene after this
    // function ends. The null set further down therefore takes the recorder away before it goes
    // out of scope.
    parts->setWaitManager(&recorder);
    waitAll();
    const std::vector<std::string> expected{"run " + std::to_string(SCENE_APP_TOP),
                                            "change " + std::to_string(SCENE_TOP_PAGE),
                                            "push " + std::to_string(SCENE_FRIEND), "pop", "previous"};
    EXPECT_EQ(recorder.calls, expected);
    parts->setWaitManager(nullptr);
    waitAll();
    EXPECT_EQ(recorder.calls.size(), expected.size());
}

TEST_F(TutorialMessagePartsTest, ASectionWithoutAStoryReportsTheInitialError) {
    struct Case {
        const char* name;
        std::function<void(TutorialMessageParts*)> start;
    };
    // Each case takes another overload or argument to the same end, no story to play. The LL
    // suffix matters: 0LL makes the first number a unit id, while the plain scene constant selects
    // the overload that looks the tutorial up by screen.
    const Case cases[] = {
        {"screen without a tutorial",
         [](TutorialMessageParts* p) { p->initializeSectionParts(nullptr, SCENE_QUEST_LIST, 0, 0); }},
        {"tutorial without a table row",
         [](TutorialMessageParts* p) { p->initializeSectionParts(nullptr, 101); }},
        {"unit id 0",
         [](TutorialMessageParts* p) { p->initializeSectionParts(nullptr, 0LL, SCENE_TOP_PAGE, 0, 0); }},
    };
    for (const Case& c : cases) {
        // Every case needs an overlay of its own, because the error callback takes the previous
        // one off the scene.
        TutorialMessageParts* parts = overlay();
        ASSERT_NE(parts, nullptr);
        int errors = 0;
        parts->setCallbackSectionInitialError([&](TutorialMessageParts* p) {
            ++errors;
            // The scene's hold on the overlay ends inside the overlay's own callback, as it would
            // with a screen that closes it on error. The code that makes the call must cope with
            // that.
            p->removeFromParent();
        });
        c.start(parts);
        EXPECT_EQ(errors, 0) << c.name << ": reported at once, not 0.1 s later";
        // Twice the 0.1 s delay, so the report has surely come, and a second one close behind it
        // would show up in the count.
        seconds(0.2f);
        EXPECT_EQ(errors, 1) << c.name;
    }
}

TEST_F(TutorialMessagePartsTest, AStoryImageInsideTheResourcesShowsAndOneThatLeavesThemLoadsNothing) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    engine::Node* images = find(parts, "storyImage");
    ASSERT_NE(images, nullptr);
    std::string absolute = engine::FileUtils::getInstance()->fullPathForFilename("images/ui/test_8x4.png");
    ASSERT_FALSE(absolute.empty());
    // Drops the four characters of ".png", since the loader is given ids without an extension. The
    // path still names a file that exists, so an empty result means the path was refused, not that
    // the image was missing.
    absolute.resize(absolute.size() - 4); // the id names no extension
    const struct {
        std::string id;
        std::size_t shown;
    } cases[] = {{"images/ui/test_8x4", 1}, {"images/../images/ui/test_8x4", 0}, {absolute, 0}};
    // The good id comes first. The later cases then also show that the earlier image is taken away
    // when the next one is refused; otherwise the count would stay at 1.
    for (const auto& c : cases) {
        MStoryText line = lineOf("a");
        line.backgroundImageId = c.id;
        parts->setMessageList({line});
        parts->setNextStoryImage();
        EXPECT_EQ(images->getChildrenCount(), c.shown) << c.id;
    }
}

TEST_F(TutorialMessagePartsTest, GuideArrowPointsAtTheTarget) {
    TutorialMessageParts* parts = overlay();
    ASSERT_NE(parts, nullptr);
    // Arrow mode opens the screen to touches without any setTouchEnableArea call, except for a
    // strip along the border: x 160 passes, x 5 does not.
    parts->initializeArrowMode();
    EXPECT_FALSE(parts->isWindowVisible());
    frames(1);
    engine::input::tap(160, 300);
    EXPECT_EQ(reachedBelow, 1) << "an arrow only points";
    engine::input::tap(5, 300);
    EXPECT_EQ(reachedBelow, 1) << "the border stays the overlay's";
    parts->createGuideArrow();
    parts->createGuideArrow(); // one arrow only
    ASSERT_NE(parts->getGuideArrow(0), nullptr);
    EXPECT_EQ(parts->getGuideArrow(1), nullptr);
    // The arrow goes to the middle of the target's lower edge: x is 100 + 40 / 2 = 120 and y is
    // 200. Its own x is relative to the overlay, so the check adds the overlay's x back. The last
    // two arguments are the rotation and the arrow's index.
    parts->setArrowAdjustPosition(engine::Rect(100, 200, 40, 20), 180, 0);
    engine::Node* arrow = parts->getGuideArrow(0);
    EXPECT_TRUE(arrow->isVisible());
    // The overlay sits at the middle of the screen; the arrow at the bottom edge's middle.
    EXPECT_FLOAT_EQ(arrow->getPositionX() + parts->getPositionX(), 120);
    EXPECT_FLOAT_EQ(arrow->getPositionY(), 200);
    EXPECT_FLOAT_EQ(arrow->getRotation(), 180);
    parts->setArrowVisible(false, 0);
    EXPECT_FALSE(arrow->isVisible());
}

} // namespace

// The section start end to end: the story unit's lines come from the fixture server.

namespace {

using namespace std::chrono_literals;

// Here the overlay sends real requests to the fixture server, and the tutorial table links
// tutorial 101 to story unit 9001, so a section start has a story to ask for.
class TutorialMessagePartsSectionTest : public requestfixture::GameRequestTest {
protected:
    void SetUp() override {
        GameRequestTest::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        // The paths are replaced rather than added to, so files are looked up only in the
        // resources folder. The old list is kept because FileUtils is shared and TearDown has to
        // put it back.
        oldPaths = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({std::string(src ? src : ".") + "/resources/"});
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("MessageWnd", BaseNodeLoader<MessageWnd>::loader());
        library->registerNodeLoader("TutorialMessageParts", BaseNodeLoader<TutorialMessageParts>::loader());
        MTutorialDao::destroyInstance();
        MTutorial row;
        row.tutorialId = 101;
        row.storyUnitId = 9001;
        // Without this row a start of tutorial 101 ends in the initial error before any request is
        // sent.
        MTutorialDao::updateEntity(row);
        scene = startTestScene();
    }
    void TearDown() override {
        ConfigSectionTutorial::destroyInstance();
        MTutorialDao::destroyInstance();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        GameRequestTest::TearDown();
    }
    std::vector<std::string> oldPaths;
    engine::Scene* scene = nullptr;
};

TEST_F(TutorialMessagePartsSectionTest, TheStoryUnitsLinesArriveAndPlay) {
    // The adjacent raw strings join into one JSON text with two lines for unit 9001.
    server->setReply(
        "load/data/storyText",
        R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"welcome"},)"
        R"({"unitId":9001,"seqNo":2,"textString":"look here"}]}})");
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    ASSERT_NE(parts, nullptr);
    scene->addChild(parts);
    int errors = 0;
    parts->setCallbackSectionInitialError([&](TutorialMessageParts*) { ++errors; });
    // The home screen's default section tutorial; its entry in the story-unit file names no
    // unit, so the tutorial table's unit plays.
    parts->initializeSectionParts(nullptr, SCENE_TOP_PAGE, 0, 0);
    // The tutorial id is known as soon as the call returns, before the server has answered.
    EXPECT_EQ(parts->getSectionTutorialId(), 101);
    // The wait also ends on an error, so a failed start is reported by the check below at once
    // instead of running into the time limit.
    ASSERT_TRUE(pumpUntil([&] { return parts->getMessageList().size() == 2 || errors; }, 5s));
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(lastApiPath(), "load/data/storyText");
    // The unit id travels as a string although the table row holds it as a number.
    EXPECT_EQ(lastBody(), R"({"unitId":"9001"})");
    EXPECT_TRUE(parts->isWindowVisible());
    EXPECT_EQ(parts->getMessageList()[0].textString, "welcome");
}

TEST_F(TutorialMessagePartsSectionTest, AFailedStoryRequestReportsTheInitialError) {
    server->setReply("load/data/storyText", R"({"status":2,"result":{}})");
    TutorialMessageParts* parts = TutorialMessageParts::createMsgParts();
    ASSERT_NE(parts, nullptr);
    scene->addChild(parts);
    int errors = 0;
    parts->setCallbackSectionInitialError([&](TutorialMessageParts* p) {
        ++errors;
        p->removeFromParent();
    });
    parts->initializeSectionParts(nullptr, 101);
    ASSERT_TRUE(pumpUntil([&] { return errors > 0; }, 5s));
    // Waiting until nothing is pending gives a second report the chance to arrive before the count
    // is compared with 1.
    waitIdle();
    EXPECT_EQ(errors, 1);
}

} // namespace

namespace {

class TutorialMessagePartsOwnFinishTest : public TutorialMessagePartsSectionTest {
protected:
    // Counts all finish requests the server has received in this test, whichever object sent them.
    int finishes() {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.apiPath == ConfigSectionTutorial::kFinishPath ? 1 : 0;
        return n;
    }
    // A section of one line, read to its end.
    engine::RefPtr<TutorialMessageParts> readSection(bool screenCloses, int& screenFinishes) {
        server->setReply(
            "load/data/storyText",
            R"({"status":0,"result":{"storyTextList":[{"unitId":9001,"seqNo":1,"textString":"hi"}]}})");
        // The overlay may leave the scene by itself at the end of the section. The RefPtr lets the
        // caller still ask it for its parent and its request.
        engine::RefPtr<TutorialMessageParts> parts(TutorialMessageParts::createMsgParts());
        // A function that returns a value cannot use the ASSERT macros, so a null goes back to the
        // caller, which asserts on it.
        if (!parts) return parts;
        scene->addChild(parts.get());
        // This flag picks who closes the section. With a finish callback that hides the window the
        // screen has dealt with it; without one the overlay must send the finish itself. The
        // counter is captured by reference, so the callers declare it before the overlay and it
        // outlives the callback.
        if (screenCloses)
            parts->setCallbackMessageFinish([&screenFinishes](TutorialMessageParts* p) {
                ++screenFinishes;
                p->setWindowVisible(false);
            });
        parts->initializeSectionParts(nullptr, 101);
        pumpUntil([&] { return parts->getMessageList().size() == 1; }, 5s);
        parts->advanceMessage(); // the whole line
        engine::Director::getInstance()->mainLoop();
        parts->advanceMessage(); // its end
        parts->advanceMessage(); // a second tap on the way out finishes nothing twice
        waitIdle();
        return parts;
    }
};

TEST_F(TutorialMessagePartsOwnFinishTest, ASectionNoScreenClosesIsFinishedByTheOverlayOnce) {
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    int screenFinishes = 0;
    engine::RefPtr<TutorialMessageParts> parts = readSection(false, screenFinishes);
    ASSERT_TRUE(parts);
    // The count is checked twice: first to see the finish arrive, then again after the idle wait,
    // because the extra tap in readSection could have sent another.
    ASSERT_TRUE(pumpUntil([&] { return finishes() == 1; }, 3s));
    waitIdle();
    // Card id 0 belongs to an ordinary section; only the forced clear names a card.
    EXPECT_EQ(lastBody(), R"({"cardId":0,"tutorialId":101})");
    EXPECT_NE(parts->getSectionRequest(), ConfigSectionTutorial::getInstance()) << "on its own object";
    EXPECT_EQ(parts->getParent(), nullptr) << "the finished section takes the overlay away";
    EXPECT_EQ(finishes(), 1);
}

TEST_F(TutorialMessagePartsOwnFinishTest, AFailedOwnFinishStillFreesTheScreen) {
    server->setReply("tutorial/exec/finish", R"({"status":2,"result":{}})");
    int screenFinishes = 0;
    engine::RefPtr<TutorialMessageParts> parts = readSection(false, screenFinishes);
    ASSERT_TRUE(parts);
    // The overlay takes touches while it is up, so if it stayed after a failed finish the player
    // could not reach the screen below.
    ASSERT_TRUE(pumpUntil([&] { return parts->getParent() == nullptr; }, 3s));
    EXPECT_EQ(finishes(), 1);
}

TEST_F(TutorialMessagePartsOwnFinishTest, AScreenThatClosesItsSectionSendsTheOnlyFinish) {
    int screenFinishes = 0;
    engine::RefPtr<TutorialMessageParts> parts = readSection(true, screenFinishes);
    ASSERT_TRUE(parts);
    // Nothing is expected to happen, so there is no condition to wait for. Ten passes of the main
    // loop give a finish sent by the overlay the time to show up.
    for (int i = 0; i < 10; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(screenFinishes, 1);
    EXPECT_EQ(finishes(), 0);
    EXPECT_NE(parts->getParent(), nullptr);
    // The callback only hid the window, so the overlay is still a child of the scene and is taken
    // off by hand.
    parts->removeFromParent();
}

} // namespace

// The forced first-run tutorial's own road: its start is cleared with the last check point,
// whose finish reloads the data and opens the title.

namespace {

// Adds what the end of the forced road needs: a scene manager that records scene changes instead
// of opening them, and one account row for the results to be written to.
class TutorialMessagePartsForcedRoadTest : public TutorialMessagePartsSectionTest {
protected:
    void SetUp() override {
        TutorialMessagePartsSectionTest::SetUp();
        // Created with new, this object starts with a reference of its own, which TearDown gives
        // back with release().
        manager = new screenrecord::RecordingSceneManager<StartPelmoraLayerParameter>();
        ApplicationManager::getInstance()->setSceneManager(manager);
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        TAccount account;
        account.accountId = 100001;
        // The tests read the first account without asking whether there is one, so the table must
        // hold a row before they start.
        TAccountDao::updateEntity(account);
    }
    void TearDown() override {
        TutorialMessagePartsSectionTest::TearDown();
        // The manager stays in place until the base class has finished, and ApplicationManager
        // lets go of it before it is released, so no pointer to a released object is left behind.
        ApplicationManager::getInstance()->setSceneManager(nullptr);
        manager->release();
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // Keeps just the start and finish requests, in the order they came, so the skip-all and the
    // many data loads of the reload do not get in the way of the comparison.
    std::vector<std::string> sectionBodies() {
        std::vector<std::string> out;
        for (const fixture::RecordedRequest& r : server->requests())
            if (r.apiPath == ConfigSectionTutorial::kStartPath ||
                r.apiPath == ConfigSectionTutorial::kFinishPath)
                out.push_back(r.apiPath + " " + requestfixture::ownFields(r));
        return out;
    }
    screenrecord::RecordingSceneManager<StartPelmoraLayerParameter>* manager = nullptr;
};

TEST_F(TutorialMessagePartsForcedRoadTest, TheLastCheckPointsStartIsClearedThenTheTitleOpensOnFreshData) {
    server->setReply("tutorial/exec/start", R"({"status":0,"result":{}})");
    server->setReply("tutorial/exec/finish", R"({"status":0,"result":{}})");
    engine::RefPtr<TutorialMessageParts> parts(TutorialMessageParts::createMsgParts());
    ASSERT_TRUE(parts);
    scene->addChild(parts.get());
    // The skip-all makes the overlay's own object; its answer leads to nothing further, and
    // the main body then starts the last check point through that object.
    server->setReply(ConfigSectionTutorial::kSkipAllPath, R"({"status":0})");
    parts->requestStartForceTutorial(0);
    ConfigSectionTutorial* request = parts->getSectionRequest();
    ASSERT_NE(request, nullptr);
    // The same object is used for the next request, so its skip-all answer must have come first. A
    // start sent with the flag still set would carry an empty body.
    ASSERT_TRUE(pumpUntil([&] { return !request->isSkipAllRequest; }, 10s)) << capturedLog();
    waitIdle();
    request->setTutorialId(TUTORIAL_FORCE_LAST_CHECK_POINT);
    // A card id of 0 is left out of the start's body, which is why the first expected entry has
    // the tutorial id alone. The 46 in the finish is put in by the road itself.
    request->setSelectPrinceCardId(0);
    request->sendTo(ConfigSectionTutorial::kStartPath.c_str());
    // The title is the last step, after the finish and the whole reload, so one recorded scene
    // means the requests below are complete.
    ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 20s)) << capturedLog();
    const std::vector<std::string> expected{
        "tutorial/exec/start {\"tutorialId\":10}",
        "tutorial/exec/finish {\"cardId\":46,\"tutorialId\":10}",
    };
    EXPECT_EQ(sectionBodies(), expected);
    EXPECT_EQ(TAccountDao::selectAll().first->second.registerStatus, 1);
    EXPECT_EQ(manager->types, std::vector<int>{SCENE_APP_TOP});
    const StartPelmoraLayerParameter& title = manager->last;
    // Comparing all the values as one list prints every one of them on a mismatch, not just the
    // first that differs.
    EXPECT_EQ(
        std::vector<int>({title.isAutoLogin, title.isSkipLoadData, title.isReloadUserData,
                          title.isShowLoadingTips, title.bindResourcesTiming, title.isCheckSdkLoginOnEnter}),
        std::vector<int>({1, 0, 1, 1, 1, 0}));
}

// A reload whose reply cannot be applied stops with the error alone: the screen shows its
// data-load error popup, whose button reloads again; the title opens once the data are in.
TEST_F(TutorialMessagePartsForcedRoadTest, AReloadThatCannotBeAppliedOffersItAgain) {
    // In both replies the status is 0 and the outer JSON is whole, but the text inside result
    // breaks off. The request itself therefore succeeds and the failure comes only when the data
    // are applied.
    const struct {
        const char* what;
        const char* path;
        const char* reply;
    } cases[] = {
        {"master data", "load/static/master/stable",
         R"({"status":0,"serverMasterAllVersion":1,"result":"{\"master\":"})"},
        {"a player schema", "load/data/user/card", R"({"status":0,"result":"{\"user\":{"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorded scenes and requests are emptied for each case, because the checks below
        // count from the start of this case.
        manager->types.clear();
        server->clearRequests();
        server->setReply(c.path, c.reply);
        // The overlay is placed on a full screen layer here because the error popup opens on the
        // screen, not on the overlay.
        engine::RefPtr<PelmoraCoreLayer> screen(PelmoraCoreLayer::create());
        ASSERT_TRUE(screen);
        scene->addChild(screen.get());
        engine::RefPtr<TutorialMessageParts> parts(TutorialMessageParts::createMsgParts());
        ASSERT_TRUE(parts);
        screen->addChild(parts.get());
        parts->requestDataAll(0);
        // A popup that exists may still be on its way in, so the button is pressed only once its
        // state is open.
        auto popupOpen = [&] {
            PelmoraPopupBase* p = screen->getCurrentPopup();
            return p && p->getState() == PelmoraPopupBase::kOpen;
        };
        ASSERT_TRUE(pumpUntil(popupOpen, 20s)) << capturedLog();
        waitIdle();
        EXPECT_EQ(screen->getCurrentPopup()->getName(), "PopupLoadGameDataError");
        EXPECT_TRUE(manager->types.empty());
        EXPECT_EQ(server->apiPaths().back(), c.path) << "the load stops at the reply";

        // The broken reply has to go before the button is pressed; otherwise the second load would
        // stop at the same place.
        server->clearReply(c.path);
        screen->getCurrentPopup()->execSingleButtonPressed();
        ASSERT_TRUE(pumpUntil([&] { return !manager->types.empty(); }, 20s)) << capturedLog();
        EXPECT_EQ(manager->types, std::vector<int>{SCENE_APP_TOP});
        int sent = 0;
        for (const std::string& path : server->apiPaths())
            sent += path == c.path;
        // One request is the load that failed and the other the repeat from the popup's button; a
        // third would mean the load was started twice.
        EXPECT_EQ(sent, 2) << "loaded again";
        waitIdle();
        screen->removeFromParent();
    }
}

// The registration's answer stores the names and starts the forced road once, 0.1 s later,
// through the overlay's own object; each later start sends again with the same values.
TEST_F(TutorialMessagePartsForcedRoadTest, ARegistrationAnswerStartsTheForcedRoadOnceLater) {
    server->setReply(ConfigTutorialRegistName::kPath, R"({"status":0,"result":{}})");
    server->setReply(ConfigSectionTutorial::kSkipAllPath, R"({"status":0})");
    engine::RefPtr<TutorialMessageParts> parts(TutorialMessageParts::createMsgParts());
    ASSERT_TRUE(parts);
    scene->addChild(parts.get());
    engine::RefPtr<ConfigTutorialRegistName> names(ConfigTutorialRegistName::create());
    names->setNames("Nao", "Rin");
    // The overlay receives the answer as the request's delegate; that answer, and no direct call,
    // starts the forced road in this test.
    names->setDelegate(parts.get());
    ASSERT_TRUE(names->send());
    auto skips = [&] {
        int n = 0;
        for (const fixture::RecordedRequest& r : server->requests())
            n += r.apiPath == ConfigSectionTutorial::kSkipAllPath;
        return n;
    };
    ASSERT_TRUE(pumpUntil([&] { return skips() == 1; }, 10s)) << capturedLog();
    const TAccount& account = TAccountDao::selectAll().first->second;
    EXPECT_EQ(account.nickname, "Nao");
    EXPECT_EQ(account.characterName, "Rin");
    ConfigSectionTutorial* request = parts->getSectionRequest();
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request, ConfigSectionTutorial::getInstance());
    EXPECT_EQ(requestfixture::ownFields(server->requests().back()), "{}");
    ASSERT_TRUE(pumpUntil([&] { return !request->isSkipAllRequest; }, 10s));
    waitIdle();
    // Thirty more passes of the main loop give a repeating schedule the time to fire again, which
    // the count would show.
    for (int i = 0; i < 30; ++i)
        engine::Director::getInstance()->mainLoop();
    EXPECT_EQ(skips(), 1) << "scheduled once";

    for (int round = 0; round < 2; ++round) {
        parts->requestStartForceTutorial(0);
        EXPECT_EQ(parts->getSectionRequest(), request) << "one object, reused";
        EXPECT_EQ(request->getTutorialId(), 10);
        EXPECT_EQ(request->selectPrinceCardId, 0);
        // Round 0 waits for 2 and round 1 for 3, because the registration has already caused one.
        // The flag must be down as well: the count shows the request went out, the flag that its
        // answer was handled, and only then may the object be used again.
        ASSERT_TRUE(pumpUntil([&] { return skips() == 2 + round && !request->isSkipAllRequest; }, 10s));
        waitIdle();
    }
}

} // namespace
