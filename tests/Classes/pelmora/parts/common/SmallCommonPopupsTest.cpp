/*
 * Drives the small popups through fixture layouts with simulated taps and checks what their
 * callbacks log, which state they reach and what their labels say. The fixture registers the
 * loaders first, then each test loads or creates a popup, opens it and lets 0.3 seconds pass
 * before it taps. Callbacks write into one shared log, so a test can tell that an answer ran once
 * or not at all. The last test loads no layout: it hands each class a member of the wrong kind and
 * reads the error that is logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Input.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {
// Window centre (160, 284); buttons 60 below it.
constexpr float kButtonsY = 224;
} // namespace

class SmallCommonPopupsTest : public PartsFixture {
protected:
    // The base fixture goes first, because the scene used below comes from it. A popup class needs
    // its loader registered before loadUI can build its layout; LinkBannerParts has none here
    // because it is made only with create().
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
    // Handed to show() as the place to appear on; it is itself a child of the scene.
    engine::Node* screen = nullptr;
    // Filled by the popup callbacks in the order they run.
    std::vector<std::string> log;
};

TEST_F(SmallCommonPopupsTest, RemindPopupTakesOneAnswerAndLeavesWhenClosed) {
    CommonRemindPopup* popup = CommonRemindPopup::createPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->getAttentionLabel()->isVisible());
    popup->setName("popupContinueConfirm");
    popup->setDisplayText("Recover stamina?");
    // Logs before it closes, so a tap that reached this callback would leave "close" in the log.
    popup->setCallbackOnClose([this](CommonRemindPopup* p) {
        log.push_back("close");
        p->close();
    });
    popup->open();
    popup->show(screen);
    // show() was given the screen, yet the popup hangs on the scene, which is why it is looked up
    // there at the end.
    EXPECT_EQ(popup->getParent(), scene);
    seconds(0.3f);
    engine::input::tap(230, kButtonsY); // OK without a select callback: the answer is used up
    // The other button comes too late: the first tap has used up the one answer, so the close
    // callback must not run.
    engine::input::tap(90, kButtonsY);
    seconds(0.3f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(popup->getTextLabel()->getString(), "Recover stamina?");
    // A used-up answer blocks the buttons only; closing from code still works.
    popup->close();
    seconds(0.3f);
    // Closing also takes the popup out of the scene, once the 0.3 seconds have passed. The name
    // set at the start serves to find it without touching the pointer, which may be dangling by
    // now.
    EXPECT_EQ(scene->getChildByName("popupContinueConfirm"), nullptr);
}

TEST_F(SmallCommonPopupsTest, AttentionTextRaisesTheTextsOnlyWhenAsked) {
    // Each round makes its own popup, so the second one doesn't start from labels that were
    // already moved.
    for (bool raise : {false, true}) {
        CommonRemindPopup* popup = CommonRemindPopup::createPopup();
        ASSERT_NE(popup, nullptr);
        // The heights are read before the attention text is set, so the checks below hold for
        // whatever positions the layout gives.
        const float textY = popup->getTextLabel()->getPositionY();
        const float attentionY = popup->getAttentionLabel()->getPositionY();
        // Has to be set before the attention text, since that call is what moves the labels.
        popup->raiseForAttention = raise;
        popup->setDisplayAttentionText("Stones are used first");
        EXPECT_TRUE(popup->getAttentionLabel()->isVisible());
        EXPECT_EQ(popup->getAttentionLabel()->getString(), "Stones are used first");
        // When raised, the text goes up by 20 and the attention label by only 13, so the gap
        // between them grows by 7. Otherwise both stay where they were.
        EXPECT_EQ(popup->getTextLabel()->getPositionY(), textY + (raise ? 20 : 0));
        EXPECT_EQ(popup->getAttentionLabel()->getPositionY(), attentionY + (raise ? 13 : 0));
    }
}

TEST_F(SmallCommonPopupsTest, HintButtonRunsTheActionOnce) {
    auto* popup = dynamic_cast<PelmoraHintPopup*>(PartsBase::loadUI(PelmoraHintPopup::kLayout));
    ASSERT_NE(popup, nullptr);
    popup->initPopup();
    popup->title->setString("Hint");
    // The action closes the popup itself; the final kClosed depends on that.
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
    // Calls the handler directly, so this event is tested without the touch handling. The button
    // must stay enabled, or the real taps after it would do nothing.
    popup->btnEvent(button, 1);
    EXPECT_TRUE(button->isEnabled());
    engine::input::tap(160, kButtonsY);
    // The first tap runs the action and disables the button, so this one adds no second "action"
    // to the log.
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
    // The first action is null and the second one logs. The popup's only tap has to run the
    // second.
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
    // The layout's title holds the marker twice, and one call fills both places.
    EXPECT_EQ(title->getString(), "Saved battle of Moon Gate (Moon Gate) is discarded");
    // The first call used up the markers, so a quest name can be set only once for each loaded
    // popup.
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
    // Touch-down and lift are sent apart, with a frame between them, so the state can be read
    // while the finger is still down.
    engine::input::touchBegan(1, 160, kButtonsY);
    frames(1);
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
    engine::input::touchEnded(1, 160, kButtonsY);
    // No frame has run since the lift, so the popup is closing but not yet closed.
    EXPECT_EQ(popup->getState(), PelmoraPopupBase::kClosing);
}

TEST_F(SmallCommonPopupsTest, AMemberOfTheWrongKindLogsItsSourceLineAndStaysEmpty) {
    // The sources are given without a file extension, because in the log entry " function:"
    // follows the path directly.
    const char* const remind = "Classes/pelmora/parts/common/CommonRemindPopup";
    const char* const hint = "Classes/pelmora/parts/common/PelmoraHintPopup";
    const char* const discard = "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup";
    const char* const banner = "Classes/pelmora/parts/common/LinkBannerParts";
    struct Case {
        // A function and not a node, so the owner is created only when its case runs and no case
        // sees the members of another.
        std::function<engine::Node*()> make;
        const char* member;
        const char* source;
        // The number expected after "line:" in the log entry. It is compared literally, so when a
        // class logs another number for a member, its row here has to change with it.
        int line;
    };
    const std::vector<Case> cases = {
        {[] { return CommonRemindPopup::create(); }, "_text", remind, 68},
        {[] { return CommonRemindPopup::create(); }, "txt_attention", remind, 69},
        {[] { return CommonRemindPopup::create(); }, "txt_title2_2", remind, 70},
        {[] { return PelmoraHintPopup::create(); }, "txt_title", hint, 32},
        {[] { return PelmoraHintPopup::create(); }, "txt_hint", hint, 33},
        {[] { return PelmoraHintPopup::create(); }, "txt_center", hint, 34},
        {[] { return QuestSaveDataDiscardPopup::create(); }, "txt_title", discard, 32},
        {[] { return LinkBannerParts::create(); }, "_bannerBtn", banner, 28},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        std::vector<std::string> lines;
        // The sink keeps a reference to lines, which lives for one round only, so it is removed
        // before the round ends. Entries of other levels are left out, so they don't upset the
        // count.
        const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) lines.push_back(line);
        });
        engine::Node* owner = c.make();
        auto* assigner = dynamic_cast<engine::LayoutMemberVariableAssigner*>(owner);
        ASSERT_NE(assigner, nullptr);
        // A sprite is the wrong kind for every member in the table. The call still returns true:
        // the name is recognised even though the node is refused.
        EXPECT_TRUE(assigner->onAssignCCBMemberVariable(owner, c.member, engine::Sprite::create()));
        engine::removeLogSink(sink);
        // For "_text" this gives "Classes/pelmora/parts/common/CommonRemindPopup
        // function:onAssignCCBMemberVariable line:68".
        const std::string expected =
            std::string(c.source) + " function:onAssignCCBMemberVariable line:" + std::to_string(c.line);
        // Exactly one error for each wrong member. It has to be an ASSERT, since the next check
        // reads lines[0].
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(expected), std::string::npos) << lines[0];
    }
    // The wrong member is not kept: operations on it do nothing.
    CommonRemindPopup* popup = CommonRemindPopup::create();
    popup->onAssignCCBMemberVariable(popup, "txt_attention", engine::Sprite::create());
    EXPECT_EQ(popup->getAttentionLabel(), nullptr);
    // Nothing is checked afterwards: the point is that the call returns although there is no
    // attention label.
    popup->setDisplayAttentionText("ignored");
}
