#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
// Window centre (160, 284); buttons 60 below it.
constexpr float kButtonsY = 224;
} // namespace

class SmallCommonPopupsTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("CommonRemindPopup", CommonRemindPopupLoader::loader());
        library->registerNodeLoader("PelmoraHintPopup", PelmoraHintPopupLoader::loader());
        library->registerNodeLoader("QuestSaveDataDiscardPopup",
                                    QuestPopupLoader<QuestSaveDataDiscardPopup>::loader());
        library->registerNodeLoader("QuestFinishMissingErrorPopup",
                                    QuestPopupLoader<QuestFinishMissingErrorPopup>::loader());
        screen = engine::Node::create();
        scene->addChild(screen);
    }
    engine::Node* screen = nullptr;
    std::vector<std::string> log;
};

TEST_F(SmallCommonPopupsTest, RemindPopupTakesOneAnswerAndLeavesWhenClosed) {
    CommonRemindPopup* popup = CommonRemindPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getAttentionLabel()->isVisible());
    popup->setName("popupContinueConfirm");
    popup->setDisplayText("Recover stamina?");
    popup->setCallbackOnClose([this](CommonRemindPopup* p) {
        log.push_back("close");
        p->close();
    });
    popup->open();
    popup->show(screen);
    EXPECT_EQ(popup->getParent(), scene);
    seconds(0.3f);
    engine::input::tap(230, kButtonsY); // OK without a select callback: the answer is used up
    engine::input::tap(90, kButtonsY);
    seconds(0.3f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(popup->getTextLabel()->getString(), "Recover stamina?");
    popup->close();
    seconds(0.3f);
    EXPECT_EQ(scene->getChildByName("popupContinueConfirm"), nullptr);
}

TEST_F(SmallCommonPopupsTest, AttentionTextRaisesTheTextsOnlyWhenAsked) {
    for (bool raise : {false, true}) {
        CommonRemindPopup* popup = CommonRemindPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        const float textY = popup->getTextLabel()->getPositionY();
        const float attentionY = popup->getAttentionLabel()->getPositionY();
        popup->raiseForAttention = raise;
        popup->setDisplayAttentionText("Stones are used first");
        EXPECT_TRUE(popup->getAttentionLabel()->isVisible());
        EXPECT_EQ(popup->getAttentionLabel()->getString(), "Stones are used first");
        EXPECT_EQ(popup->getTextLabel()->getPositionY(), textY + (raise ? 20 : 0));
        EXPECT_EQ(popup->getAttentionLabel()->getPositionY(), attentionY + (raise ? 13 : 0));
    }
}

TEST_F(SmallCommonPopupsTest, HintButtonRunsTheActionOnce) {
    auto* popup = dynamic_cast<PelmoraHintPopup*>(PartsBase::loadUI(PelmoraHintPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    popup->initPopup();
    popup->title->setString("Hint");
    popup->setCallbackAction(engine::CallFunc::create([this, popup] {
        log.push_back("action");
        popup->close();
    }));
    scene->addChild(popup, 2147483646);
    popup->open();
    seconds(0.3f);
    // A touch-down alone counts for nothing.
    auto* button = dynamic_cast<engine::ControlButton*>(popup->getBase()->getChildByName("btn_ok"));
    ASSERT_NE(button, nullptr);
    popup->btnEvent(button, 1);
    EXPECT_TRUE(button->isEnabled());
    engine::input::tap(160, kButtonsY);
    engine::input::tap(160, kButtonsY);
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"action"}));
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosed);
}

TEST_F(SmallCommonPopupsTest, SaveDataDiscardNamesTheQuestAndClosesOnItsButton) {
    auto* popup =
        dynamic_cast<QuestSaveDataDiscardPopup*>(PartsBase::loadUI(QuestSaveDataDiscardPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    popup->initPopup();
    popup->setCallback(nullptr, engine::CallFunc::create([this] { log.push_back("continue"); }));
    popup->setQuestName("Moon Gate");
    scene->addChild(popup);
    popup->open();
    seconds(0.3f);
    engine::input::tap(160, kButtonsY);
    seconds(0.3f);
    EXPECT_EQ(log, (std::vector<std::string>{"continue"}));
    auto* title = dynamic_cast<engine::Label*>(popup->getBase()->getChildByName("txt_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Saved battle of Moon Gate (Moon Gate) is discarded");
    popup->setQuestName("other"); // no marker left: unchanged
    EXPECT_EQ(title->getString(), "Saved battle of Moon Gate (Moon Gate) is discarded");
}

TEST_F(SmallCommonPopupsTest, QuestErrorIgnoresTouchDown) {
    auto* popup =
        dynamic_cast<QuestFinishMissingErrorPopup*>(PartsBase::loadUI(QuestFinishMissingErrorPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    popup->initPopup();
    scene->addChild(popup);
    popup->open();
    seconds(0.3f);
    engine::input::touchBegan(1, 160, kButtonsY);
    frames(1);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    engine::input::touchEnded(1, 160, kButtonsY);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
}
