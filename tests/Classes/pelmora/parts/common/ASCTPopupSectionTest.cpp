/*
 * Checks that the buttons of a popup's section open the rules in a web popup, and where that popup
 * is attached. Each test starts with a section built from its layout and not yet placed anywhere;
 * the test then puts it into a scene or leaves it alone, and triggers a button by a tap or by a
 * direct call. The result is read from three sides: the nodes under a given parent, the sounds
 * started, and a fake web view that keeps the page it was given.
 */
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "engine/events/Input.h"
#include "tests/Classes/pelmora/parts/common/FakeWebView.h"
#include "tests/Classes/pelmora/parts/common/PopupTextsFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"

class ASCTPopupSectionTest : public PopupTextsFixture {
protected:
    void SetUp() override {
        PopupTextsFixture::SetUp();
        // The help settings are dropped before and after each test, so no test works with settings
        // loaded by another.
        ConfigHelp::destroyInstance();
        // The layouts name their classes as text, so both loaders must be registered before
        // createFromCcb() reads the section's layout.
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("ASCTPopupSection", BaseNodeLoader<ASCTPopupSection>::loader());
        library->registerNodeLoader("WebViewPopup", BaseNodeLoader<WebViewPopup>::loader());
        section = ASCTPopupSection::createFromCcb();
        ASSERT_NE(section, nullptr);
    }
    void TearDown() override {
        ConfigHelp::destroyInstance();
        PopupTextsFixture::TearDown();
    }
    // Looks at direct children only, so a hit also proves which node the popup was attached to.
    static WebViewPopup* helpIn(engine::Node* parent) {
        for (engine::Node* child : parent->getChildren())
            if (auto* popup = dynamic_cast<WebViewPopup*>(child)) return popup;
        return nullptr;
    }
    ASCTPopupSection* section = nullptr;
    FakeWebView web;
};

TEST_F(ASCTPopupSectionTest, EveryButtonOpensTheRulesAboveTheScreenLayer) {
    // scene > screen layer (z 5) > popup > section at (20, 100)
    auto* screen = engine::Node::create();
    // The rules must come out one above this layer, at 6, and in the scene itself rather than
    // inside the layer.
    scene->addChild(screen, 5);
    auto* holder = engine::Node::create();
    screen->addChild(holder);
    section->setPosition(engine::Vec2(20, 100));
    holder->addChild(section);
    SoundCues cues;
    // The section stands at (20, 100), so the taps land at (70, 30) and (210, 30) within it, one
    // on each button. The second round needs the first popup to be gone, since helpIn() returns
    // the first one it finds.
    for (float x : {90.f, 230.f}) {
        engine::input::tap(x, 130);
        // Just the one cue is expected here, and just the back cue further down, so each check
        // covers the sounds started since the one before.
        EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
        WebViewPopup* help = helpIn(scene);
        ASSERT_NE(help, nullptr) << x;
        EXPECT_EQ(help->getLocalZOrder(), 6);
        // The page is looked at only after the popup has had 0.3 seconds to open, and closing is
        // given the same time.
        seconds(0.3f);
        EXPECT_TRUE(web.shown);
        EXPECT_NE(web.html.find("Rates"), std::string::npos);
        // Its button plays the back cue and closes it.
        engine::input::keyBack();
        EXPECT_EQ(cues.started(), std::vector<std::string>{"11002"});
        seconds(0.3f);
        EXPECT_EQ(helpIn(scene), nullptr);
        EXPECT_FALSE(web.shown);
    }
}

TEST_F(ASCTPopupSectionTest, LoneSectionTakesThePopupItself) {
    // The section has no parent here, so there is no scene to climb to and no layer to go above.
    // The popup becomes its own child at 1.
    section->btnEvent(nullptr, 32);
    WebViewPopup* help = helpIn(section);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), 1);
}

TEST_F(ASCTPopupSectionTest, NoPopupLayoutNothingOpens) {
    scene->addChild(section);
    // The section was built in SetUp and is not affected. Only the popup's layout can no longer be
    // found, so the button still sounds but neither the scene nor the section gains a child.
    engine::FileUtils::getInstance()->setSearchPaths({"/nonexistent/"});
    SoundCues cues;
    section->btnEvent(nullptr, 32);
    EXPECT_EQ(cues.started(), std::vector<std::string>{"11001"});
    EXPECT_EQ(helpIn(scene), nullptr);
    EXPECT_EQ(helpIn(section), nullptr);
}
