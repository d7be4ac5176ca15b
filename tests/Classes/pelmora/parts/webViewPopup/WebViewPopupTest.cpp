/*
 * Drives the help popup from opening to removal and checks, through a fake web view, when the page
 * is on screen and what it is given. Time is stepped by hand: the page appears once the opening
 * has finished and is taken away before the button's callback runs. A tap and the back key both
 * lead to that callback, which in the usual setup writes to a log and closes the popup. A key
 * listener on the scene writes to the same log, so comparing the whole log also shows a key that
 * got past the popup.
 */
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/Input.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/Classes/pelmora/parts/common/PopupTextsFixture.h"
#include "tests/support/TestAccess.h"

namespace {
// The popup is found in the scene by this name, so shown() turns false once the popup has removed
// itself.
constexpr const char* kName = "pelmora-popup-WebViewPopup";
// Window centre (160, 284); the button 170 below it.
constexpr float kButtonX = 160, kButtonY = 114;
} // namespace

class WebViewPopupTest : public PopupTextsFixture {
protected:
    void SetUp() override {
        PopupTextsFixture::SetUp();
        ConfigHelp::destroyInstance();
        // The layout names its root class as text; this registration lets the reader build a
        // WebViewPopup for it.
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("WebViewPopup",
                                                                     BaseNodeLoader<WebViewPopup>::loader());
        // Another listener below the popup, as a screen's back-key handling would be.
        auto* keys = engine::EventListenerKeyboard::create();
        // Writes "screen" for each key release that reaches it. The tests compare the log exactly,
        // so one such entry fails them.
        keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode, engine::Event*) {
            log.push_back("screen");
        };
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
    }
    void TearDown() override {
        ConfigHelp::destroyInstance();
        TAccountDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        PopupTextsFixture::TearDown();
    }
    // The owners' sequence; the callback plays the back cue and closes.
    WebViewPopup* openHelp(const std::string& code) {
        // Returns null if the popup cannot be created. The callback notes whether the web view was
        // still up when it ran, so a wrong order shows as a different log text.
        WebViewPopup* popup = WebViewPopup::createPopup();
        if (!popup) return nullptr;
        popup->setPopupInfoByHelpCode(code);
        popup->setName(kName);
        popup->open();
        popup->addPopup(scene);
        popup->setCallbackOnClickedButton([this](WebViewPopup* p) {
            log.push_back(web.shown ? "button with the view on screen" : "button");
            p->close();
        });
        popup->setBackGroundVisible(false);
        return popup;
    }
    bool shown() const { return scene->getChildByName(kName) != nullptr; }

    FakeWebView web;
    std::vector<std::string> log;
};

TEST_F(WebViewPopupTest, PageShowsOnlyWhileFullyOpenAndTheButtonCloses) {
    WebViewPopup* popup = openHelp("1-15-9");
    ASSERT_NE(popup, nullptr);
    frames(3);
    EXPECT_FALSE(web.shown); // still opening
    seconds(0.3f);
    ASSERT_TRUE(web.shown);
    // 568-high screen: the area grows by 88 to 280 x 388; centred, its top 10 above
    // a rectangle centred 20 above the middle. Pixels are twice the design units.
    EXPECT_EQ(web.x, 40);
    // Comes to 2 * 344 = 688, with 194 as half the height of 388. In the same way x is twice the
    // margin of (320 - 280) / 2 = 20.
    EXPECT_EQ(web.y, 2 * (568 - 20 - 194 - 10));
    EXPECT_EQ(web.width, 560);
    EXPECT_EQ(web.height, 776);
    EXPECT_NE(web.html.find("body{color: #402600;}"), std::string::npos) << web.html;
    EXPECT_EQ(web.html.find("replaceURL"), std::string::npos);
    EXPECT_EQ(web.baseUrl, PlatformUtils::getCachePath());
    const std::string dump = engine::dumpSceneText(scene);
    EXPECT_NE(dump.find("text=\"Gacha rules\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("LayerColor pos=(-160,-284) size=(320x568) visible=false"), std::string::npos)
        << dump;

    engine::input::tap(kButtonX, kButtonY);
    EXPECT_EQ(log, std::vector<std::string>{"button"}); // the view went first
    frames(3);
    EXPECT_FALSE(web.shown);
    // The count catches a page that came back for a moment during the closing and was gone again
    // when shown was read.
    EXPECT_EQ(web.shows, 1); // never again during the closing
    seconds(0.3f);
    EXPECT_FALSE(shown());
}

TEST_F(WebViewPopupTest, BackKeyIsConsumedAndActsOnlyWhenOpen) {
    WebViewPopup* popup = openHelp("1-15-9");
    ASSERT_NE(popup, nullptr);
    engine::input::keyBack(); // opening: consumed, nothing else
    EXPECT_TRUE(log.empty());
    seconds(0.3f);
    engine::input::keyBack();
    EXPECT_EQ(log, std::vector<std::string>{"button"});
    engine::input::keyBack(); // closing: no longer open
    seconds(0.3f);
    // Still one entry: the key pressed during the closing neither ran the callback again nor
    // reached the screen below.
    EXPECT_EQ(log, std::vector<std::string>{"button"});
    EXPECT_FALSE(shown());
}

TEST_F(WebViewPopupTest, SecondTapCannotReachTheCallbackButTheBackKeyCan) {
    WebViewPopup* popup = openHelp("1-15-9");
    ASSERT_NE(popup, nullptr);
    // Replaces the callback of openHelp with one that does not close, so the popup stays open
    // after the tap. The first tap leaves the button unable to take a second one, while the back
    // key does not go through the button and runs the callback again.
    popup->setCallbackOnClickedButton([this](WebViewPopup*) { log.push_back("stay"); });
    seconds(0.3f);
    engine::input::tap(kButtonX, kButtonY);
    engine::input::tap(kButtonX, kButtonY);
    EXPECT_EQ(log, std::vector<std::string>{"stay"});
    EXPECT_FALSE(web.shown);
    engine::input::keyBack();
    EXPECT_EQ(log, (std::vector<std::string>{"stay", "stay"}));
}

TEST_F(WebViewPopupTest, WithoutCallbackTheButtonComesBackAndTheViewStays) {
    WebViewPopup* popup = openHelp("1-15-9");
    ASSERT_NE(popup, nullptr);
    // With no callback to close the popup, a tap must not leave it without its page or with a dead
    // button; the second tap goes through the same path once more.
    popup->setCallbackOnClickedButton(nullptr);
    seconds(0.3f);
    engine::input::tap(kButtonX, kButtonY);
    EXPECT_TRUE(web.shown);
    engine::input::tap(kButtonX, kButtonY);
    EXPECT_TRUE(web.shown);
    EXPECT_TRUE(shown());
}

TEST_F(WebViewPopupTest, InquiryPageCarriesTheNicknameAsText) {
    // The id has to equal the accountId of the row below, which is how the page finds the
    // nickname.
    PlatformUtils::set64AccoutId("77");
    TAccount account;
    account.accountId = 77;
    account.nickname = "<img src=x onerror=alert(1)>&";
    TAccountDao::updateEntity(account);
    WebViewPopup* popup = openHelp("30");
    ASSERT_NE(popup, nullptr);
    seconds(0.3f);
    ASSERT_TRUE(web.shown);
    // Angle brackets and the ampersand come out as entities. The ampersand has to be replaced
    // first, or those already written for the brackets would be escaped a second time.
    EXPECT_NE(web.html.find("Name: &lt;img src=x onerror=alert(1)&gt;&amp;</p>"), std::string::npos)
        << web.html;
    EXPECT_EQ(web.html.find("<img"), std::string::npos);
}

TEST_F(WebViewPopupTest, PagesOtherThanWebPagesStayEmpty) {
    // A page entry, an entry of another platform and an unknown code.
    for (const char* code : {"1-2", "1-9", "no-such-code"}) {
        // These popups are neither opened nor added to the scene; setting the code alone decides
        // the page text.
        WebViewPopup* popup = WebViewPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        popup->setPopupInfoByHelpCode(code);
        EXPECT_EQ(testsupport::TestAccess::htmlOf(*popup), "") << code;
    }
    // An entry without a web page still sets the title, so an empty page does not mean that the
    // code was ignored.
    WebViewPopup* page = WebViewPopup::createPopup();
    page->setPopupInfoByHelpCode("1-2");
    const std::string dump = engine::dumpSceneText(page);
    EXPECT_NE(dump.find("text=Basics"), std::string::npos) << dump;
}

TEST_F(WebViewPopupTest, WithoutItsMembersItStillOpensAndCloses) {
    useLayoutsWithoutMembers();
    std::vector<std::string> lines;
    WebViewPopup* popup = nullptr;
    {
        // The collector covers only the creation and opening; its lines are copied out because it
        // ends with the block.
        const LogLines logged("onAssignCCBMemberVariable");
        popup = openHelp("1-15-9");
        lines = logged.lines();
    }
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(lines.size(), 2u); // the title and the button are of the wrong kind
    EXPECT_NE(lines[0].find("line:42"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("line:45"), std::string::npos) << lines[1];
    // The three setters reach for members that were not assigned and have to pass over them.
    popup->setPopupTitle("title");
    popup->setButtonCaption("close");
    popup->setSingleButtonEnable(false);
    seconds(0.3f);
    EXPECT_TRUE(web.shown);
    // Without the area member there is nothing to take a size from, so the page is shown with
    // width 0.
    EXPECT_EQ(web.width, 0);
    // The button is missing, so the back key is the way left to close the popup; it still runs the
    // callback after the page is gone.
    engine::input::keyBack();
    EXPECT_EQ(log, std::vector<std::string>{"button"});
    EXPECT_FALSE(web.shown);
    seconds(0.3f);
    EXPECT_FALSE(shown());
}
