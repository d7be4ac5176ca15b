/*
 * Follows a popup with two answer buttons and one further button through the order of its
 * callbacks. SetUp opens it with callbacks that write to one log, and those for next and close
 * also call close() on it. The first answer decides which callback runs, and once the popup has
 * closed a final callback tells whether that answer was next. Taps, the back key and direct
 * handler calls are mixed to show that they share the same answer state. The last test covers the
 * helper that puts a node on a dimming layer.
 */
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/events/Input.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
constexpr const char* kName = "pelmora-popup-TestDoubleButtonPopup";
// Window centre (160, 284); buttons 60 below it.
constexpr float kNextX = 230, kCloseX = 90, kButtonsY = 224;
} // namespace

class CommonDoubleButtonPopupTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("CommonDoubleButtonPopup",
                                                                     CommonDoubleButtonPopupLoader::loader());
        popup = CommonDoubleButtonPopup::createPopup("ccbi/parts/common/TestDoubleButtonPopup");
        ASSERT_NE(popup, nullptr);
        // The owner closes the popup from its callbacks.
        popup->setCallbackOnNext([this](CommonDoubleButtonPopup* p) {
            log.push_back("next");
            p->close();
        });
        popup->setCallbackOnClose([this](CommonDoubleButtonPopup* p) {
            log.push_back("close");
            p->close();
        });
        // The flag tells how the popup was answered: true after next, false after the close
        // button, the back key or a tap outside.
        popup->setCallbackOnClosed([this](CommonDoubleButtonPopup*, bool next) {
            log.push_back(next ? "closed:next" : "closed:back");
        });
        popup->setCallbackOnButton([this](CommonDoubleButtonPopup*, engine::ControlButton* b) {
            log.push_back("button:" + b->getName());
        });
        popup->setName(kName);
        popup->setText("txt_message", "Use a ticket?");
        scene->addChild(popup, 2147483646);
        popup->open();
        seconds(0.3f);
    }
    // Looks the popup up by name, so the check still works when the popup has been removed and the
    // pointer is stale.
    bool shown() const { return scene->getChildByName(kName) != nullptr; }
    CommonDoubleButtonPopup* popup = nullptr;
    std::vector<std::string> log;
};

TEST_F(CommonDoubleButtonPopupTest, NextThenCloseRunsOnlyNext) {
    EXPECT_EQ(popup->getText("txt_message"), "Use a ticket?");
    engine::input::tap(kNextX, kButtonsY);
    // The closing has begun but is not over, so this tap reaches a popup that has its answer and
    // must leave no "close" in the log.
    engine::input::tap(kCloseX, kButtonsY);
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"next", "closed:next"}));
    EXPECT_FALSE(shown());
}

TEST_F(CommonDoubleButtonPopupTest, BackKeyThenNextRunsOnlyClose) {
    // The back key counts as the close answer, so the next handler called right after it does
    // nothing and the final entry is "closed:back".
    popup->keyBackClicked();
    popup->onClickedNextButton(nullptr, 32);
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "closed:back"}));
    EXPECT_FALSE(shown());
}

TEST_F(CommonDoubleButtonPopupTest, TapOutsideClosesEvenAfterAnAnswer) {
    // A further button that only reports touch-down uses up the answer silently.
    popup->onClickedButton(popup->getObject("btn_extra"), 1);
    // The answer is already spent, so this tap logs nothing and does not close the popup.
    engine::input::tap(kNextX, kButtonsY);
    EXPECT_TRUE(log.empty());
    // The point lies outside the popup's frame. This route does not ask whether an answer was
    // given, so a popup whose answer is spent can still be left.
    engine::input::tap(160, 20);
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"close", "closed:back"}));
    EXPECT_FALSE(shown());
}

TEST_F(CommonDoubleButtonPopupTest, FurtherButtonReportsItself) {
    // The further button sits in the window centre. A full tap logs it and also uses up the
    // answer, so the tap on close that follows is ignored and the popup stays.
    engine::input::tap(160, 284);
    engine::input::tap(kCloseX, kButtonsY);
    EXPECT_EQ(log, (std::vector<std::string>{"button:btn_extra"}));
    EXPECT_TRUE(shown());
}

TEST_F(CommonDoubleButtonPopupTest, ShowPopupDimsTheTopmostAncestor) {
    auto* holder = engine::Node::create();
    scene->addChild(holder);
    auto* anchor = engine::Node::create();
    holder->addChild(anchor);
    auto* body = engine::Node::create();
    body->setContentSize(engine::Size(100, 50));
    // The anchor is two levels down, yet the dimming layer must be added to the scene, the topmost
    // node above it.
    CommonPopupBaseFunctions::showPopup(body, anchor);
    auto* dim = dynamic_cast<engine::LayerColor*>(body->getParent());
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getParent(), scene);
    EXPECT_EQ(dim->getOpacity(), 180);
    // The body is centred by its lower left corner: 160 - 100 / 2 = 110 and 284 - 50 / 2 = 259.
    EXPECT_EQ(body->getPosition(), engine::Vec2(110, 259));
    // A node without a parent is its own topmost ancestor, so the layer goes straight into it,
    // with the body inside that layer.
    auto* lone = engine::Node::create();
    auto* body2 = engine::Node::create();
    CommonPopupBaseFunctions::showPopup(body2, lone, engine::Vec2(10, 10));
    EXPECT_EQ(body2->getParent()->getParent(), lone);
}
