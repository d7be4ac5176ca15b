/*
 * Drives popups and their manager through showing, answering and leaving the scene, on a stepped
 * clock so that delays can be counted in frames. The fixture puts the shared manager into the
 * scene; a test asks it for a popup by type or creates one directly, then finds the buttons with
 * buttonsOf and activates them without a touch. An answer reaches a Target, whose return value
 * decides whether the popup closes. The item popup test also fetches pictures from a local server,
 * which takes real time as well as frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Classes/zelklib/widget/CommonPopupView.h"
#include "Classes/zelklib/widget/PopupViewManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FixtureServer.h"
#include "tests/support/TempDir.h"

namespace {
// Receives a popup's answer through a pointer to member, so the same object has to be given to
// setTargetobject. Returning true lets the popup close, false keeps it open.
struct Target : engine::Ref {
    bool answer = true;
    int calls = 0;
    // -1 is none of the actions used in these tests, so it means that no answer has come yet.
    int lastAction = -1;
    bool handle(int action, void*) {
        ++calls;
        lastAction = action;
        return answer;
    }
};
} // namespace

class PopupViewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::clock::useSteppedTime(10); // frames move the popup's clock
        manager = PopupViewManager::sharedManager();
        scene->addChild(manager);
    }
    void TearDown() override {
        // The manager is shared between tests, so its popups and its place in the scene are
        // cleared here; a popup left over would be counted by the next test. Wall time returns
        // last, once no popup needs the stepped clock.
        manager->hidePopUp();
        manager->removeFromParentAndCleanup(true);
        engine::clock::useWallTime();
        EngineFixture::TearDown();
    }
    void advance(double seconds) {
        // Thirty frames make a second, rounded to the nearest frame: 0.1 s is 3 frames and 0.3 s
        // is 9.
        const int n = static_cast<int>(seconds * 30 + 0.5);
        frames(n);
    }
    PopupViewManager* manager = nullptr;
};

namespace {
// A popup's buttons in the order it made them: OK, then NG when it has one.
std::vector<engine::MenuItemSprite*> buttonsOf(engine::Node* popup) {
    // Looks only at menus directly under the popup and keeps their order, so index 0 is OK and
    // index 1, if present, is NG.
    std::vector<engine::MenuItemSprite*> out;
    for (engine::Node* child : popup->getChildren())
        if (dynamic_cast<engine::Menu*>(child))
            for (engine::Node* item : child->getChildren())
                if (auto* button = dynamic_cast<engine::MenuItemSprite*>(item)) out.push_back(button);
    return out;
}
} // namespace

TEST_F(PopupViewTest, OnePopupPerType) {
    manager->showPopUp(POPUP_NETWORK_ERROR);
    // Asking again for a type already shown adds nothing.
    manager->showPopUp(POPUP_NETWORK_ERROR);
    EXPECT_EQ(manager->numPopup(), 1);
    EXPECT_EQ(manager->getCurPopUpType(), POPUP_NETWORK_ERROR);
    manager->showPopUp(static_cast<PopupViewType>(3)); // not in the table
    EXPECT_EQ(manager->numPopup(), 1);
    EXPECT_EQ(manager->getCurPopUpType(), POPUP_NETWORK_ERROR);
    // Hiding frees the type: the next request for it builds a popup again instead of being taken
    // for a repeat.
    manager->hidePopUp(POPUP_NETWORK_ERROR);
    EXPECT_FALSE(manager->hasPopup());
    manager->showPopUp(POPUP_NETWORK_ERROR);
    EXPECT_EQ(manager->numPopup(), 1);
    // The manager tags each popup with its type, which is how a test gets hold of the view.
    auto* popup = dynamic_cast<CommonPopupView*>(manager->getChildByTag(POPUP_NETWORK_ERROR));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(buttonsOf(popup).size(), 2u);
    manager->showPopUp(POPUP_RESUMPTION); // one button
    auto* single = dynamic_cast<CommonPopupView*>(manager->getChildByTag(POPUP_RESUMPTION));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(buttonsOf(single).size(), 1u);
}

TEST_F(PopupViewTest, MinimumDisplayTimeDelaysTheAnswer) {
    Target target;
    CommonPopupView* popup = CommonPopupView::createPopup("t", "m", "ok", 7, "ng", 8, 2);
    popup->setTargetobject(&target);
    popup->setCompleteCallback(static_cast<CommonPopupView::CompleteCallback>(&Target::handle));
    scene->addChild(popup);
    // Answering takes the popup out of its parent, which may drop the last reference. The extra
    // one keeps the object alive for the getParent check and is given back at the end.
    popup->retain();
    popup->start();
    advance(0.1); // opened: active from here
    EXPECT_TRUE(buttonsOf(popup).at(0)->isEnabled());
    advance(0.3);
    // The press comes 0.3 s after the popup became active, too early to be passed on, so it is
    // held back rather than lost.
    buttonsOf(popup).at(0)->activate();
    advance(0.6);
    // At 0.3 + 0.6 = 0.9 s there is still no answer. The next five frames bring the time to about
    // 1.07 s, so the minimum lies between the two, and the held press is then reported once.
    EXPECT_EQ(target.calls, 0);
    advance(0.15);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.lastAction, 7);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(PopupViewTest, CallbackAnsweringFalseKeepsItOpen) {
    Target target;
    // A refused answer must leave the popup usable: still in the scene, with its button enabled
    // for another try.
    target.answer = false;
    CommonPopupView* popup = CommonPopupView::createSmallPopup("m", "yes", 4, "no", 5, 1);
    popup->setTargetobject(&target);
    popup->setCompleteCallback(static_cast<CommonPopupView::CompleteCallback>(&Target::handle));
    scene->addChild(popup);
    popup->start();
    advance(0.1);
    advance(2.0);
    // No frame runs between the press and the check, so the callback has to be called inside
    // activate.
    buttonsOf(popup).at(1)->activate(); // NG, late enough: answered at once
    EXPECT_EQ(target.lastAction, 5);
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_TRUE(buttonsOf(popup).at(1)->isEnabled());
    EXPECT_FLOAT_EQ(popup->getPopupViewSize().height, 230); // no frame image: the small default
}

// The manager leaving the scene while a popup is shown takes the popup with it: the popup's
// exit only disables its buttons and does not pull itself out of the list being exited.
TEST_F(PopupViewTest, ManagerLeavingTheSceneTakesItsPopupAlong) {
    manager->showPopUp(POPUP_NETWORK_ERROR);
    manager->showPopUp(POPUP_RESUMPTION);
    // Gives the popups time to open and enable their buttons; without it, the disabled state
    // checked below would prove nothing.
    advance(0.2);
    auto* popup = manager->getChildByTag(POPUP_NETWORK_ERROR);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(buttonsOf(popup).at(0)->isEnabled());
    manager->removeFromParentAndCleanup(true);
    // Both popups are still children of the manager, so the pointer taken before the removal
    // remains valid.
    EXPECT_EQ(manager->numPopup(), 2);
    EXPECT_EQ(manager->getChildByTag(POPUP_NETWORK_ERROR), popup);
    EXPECT_FALSE(popup->isRunning());
    EXPECT_FALSE(buttonsOf(popup).at(0)->isEnabled());
    // Back in the scene, so that TearDown finds the manager where it does after the other tests.
    scene->addChild(manager);
}

// The buttons sit by the layout: one in the middle, or OK right and NG left, or the other
// way round; an NG button only with a label for it.
TEST_F(PopupViewTest, ButtonsSitByTheirLayout) {
    // Offsets are measured from the popup's base position. The two places, 136 and -104, are 240
    // apart and not symmetric about it. Layout 0 ignores the NG label, and in layout 2 OK keeps
    // its place at -104 even when NG is left out.
    struct Case {
        int layout;
        const char* ngLabel;
        float okDx;
        bool withNg;
        float ngDx;
    } cases[] = {
        {0, "No", 0, false, 0},
        {1, "No", 136, true, -104},
        {2, "No", -104, true, 136},
        {2, "", -104, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        CommonPopupView* popup =
            CommonPopupView::createPopup("Title", "Message", "Yes", 1, c.ngLabel, 2, c.layout);
        ASSERT_NE(popup, nullptr);
        const engine::Vec2 base = popup->getBasePos();
        // Buttons sit 48 points above the popup's lower edge, which is half its height below the
        // base position.
        const float y = base.y - popup->getPopupViewSize().height / 2 + 48;
        const std::vector<engine::MenuItemSprite*> buttons = buttonsOf(popup);
        ASSERT_EQ(buttons.size(), c.withNg ? 2u : 1u);
        EXPECT_EQ(buttons[0]->getPosition(), engine::Vec2(base.x + c.okDx, y));
        if (c.withNg) {
            EXPECT_EQ(buttons[1]->getPosition(), engine::Vec2(base.x + c.ngDx, y));
        }
    }
}

namespace {
// A tiny 2 x 2 PNG.
const std::string& tinyPng() {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
        0xd4, 0x9a, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
        0xcf, 0xc0, 0x00, 0x44, 0x0c, 0x10, 0x0a, 0x00, 0x1f, 0xee, 0x03, 0xfd, 0x8b, 0x5f, 0x14,
        0xd4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed because the data contains zero bytes; without it the string would end
    // at the first one.
    static const std::string text(reinterpret_cast<const char*>(png), sizeof png);
    return text;
}

// Collects the sprites directly under the popup. The popup may have some of its own, so callers
// compare the count before and after loading a picture.
std::vector<engine::Sprite*> plainSprites(engine::Node* popup) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : popup->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) out.push_back(sprite);
    return out;
}
} // namespace

// The item popup: its title and lines at their rows under the frame's top (empty second and
// third lines left out), and its picture by file name or fetched, at 130 x 130.
TEST_F(PopupViewTest, ItemPopupLinesAndPicture) {
    testsupport::TempDir dir("pelmora-popup");
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before anything reads them.
        std::ofstream(dir.file("name.png"), std::ios::binary) << tinyPng();
        // An ofstream creates no directories, so this one must exist before the files in it are
        // written.
        std::filesystem::create_directories(dir.file("served"));
        std::ofstream(dir.file("served/item.png"), std::ios::binary) << tinyPng();
        // Opened and closed with nothing written: a file that can be fetched but holds no picture.
        std::ofstream(dir.file("served/empty.png"), std::ios::binary);
    }
    // The file lies directly in this directory while the case asks for a/b/name.png, so it is
    // found by the last part of the path alone.
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    fixture::FixtureServer server;
    ASSERT_TRUE(server.start());
    server.mountFiles("/img/", dir.file("served"));

    struct Case {
        const char* line2;
        const char* line3;
        const char* picture; // a path, or a file of the server
        bool fetched;
        bool shown;
    } cases[] = {
        {"second", "third", "a/b/name.png", false, true},
        {"", "", "item.png", true, true},
        {"", "third", "empty.png", true, false},
        {"second", "", "a/b/missing.png", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        CommonPopupItemView* popup = CommonPopupItemView::createItemPopup(7, "Stone", "OK", 1, nullptr, 0,
                                                                          "first", c.line2, c.line3, 0);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        const engine::Vec2 base = popup->getBasePos();
        const engine::Size size = popup->getPopupViewSize();
        const float x = base.x + (engine::Director::getInstance()->getVisibleSize().width - size.width) / 2;
        const float top = base.y + size.height / 2;
        // Keyed by text and compared as a whole, so an unexpected label, even an empty one, fails
        // the test.
        std::map<std::string, engine::Vec2> labels;
        for (engine::Node* child : popup->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child))
                labels[label->getString()] = label->getPosition();
        std::map<std::string, engine::Vec2> expected = {{"Stone", {x, top - 40 - 114}},
                                                        {"first", {x, top - 320}}};
        if (*c.line2) expected[c.line2] = {x, top - 352};
        // The third line stays 384 below the top when the second is empty; it does not move up to
        // 352.
        if (*c.line3) expected[c.line3] = {x, top - 384};
        EXPECT_EQ(labels, expected);

        const std::size_t before = plainSprites(popup).size();
        const std::string path = c.fetched ? server.baseUrl() + "img/" + c.picture : c.picture;
        popup->loadItemImage(path.c_str());
        if (c.fetched) {
            for (int i = 0; i < 300 && server.requests().size() < 1; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            // Sleeping gives the fetch real time and each frame lets its result reach the popup.
            // The loop ends when a picture appears; for the empty file none does, so all 100
            // rounds run, at least half a second.
            for (int i = 0; i < 100 && plainSprites(popup).size() == before; ++i) {
                frames(1);
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            frames(2);
        }
        const std::vector<engine::Sprite*> sprites = plainSprites(popup);
        ASSERT_EQ(sprites.size(), before + (c.shown ? 1 : 0));
        if (c.shown) {
            engine::Sprite* picture = sprites.back();
            EXPECT_EQ(picture->getPosition(), engine::Vec2(x, top - 220));
            // The image is 2 points wide, and 130 / 2 = 65.
            EXPECT_FLOAT_EQ(picture->getScaleX(), 65.f);
            EXPECT_FLOAT_EQ(picture->getScaleY(), 65.f);
        }
        popup->removeFromParentAndCleanup(true);
    }
    // The client goes first, so the server stops after the one that was asking it for files.
    engine::HttpClient::destroyInstance();
    server.stop();
}

TEST(PopupViewManagerTextTest, CommaDelimiters) {
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(0), "0");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(1234567), "1,234,567");
    // The sign is not counted as a digit: -123456 gets one comma, between the two groups, and none
    // after the minus.
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-1234), "-1,234");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-123), "-123");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-123456), "-123,456");
    EXPECT_EQ(PopupViewManager::intToStr(-5), "-5");
}
