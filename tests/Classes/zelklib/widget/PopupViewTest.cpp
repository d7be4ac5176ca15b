#include <gtest/gtest.h>

#include "Classes/zelklib/widget/CommonPopupView.h"
#include "Classes/zelklib/widget/PopupViewManager.h"
#include "engine/ui/MenuItem.h"
#include "tests/support/EngineFixture.h"

namespace {
double g_now = 0;

struct Target : engine::Ref {
    bool answer = true;
    int calls = 0;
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
        g_now = 10;
        CommonPopupView::setClock([] { return g_now; });
        manager = PopupViewManager::sharedManager();
        scene->addChild(manager);
    }
    void TearDown() override {
        manager->hidePopUp();
        manager->removeFromParentAndCleanup(true);
        CommonPopupView::setClock(nullptr);
        EngineFixture::TearDown();
    }
    void advance(double seconds) {
        const int n = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < n; ++i) {
            g_now += 1.0 / 30;
            frames(1);
        }
    }
    PopupViewManager* manager = nullptr;
};

TEST_F(PopupViewTest, OnePopupPerType) {
    manager->showPopUp(POPUP_NETWORK_ERROR);
    manager->showPopUp(POPUP_NETWORK_ERROR);
    EXPECT_EQ(manager->numPopup(), 1);
    EXPECT_EQ(manager->getCurPopUpType(), POPUP_NETWORK_ERROR);
    manager->showPopUp(3); // not in the table
    EXPECT_EQ(manager->numPopup(), 1);
    EXPECT_EQ(manager->getCurPopUpType(), POPUP_NETWORK_ERROR);
    manager->hidePopUp(POPUP_NETWORK_ERROR);
    EXPECT_FALSE(manager->hasPopup());
    manager->showPopUp(POPUP_NETWORK_ERROR);
    EXPECT_EQ(manager->numPopup(), 1);
    auto* popup = dynamic_cast<CommonPopupView*>(manager->getChildByTag(POPUP_NETWORK_ERROR));
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->getNgButton(), nullptr);
    manager->showPopUp(POPUP_RESUMPTION); // one button
    auto* single = dynamic_cast<CommonPopupView*>(manager->getChildByTag(POPUP_RESUMPTION));
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(single->getNgButton(), nullptr);
}

TEST_F(PopupViewTest, MinimumDisplayTimeDelaysTheAnswer) {
    Target target;
    CommonPopupView* popup = CommonPopupView::createPopup("t", "m", "ok", 7, "ng", 8, 2);
    popup->setTargetobject(&target);
    popup->setCompleteCallback(static_cast<CommonPopupView::CompleteCallback>(&Target::handle));
    scene->addChild(popup);
    popup->retain();
    popup->start();
    advance(0.1); // opened: active from here
    EXPECT_TRUE(popup->getOkButton()->isEnabled());
    advance(0.3);
    popup->pressButton(true);
    advance(0.6);
    EXPECT_EQ(target.calls, 0);
    advance(0.15);
    EXPECT_EQ(target.calls, 1);
    EXPECT_EQ(target.lastAction, 7);
    EXPECT_EQ(popup->getParent(), nullptr);
    popup->release();
}

TEST_F(PopupViewTest, CallbackAnsweringFalseKeepsItOpen) {
    Target target;
    target.answer = false;
    CommonPopupView* popup = CommonPopupView::createSmallPopup("m", "yes", 4, "no", 5, 1);
    popup->setTargetobject(&target);
    popup->setCompleteCallback(static_cast<CommonPopupView::CompleteCallback>(&Target::handle));
    scene->addChild(popup);
    popup->start();
    advance(0.1);
    advance(2.0);
    popup->pressButton(false); // late enough: answered at once
    EXPECT_EQ(target.lastAction, 5);
    EXPECT_NE(popup->getParent(), nullptr);
    EXPECT_TRUE(popup->getNgButton()->isEnabled());
    EXPECT_FLOAT_EQ(popup->getPopupViewSize().height, 230); // no frame image: the small default
}

TEST(PopupViewManagerTextTest, CommaDelimiters) {
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(0), "0");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(1234567), "1,234,567");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-1234), "-1,234");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-123), "-123");
    EXPECT_EQ(PopupViewManager::intToCommaDelimiterStr(-123456), "-123,456");
    EXPECT_EQ(PopupViewManager::intToStr(-5), "-5");
}
