// The start-up menus and notices from their layouts under resources/: which callback
// each entry runs, how often, and what the layout does in the review build.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigEnvironment.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/startup/CacheMenuPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountAttentionPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup.h"
#include "Classes/pelmora/parts/startup/TitleMenuPopup.h"
#include "Classes/pelmora/parts/startup/TrackingExplanationPopup.h"
#include "engine/events/Input.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

namespace {

// Opens the start-up popups from their shipped layouts and checks what a user can set off in them.
// Each test builds a popup with createPopup, lets show put it on the scene and open it, then finds
// buttons by their visible titles and sends them the touch-up-inside event. Callbacks append to a
// local list or raise a counter, so both the order and the number of runs can be compared. The
// fixture sets the resource path and the class loaders before a popup is made, and resets the
// shared singletons afterwards.
constexpr unsigned int kUpInside = 32;

// The first control button under node whose title is `title`.
engine::ControlButton* findButton(engine::Node* node, const std::string& title) {
    // The search is depth first and tries the node itself before its children, so of two equal
    // titles the one met first wins. The node must not be null, as its children are read after the
    // failed cast. A title found nowhere below gives null.
    if (auto* b = dynamic_cast<engine::ControlButton*>(node);
        b && b->getTitleForState(engine::Control::State::NORMAL) == title)
        return b;
    for (engine::Node* child : node->getChildren())
        if (engine::ControlButton* b = findButton(child, title)) return b;
    return nullptr;
}

class StartupMenuPopupsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without PELMORA_SOURCE_DIR the layouts are looked for under the working directory, as
        // ./resources/.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        root = std::string(src ? src : ".");
        engine::FileUtils::getInstance()->setSearchPaths({root + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        // The settings singleton outlives a test, and the review test leaves its last environment
        // in it; resetting it here keeps that from reaching the next test.
        ConfigEnvironment::getInstance()->setSettings({"", "pelmora", "", "", ""});
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        EngineFixture::TearDown();
    }
    template <class T> T* show(T* popup) {
        // A popup that failed to load is passed on as null, so the caller's ASSERT_NE reports it
        // instead of a crash in here.
        if (!popup) return nullptr;
        scene->addChild(popup);
        popup->open();
        frames(10);
        return popup;
    }
    void press(engine::Node* popup, const std::string& title) {
        engine::ControlButton* b = findButton(popup, title);
        // A failed ASSERT leaves only this helper, not the test that called it; the title in the
        // message tells which entry was missing.
        ASSERT_NE(b, nullptr) << title;
        b->sendActionsForControlEvents(kUpInside);
    }
    std::string root;
};

TEST_F(StartupMenuPopupsTest, CacheMenuActsOnTheFirstPressOnly) {
    struct Case {
        const char* first; // the entry pressed first; "" for the back key
        const char* expected;
        bool withCallbacks;
    } cases[] = {
        {"Cache", "cache", true},
        {"Resource", "resource", true},
        {"", "back", true},
        {"Cache", "", false}, // an entry without a callback still uses up the menu
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        std::vector<std::string> ran;
        CacheMenuPopup* popup = show(CacheMenuPopup::createPopup());
        ASSERT_NE(popup, nullptr);
        if (c.withCallbacks) {
            popup->setCallbackOnCache([&](CacheMenuPopup* p) {
                EXPECT_EQ(p, popup);
                ran.push_back("cache");
            });
            popup->setCallbackOnResource([&](CacheMenuPopup*) { ran.push_back("resource"); });
            popup->setCallbackOnBack([&](CacheMenuPopup*) { ran.push_back("back"); });
        }
        // The check looks at the first character, so "" takes the back key branch and a real title
        // goes to press.
        if (*c.first)
            press(popup, c.first);
        else
            popup->execBackKey();
        // These are set only after the first press. If the menu were still live, the inputs below
        // would record "resource" or "back"; the expected empty list shows that the press without
        // a callback already counted.
        if (!c.withCallbacks) {
            popup->setCallbackOnResource([&](CacheMenuPopup*) { ran.push_back("resource"); });
            popup->setCallbackOnBack([&](CacheMenuPopup*) { ran.push_back("back"); });
        }
        // In the case of "Cache" with callbacks, these three further inputs add nothing and the
        // list stays at the single "cache".
        press(popup, "Resource");
        press(popup, "Back");
        popup->execBackKey();
        EXPECT_EQ(ran, *c.expected ? std::vector<std::string>{c.expected} : std::vector<std::string>{});
        popup->removeFromParent();
    }
}

TEST_F(StartupMenuPopupsTest, TitleMenuRunsEveryPressAndTheBackKeyCloses) {
    TitleMenuPopup* popup = show(TitleMenuPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    // Closing takes the popup off the scene and so drops the scene's reference; this one keeps it
    // valid for the getState and getParent calls at the end.
    engine::RefPtr<TitleMenuPopup> held(popup);
    std::vector<std::string> ran;
    popup->setCallbackOnChangeDevice([&] { ran.push_back("device"); });
    popup->setCallbackOnClearCache([&] { ran.push_back("cache"); });
    popup->setCallbackOnContact([&] { ran.push_back("contact"); });
    popup->setCallbackOnDeleteUserAccount([&] { ran.push_back("delete"); });
    popup->setCallbackOnPolicyOfExternalSend([&] { ran.push_back("policy"); });
    popup->setCallbackOnClose([&] {
        ran.push_back("close");
        popup->close();
    });
    // "Clear cache" stands twice to show that this menu, unlike the cache menu, runs its callback
    // on each press.
    for (const char* title : {"Device change", "Clear cache", "Clear cache", "Contact", "Delete account",
                              "Sending data to outside parties"})
        press(popup, title);
    popup->execBackKey();
    EXPECT_EQ(ran,
              (std::vector<std::string>{"device", "cache", "cache", "contact", "delete", "policy", "close"}));
    frames(10);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed);
    EXPECT_EQ(popup->getParent(), nullptr);
}

TEST_F(StartupMenuPopupsTest, TitleMenuInTheReviewBuildHidesTwoEntriesAndSpacesTheRest) {
    struct Case {
        const char* environment;
        bool review;
    } cases[] = {{"REVIEW", true}, {"PRODUCTION", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.environment);
        ConfigEnvironment::getInstance()->setSettings({"", "pelmora", "", "", c.environment});
        TitleMenuPopup* loaded = TitleMenuPopup::createPopup();
        ASSERT_NE(loaded, nullptr);
        // Position and visibility are checked on the node around each button, so the lambda steps
        // up to the parent. It has no null check: the title must be in the layout, hidden or not.
        auto entry = [&](const char* title) { return findButton(loaded, title)->getParent(); };
        // The heights are read after loading but before show, so the shifts checked below must
        // arise while the popup is added and opened.
        const float clearBefore = entry("Clear cache")->getPositionY();
        const float contactBefore = entry("Contact")->getPositionY();
        const float deleteBefore = entry("Delete account")->getPositionY();
        show(loaded);
        EXPECT_EQ(entry("Device change")->isVisible(), !c.review);
        EXPECT_EQ(entry("Sending data to outside parties")->isVisible(), !c.review);
        // In the review build Clear cache gains 30 in y and Delete account loses 30, while Contact
        // between them keeps its place. In PRODUCTION both offsets are 0, so the layout's own
        // heights must survive.
        EXPECT_FLOAT_EQ(entry("Clear cache")->getPositionY(), clearBefore + (c.review ? 30.f : 0.f));
        EXPECT_FLOAT_EQ(entry("Contact")->getPositionY(), contactBefore);
        EXPECT_FLOAT_EQ(entry("Delete account")->getPositionY(), deleteBefore - (c.review ? 30.f : 0.f));
        EXPECT_TRUE(findButton(loaded, "Close")->isVisible());
        loaded->removeFromParent();
    }
}

TEST_F(StartupMenuPopupsTest, DeleteAccountNoticeLeavesClosingToItsOpener) {
    DeleteUserAccountAttentionPopup* popup = show(DeleteUserAccountAttentionPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> ran;
    popup->setCallbackOnOk([&] { ran.push_back("ok"); });
    popup->setCallbackOnBack([&] { ran.push_back("back"); });
    press(popup, "OK");
    press(popup, "Back");
    // The back key shares the callback of the Back button, hence the two "back" entries below.
    popup->execBackKey();
    frames(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"ok", "back", "back"}));
    // Neither callback calls close(), so after three inputs and ten more frames the notice must
    // still be open.
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
}

TEST_F(StartupMenuPopupsTest, DeleteAccountConfirmationOffersOkOnlyWhileAgreed) {
    DeleteUserAccountConfirmPopup* popup = show(DeleteUserAccountConfirmPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    engine::ScrollView* view = popup->getScrollView();
    ASSERT_NE(view, nullptr);
    // The text starts at its top.
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->minContainerOffset().y);
    engine::ControlButton* ok = findButton(popup, "Delete");
    engine::ControlButton* agree = findButton(popup, "I have read this and agree");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(agree, nullptr);
    engine::Node* greyed = ok->getParent()->getChildByName("_noEnableOkButton");
    ASSERT_NE(greyed, nullptr);
    engine::Node* tick = agree->getParent()->getChildByName("_checkedImage");
    ASSERT_NE(tick, nullptr);
    struct State {
        bool agreed;
    } states[] = {{false}, {true}, {false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Round 0 checks the state as opened, without a press. Rounds 1 and 2 press once each, so
        // the agreement goes false, true, false; the OK button and the tick follow it, and the
        // greyed button shows the opposite.
        if (i > 0) agree->sendActionsForControlEvents(kUpInside);
        EXPECT_EQ(ok->isVisible(), states[i].agreed);
        EXPECT_EQ(tick->isVisible(), states[i].agreed);
        EXPECT_EQ(greyed->isVisible(), !states[i].agreed);
    }
    // The long text scrolls with its scroll bar beside it.
    EXPECT_NE(popup->getScrollBar(), nullptr);
    view->setContentOffset(engine::Vec2(0, view->maxContainerOffset().y));
    EXPECT_FLOAT_EQ(view->getContentOffset().y, view->maxContainerOffset().y);
}

TEST_F(StartupMenuPopupsTest, TrackingExplanationRunsItsCallbackOnceAndCloses) {
    TrackingExplanationPopup* popup = show(TrackingExplanationPopup::createPopup());
    ASSERT_NE(popup, nullptr);
    // The popup's own members are in its name map too.
    for (const char* member : {"background", "base", "popupFrame"})
        EXPECT_NE(popup->getObject(member), nullptr) << member;
    // The popup leaves the scene when it closes; this extra reference, given back by release() at
    // the end, keeps it readable for the getParent check.
    popup->retain();
    int runs = 0;
    popup->setCallbackOnOk([&](TrackingExplanationPopup* p) {
        EXPECT_EQ(p, popup);
        ++runs;
    });
    press(popup, "OK");
    press(popup, "OK");
    popup->execBackKey();
    EXPECT_EQ(runs, 1);
    frames(20);
    EXPECT_EQ(popup->getParent(), nullptr); // the closing callback took it off the scene
    popup->release();
}

} // namespace
