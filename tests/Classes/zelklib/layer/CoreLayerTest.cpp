/*
 * Drives the layer classes through their life on a running scene: init, enter, start, pause, end
 * and exit, and the loading of layouts and particles. An observer records event numbers, and small
 * subclasses count the keys, touches and finished timelines that reach them. The fixture gives a
 * fresh engine and points file lookups at the layer fixtures. Observers live on the test's stack,
 * so one that is still attached to a layer on the stage is detached before the test returns.
 */
#include "Classes/zelklib/layer/CoreLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CoreCCBLayer.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"
#include "Classes/zelklib/layer/NodeObject.h"
#include "engine/2d/ParticleSystem.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/LayoutWidget.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// Records event ids in the order they arrive. When addDuringUpdate is set, the first event
// attaches that observer from inside the notification, then clears the pointer so that later
// events do not attach it again.
struct RecordingObserver : IObserver {
    std::vector<int> events;
    IObserver* addDuringUpdate = nullptr;
    void attach(ISubject* s, int id) override { s->attachObserver(this, id); }
    void detach(ISubject* s, int id) override { s->detachObserver(this, id); }
    void update(ISubject* s, int id, void*) override {
        events.push_back(id);
        if (addDuringUpdate) {
            s->attachObserver(addDuringUpdate, id);
            addDuringUpdate = nullptr;
        }
    }
};

struct TestLayer : CoreLayer {
    int backKeys = 0;
    int touches = 0;
    static TestLayer* create(bool autoStart = true) {
        // The flag is set before init, so init and the later enter both see the caller's choice.
        // Until autorelease the object belongs to this function, hence the plain delete when init
        // fails.
        auto* l = new TestLayer();
        l->m_autoStart = autoStart;
        if (!l->init()) {
            delete l;
            return nullptr;
        }
        l->autorelease();
        return l;
    }
    void keyBackClicked(engine::Event*) override { ++backKeys; }
    // Returning true claims the touch.
    bool onTouchBegan(engine::Touch*, engine::Event*) override {
        ++touches;
        return true;
    }
};

struct BlinkNode : CoreCCBNode {
    std::vector<std::string> completed;
    static BlinkNode* create() { return engine::createAutoreleased<BlinkNode>(); }
    void completedAnimationSequenceNamed(const char* name) override { completed.emplace_back(name); }
    engine::NodeLoader* getLoader() override;
};
// Makes the root of a layout file a BlinkNode, which lets the test cast the node it reads back to
// that type.
struct BlinkLoader : engine::NodeLoader {
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return BlinkNode::create(); }
};
// Defined outside the class because BlinkLoader must be complete here, and BlinkLoader in turn
// needs BlinkNode::create. The loader is autoreleased, so the caller does not own it.
engine::NodeLoader* BlinkNode::getLoader() {
    auto* l = new BlinkLoader();
    l->autorelease();
    return l;
}

} // namespace

class CoreLayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/layer/"});
    }
    // Loaders registered by one test, such as "ccbi/Blink", and its search paths would otherwise
    // carry over into the next.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

// The observer is attached after create, so the init event 257 is missing from the list. With auto
// start on, 258 falls between 260 and 261; entering without it gives 260 and 261 alone. The last
// three come from the removal.
TEST_F(CoreLayerTest, LifecycleEventsInOrder) {
    RecordingObserver observer;
    auto* layer = TestLayer::create();
    layer->attachObserver(&observer, 0);
    scene->addChild(layer); // a running scene: enter and enter-finished at once
    layer->removeFromParent();
    EXPECT_EQ(observer.events, (std::vector<int>{260, 258, 261, 263, 262, 259}));
}

TEST_F(CoreLayerTest, InitSendsItsEventAfterBuildViews) {
    struct Built : CoreLayer {
        RecordingObserver* observer = nullptr;
        // The 99 below tells "never built" apart from "built before any event", which would leave
        // 0.
        bool builtFirst = false;
        // What the observer had seen when the views were built: nothing yet.
        std::size_t seenWhenBuilt = 99;
        void buildViews() override {
            builtFirst = true;
            seenWhenBuilt = observer->events.size();
        }
    };
    RecordingObserver observer;
    // Made with new and not through a create function, because the observer has to be in place
    // before init runs. The test therefore holds the reference and gives it back with release.
    auto* layer = new Built();
    layer->observer = &observer;
    layer->attachObserver(&observer, 0);
    EXPECT_TRUE(layer->init());
    EXPECT_TRUE(layer->builtFirst);
    EXPECT_EQ(layer->seenWhenBuilt, 0u);
    EXPECT_EQ(observer.events, std::vector<int>{CoreLayer::kEventInit});
    EXPECT_EQ(CoreLayer::kEventInit, 257);
    EXPECT_EQ(layer->m_layoutKind, CoreLayer::kLayoutNone);
    layer->detachObserver(&observer, 0);
    layer->release();
}

TEST_F(CoreLayerTest, WithoutAutoStartNoStartEvent) {
    RecordingObserver observer;
    auto* layer = TestLayer::create(false);
    layer->attachObserver(&observer, 0);
    scene->addChild(layer);
    EXPECT_EQ(observer.events, (std::vector<int>{260, 261}));
    EXPECT_FALSE(layer->hasTouchListener());
    layer->start();
    EXPECT_EQ(observer.events.back(), 258);
    // The layer is still on the stage, and leaving it sends further events. The observer is
    // detached first because it ends with this function.
    layer->detachObserver(&observer, 0);
}

TEST_F(CoreLayerTest, ObserverListRules) {
    RecordingObserver a, b, never;
    auto* layer = TestLayer::create();
    EXPECT_FALSE(layer->isAttached(&never, 0));
    layer->attachObserver(&a, 1);
    // The second attach of the same observer adds no second call: one notify below reaches it
    // once. The ids given at attach, 1 and 2, do not filter either, since event 300 arrives.
    layer->attachObserver(&a, 2);
    EXPECT_TRUE(layer->isAttached(&never, 0)); // any observer counts for a layer
    a.addDuringUpdate = &b;
    layer->notify(300, nullptr);
    EXPECT_EQ(a.events, (std::vector<int>{300}));
    EXPECT_EQ(b.events, (std::vector<int>{300})); // attached mid-pass, told in the same pass
    // Detaching goes by the observer and not by the id: 0 removes one that was attached under 1
    // and 2, and event 301 no longer reaches it.
    layer->detachObserver(&a, 0);
    layer->notify(301, nullptr);
    EXPECT_EQ(a.events.size(), 1u);

    // A plain Subject answers for the observer asked about, and ignores the id: attached under 0,
    // found under 5. NodeObject below follows the layer's rule, where any attached observer gives
    // true.
    Subject subject;
    subject.attachObserver(&a, 0);
    EXPECT_TRUE(subject.isAttached(&a, 5));
    EXPECT_FALSE(subject.isAttached(&never, 0));

    auto* object = NodeObject::create();
    object->attachObserver(&a, 0);
    EXPECT_TRUE(object->isAttached(&never, 0));
}

// The count is cumulative, so an unchanged number means the key was not heard: 0 before start, 1
// after it, still 1 while paused, 2 after resume, still 2 after end. A frame runs after each key
// before the count is read.
TEST_F(CoreLayerTest, BackKeyOnlyWhileListening) {
    auto* layer = TestLayer::create(false);
    scene->addChild(layer);
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 0);
    layer->start();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 1);
    layer->pause();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 1);
    layer->resume();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 2);
    layer->end();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 2);
}

// A second start without an end replaces the listener pair: one key, one call, and
// after the end none.
TEST_F(CoreLayerTest, StartTwiceKeepsOneListenerPair) {
    auto* layer = TestLayer::create(false);
    scene->addChild(layer);
    layer->start();
    layer->start();
    // Resuming a layer that is already started must not add a listener either, so the single key
    // below still counts once.
    layer->resume();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 1);
    layer->end();
    engine::input::keyBack();
    frames(1);
    EXPECT_EQ(layer->backKeys, 1);
    EXPECT_FALSE(layer->hasKeyboardListener());
}

// A flag cleared while started must not keep its listener alive past the end: it would go on
// calling the layer and could never be removed.
TEST_F(CoreLayerTest, EndRemovesAListenerWhoseFlagWasClearedMeanwhile) {
    const struct {
        const char* name;
        bool clearTouch;
        bool clearKeyboard;
    } cases[] = {
        {"touch flag cleared", true, false},
        {"keyboard flag cleared", false, true},
        {"both cleared", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* layer = TestLayer::create(false);
        // Gives the layer an area for the tap at (10, 10) to hit. Without one, a touch count of 0
        // would prove nothing.
        layer->setContentSize({100, 100});
        scene->addChild(layer);
        layer->start();
        // Cleared between start and end, so the flags no longer tell which listeners were
        // installed. The end has to go by the listeners themselves.
        if (c.clearTouch) layer->m_touchEnabled = false;
        if (c.clearKeyboard) layer->m_keyboardEnabled = false;
        layer->end();
        EXPECT_FALSE(layer->hasTouchListener());
        EXPECT_FALSE(layer->hasKeyboardListener());
        // Real input backs up the two queries above: a listener that was forgotten but still
        // registered would raise a count here.
        engine::input::tap(10, 10);
        engine::input::keyBack();
        frames(1);
        EXPECT_EQ(layer->touches, 0);
        EXPECT_EQ(layer->backKeys, 0);
        // Takes the layer off the stage so that the next row's input meets just its own layer.
        layer->removeFromParent();
    }
}

TEST_F(CoreLayerTest, EngineEnterDoesNotInstallListeners) {
    auto* layer = TestLayer::create(false);
    // That resume must leave a layer that was never started without listeners, otherwise auto
    // start set to false would have no effect on input.
    scene->addChild(layer); // the engine's enter resumes the node
    EXPECT_FALSE(layer->hasTouchListener());
    EXPECT_FALSE(layer->hasKeyboardListener());
}

TEST_F(CoreLayerTest, NodeByTagLooksTwoLevelsDown) {
    auto* layer = TestLayer::create();
    EXPECT_TRUE(layer->initWithSpriteBuilderFile("ccbi/Screen", nullptr, engine::Size(0, 0), nullptr));
    EXPECT_EQ(layer->m_layoutKind, CoreLayer::kLayoutSpriteBuilder);
    ASSERT_NE(layer->m_rootNode, nullptr);
    // Laid out for the window when no parent size is given.
    EXPECT_EQ(layer->m_rootNode->getContentSize().width, 320);
    EXPECT_EQ(layer->m_rootNode->getContentSize().height, 568);
    EXPECT_NE(layer->getNodeByTag(11), nullptr);
    // The node with tag 11 is within reach of the search, the one with tag 12 is not, so a null
    // result does not mean that the layout lacks the tag.
    EXPECT_EQ(layer->getNodeByTag(12), nullptr);
    EXPECT_EQ(layer->getTopLayer(), layer->m_rootNode);
    EXPECT_EQ(CoreLayer::getDispViewCount(layer), 3);
    EXPECT_EQ(CoreLayer::getDispViewCount(nullptr), 0);
}

// A missing file is not reported by the return value, which stays true. Callers have to look at
// m_rootNode before they use the layout.
TEST_F(CoreLayerTest, MissingFileLeavesTheLayerEmpty) {
    auto* layer = TestLayer::create();
    EXPECT_TRUE(layer->initWithSpriteBuilderFile("ccbi/Missing", nullptr, engine::Size(0, 0), nullptr));
    EXPECT_EQ(layer->m_rootNode, nullptr);
    EXPECT_EQ(layer->getTopLayer(), nullptr);
}

TEST_F(CoreLayerTest, LayoutLayerSearchesByDescription) {
    auto* layer = CoreCCBLayer::create();
    EXPECT_TRUE(layer->initWithSpriteBuilderFile("ccbi/Screen", nullptr, engine::Size(0, 0), nullptr));
    engine::Node* tagged = layer->getNodeByTag(11);
    ASSERT_NE(tagged, nullptr);
    // The search begins with the root node itself when no start node is given, and it compares
    // descriptions, not names. That is why the name "deep" set below is never the text searched
    // for.
    EXPECT_EQ(layer->getUIItemByName(layer->m_rootNode->getDescription(), nullptr, false), layer->m_rootNode);
    // Three levels below the root: found like the layout node finds it.
    auto* a = engine::Node::create();
    auto* b = engine::Node::create();
    auto* c = engine::Node::create();
    c->setName("deep");
    layer->m_rootNode->addChild(a);
    a->addChild(b);
    b->addChild(c);
    EXPECT_EQ(layer->getUIItemByName(c->getDescription(), nullptr, false), c);
    auto* node = CoreCCBNode::create();
    // The node has no layout of its own here; its search gets to the same deep node through the
    // layer added as its child.
    node->addChild(layer);
    EXPECT_EQ(node->getUIItemByName(c->getDescription(), nullptr, false), c);
    // Not read from a layout file: the studio search, which finds no studio widget here.
    auto* plain = CoreCCBLayer::create();
    plain->addChild(engine::Node::create());
    // The text does match the child's description, so null shows that this search went by
    // something else: the child is a plain node and no widget.
    EXPECT_EQ(plain->getUIItemByName(plain->getChildren()[0]->getDescription(), plain, false), nullptr);
}

// A layer that took its timelines from its user object stops hearing them when it leaves the
// stage (a timeline ending later would reach a screen on its way out), and keeps the pointer.
TEST_F(CoreLayerTest, LayoutLayerStopsHearingItsTimelinesOnExit) {
    auto* layer = CoreCCBLayer::create();
    auto* manager = engine::LayoutAnimationManager::create();
    layer->setUserObject(manager);
    // Takes the manager from the user object and makes the layer its delegate, which is the link
    // that leaving the stage has to cut.
    layer->setAnimationManager();
    EXPECT_EQ(layer->getAnimationManager(), manager);
    EXPECT_EQ(manager->getDelegate(), layer);
    scene->addChild(layer);
    // Keeps the layer alive past its removal, so the checks after it do not read a freed object.
    layer->retain();
    layer->removeFromParent();
    EXPECT_EQ(manager->getDelegate(), nullptr);
    EXPECT_EQ(layer->getAnimationManager(), manager);
    layer->release();
}

TEST_F(CoreLayerTest, ReadObjectRegistersThePathAsClassName) {
    auto* owner = BlinkNode::create();
    // The node's own getLoader supplies the loader that is registered under the path, so the root
    // of this file comes back as a BlinkNode.
    engine::Node* root = owner->readObject("ccbi/Blink");
    EXPECT_TRUE(engine::NodeLoaderLibrary::getInstance()->hasNodeLoader("ccbi/Blink"));
    auto* blink = dynamic_cast<BlinkNode*>(root);
    ASSERT_NE(blink, nullptr);
    scene->addChild(blink);
    auto* manager = blink->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    manager->runAnimationsForSequenceNamed("blink");
    frames(10);
    // The whole list is compared, so a sequence reported twice within the ten frames would fail
    // too.
    EXPECT_EQ(blink->completed, (std::vector<std::string>{"blink"}));
    // After leaving the stage the timelines no longer reach the node.
    blink->retain();
    blink->removeFromParent();
    // Unlike the layout layer above, which keeps its manager pointer on exit, the node drops it as
    // well as the delegate link. Code that needs the manager later must hold its own pointer.
    EXPECT_EQ(blink->getAnimationManager(), nullptr);
    EXPECT_EQ(manager->getDelegate(), nullptr);
    blink->release();
}

TEST_F(CoreLayerTest, StudioSearchLooksAtExactWidgetKinds) {
    auto* layer = TestLayer::create();
    auto* a = engine::Widget::create();
    a->setName("a");
    auto* panel = engine::Layout::create();
    panel->setName("panel");
    auto* b = engine::Widget::create();
    b->setName("b");
    panel->addChild(b);
    auto* plain = engine::Node::create();
    auto* c = engine::Widget::create();
    c->setName("c");
    plain->addChild(c);
    layer->addChild(a);
    layer->addChild(panel);
    layer->addChild(plain);
    // The search goes down through a layout panel to reach "b", but not through a plain node, so
    // "c" stays hidden although it is a widget itself.
    EXPECT_EQ(layer->getUIItemByName("b", layer, false), b);
    EXPECT_EQ(layer->getUIItemByName("c", layer, true), nullptr);    // under a plain node
    EXPECT_EQ(layer->getUIItemByName("b", nullptr, false), nullptr); // no root node
    EXPECT_EQ(layer->getNodeByName("a"), a);
    EXPECT_EQ(layer->getNodeByName("panel"), nullptr); // a layout panel is not the base widget
}

TEST_F(CoreLayerTest, FormatFileBuildsItsNodesUnderTheLayer) {
    auto* layer = TestLayer::create();
    EXPECT_TRUE(layer->initWithFormatFile("widgets.json", nullptr));
    EXPECT_EQ(layer->m_layoutKind, CoreLayer::kLayoutFormat);
    EXPECT_NE(layer->getNodeByTag(7), nullptr);
    // An empty file name counts as success and builds nothing, so true does not promise any
    // children.
    auto* empty = TestLayer::create();
    EXPECT_TRUE(empty->initWithFormatFile("", nullptr));
    EXPECT_EQ(empty->getChildrenCount(), 0u);
}

// A particle goes to the given parent, or to the layer without one, at the given place, and
// removes itself once it has played; a file that makes no particle adds nothing.
TEST_F(CoreLayerTest, AParticleGoesToItsParentAndRemovesItselfWhenDone) {
    namespace fsys = std::filesystem;
    testsupport::TempDir dir("particle");
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string root = std::string(src ? src : ".");
    fsys::copy_file(root + "/tests/fixtures/engine/coin.plist", dir.path() + "/coin.plist");
    // The picture is stored under the name coin.png beside the list, in a folder put at the front
    // of the search paths.
    fsys::copy_file(root + "/tests/fixtures/Classes/parts/images/ui/test_8x4.png", dir.path() + "/coin.png");
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    CoreLayer* layer = CoreLayer::create();
    ASSERT_NE(layer, nullptr);
    scene->addChild(layer);
    engine::Node* holder = engine::Node::create();
    layer->addChild(holder);
    // Looks at direct children alone, so the particle under holder is not counted for the layer,
    // and the two places can be checked apart.
    auto particlesOf = [](engine::Node* node) {
        std::vector<engine::ParticleSystemQuad*> found;
        for (engine::Node* child : node->getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystemQuad*>(child)) found.push_back(p);
        return found;
    };
    layer->showParticle("coin.plist", engine::Vec2(12, 34), holder);
    layer->showParticle("coin.plist", engine::Vec2(5, 6), nullptr);
    layer->showParticle("missing.plist", engine::Vec2(7, 8), nullptr);
    ASSERT_EQ(particlesOf(holder).size(), 1u);
    EXPECT_EQ(particlesOf(holder).front()->getPosition(), engine::Vec2(12, 34));
    ASSERT_EQ(particlesOf(layer).size(), 1u) << "the one without a parent; the missing file adds none";
    EXPECT_EQ(particlesOf(layer).front()->getPosition(), engine::Vec2(5, 6));
    // The last particle can appear at 0.2 s and live 0.6 s, so the frames have to cover 0.8 s
    // before both systems are gone.
    frames(60); // 0.2 s of emission, particles living up to 0.6 s
    EXPECT_TRUE(particlesOf(holder).empty());
    EXPECT_TRUE(particlesOf(layer).empty());
}
