/*
 * Drives a popup through opening, rest, closing and closed with simulated keys, taps and elapsed
 * time, and checks which hooks fire and in what order. The hooks of a small subclass write words
 * to the fixture's log through a file-wide pointer, so a test compares one list of strings. The
 * fixture registers the subclass's loader before a layout is read, and adds a second back-key
 * listener on the scene, so a key that the popup lets through shows up as an extra entry. Loading
 * writes an entry of its own, which is why tests clear the log before the part they measure.
 */
#include "Classes/pelmora/parts/common/AbstractPopupBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoader.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TestAccess.h"

namespace {

// The layout loader creates the popup without arguments, so the log reaches it through this
// pointer. While it is null, note() drops the entry.
std::vector<std::string>* g_log = nullptr;

struct TestAbstractPopup : AbstractPopupBase {
    static TestAbstractPopup* create() { return engine::createAutoreleased<TestAbstractPopup>(); }
    void note(const std::string& s) {
        if (g_log) g_log->push_back(s);
    }
    // Hands out the handler only when the popup itself is the target and the name is "onClose:",
    // colon included; anything else gets null.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override {
        if (target == this && std::string(name) == "onClose:")
            return cccontrol_selector(TestAbstractPopup::onClose);
        return nullptr;
    }
    void onClose(engine::Ref*, unsigned int event) {
        // Without this check a tap on the button during the opening would log "button" and start
        // the close, and the first test expects an empty log there.
        if (!isAllowInput(event)) return;
        note("button");
        close();
    }
    void onNodeLoaded() override { note("loaded"); }
    void onTouchedOutOfFrame() override { note("outside"); }
    void onCompletedOpen() override { note("opened"); }
    void onCompletedClose() override { note("closed"); }
    void onKeyBackClicked(engine::Event*) override {
        // Logged before close() so that the key's arrival stands ahead of whatever the closing
        // writes.
        note("back");
        if (closeOnBack) close();
    }
    bool closeOnBack = false; // as a usual subclass: the back key does what the cancel button does
};

struct TestAbstractPopupLoader : engine::NodeLoader {
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override {
        return TestAbstractPopup::create();
    }
};

} // namespace

class AbstractPopupBaseTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        g_log = &log;
        auto* loader = new TestAbstractPopupLoader();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("TestAbstractPopup", loader);
        // Gives up the reference that new created, so from here the loader lives as long as the
        // library holds it.
        loader->release();
        // The screen below: it must not hear the back key the popup takes.
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) {
            log.push_back("screen back");
        };
        // Scene graph priority asks nodes drawn in front first, so the popup, a child of the
        // scene, sees the key before this listener does.
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void TearDown() override {
        // Cleared ahead of the base teardown, so a hook that fires while the scene is taken down
        // writes nothing.
        g_log = nullptr;
        PartsFixture::TearDown();
    }
    // Gives null when the layout can't be read or its root is of another class. Adding the popup
    // to the scene keeps it alive, since it is created autoreleased.
    TestAbstractPopup* load(const char* layout) {
        auto* popup = dynamic_cast<TestAbstractPopup*>(PartsBase::loadUI(layout));
        if (popup) scene->addChild(popup);
        return popup;
    }
    std::vector<std::string> log;
};

TEST_F(AbstractPopupBaseTest, AnswersTheBackKeyAndOutsideTapsAtRestOnly) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest); // before open()
    engine::input::keyBack();
    engine::input::tap(10, 10);
    engine::input::tap(160, 300); // inside the window
    // Three inputs leave two entries after "loaded": the tap at (160, 300) hits the window and
    // counts as neither. The missing "screen back" shows that the popup kept the key.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "back", "outside"}));
    log.clear();
    popup->open();
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kOpening);
    engine::input::keyBack();
    engine::input::tap(10, 10);
    engine::input::tap(160, 264); // the button: ignored while opening
    EXPECT_TRUE(log.empty());
    seconds(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    EXPECT_EQ(popup->getObject("base")->getScale(), 1.f);
    engine::input::tap(160, 264);
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosing);
    seconds(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "button", "closed"}));
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosed);
    EXPECT_EQ(popup->getObject("base")->getScale(), 0.f);
    EXPECT_NE(popup->getParent(), nullptr); // removal is the subclass's business
}

// Both touches end outside. The first also begins there but crosses the window on its way, and the
// second begins inside, so a tap counts as outside only if the whole touch stays out.
TEST_F(AbstractPopupBaseTest, ATouchThatPassesThroughTheWindowIsNoOutsideTap) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopup");
    ASSERT_NE(popup, nullptr);
    log.clear();
    engine::input::touchBegan(1, 10, 10);
    engine::input::touchMoved(1, 160, 300);
    engine::input::touchEnded(1, 10, 10);
    engine::input::touchBegan(2, 160, 300); // began inside
    engine::input::touchEnded(2, 10, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(AbstractPopupBaseTest, WithoutBaseAndFrameOpeningCompletesOnTheNextStep) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopupBare");
    ASSERT_NE(popup, nullptr);
    log.clear();
    engine::input::tap(10, 10);
    EXPECT_TRUE(log.empty()); // no frame: never outside
    popup->open();
    // One frame is enough here, where the full layout is given 0.25 s, as there is no window to
    // scale.
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    popup->close();
    frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
}

TEST_F(AbstractPopupBaseTest, OpensAndClosesWithTheBackKey) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopup");
    ASSERT_NE(popup, nullptr);
    popup->closeOnBack = true;
    log.clear();
    popup->open();
    seconds(0.25f);
    engine::input::keyBack();
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosing);
    engine::input::keyBack(); // closing: ignored, and still kept from the screen
    seconds(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "back", "closed"}));
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosed);
    // Closed is not at rest: the back key no longer reaches the popup, nor the screen.
    engine::input::keyBack();
    // Still the three entries compared above: the last key added neither "back" nor "screen back".
    EXPECT_EQ(log.size(), 3u);
}

// Closed while it opens: the opening never completes, and input stays refused.
TEST_F(AbstractPopupBaseTest, CloseDuringTheOpeningWins) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopup");
    ASSERT_NE(popup, nullptr);
    log.clear();
    popup->open();
    seconds(0.05f);
    popup->close();
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosing);
    seconds(0.1f);
    EXPECT_FALSE(popup->isAllowInput(32));
    // With the waits before it this makes 0.55 s since open(), well past the 0.25 s in which an
    // undisturbed opening completes, so a late "opened" would be in the log.
    seconds(0.4f);
    EXPECT_EQ(log, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kClosed);
    EXPECT_EQ(popup->getObject("base")->getScale(), 0.f);
    EXPECT_FALSE(popup->isAllowInput(32));
}

// Opened again while it closes: the close never completes, and the popup comes to rest.
TEST_F(AbstractPopupBaseTest, OpenDuringTheClosingWins) {
    TestAbstractPopup* popup = load("ccbi/parts/common/TestAbstractPopup");
    ASSERT_NE(popup, nullptr);
    popup->open();
    seconds(0.4f);
    // Drops the "opened" of the first opening, so the one expected at the end can only come from
    // the second.
    log.clear();
    popup->close();
    seconds(0.05f);
    popup->open();
    seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"opened"}));
    EXPECT_EQ(testsupport::TestAccess::stateOf(*popup), AbstractPopupBase::kAtRest);
    EXPECT_EQ(popup->getObject("base")->getScale(), 1.f);
    EXPECT_TRUE(popup->isAllowInput(32));
}
