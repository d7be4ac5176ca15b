/*
 * Exercises the layout reader end to end: JSON layouts go in, and the node trees, member bindings,
 * custom properties, timelines and logged warnings that come out are checked. The shared fixture
 * registers recording loaders and an owner, catches warnings through a log sink and steps the
 * engine one frame at a time. The recording types stamp what they hear with a file-level frame
 * counter, which lets the timeline tests name the exact frame of a callback. Later tests rewrite
 * layout files on disk to show when a repeated read must notice new bytes. Hooks and property
 * appliers are set through static calls, so a test that sets one also replaces or clears it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/2d/ClippingNode.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Layer.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// Number of the frame being run, counted from 1 within a test. It lives at file level because the
// recording nodes and the owner have no link to the fixture that steps it.
int g_frame = 0;

// Stands in for the object that loads a layout: it takes member variables and supplies timeline
// callbacks. It is a Ref made with new, so the fixture holds the one reference it starts with. The
// node pointers it records are raw and keep nothing alive.
struct Owner : Ref, LayoutMemberVariableAssigner, LayoutSelectorResolver {
    std::map<std::string, Node*> members;
    std::vector<std::pair<std::string, int>> calls; // selector, frame

    bool onAssignCCBMemberVariable(Ref*, const char* name, Node* node) override {
        // A name bound twice keeps the later node. Returning true tells the reader that the name
        // was taken.
        members[name] = node;
        return true;
    }
    SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref*, const char*) override { return nullptr; }
    SEL_CCControlHandler onResolveCCBCCControlSelector(Ref*, const char*) override { return nullptr; }
    // Just the two names used by the timeline tests resolve; any other name gives a null selector.
    SEL_CallFuncN onResolveCCBCCCallFuncSelector(Ref*, const char* name) override {
        std::string n = name;
        if (n == "callFunc") return callfuncN_selector(Owner::callFunc);
        if (n == "callFunc2") return callfuncN_selector(Owner::callFunc2);
        return nullptr;
    }
    std::function<void()> onCallFunc; // run after the call is noted
    void callFunc(Node*) {
        // The call is recorded before the hook runs, because the hook may free the tree that the
        // callback came from.
        calls.emplace_back("callFunc", g_frame);
        if (onCallFunc) onCallFunc();
    }
    void callFunc2(Node*) { calls.emplace_back("callFunc2", g_frame); }
};

// Records visibility changes made through the virtual setter. A keyframe that changed the flag
// without calling setVisible would leave no entry here.
struct TestBlinker : Node {
    std::vector<std::pair<bool, int>> visibleCalls;
    void setVisible(bool v) override {
        visibleCalls.emplace_back(v, g_frame);
        Node::setVisible(v);
    }
    static TestBlinker* create() { return createAutoreleased<TestBlinker>(); }
};

// A root node that plays three listening roles at once: member assigner, loader listener and
// animation delegate. With the owner a separate object, a test can tell which of the two a binding
// went to.
struct TestPopup : Node,
                   LayoutMemberVariableAssigner,
                   LayoutNodeLoaderListener,
                   LayoutAnimationManagerDelegate {
    // Custom properties by name, kept as typed values so that a test can compare against an int, a
    // float, a bool or a text.
    std::map<std::string, Value> custom;
    std::map<std::string, Node*> members;
    int loadedCalls = 0;
    std::size_t childrenWhenLoaded = 0;
    std::vector<std::pair<std::string, int>> completed;
    bool replaced = false;

    static TestPopup* create() { return createAutoreleased<TestPopup>(); }
    bool onAssignCCBMemberVariable(Ref*, const char* name, Node* node) override {
        members[name] = node;
        return true;
    }
    bool onAssignCCBCustomProperty(Ref*, const char* name, const Value& value) override {
        custom[name] = value;
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override {
        ++loadedCalls;
        // The child count is copied at the moment of the call. Reading it after the load could not
        // show whether the children were there before the listener was told.
        childrenWhenLoaded = getChildrenCount();
    }
    void completedAnimationSequenceNamed(const char* name) override { completed.emplace_back(name, g_frame); }
};

// Loader for any node type that has a static create(). The reader and the parent passed to
// createNode play no part in the result.
template <class T> struct TestLoader : NodeLoader {
    // The loader comes back autoreleased, so whoever wants it beyond the current pool has to
    // retain it.
    static TestLoader* loader() {
        auto* l = new TestLoader();
        l->autorelease();
        return l;
    }
    Node* createNode(Node*, LayoutReader*) override { return T::create(); }
};

// Makes the same node type as the stock test loader but sets a flag on it, so a test can tell
// which of the two loaders built a popup.
struct ReplacementLoader : NodeLoader {
    Node* createNode(Node*, LayoutReader*) override {
        TestPopup* p = TestPopup::create();
        p->replaced = true;
        return p;
    }
};

} // namespace

// Gives each test a fresh owner, an empty warning list, the two test loaders and the fixture
// directory as the single search path. Tests that write their own files point the search path
// elsewhere after SetUp.
class LayoutReaderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the environment variable the fixtures are looked up relative to the working
        // directory, so the tests then have to be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        std::string root = std::string(src ? src : ".") + "/tests/fixtures/engine/layout/";
        FileUtils::getInstance()->setSearchPaths({root});
        library = NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("TestPopup", TestLoader<TestPopup>::loader());
        library->registerNodeLoader("TestBlinker", TestLoader<TestBlinker>::loader());
        // The sink captures this and writes into the fixture, so it must be removed before the
        // fixture object dies. Lines below warning level are dropped, which is why a test may
        // compare the number of warnings exactly.
        sink = addLogSink([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warn) warnings.push_back(line);
        });
        owner = new Owner();
        // The counter outlives a single test, so it is set back here; the exact frame numbers in
        // the timeline test depend on it.
        g_frame = 0;
    }
    void TearDown() override {
        // The sink goes first, so nothing logged during the rest of the teardown reaches the
        // warning list. The owner is released after the base fixture has finished, so that it
        // outlives whatever the engine still runs with callbacks into it.
        removeLogSink(sink);
        EngineFixture::TearDown();
        NodeLoaderLibrary::destroyInstance();
        owner->release();
        FileUtils::destroyInstance();
    }
    // Reads a fixture file with the shared owner. The reader is released before the result is
    // used, so the tree must not depend on it. Null comes back both when nothing was read and when
    // the root is not a TestPopup. The root is autoreleased: a test that steps frames must first
    // put it in the scene or retain it.
    TestPopup* read(const char* file = "ccbi/parts/Popup") {
        auto* reader = new LayoutReader(library);
        Node* n = reader->readNodeGraphFromFile(file, owner, Size::ZERO);
        reader->release();
        return dynamic_cast<TestPopup*>(n);
    }
    void frame() {
        // Raised before the engine runs, so a callback fired inside the frame already sees that
        // frame's number. By the timings below a frame lasts 1/30 s: 15 frames make 0.5 s.
        ++g_frame;
        frames(1);
    }
    // True when any warning since the last clear contains the given part. Matching on a fragment
    // keeps the tests free of the full wording.
    bool logged(const std::string& part) const {
        for (auto& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    NodeLoaderLibrary* library = nullptr;
    Owner* owner = nullptr;
    int sink = 0;
    std::vector<std::string> warnings;
};

TEST_F(LayoutReaderTest, TreeMembersAndCustomPropertiesBindAsWritten) {
    TestPopup* root = read();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(320, 568)) << "percent of the window when no parent size is given";

    // Indexing the map adds a null entry for a name that was never bound, so a missing member
    // shows up as a null pointer in the next check.
    Node* panel = owner->members["m_panel"];
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), root);
    EXPECT_EQ(panel->getTag(), 42);
    EXPECT_EQ(panel->getLocalZOrder(), 5);
    EXPECT_FLOAT_EQ(panel->getScaleY(), 2.f);
    EXPECT_FLOAT_EQ(panel->getRotation(), 15.f);
    EXPECT_EQ(panel->getColor(), Color3B(255, 0, 0));
    // A property the node does not know is reported but does not stop the load: the panel's other
    // properties above are still in place.
    EXPECT_TRUE(logged("noSuchProperty"));

    auto* blinker = dynamic_cast<TestBlinker*>(root->members["m_blinker"]);
    ASSERT_NE(blinker, nullptr) << "root-targeted member goes to the document root";
    // The position is measured from the top-right corner: an offset of 10 each way in a 200x100
    // panel gives 200 - 10 = 190 and 100 - 10 = 90.
    EXPECT_TRUE(blinker->getPosition().equals(Vec2(190, 90)))
        << "top-right relative inside the 200x100 panel";
    EXPECT_FALSE(blinker->isVisible());

    Node* badge = owner->members["m_badge"];
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getParent(), root);
    EXPECT_EQ(badge->getPosition(), Vec2(5, 6));
    ASSERT_NE(badge->getUserObject(), nullptr);
    EXPECT_NE(badge->getUserObject(), root->getUserObject()) << "a nested file has its own timelines";
    auto* badgeColor = dynamic_cast<LayerColor*>(owner->members["m_badgeColor"]);
    ASSERT_NE(badgeColor, nullptr) << "members of a nested file reach the outer owner";
    EXPECT_EQ(badgeColor->getContentSize(), Size(20, 10));
    EXPECT_EQ(badgeColor->getBlendFunc(), (BlendFunc{770, 1}));

    EXPECT_NE(dynamic_cast<Layer*>(owner->members["m_missing"]), nullptr) << "unknown class read as its base";
    EXPECT_TRUE(logged("MysteryClass"));

    EXPECT_EQ(root->custom["SE"], Value("11001"));
    EXPECT_EQ(root->custom["WEIGHT"], Value(2.5f));
    EXPECT_EQ(root->custom["COUNT"], Value(3));
    EXPECT_EQ(root->custom["ONCE"], Value(true));
    EXPECT_EQ(root->custom["F"], Value(1.f));
    EXPECT_EQ(root->loadedCalls, 1);
    EXPECT_EQ(root->childrenWhenLoaded, 3u) << "told after its children";
    EXPECT_TRUE(logged("unboundName"));
}

// Numbers past an int's range are floats, and past a float's range the largest float: never
// a cast out of range.
TEST_F(LayoutReaderTest, CustomNumbersOutOfRangeStayFinite) {
    // Two values sit on either side of the int limit: 2147483647 still fits, while 2147483648 is
    // one too many and becomes a float. That number is 2 to the power 31, so a float holds it
    // exactly and the comparison needs no tolerance. The last entry uses the explicit float form,
    // which has to be limited in the same way.
    const std::string doc = R"({"pelmoraLayout": 1, "root": {"class": "TestPopup", "id": 1, "custom": {
        "MAXINT": 2147483647, "PASTINT": 2147483648, "HUGE": 2.4e71, "TINY": -1e300,
        "BIGFLOAT": {"float": 1e300}}}})";
    auto* reader = new LayoutReader(library);
    auto* root = dynamic_cast<TestPopup*>(reader->readNodeGraphFromData(doc, owner, Size::ZERO));
    reader->release();
    ASSERT_NE(root, nullptr);
    const float kMax = std::numeric_limits<float>::max();
    EXPECT_EQ(root->custom["MAXINT"], Value(2147483647));
    EXPECT_EQ(root->custom["PASTINT"], Value(2147483648.f));
    EXPECT_EQ(root->custom["HUGE"], Value(kMax));
    EXPECT_EQ(root->custom["TINY"], Value(-kMax));
    EXPECT_EQ(root->custom["BIGFLOAT"], Value(kMax));
}

TEST_F(LayoutReaderTest, AKeyframeCallbackThatFreesItsRootEndsTheTimeline) {
    TestPopup* root = read();
    ASSERT_NE(root, nullptr);
    scene->addChild(root); // the scene is the root's only holder
    // The callback removes the root in the middle of the manager's own update, which frees the
    // tree and the timelines with it. From then on root is a dangling pointer, so the checks after
    // the loop look at the owner alone.
    owner->onCallFunc = [root] { root->removeFromParent(); };
    // 40 frames go well past frame 30, where the second callback at 1 s would have fired if the
    // timeline had kept running.
    for (int i = 0; i < 40; ++i)
        frame();
    ASSERT_EQ(owner->calls.size(), 1u) << "the callback at 0.5 s ran once, and the one at 1 s never";
    EXPECT_EQ(owner->calls[0].first, "callFunc");
}

TEST_F(LayoutReaderTest, TimelineKeyframesCallbacksAndCompletionAtExactFrames) {
    TestPopup* root = read();
    ASSERT_NE(root, nullptr);
    auto* manager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
    ASSERT_NE(manager, nullptr);
    // The end of a timeline is reported in two ways, to the delegate and to the completion
    // callback. Both are set here so that one run checks both.
    manager->setDelegate(root);
    std::vector<std::string> callbackNames;
    manager->setAnimationCompletedCallback([&](const std::string& n) { callbackNames.push_back(n); });
    Node* panel = owner->members["m_panel"];
    auto* blinker = dynamic_cast<TestBlinker*>(root->members["m_blinker"]);
    ASSERT_STREQ(manager->getRunningSequenceName(), "start");
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0)) << "time 0 applies at once";
    EXPECT_EQ(panel->getOpacity(), 0);

    // The root has no parent yet, so this reference carries it through the frame run off the
    // stage. It is given back once the scene holds the root.
    root->retain();
    frame();
    EXPECT_EQ(panel->getPosition(), Vec2(0, 0)) << "the timeline waits for its root to be on the stage";
    scene->addChild(root);
    root->release();

    for (int i = 0; i < 7; ++i)
        frame(); // 7 frames on the stage
    // The opacity eases in by the cube of the elapsed part. After 7 of 15 frames t is about 0.467,
    // its cube about 0.102, and 255 times that rounds to 26. A linear change would already be at
    // 119.
    float t = 7.f / 15.f;
    EXPECT_NEAR(panel->getOpacity(), std::lround(255.f * t * t * t), 1);
    EXPECT_TRUE(owner->calls.empty());
    for (int i = 0; i < 8; ++i)
        frame(); // 15: 0.5 s
    EXPECT_EQ(panel->getOpacity(), 255);
    // 0.5 s is half of the 1 s move from (0, 0) to (300, 30), hence (150, 15).
    EXPECT_TRUE(panel->getPosition().equals(Vec2(150, 15), 1e-2f));
    ASSERT_EQ(owner->calls.size(), 1u);
    // Frame 16 rather than 15: the counter also counted the one frame run before the root was on
    // the stage, during which the timeline stood still.
    EXPECT_EQ(owner->calls[0], (std::pair<std::string, int>{"callFunc", 16}));
    ASSERT_FALSE(blinker->visibleCalls.empty());
    EXPECT_EQ(blinker->visibleCalls.back(), (std::pair<bool, int>{true, 16}))
        << "visible keyframe through the override";

    for (int i = 0; i < 15; ++i)
        frame(); // 30: 1 s
    EXPECT_EQ(panel->getPosition(), Vec2(300, 30));
    ASSERT_EQ(owner->calls.size(), 2u);
    // The callback at the very last moment of the timeline still fires, in the same frame as the
    // completion. With 1 frame off the stage and 30 on it, that is frame 31.
    EXPECT_EQ(owner->calls[1], (std::pair<std::string, int>{"callFunc2", 31}));
    ASSERT_EQ(root->completed.size(), 1u);
    EXPECT_EQ(root->completed[0], (std::pair<std::string, int>{"start", 31}));
    EXPECT_EQ(callbackNames, std::vector<std::string>{"start"});
    ASSERT_NE(manager->getRunningSequenceName(), nullptr);
    EXPECT_STREQ(manager->getRunningSequenceName(), "idle") << "the chained timeline follows";

    frame();
    // The chained timeline turns the panel by 360 degrees in 60 frames, so its first frame adds 6
    // degrees. It starts from its own first keyframe, not from the 15 degrees the layout gave the
    // panel.
    EXPECT_NEAR(panel->getRotation(), 360.f / 60.f, 1e-3);
}

// Between keyframes a node's listed properties take the numbers of the way there; lists
// of unlike length change in a step, and a short list lends its last number.
TEST_F(LayoutReaderTest, TimelineTweensListsScalarsAndUnlikeShapes) {
    // All tracks run from 0 to 1 s, so a check at 0.5 s expects the plain midpoint. Node 4 has
    // one-number positions for the short-list rule, node 5 has scale lists of two and three
    // numbers for the step rule, and the last two tracks use properties that just the appliers
    // below know.
    const std::string doc = R"({"pelmoraLayout": 1, "autoPlay": "go",
      "root": {"class": "Node", "id": 1, "children": [
        {"class": "Node", "id": 2}, {"class": "Node", "id": 3},
        {"class": "Node", "id": 4}, {"class": "Node", "id": 5}]},
      "sequences": [{"name": "go", "duration": 1.0, "tracks": [
        {"node": 2, "property": "position", "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [300, 30]}]},
        {"node": 2, "property": "color", "keyframes": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [255, 100, 51]}]},
        {"node": 3, "property": "scale", "keyframes": [{"time": 0, "value": 1}, {"time": 1, "value": 3}]},
        {"node": 3, "property": "skew", "keyframes": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [30, 60]}]},
        {"node": 4, "property": "position", "keyframes": [{"time": 0, "value": [10]}, {"time": 1, "value": [20]}]},
        {"node": 5, "property": "scale", "keyframes": [{"time": 0, "value": [1, 1]}, {"time": 1, "value": [2, 2, 2]}]},
        {"node": 5, "property": "opacity", "keyframes": [{"time": 0, "value": 0}, {"time": 1, "value": 200}]},
        {"node": 4, "property": "rotationX", "keyframes": [{"time": 0, "value": 0}, {"time": 1, "value": 90}]},
        {"node": 4, "property": "rotationY", "keyframes": [{"time": 0, "value": 10}, {"time": 1, "value": 30}]},
        {"node": 5, "property": "testTint", "keyframes": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]},
        {"node": 5, "property": "testFace", "keyframes": [{"time": 0, "value": "calm"}, {"time": 1, "value": "glad"}]}]}]})";
    // Properties without a stock setter go to their appliers: numbers tweened, texts in a step.
    float tint = -1.f;
    std::string face;
    LayoutAnimationManager::setPropertyApplier("testTint",
                                               [&](Node*, const Value& v) { tint = v.asFloat(); });
    LayoutAnimationManager::setPropertyApplier("testFace",
                                               [&](Node*, const Value& v) { face = v.asString(); });
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromData(doc, owner, Size::ZERO, "tween");
    reader->release();
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    auto child = [&](int i) { return root->getChildren().at(static_cast<std::size_t>(i)); };
    for (int i = 0; i < 15; ++i)
        frame(); // 0.5 s
    // The array is filled right here, after 15 frames, so the values in it are a snapshot at 0.5 s
    // and do not change with later frames. Colour channels round to the nearest whole number: 255
    // / 2 = 127.5 gives 128 and 51 / 2 = 25.5 gives 26. The one-number list goes from 10 to 20 and
    // gives 15 for both x and y.
    struct Case {
        const char* what;
        float got, want;
    } cases[] = {
        {"list position x", child(0)->getPositionX(), 150.f},
        {"list position y", child(0)->getPositionY(), 15.f},
        {"color r", static_cast<float>(child(0)->getColor().r), 128.f},
        {"color g", static_cast<float>(child(0)->getColor().g), 50.f},
        {"color b", static_cast<float>(child(0)->getColor().b), 26.f},
        {"scalar scale x", child(1)->getScaleX(), 2.f},
        {"scalar scale y", child(1)->getScaleY(), 2.f},
        {"skew x", child(1)->getSkewX(), 15.f},
        {"skew y", child(1)->getSkewY(), 30.f},
        {"short list x", child(2)->getPositionX(), 15.f},
        {"short list y", child(2)->getPositionY(), 15.f},
        {"unlike lists hold", child(3)->getScaleX(), 1.f},
        {"opacity", static_cast<float>(child(3)->getOpacity()), 100.f},
        {"rotation x", child(2)->getRotationSkewX(), 45.f},
        {"rotation y", child(2)->getRotationSkewY(), 20.f},
        {"applier number", tint, 5.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.want, 1e-3f) << c.what;
    // Texts have no midpoint, so the first one holds until the next keyframe is reached.
    EXPECT_EQ(face, "calm");
    // 15 + 16 = 31 frames, one more than the 30 that make up 1 s, so the last keyframe has been
    // applied for certain.
    for (int i = 0; i < 16; ++i)
        frame();
    EXPECT_EQ(face, "glad");
    EXPECT_EQ(tint, 10.f);
    // The appliers are set for the whole class, not for this tree, and they refer to the locals
    // tint and face. Empty ones take their place before those locals go out of scope.
    for (const char* name : {"testTint", "testFace"})
        LayoutAnimationManager::setPropertyApplier(name, [](Node*, const Value&) {});
    EXPECT_EQ(child(0)->getPosition(), Vec2(300, 30));
    EXPECT_EQ(child(3)->getScaleX(), 2.f) << "the last keyframe's list, first number";
    EXPECT_EQ(child(3)->getScaleY(), 2.f);
}

// Follows one manager through a restarted tween, a pause and a timeline that ends with nothing
// chained after it.
TEST_F(LayoutReaderTest, TweenPauseAndClearedDelegate) {
    TestPopup* root = read();
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    auto* manager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
    Node* panel = owner->members["m_panel"];
    panel->setPosition(100, 100);
    manager->runAnimationsForSequenceNamedTweenDuration("idle", 0.5f);
    // Turning the panel and asking for the same timeline again must start a new tween from the
    // current 90 degrees, in place of the one already under way.
    panel->setRotation(90);
    manager->runAnimationsForSequenceNamedTweenDuration("idle", 0.5f);
    // 15 frames use up exactly the 0.5 s tween. The timeline's own time is therefore still at its
    // start, where the rotation is 0.
    for (int i = 0; i < 15; ++i)
        frame();
    EXPECT_NEAR(panel->getRotation(), 0.f, 1e-3) << "tweened to the first keyframe";
    EXPECT_STREQ(manager->getRunningSequenceName(), "idle");

    root->pause();
    // At 6 degrees a frame, a timeline that ignored the pause would have turned the panel by 60
    // degrees here.
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_NEAR(panel->getRotation(), 0.f, 1e-3) << "paused with its root";
    root->resume();

    // Setting the delegate and clearing it again shows that the null takes effect, not merely that
    // none was ever set.
    manager->setDelegate(root);
    manager->setDelegate(nullptr);
    // 70 frames outlast the 60 that the timeline needs. Nothing follows it, so there is no running
    // name afterwards.
    for (int i = 0; i < 70; ++i)
        frame();
    EXPECT_TRUE(root->completed.empty()) << "a cleared delegate never hears of the end";
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);

    // An unknown name is logged and starts nothing; the call itself returns normally.
    manager->runAnimationsForSequenceNamed("nope");
    EXPECT_TRUE(logged("nope"));
    EXPECT_EQ(manager->getRunningSequenceName(), nullptr);
}

TEST_F(LayoutReaderTest, FirstRegistrationStandsAndReplacementIsUsedNext) {
    // A second loader for a taken name is refused. Had it been accepted, the root would be a plain
    // Node and read() would return null.
    EXPECT_FALSE(library->registerNodeLoader("TestPopup", TestLoader<Node>::loader()));
    TestPopup* first = read();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->replaced);

    auto* repl = new ReplacementLoader();
    library->replaceNodeLoader("TestPopup", repl);
    // The library keeps its own reference to the replacement, so the one from new is given back
    // before the loader is used.
    repl->release();
    TestPopup* second = read();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->replaced);

    library->unregisterNodeLoader("TestPopup");
    EXPECT_FALSE(library->hasNodeLoader("TestPopup"));
}

// A clipping node takes the child its "stencil" names as its stencil, out of its children;
// a name no child has leaves it without one, logged.
TEST_F(LayoutReaderTest, AClippingNodeClipsWithTheChildItNames) {
    // The first clipping node names a child listed after another one, so the stencil has to be
    // found by name and not by place. The second names a child that does not exist.
    const std::string doc = R"({"pelmoraLayout": 1, "root": {"class": "Node", "children": [
        {"class": "ClippingNode", "properties": {"name": "bar", "stencil": "cover", "alphaThreshold": 0.5,
         "inverted": true}, "children": [
            {"class": "Node", "properties": {"name": "fill"}},
            {"class": "LayerColor", "properties": {"name": "cover", "contentSize": [20, 4]}}]},
        {"class": "ClippingNode", "properties": {"name": "lost", "stencil": "nothing"}, "children": [
            {"class": "Node", "properties": {"name": "fill"}}]}]}})";
    auto* reader = new LayoutReader(library);
    Node* root = reader->readNodeGraphFromData(doc, nullptr, Size::ZERO);
    reader->release();
    ASSERT_NE(root, nullptr);
    auto* bar = dynamic_cast<ClippingNode*>(root->getChildByName("bar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->getStencil(), nullptr);
    EXPECT_EQ(bar->getStencil()->getName(), "cover");
    EXPECT_EQ(bar->getStencil()->getContentSize(), Size(20, 4));
    // The stencil has left the children, so it is not also drawn as ordinary content, while its
    // sibling stays.
    EXPECT_EQ(bar->getChildByName("cover"), nullptr);
    EXPECT_NE(bar->getChildByName("fill"), nullptr);
    EXPECT_FLOAT_EQ(bar->getAlphaThreshold(), 0.5f);
    EXPECT_TRUE(bar->isInverted());
    auto* lost = dynamic_cast<ClippingNode*>(root->getChildByName("lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getStencil(), nullptr);
    EXPECT_TRUE(logged("no child \"nothing\""));
}

TEST_F(LayoutReaderTest, UnreadableFilesGiveNullOrAPlaceholder) {
    EXPECT_EQ(read("ccbi/parts/DoesNotExist"), nullptr);
    EXPECT_EQ(read("ccbi/parts/Broken"), nullptr);
    // The extension is added just when it is absent, so a name that already carries it does not
    // get it twice.
    EXPECT_EQ(LayoutReader::withExtension("a/b"), "a/b.ccbi");
    EXPECT_EQ(LayoutReader::withExtension("a/b.ccbi"), "a/b.ccbi");

    auto* reader = new LayoutReader(library);
    Node* loop = reader->readNodeGraphFromFile("ccbi/parts/Loop", nullptr);
    reader->release();
    ASSERT_NE(loop, nullptr) << "a file that nests itself is read once";
    // The outer copy keeps its one child for the nested reference, but that child is empty. This
    // is what ends the recursion.
    ASSERT_EQ(loop->getChildrenCount(), 1u);
    EXPECT_EQ(loop->getChildren()[0]->getChildrenCount(), 0u)
        << "an empty node stands in for the nested copy";
    EXPECT_TRUE(logged("within itself"));
}

// Art a layout names but the package lacks draws as that picture's placeholder; a picture
// node whose layout names no art at all draws as a box with its member's (else its
// class's) name; other nodes draw nothing of their own.
TEST_F(LayoutReaderTest, PictureNodesWithoutArtAreMarkedForTheirPlaceholders) {
    TestPopup* root = read("ccbi/parts/ArtParts");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getMissingArt(), "");
    EXPECT_EQ(owner->members["img_named"]->getMissingArt(), "images/not_bundled.png");
    EXPECT_EQ(owner->members["img_named"]->getContentSize(), Size(60, 30));
    EXPECT_EQ(owner->members["img_bare"]->getMissingArt(), "img_bare");
    EXPECT_EQ(owner->members["btn_bare"]->getMissingArt(), "btn_bare");
    EXPECT_EQ(owner->members["node_plain"]->getMissingArt(), "");
    ASSERT_GE(root->getChildrenCount(), 3u);
    // This child is not bound to a member, so its class name is what the placeholder shows.
    EXPECT_EQ(root->getChildren().at(2)->getMissingArt(), "Sprite");
}

// Root-targeted members follow the file being read. While a nested file is read its own root takes
// them, and afterwards the outer root has to be in place again.
TEST_F(LayoutReaderTest, ANestedFileBindsRootMembersToItsOwnRoot) {
    TestPopup* root = read("ccbi/parts/NestingPart");
    ASSERT_NE(root, nullptr);
    auto* part = dynamic_cast<TestPopup*>(root->members["m_part"]);
    ASSERT_NE(part, nullptr) << "the nested file's root, bound in the outer file";
    EXPECT_NE(part->members["m_inner"], nullptr);
    EXPECT_EQ(root->members.count("m_inner"), 0u);
    EXPECT_NE(root->members["m_outer"], nullptr) << "the outer root again once the nested file is read";
}

namespace {
// Targets in the order they were told. The list is at file level because the hook is a plain
// function and can capture nothing; tests clear it before each read.
std::vector<Ref*> g_told;
void noteMembersAssigned(Ref* target) {
    g_told.push_back(target);
}
} // namespace

// The members-assigned hook hears once of each file's root that takes members (a nested one
// first, when its file ends) and once, at the very end, of an owner that is not the root; a
// plain root is not told.
TEST_F(LayoutReaderTest, TheMembersAssignedHookHearsOfEachRootAndTheOwnerOnce) {
    g_told.clear();
    LayoutReader::setMembersAssignedHook(&noteMembersAssigned);
    // Put back also when an assertion ends the test early.
    struct HookBack {
        ~HookBack() { LayoutReader::setMembersAssignedHook(nullptr); }
    } hookBack;
    TestPopup* root = read("ccbi/parts/NestingPart");
    ASSERT_NE(root, nullptr);
    // The order matters as much as the content: the nested root when its file ends, then the outer
    // root, then the owner.
    std::vector<Ref*> expected = {root->members["m_part"], root, owner};
    EXPECT_EQ(g_told, expected);

    g_told.clear();
    const std::string plain = R"({"pelmoraLayout": 1, "root": {"class": "Node", "id": 1, "children": [
        {"class": "Node", "id": 2, "member": {"name": "m_title", "target": "owner"}}]}})";
    auto* reader = new LayoutReader(library);
    Node* plainRoot = reader->readNodeGraphFromData(plain, owner, Size::ZERO);
    reader->release();
    ASSERT_NE(plainRoot, nullptr);
    // The root here is a plain Node that takes no members, so the owner is the one target left.
    expected = {owner};
    EXPECT_EQ(g_told, expected);
}

namespace {

// A one-node layout whose root carries tag; every tag of two digits gives a file of the same size.
std::string taggedLayout(int tag) {
    return "{\"pelmoraLayout\": 1, \"root\": {\"class\": \"Node\", \"properties\": {\"tag\": " +
           std::to_string(tag) + "}}}";
}

// Writes the file in place without telling anyone.
void plainWrite(const std::string& path, const std::string& bytes) {
    // The stream is a temporary that is destroyed at the end of this statement, so the bytes are
    // flushed and the file is closed before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Puts the file's modification time back to a fixed moment well in the past, so that a
// file rewritten in place looks unchanged to anything that goes by size and time.
void setOldTime(const std::string& path) {
    // The first entry is the access time, the second the modification time. The fatal check below
    // leaves just this helper when it fails; the calling test carries on.
    timespec times[2] = {{1600000000, 0}, {1600000000, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

} // namespace

// A layout read again is the file as it is now: a file put in place by the app's writers,
// a purge and a change of search paths are seen; a reader hook is asked every time.
TEST_F(LayoutReaderTest, ALayoutReadAgainIsTheFileAsItIsNow) {
    testsupport::TempDir dir("layout-reread");
    const std::string file = dir.file("ccbi/Tagged.ccbi");
    FileUtils* fu = FileUtils::getInstance();
    fu->setSearchPaths({dir.path()});
    // Reads the layout with a new reader and returns the root's tag, or -1 when nothing was read.
    // The tags written by this test are positive, so -1 cannot be mistaken for one of them.
    auto tagOf = [&] {
        auto* reader = new LayoutReader(library);
        Node* n = reader->readNodeGraphFromFile("ccbi/Tagged", nullptr);
        reader->release();
        return n ? n->getTag() : -1;
    };

    dir.write("ccbi/Tagged.ccbi", taggedLayout(10));
    setOldTime(file);
    EXPECT_EQ(tagOf(), 10);

    // Rewritten in place with the same size and time: a purge or a new search makes it seen.
    struct Step {
        const char* what;
        std::function<void()> change;
        int tag;
    };
    // Each step is given a tag that differs from the one before, so a stale read shows as the
    // previous number, for example 10 where 11 is due. The changes are stored as functions because
    // they must run after the file has been rewritten.
    const std::vector<Step> steps = {
        {"purge", [&] { fu->purgeCachedEntries(); }, 11},
        {"search paths set again", [&] { fu->setSearchPaths({dir.path()}); }, 12},
        {"resolutions set", [&] { fu->setSearchResolutionsOrder({""}); }, 13},
    };
    for (const Step& step : steps) {
        dir.write("ccbi/Tagged.ccbi", taggedLayout(step.tag));
        setOldTime(file);
        step.change();
        EXPECT_EQ(tagOf(), step.tag) << step.what;
    }

    // Replaced by another file of the same size and time, then noted (as a download does).
    dir.write("ccbi/Tagged.new", taggedLayout(20));
    setOldTime(dir.file("ccbi/Tagged.new"));
    // The rename puts a different file under the same name, again with equal size and modification
    // time. The note that follows is what makes the change known.
    ASSERT_EQ(std::rename(dir.file("ccbi/Tagged.new").c_str(), file.c_str()), 0);
    FileUtils::noteFileChanged(file);
    EXPECT_EQ(tagOf(), 20);

    // Each of the app's writers says so when a file is in place, with nothing else done; a
    // note of the file's name in another case, or of its folder, is heard too.
    const std::string bytes21 = taggedLayout(21);
    const std::vector<Step> writers = {
        {"atomic writer",
         [&] { ASSERT_TRUE(writeFileAtomically(file, bytes21.data(), bytes21.size(), "test")); }, 21},
        {"file utilities' writer", [&] { ASSERT_TRUE(fu->writeStringToFile(taggedLayout(22), file)); }, 22},
        {"file utilities' rename",
         [&] {
             const std::string aside = dir.file("ccbi/Tagged.aside");
             plainWrite(aside, taggedLayout(23));
             ASSERT_TRUE(fu->renameFile(aside, file));
         },
         23},
        {"its name noted in another case",
         [&] {
             plainWrite(file, taggedLayout(24));
             FileUtils::noteFileChanged(dir.file("ccbi/TAGGED.CCBI"));
         },
         24},
        {"its folder noted",
         [&] {
             plainWrite(file, taggedLayout(25));
             FileUtils::noteFileChanged(dir.file("ccbi"));
         },
         25},
    };
    std::time_t old = 1600000010;
    for (const Step& writer : writers) {
        writer.change();
        // Items in braces are evaluated from left to right, so both times get the already raised
        // second: 1600000011 for the first writer, 1600000015 for the fifth. Each file thus has
        // its own time in the past.
        timespec times[2] = {{++old, 0}, {old, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
        EXPECT_EQ(tagOf(), writer.tag) << writer.what;
        // The second read checks that what the first one left behind is the new content too.
        EXPECT_EQ(tagOf(), writer.tag) << writer.what << ", read again";
    }

    // A new size, or a new time, are seen without any purge.
    dir.write("ccbi/Tagged.ccbi", taggedLayout(300));
    setOldTime(file);
    EXPECT_EQ(tagOf(), 300);
    dir.write("ccbi/Tagged.ccbi", taggedLayout(30));
    // Going back to two digits changes the size again, and the time is moved on by 100 seconds as
    // well.
    timespec later[2] = {{1600000100, 0}, {1600000100, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
    EXPECT_EQ(tagOf(), 30);

    // A file changed just now may change again within the same tick of its clock.
    dir.write("ccbi/Tagged.ccbi", taggedLayout(40));
    EXPECT_EQ(tagOf(), 40);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    dir.write("ccbi/Tagged.ccbi", taggedLayout(41));
    // Puts back the modification time the file had when tag 40 was read. Size and time now match
    // that read exactly while the bytes say 41, so a recent time must not be taken as proof that
    // nothing changed.
    timespec same[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), same, 0), 0);
    EXPECT_EQ(tagOf(), 41);

    // Gone: not read, and a bad file is refused each time it is asked for.
    setOldTime(file);
    EXPECT_EQ(tagOf(), 41);
    ASSERT_TRUE(fu->removeFile(file));
    EXPECT_EQ(tagOf(), -1);
    // The JSON is cut off after the root key. The second round repeats size and time, and because
    // the warnings are cleared in between, it has to log the fault on its own.
    for (int i = 0; i < 2; ++i) {
        dir.write("ccbi/Tagged.ccbi", "{\"pelmoraLayout\": 1, \"root\": ");
        setOldTime(file);
        EXPECT_EQ(tagOf(), -1);
        EXPECT_TRUE(logged("bad JSON"));
        warnings.clear();
    }

    // A reader hook decides the bytes every time, whatever was read before.
    dir.write("ccbi/Tagged.ccbi", taggedLayout(50));
    setOldTime(file);
    EXPECT_EQ(tagOf(), 50);
    int hookTag = 60;
    // The hook fills in the bytes itself and reads hookTag by reference, so changing that variable
    // alone must change the next read. The file on disk still says 50, which is what comes back
    // once the hook is cleared.
    LayoutReader::setFileReader([&](const std::string&, std::string& bytes) {
        bytes = taggedLayout(hookTag);
        return true;
    });
    EXPECT_EQ(tagOf(), 60);
    hookTag = 61;
    EXPECT_EQ(tagOf(), 61);
    LayoutReader::setFileReader(nullptr);
    EXPECT_EQ(tagOf(), 50);
}

// A file read again from the cache, or its bytes read as data, build the same tree and say
// the same of its faults each time: what a read logs belongs to every read.
TEST_F(LayoutReaderTest, EveryReadOfAFileBuildsTheSameTreeAndLogsItsFaults) {
    testsupport::TempDir dir("layout-same");
    // Holds four faults that must be reported: an unknown class, an unknown member target, a track
    // for a node that does not exist and an unknown easing. The keyframes of the good track are
    // listed with the later one first, to show that they get sorted by time.
    const std::string layout = R"({"pelmoraLayout": 1, "autoPlay": "s",
      "root": {"class": "Node", "id": 1, "properties": {"tag": 7}, "children": [
        {"class": "Mystery", "base": "Node", "id": 2, "z": 3, "properties": {"tag": 8, "opacity": 100},
         "member": {"name": "m_lost", "target": "nowhere"}}]},
      "sequences": [{"name": "s", "duration": 1, "tracks": [
        {"node": 9, "property": "opacity", "keyframes": [{"time": 0, "value": 1, "easing": "bogus1"}]},
        {"node": 2, "property": "opacity", "keyframes": [
          {"time": 1, "value": 200, "easing": "bogus2"}, {"time": 0, "value": 50}]}]}]})";
    dir.write("ccbi/Same.ccbi", layout);
    setOldTime(dir.file("ccbi/Same.ccbi"));
    FileUtils::getInstance()->setSearchPaths({dir.path()});

    // Listed in the order in which they are expected in the log. The easing \"bogus1\" is left out
    // on purpose: its track belongs to the unknown node, and the exact count below shows that it
    // is not reported separately.
    const std::vector<std::string> faults = {"\"Mystery\"", "\"m_lost\" not assigned", "unknown node",
                                             "\"bogus2\""};
    struct Way {
        const char* what;
        std::function<Node*(LayoutReader*)> read;
    };
    const std::vector<Way> ways = {
        {"first read", [](LayoutReader* r) { return r->readNodeGraphFromFile("ccbi/Same", nullptr); }},
        {"read again", [](LayoutReader* r) { return r->readNodeGraphFromFile("ccbi/Same", nullptr); }},
        {"third read", [](LayoutReader* r) { return r->readNodeGraphFromFile("ccbi/Same", nullptr); }},
        {"as data", [&](LayoutReader* r) { return r->readNodeGraphFromData(layout, nullptr, Size::ZERO); }},
    };
    for (const Way& way : ways) {
        // Cleared for each way, so a fault reported on the first read alone would fail the count
        // on the next one.
        warnings.clear();
        auto* reader = new LayoutReader(library);
        Node* root = way.read(reader);
        reader->release();
        ASSERT_NE(root, nullptr) << way.what;
        EXPECT_EQ(root->getTag(), 7) << way.what;
        ASSERT_EQ(root->getChildrenCount(), 1u) << way.what;
        Node* child = root->getChildren()[0];
        EXPECT_EQ(child->getTag(), 8) << way.what;
        EXPECT_EQ(child->getLocalZOrder(), 3) << way.what;
        // The layout sets the opacity to 100, but the timeline plays at once and its key at time 0
        // overrides that with 50.
        EXPECT_EQ(child->getOpacity(), 50) << way.what << ": the earliest key applies at once";

        ASSERT_EQ(warnings.size(), faults.size()) << way.what;
        for (std::size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(warnings[i].find(faults[i]), std::string::npos) << way.what << ": " << warnings[i];

        auto* manager = dynamic_cast<LayoutAnimationManager*>(root->getUserObject());
        ASSERT_NE(manager, nullptr) << way.what;
        ASSERT_EQ(manager->getSequences().size(), 1u) << way.what;
        const LayoutSequence* s = &manager->getSequences()[0];
        // Two tracks were written and one is kept; the one for the unknown node is dropped.
        ASSERT_EQ(s->tracks.size(), 1u) << way.what;
        ASSERT_EQ(s->tracks[0].keyframes.size(), 2u) << way.what;
        // Sorted by time, the key at 0 with 50 comes before the key at 1 with 200, the reverse of
        // their order in the text.
        EXPECT_EQ(s->tracks[0].keyframes[0].value, Value(50.0)) << way.what;
        EXPECT_EQ(s->tracks[0].keyframes[1].value, Value(200.0)) << way.what;
        // The track must point at the child of this very tree. A pointer carried over from an
        // earlier read would refer to another tree's node.
        EXPECT_EQ(s->tracks[0].node, child) << way.what;
    }
}
