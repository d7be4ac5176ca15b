// The raffle's popups from their layouts: the comment editor's counter in UTF-16 units and
// its label outside editing, buttons without callbacks, a family button that runs once for
// two taps, and the completion popup shortened without the double chance.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/Classes/pelmora/parts/present/PresentPartsTestBase.h"

namespace {

// Popups are loaded from their layouts and mostly driven by calling their handlers directly.
// Members are looked up by node name in the tree, so a renamed node in a layout makes the lookup
// come back empty.
class RafflePopupsTest : public presentpartstest::PartsTest {
protected:
    // Adds the popup, opens it and lets ten frames pass before the test touches it. A null popup
    // is not opened but returned as it is, so the caller's own assertion reports it.
    template <class T> T* shown(T* popup) {
        addToScene(popup);
        if (popup) popup->open();
        frames(10);
        return popup;
    }
    // Searches depth first and returns the first match. The starting node itself is not compared,
    // and null means no node below it has the name.
    static engine::Node* find(engine::Node* node, const std::string& name) {
        for (engine::Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            if (engine::Node* found = find(child, name)) return found;
        }
        return nullptr;
    }
    static std::string textOf(engine::Node* root, const char* name) {
        auto* label = dynamic_cast<engine::Label*>(find(root, name));
        return label ? label->getString() : "<none>";
    }
};

TEST_F(RafflePopupsTest, CommentCounterCountsUtf16Units) {
    EventRaffleCommentEditPopup* edit = shown(EventRaffleCommentEditPopup::createFromFile());
    ASSERT_NE(edit, nullptr);
    // Read from the popup, so the expected counter follows its limit instead of repeating the
    // number here.
    const int max = edit->getMaxLength();
    // The expected units differ from both bytes and characters. The third message has six bytes
    // but 2 units; the fourth has five bytes and two characters, yet counts 1 + 2 = 3.
    struct Case {
        std::string message;
        int units;
    } cases[] = {
        {"", 0},
        {"abc", 3},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2}, // two characters of the basic plane
        {"a\xF0\x9F\x98\x80", 3},        // one outside it: a surrogate pair
        {std::string(40, 'x'), 40},      // longer than the box takes: kept whole
    };
    for (const Case& c : cases) {
        edit->setMessage(c.message);
        EXPECT_EQ(textOf(edit, "_inputLengthLabel"), std::to_string(c.units) + "/" + std::to_string(max))
            << c.message;
        EXPECT_EQ(edit->getMessage(), c.message);
    }
    // After the last case the label holds at least one 'x'. How much of the 40 it shows is left
    // open; only getMessage() has to return them all.
    EXPECT_EQ(textOf(edit, "_commentLabel").find('x') != std::string::npos, true);

    // Editing: the box holds the message, the label comes back with what was typed.
    auto* box = dynamic_cast<engine::EditBox*>(find(edit, "_commentField"));
    ASSERT_NE(box, nullptr);
    // The edit box's delegate methods are called by hand, in the order a real edit would cause:
    // begin, changed, end.
    edit->editBoxEditingDidBegin(box);
    EXPECT_FALSE(find(edit, "_commentLabel")->isVisible());
    box->setText("new words");
    // The counter follows the typing before the edit ends: "new words" is eight letters and a
    // space, so 9.
    edit->editBoxTextChanged(box, "new words");
    EXPECT_EQ(textOf(edit, "_inputLengthLabel"), "9/" + std::to_string(max));
    box->setText("");
    // The last reported change was "new words", but the box is empty by now. The empty message
    // shows that the end of editing takes the text from the box itself.
    edit->editBoxEditingDidEnd(box);
    EXPECT_EQ(edit->getMessage(), "");
    EXPECT_EQ(textOf(edit, "_commentLabel"), "");
    EXPECT_TRUE(find(edit, "_commentLabel")->isVisible());
}

TEST_F(RafflePopupsTest, ButtonsWithoutCallbacksDoNothing) {
    EventRaffleTweetPopup* tweet = shown(EventRaffleTweetPopup::createFromFile());
    EventRaffleTwitterLoginPopup* login = shown(EventRaffleTwitterLoginPopup::createFromFile());
    ASSERT_NE(tweet, nullptr);
    ASSERT_NE(login, nullptr);
    // The sender is null and no callback is set; each handler has to cope with both and leave its
    // popup open.
    tweet->onClickedEditButton(nullptr, 32);
    tweet->onClickedOkButton(nullptr, 32);
    tweet->onClickedCancelButton(nullptr, 32);
    login->onClickedOkButton(nullptr, 32);
    login->onClickedCancelButton(nullptr, 32);
    EXPECT_TRUE(tweet->isOpen());
    EXPECT_TRUE(login->isOpen());
    // A closed popup takes no press.
    int pressed = 0;
    login->setCallbackOnOk([&] { ++pressed; });
    // The callback is set before closing, so a count of 0 comes from the closed state and not from
    // a missing callback.
    login->close();
    login->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(pressed, 0);
}

TEST_F(RafflePopupsTest, AFamilyButtonRunsOnceForTwoTaps) {
    RaffleResultPopup* result = shown(RaffleResultPopup::createPopup());
    ASSERT_NE(result, nullptr);
    int ok = 0;
    result->setCallbackOnOk([&] { ++ok; });
    auto* button = dynamic_cast<engine::ControlButton*>(find(result, "btn_ok"));
    ASSERT_NE(button, nullptr);
    // The first press disables the pressed button as well as running the callback. The handler is
    // called directly, past the control's own enabled check, which is why the second tap is made
    // conditional.
    result->onClickedOkButton(button, 32);
    EXPECT_FALSE(button->isEnabled());
    if (button->isEnabled()) result->onClickedOkButton(button, 32); // a tap reaches only a live button
    EXPECT_EQ(ok, 1);
}

TEST_F(RafflePopupsTest, CompletionWithoutDoubleChanceShrinksAroundTheRest) {
    RaffleApplyCompPopup* done = shown(RaffleApplyCompPopup::createPopup());
    ASSERT_NE(done, nullptr);
    ASSERT_NE(done->getFrame(), nullptr);
    const float height = done->getFrame()->getContentSize().height;
    // Stops the test if the layout's frame has another height, since the sizes and shifts below
    // are worked out from 400.
    ASSERT_FLOAT_EQ(height, 400.f);
    // Both positions are taken before the popup is shortened, as the later checks are relative to
    // them.
    const float common = find(done, "node_common")->getPositionY();
    const float button = find(done, "node_button")->getPositionY();
    done->setupDoubleChanceDisabled();
    EXPECT_FLOAT_EQ(done->getFrame()->getContentSize().height, 260.f);
    EXPECT_FALSE(find(done, "node_twitter_notify")->isVisible());
    // The frame loses 400 - 260 = 140 in height, half of it at each end: the common part moves
    // down by 70 and the button up by 70, towards the middle.
    EXPECT_FLOAT_EQ(find(done, "node_common")->getPositionY(), common - 70.f);
    EXPECT_FLOAT_EQ(find(done, "node_button")->getPositionY(), button + 70.f);
}

TEST_F(RafflePopupsTest, AMemberOfAnotherKindIsReportedUnderThePopupsOwnClass) {
    // Each row names a layout, the member to replace, the kind of node put in its place, and the
    // class whose source path the report has to carry.
    struct Case {
        const char* layout;
        const char* member;
        const char* kind;
        const char* source;
    };
    const Case cases[] = {
        {RaffleResultPopup::kLayout, "img_item", "LabelTTF", "RaffleResultPopup"},
        {RaffleApplyCompPopup::kLayout, "txt_date", "Node", "RaffleApplyCompPopup"},
        {RaffleApplyPopup::kLayout, "txt_date", "Sprite", "RaffleApplyPopup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const std::string doc = layoutWithMemberAs(c.layout, c.member, c.kind);
        ASSERT_FALSE(doc.empty());
        // Has to exist before the layout is read, because the report is written during that
        // reading.
        LogLines asserts(kMemberAssertion);
        auto* popup = dynamic_cast<RafflePopupBase*>(readLayoutText(doc));
        ASSERT_NE(popup, nullptr);
        // Exactly one line: the mismatch is reported by the popup's class and not a second time by
        // the base it derives from.
        ASSERT_EQ(asserts.lines().size(), 1u);
        EXPECT_NE(asserts.lines()[0].find(std::string("Classes/pelmora/parts/event/raffle/") + c.source +
                                          " function:"),
                  std::string::npos)
            << asserts.lines()[0];
    }
    auto* result = dynamic_cast<RaffleResultPopup*>(
        readLayoutText(layoutWithMemberAs(RaffleResultPopup::kLayout, "img_item", "LabelTTF")));
    ASSERT_NE(result, nullptr);
    // The picture is unbound here, so filling the popup has to pass over it and still reach the
    // labels.
    result->setDispInfo("2026-12-01 10:00:00", "2026-12-02 10:00:00", 1, 3, 2, false, true, "");
    EXPECT_EQ(textOf(result, "txt_receive_type"), CCINIParserManager::getInstance()->getCNLang("01913"))
        << "the rest is filled";
}

// Each popup binds only its own share of the family's members; another class passes the name on
// to the base popup, which does not take it.
TEST_F(RafflePopupsTest, EachPopupBindsOnlyItsOwnShareOfTheFamilysMembers) {
    // The order matters: the two tables below are read with the same index.
    RafflePopupBase* popups[] = {RaffleApplyPopup::createPopup(), RaffleApplyCompPopup::createPopup(),
                                 RaffleApplyCompDoublePopup::createPopup(), RaffleResultPopup::createPopup(),
                                 RaffleWinningPopup::createPopup()};
    // Per popup above: "txt_date", then the two result-day pictures.
    const bool takesDate[] = {true, true, true, true, false};
    // Only the two completion popups, at index 1 and 2, take the pictures.
    const bool takesPictures[] = {false, true, true, false, false};
    for (std::size_t i = 0; i < std::size(popups); ++i) {
        RafflePopupBase* popup = popups[i];
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->getTypeName());
        // New nodes for each popup, held by the test so they live through the calls whether or not
        // the popup takes them.
        engine::RefPtr<engine::Label> label(engine::Label::create());
        engine::RefPtr<engine::Sprite> tomorrow(engine::Sprite::create()), today(engine::Sprite::create());
        // The return value is the check: true means the class bound the name, false that neither
        // it nor the base took it.
        EXPECT_EQ(popup->onAssignCCBMemberVariable(popup, "txt_date", label.get()), takesDate[i]);
        EXPECT_EQ(popup->onAssignCCBMemberVariable(popup, "img_tomorrow", tomorrow.get()), takesPictures[i]);
        EXPECT_EQ(popup->onAssignCCBMemberVariable(popup, "img_today", today.get()), takesPictures[i]);
    }
}

} // namespace
