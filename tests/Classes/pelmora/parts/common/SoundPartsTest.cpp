/*
 * Plays the parts that make sounds against the headless sound library and checks which cues start,
 * how often and in what order. Sound nodes fire when they are made visible, by hand or by a
 * timeline; CommonAnimation hangs cues on the callbacks of a loaded part; ScrollSoundButton sounds
 * only for a press that was no drag. Tests read started() for what began and playing() for what
 * still runs. Unlike in SoundCues, started() here keeps adding up until clearSoundStartLog() is
 * called, so later counts include earlier plays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/parts/common/CommonAnimation.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraSoundNode.h"
#include "Classes/pelmora/parts/common/ScrollSoundButton.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/scene/EngineShutdown.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "tests/Classes/zelklib/sound/SoundFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestAccess.h"

// Parts that play sounds: the headless sound library with its bank, a running scene and
// the parts' layout fixtures.
class SoundPartsTest : public soundtest::SoundFixture {
protected:
    // The base fixture comes first, as dir belongs to it. The settings path is changed before the
    // old UserDefault goes, so the next one made uses the file in dir, and the old sound manager
    // is dropped for the same clean start.
    void SetUp() override {
        SoundFixture::SetUp();
        engine::UserDefault::setXMLFilePath(dir.file("settings.xml"));
        engine::UserDefault::destroyInstance();
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        scene = startTestScene();
        // Without the variable the fixtures are looked for from the working directory, as
        // "./tests/fixtures/Classes/parts/".
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/parts/"});
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
        library->registerNodeLoader("PelmoraSoundNode", PelmoraSoundNodeLoader::loader());
        middleware::inspect::clearSoundStartLog();
    }
    // Rows put into the MAnimationDao singleton would outlast the test, so they are emptied here.
    // The engine shuts down before the base fixture's teardown, so no sound node is left when that
    // runs.
    void TearDown() override {
        MAnimationDao::getInstance()->resetEntities(nullptr, false, false);
        testsupport::TestAccess::destroy<PelmoraSoundManager>();
        engine::shutdownEngine();
        engine::UserDefault::setXMLFilePath("");
        SoundFixture::TearDown();
    }
    void frames(int n) { engine::Director::getInstance()->stepFrames(n); }
    // Gives null when the name is missing or belongs to another class. Some tests use the result
    // unchecked, so their names have to exist in TestSoundNodes.
    PelmoraSoundNode* soundNode(PartsBase* part, const char* name) {
        return dynamic_cast<PelmoraSoundNode*>(part->getChildByName(name));
    }
    // Returns null when the layout fails to load or its root is no PartsBase; only a loaded part
    // joins the scene.
    PartsBase* soundNodes() {
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI("ccbi/parts/common/TestSoundNodes"));
        if (part) scene->addChild(part);
        return part;
    }
    static long count(const std::vector<std::string>& cues, const std::string& cue) {
        return std::count(cues.begin(), cues.end(), cue);
    }

    engine::Scene* scene = nullptr;
};

TEST_F(SoundPartsTest, SoundNodeFiresItsCuesWhenMadeVisible) {
    PartsBase* part = soundNodes();
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(started().empty()); // loading fires nothing

    PelmoraSoundNode* music = soundNode(part, "music");
    PelmoraSoundNode* voice = soundNode(part, "voice");
    ASSERT_TRUE(music && voice);
    // Making a node invisible starts nothing; only the change to true is a trigger.
    music->setVisible(false);
    EXPECT_TRUE(started().empty());
    music->setVisible(true);
    voice->setVisible(true);
    // The cues come in the order of the two calls: the music first, then the voice.
    EXPECT_EQ(started(), (std::vector<std::string>{"00001", "v001"}));
    EXPECT_TRUE(music->isVisible());
    music->setVisible(false);
    // isVisible() stays true after setVisible(false), so it can't be used to tell whether the node
    // was triggered.
    EXPECT_TRUE(music->isVisible()); // a trigger only

    // "STOP_BGM" false still stops the music: the name alone counts.
    soundNode(part, "stopAll")->setVisible(true);
    EXPECT_EQ(count(playing(), "00001"), 0);
    EXPECT_EQ(count(playing(), "v001"), 0);

    // An effect and the stop of all effects: it starts, then stops with the rest.
    middleware::inspect::clearSoundStartLog();
    soundNode(part, "seAndStop")->setVisible(true);
    // The start log keeps the effect although it is already stopped, so it takes both checks to
    // show that it started and then ended.
    EXPECT_EQ(started(), (std::vector<std::string>{"11001"}));
    EXPECT_EQ(count(playing(), "11001"), 0);
}

TEST_F(SoundPartsTest, OnceEffectsPlayOnceWithinTheirWindow) {
    PartsBase* part = soundNodes();
    ASSERT_NE(part, nullptr);
    part->runAnimationsForSequenceNamed("once", 0);
    frames(4); // both keyframes at 0.1 s, in one frame
    // Two keyframes ask for the same cue in one frame, and the list of recent cues lets only the
    // first through.
    EXPECT_EQ(count(started(), "11002"), 1);
    EXPECT_EQ(testsupport::TestAccess::onceSeListOf<PelmoraSoundNode>().count("11002"), 1u);
    frames(7); // the list empties 0.2 s after the first play
    EXPECT_TRUE(testsupport::TestAccess::onceSeListOf<PelmoraSoundNode>().empty());
    soundNode(part, "onceB")->setVisible(true);
    // The count goes on from the first play, so 2 means that this trigger added one.
    EXPECT_EQ(count(started(), "11002"), 2);

    // Any sound node that goes empties the list for all.
    EXPECT_EQ(testsupport::TestAccess::onceSeListOf<PelmoraSoundNode>().count("11002"), 1u);
    // Nobody keeps this node, so it is destroyed at the end of the frame. The list is shared by
    // all sound nodes, and its destruction empties it.
    PelmoraSoundNode::create(); // released with this frame
    frames(1);
    EXPECT_TRUE(testsupport::TestAccess::onceSeListOf<PelmoraSoundNode>().empty());
    // The 0.2 seconds since the last play are not over, but with the list emptied the cue is
    // allowed again, as the third play.
    soundNode(part, "onceA")->setVisible(true);
    EXPECT_EQ(count(started(), "11002"), 3);
}

TEST_F(SoundPartsTest, EveryVisibleKeyframeReplaysPlainEffects) {
    PartsBase* part = soundNodes();
    ASSERT_NE(part, nullptr);
    // Plain effects don't go through the once list, so the second keyframe sounds as well.
    part->runAnimationsForSequenceNamed("repeat", 0);
    frames(15);
    EXPECT_EQ(count(started(), "11001"), 2);
}

TEST_F(SoundPartsTest, SoundNodeCustomProperties) {
    PelmoraSoundNode* node = PelmoraSoundNode::create();
    // The seven names are accepted whatever the value is. They are matched by case, so "se" is
    // refused, and the target has to be the node itself, so null is refused even with a valid
    // name.
    for (const char* name : {"SE", "ONCE_SE", "BGM", "VOICE", "STOP_SE", "STOP_BGM", "STOP_VOICE"})
        EXPECT_TRUE(node->onAssignCCBCustomProperty(node, name, engine::Value("x"))) << name;
    EXPECT_FALSE(node->onAssignCCBCustomProperty(node, "se", engine::Value("x")));
    EXPECT_FALSE(node->onAssignCCBCustomProperty(nullptr, "SE", engine::Value("x")));
}

TEST_F(SoundPartsTest, CommonAnimationPlaysTheCuesOfItsRow) {
    // Only the first and third effects are varied; the other effect fields of the row keep their
    // defaults.
    struct Row {
        std::int64_t id;
        const char* path;
        const char* se1;
        const char* se3;
    };
    // Row 1 has only the third effect and row 2 the first and third. Rows 3 and 4 can't load,
    // because the file doesn't exist or the path is empty.
    for (const Row& r : {Row{1, "ccbi/parts/common/TestCommonAnimation.ccbi", "", "11001"},
                         Row{2, "ccbi/parts/common/TestCommonAnimation.ccbi", "11002", "11001"},
                         Row{3, "ccbi/parts/common/NoSuchAnimation", "11002", ""}, Row{4, "", "11002", ""},
                         // only the file with the extension exists: the row's own path counts
                         Row{5, "ccbi/parts/common/TestCommonAnimation", "11002", ""}}) {
        MAnimation row;
        row.animationId = r.id;
        row.animationPath = r.path;
        row.soundEffect1 = r.se1;
        row.soundEffect3 = r.se3;
        MAnimationDao::updateEntity(row);
    }
    // No row has this id, which gives null just like a row whose layout can't be loaded.
    EXPECT_EQ(CommonAnimation::load(99), nullptr);
    EXPECT_EQ(CommonAnimation::load(3), nullptr);
    EXPECT_EQ(CommonAnimation::load(4), nullptr);
    EXPECT_EQ(CommonAnimation::load(5), nullptr);

    PartsBase* only3 = CommonAnimation::load(1);
    ASSERT_NE(only3, nullptr);
    // A callback is set only where the row names an effect, and in the slot of the same number:
    // soundEffect3 fills the third and the empty soundEffect1 leaves the first unset.
    EXPECT_FALSE(only3->getCallFuncCcb());
    EXPECT_FALSE(only3->getCallFuncCcb2());
    EXPECT_TRUE(only3->getCallFuncCcb3());
    EXPECT_FALSE(only3->getCallFuncCcb4());
    EXPECT_FALSE(only3->getCallFuncCcb5());
    // load() attaches the part to nothing; the caller has to add it to a scene.
    EXPECT_EQ(only3->getParent(), nullptr);
    scene->addChild(only3);
    // The row may go (a master reload) while the part lives: its callbacks keep their copy.
    MAnimationDao::getInstance()->resetEntities(nullptr, false, false);
    only3->runAnimationsForSequenceNamed("Default Timeline", 0);
    frames(10);
    EXPECT_EQ(started(), (std::vector<std::string>{"11001"}));

    // The reset above removed every row, so row 2 has to be stored again before it can be loaded.
    MAnimation both;
    both.animationId = 2;
    both.animationPath = "ccbi/parts/common/TestCommonAnimation.ccbi";
    both.soundEffect1 = "11002";
    both.soundEffect3 = "11001";
    MAnimationDao::updateEntity(both);
    PartsBase* two = CommonAnimation::load(2);
    ASSERT_NE(two, nullptr);
    scene->addChild(two);
    // Without this the "11001" of the first part would still be at the front of the list.
    middleware::inspect::clearSoundStartLog();
    two->runAnimationsForSequenceNamed("Default Timeline", 0);
    frames(10);
    // The timeline reaches the first callback before the third, so the cues follow in that order.
    EXPECT_EQ(started(), (std::vector<std::string>{"11002", "11001"}));
}

TEST_F(SoundPartsTest, ScrollSoundButtonSoundsOnlyForAPress) {
    auto* scroll = engine::ScrollView::create(engine::Size(320, 200));
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    // The content is 600 high in a view of 200, so there is something to scroll.
    scroll->getContainer()->setContentSize(engine::Size(320, 600));
    ScrollSoundButton* button = ScrollSoundButton::create();
    ASSERT_NE(button, nullptr);
    button->setPreferredSize(engine::Size(100, 60));
    button->setPosition(engine::Vec2(160, 100));
    int presses = 0;
    button->addCallbackForControlEvents(
        [&presses](engine::Ref*, unsigned int) { ++presses; },
        static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
    scroll->addChild(button);
    scene->addChild(scroll);
    // The button finds the scroll view it was put into; nobody sets it.
    EXPECT_EQ(button->getScrollView(), scroll);

    engine::input::tap(160, 100);
    // A press gives one sound and one callback.
    EXPECT_EQ(started(), (std::vector<std::string>{"11001"}));
    EXPECT_EQ(presses, 1);

    middleware::inspect::clearSoundStartLog();
    engine::input::touchBegan(1, 160, 100);
    // 15 points from the start are still within the 25 allowed, so only the next move makes it a
    // drag.
    engine::input::touchMoved(1, 160, 115);
    engine::input::touchMoved(1, 160, 140); // 40 points: a drag
    EXPECT_TRUE(button->isMoved());
    engine::input::touchEnded(1, 160, 140);
    // The lift resets the flag, so the next touch starts as a possible press again.
    EXPECT_FALSE(button->isMoved());
    // Neither the touch-down nor the lift of a drag may sound, so the button can't play its cue as
    // soon as it is touched.
    EXPECT_TRUE(started().empty());
    EXPECT_EQ(presses, 1); // the drag cancelled the press
}

// A press is judged by the farthest the finger went from where it began, not by where it
// lifts: past 25 points it is a drag even back at the start. The drag reaches the scroll
// view under the button, which moves its content.
TEST_F(SoundPartsTest, ScrollButtonTellsAPressFromADragByTheWayTheFingerWent) {
    auto* scroll = engine::ScrollView::create(engine::Size(320, 200));
    scroll->setDirection(engine::ScrollView::Direction::VERTICAL);
    scroll->getContainer()->setContentSize(engine::Size(320, 600));
    ScrollSoundButton* button = ScrollSoundButton::create();
    ASSERT_NE(button, nullptr);
    button->setPreferredSize(engine::Size(100, 60));
    button->setPosition(engine::Vec2(160, 100));
    int presses = 0;
    button->addCallbackForControlEvents(
        [&presses](engine::Ref*, unsigned int) { ++presses; },
        static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE));
    scroll->addChild(button);
    scene->addChild(scroll);
    // The wobble goes at most 20 points from 100 and stays a press. The last case reaches 130,
    // which is 30 points away, and is a drag although it lifts at 100 again.
    struct Case {
        const char* name;
        std::vector<float> path; // the finger's y after touching at 100
        bool pressed;
    } cases[] = {
        {"a tap", {}, true},
        {"a 20-point wobble", {110, 120, 100}, true},
        {"a 30-point drag back to the start", {115, 130, 100}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        presses = 0;
        engine::input::touchBegan(1, 160, 100);
        // With an empty path the finger lifts where it went down, which makes the plain tap.
        float last = 100;
        for (float y : c.path) {
            engine::input::touchMoved(1, 160, y);
            last = y;
        }
        engine::input::touchEnded(1, 160, last);
        EXPECT_EQ(presses, c.pressed ? 1 : 0);
        // Gives the scroll view time to come to rest, so a drag doesn't carry over into the next
        // case.
        frames(30);
    }
    // Read after the cases, so the comparison covers only the drag that follows.
    const engine::Vec2 before = scroll->getContentOffset();
    engine::input::touchBegan(1, 160, 100);
    engine::input::touchMoved(1, 160, 115);
    engine::input::touchMoved(1, 160, 140);
    // Checked while the finger is still down: the content moves during the drag, not only after
    // the lift.
    EXPECT_NE(scroll->getContentOffset().y, before.y); // the drag reached the scroll view
    engine::input::touchEnded(1, 160, 140);
    // Still 0 from the last case, which was a drag, so this drag must not add a press.
    EXPECT_EQ(presses, 0);
}
