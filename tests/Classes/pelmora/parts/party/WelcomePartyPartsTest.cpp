// The welcome party parts from their layouts: the invited row's one button, the time label
// at 0 and below, the reward popup's slots for 0 to 4 rewards and what each reward shows
// (an image id that climbs out of the images is not used), and the return popup's buttons,
// off until it has opened.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "engine/ui/ControlButton.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/NodeSearch.h"
#include "tests/support/RecordedScreenFixture.h"

namespace {

class WelcomePartyPartsTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    // A name the layout lacks gives false just like a hidden node, so a false expectation alone
    // does not prove the node exists. A true expectation proves both that it exists and that its
    // own flag is on.
    bool visible(PartsBaseObj* part, const char* name) {
        engine::Node* n = part->getObject(name);
        return n && n->isVisible();
    }
};

// One cell serves the whole test, so each setDispData has to undo what the row before it showed.
TEST_F(WelcomePartyPartsTest, InvitedRowOffersOneButton) {
    auto* cell = ImprovePartyListCellInvitedNode::createFromFile();
    ASSERT_NE(cell, nullptr);
    addToScene(cell);
    // The time is decided before the join type: type 0 at -60 offers the look button, while the
    // same type at 0 still offers celebrate. Zero therefore counts as time left, and only a
    // negative value as over.
    struct Case {
        std::int64_t left;
        int joinType;
        bool celebrate, comment, look;
    } cases[] = {
        {60, 0, true, false, false},
        {60, 1, false, true, false},
        {60, 2, false, false, true},
        {-60, 0, false, false, true},
        {0, 0, true, false, false},
        {60, 7, true, false, false}, // a join type of no kind leaves the buttons as they were
    };
    // The order of the cases matters. Join type 7 changes no button, so its expected celebrate
    // button is what the {0, 0} row before it left on; behind a comment or look row it would fail.
    for (const Case& c : cases) {
        WelcomePartyDto row;
        row.remainTime = c.left;
        row.joinType = c.joinType;
        row.partyNewFlg = true;
        row.nickname = "Mina";
        cell->setDispData(row);
        EXPECT_EQ(cell->getText("_hostNameLabel"), "Host: Mina");
        EXPECT_EQ(visible(cell, "_celebrateButtonNode"), c.celebrate) << c.left << " " << c.joinType;
        EXPECT_EQ(visible(cell, "_commentButtonNode"), c.comment) << c.left << " " << c.joinType;
        EXPECT_EQ(visible(cell, "_lookButtonNode"), c.look) << c.left << " " << c.joinType;
        // The new flag is set in each row, and it lights the new icon, not the badge node.
        EXPECT_FALSE(visible(cell, "_nodeBadge"));
        EXPECT_TRUE(visible(cell, "_newIconParts"));
    }
    // -1 is the first value past the limit, and here the label takes a fixed language string
    // instead of a formatted time.
    WelcomePartyDto over;
    over.remainTime = -1;
    cell->setDispData(over);
    EXPECT_EQ(cell->getText("_remainingTimeLabel"), CCINIParserManager::getInstance()->getCNLang("02229"));
    // An untouched row is expected to read as 0 time left, so the label shows the formatted zero
    // and not the text for a party that is over.
    WelcomePartyDto now;
    cell->setDispData(now);
    EXPECT_EQ(cell->getText("_remainingTimeLabel"), DateUtil::remainTimeString(0));
    // The comment group takes the celebration group's place when that one is empty.
    now.joinNum = 3;
    // Only joinNum is raised and the other fields keep their defaults, which is what leaves the
    // celebration group empty.
    cell->setDispData(now);
    EXPECT_FALSE(visible(cell, "_celebrationNode"));
    // Both positions are read after the update. The hidden celebration node still has its
    // position, so it can serve as the mark for the place the comment group moves to.
    EXPECT_EQ(cell->getNodePositionX("_commentNode"), cell->getNodePositionX("_celebrationNode"));
    int seen = 0;
    // The handlers are called directly, with no sender. The comment handler runs first and must
    // leave the count alone, so a final count of 1 can only come from the celebrate handler.
    cell->setCallbackCelebrateButton([&seen](const WelcomePartyDto&) { ++seen; });
    cell->onClickedCommentButton(nullptr, 32); // no callback set: nothing
    cell->onClickedCelebrateButton(nullptr, 32);
    EXPECT_EQ(seen, 1);
}

// The slots are moved to suit the count, so each case loads its own popup and starts from the
// layout's positions.
TEST_F(WelcomePartyPartsTest, RewardSlotsForEachCount) {
    engine::ValueMap gold{{"objectType", engine::Value(9)}, {"count", engine::Value(5)}};
    struct Case {
        int n;
        // With no rewards slots 2 and 3 stay visible as the layout has them. One reward hides
        // both, two hide only the third, and four show the same slots as a full row.
        bool item2, item3;
    } cases[] = {{0, true, true}, {1, false, false}, {2, true, false}, {4, true, true}};
    for (const Case& c : cases) {
        auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        // These have to be read before setDispData, which moves the nodes; the expectations below
        // are worked out from the layout's original places.
        const float x1 = popup->getNodePositionX("node_item1"), x2 = popup->getNodePositionX("node_item2"),
                    x3 = popup->getNodePositionX("node_item3");
        // The vector holds n copies of the same gold reward, and is empty for n = 0, so only the
        // count differs between cases.
        popup->setDispData("t1", "t2",
                           engine::ValueVector(static_cast<std::size_t>(c.n), engine::Value(gold)));
        EXPECT_FALSE(visible(popup, "node_msg")) << c.n;
        EXPECT_EQ(popup->getText("txt_title1"), "t1");
        EXPECT_EQ(visible(popup, "node_item2"), c.item2) << c.n;
        EXPECT_EQ(visible(popup, "node_item3"), c.item3) << c.n;
        // A single reward sits where slot 2 was: with slots at 100, 200 and 300, slot 1 goes to
        // 200.
        if (c.n == 1) {
            EXPECT_EQ(popup->getNodePositionX("node_item1"), x2);
        }
        // Two rewards sit halfway between the old places: slots at 100, 200 and 300 give 150 and
        // 250. The floats are compared exactly, so the popup's arithmetic has to round as this
        // does.
        if (c.n == 2) {
            EXPECT_EQ(popup->getNodePositionX("node_item1"), (x1 + x2) / 2);
            EXPECT_EQ(popup->getNodePositionX("node_item2"), (x2 + x3) / 2);
        }
        // A fourth reward does not push the third slot from its place.
        if (c.n == 4) {
            EXPECT_EQ(popup->getNodePositionX("node_item3"), x3);
        }
        popup->removeFromParent();
    }
}

TEST_F(WelcomePartyPartsTest, WhatEachRewardShows) {
    // The rewards below carry little more than ids, so the card and the items must be stored
    // before a popup is filled.
    MCard card;
    card.cardId = 46;
    card.name = "Ren";
    MCardDao::updateEntity(card);
    MItem item;
    item.itemId = 7;
    item.itemImageId = "ite_7.png";
    MItemDao::updateEntity(item);
    MItem climbing;
    climbing.itemId = 8;
    climbing.itemImageId = "../../secret.png";
    MItemDao::updateEntity(climbing);
    // This item's dates ended on 2020-02-01. Its case expects the bare folder "images/ui/", which
    // shows that the stored image id is not used once the dates are past.
    MItem expired;
    expired.itemId = 9;
    expired.itemImageId = "ite_9.png";
    expired.validStartDate = "2020-01-01 00:00:00";
    expired.validEndDate = "2020-02-01 00:00:00";
    MItemDao::updateEntity(expired);
    // The map is taken by value, so the type and the count are added to a copy and the caller's
    // map stays as it was. An empty map gives a reward with just those two keys.
    auto reward = [](int type, engine::ValueMap extra) {
        extra["objectType"] = engine::Value(type);
        extra["count"] = engine::Value(3);
        return extra;
    };
    auto map = [](const char* key, engine::Value v) { return engine::ValueMap{{key, std::move(v)}}; };
    const engine::ValueMap cardMap = map("cardId", engine::Value("46"));
    // The image "card" is a marker, not a path: it selects the looser check below, where the
    // picture's name only has to contain the card id 46.
    struct Case {
        const char* name;
        engine::ValueMap reward;
        std::string image; // "": the slot's own picture stays
        bool text;         // a text of its own in the slot
    } cases[] = {
        {"card", reward(1, map("mCard", engine::Value(cardMap))), "card", true},
        {"card under master", reward(1, map("master", engine::Value(map("mCard", engine::Value(cardMap))))),
         "card", true},
        {"item", reward(2, map("mItem", engine::Value(map("itemId", engine::Value(7))))),
         "images/ui/ite_7.png", true},
        {"item climbing out", reward(2, map("mItem", engine::Value(map("itemId", engine::Value(8))))), "",
         true},
        {"item out of its dates", reward(2, map("mItem", engine::Value(map("itemId", engine::Value(9))))),
         "images/ui/", true},
        {"stones", reward(3, {}), "images/ui/ite_90000002.png", true},
        {"friend coins", reward(9, {}), "images/ui/ite_90000003.png", true},
        {"other", reward(4, {}), "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        auto* slot = dynamic_cast<engine::Sprite*>(popup->getObject("img_item1"));
        ASSERT_NE(slot, nullptr);
        // The texture, the missing picture's name and the text are noted before setDispData,
        // because the checks below look for a change from the layout's own state.
        engine::Texture2D* texture = slot->getTexture();
        const std::string art = slot->getMissingArt();
        const std::string text = popup->getText("txt_item1");
        popup->setDispData("t1", "t2", {engine::Value(c.reward)});
        // What the slot was asked to show: a loaded picture, or the name of one not in the tree.
        std::string image;
        // Either trace will do, so a case passes whether or not its picture is in the tree: item 7
        // gives "images/ui/ite_7.png" from the missing name or from the loaded texture's path. If
        // neither has changed the image stays empty, as the climbing item and the "other" type
        // expect.
        if (slot->getMissingArt() != art)
            image = slot->getMissingArt();
        else if (slot->getTexture() != texture && slot->getTexture())
            image = slot->getTexture()->getPath();
        if (c.image == "card")
            EXPECT_NE(image.find("46"), std::string::npos) << image;
        else
            EXPECT_EQ(image, c.image);
        // This tells only whether the text changed from the layout's, not what it says; the
        // wording goes into the failure message.
        EXPECT_EQ(popup->getText("txt_item1") != text, c.text) << popup->getText("txt_item1");
        popup->removeFromParent();
    }
}

// The OK answers once: its first tap turns the button off, so a second tap runs nothing.
TEST_F(WelcomePartyPartsTest, TheOkButtonAnswersOnce) {
    auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
    ASSERT_NE(popup, nullptr);
    addToScene(popup);
    frames(5);
    int answered = 0;
    popup->setCallbackOnOk([&answered](PartyPopupItem*) { ++answered; });
    auto* ok = dynamic_cast<engine::ControlButton*>(popup->getObject("btn_ok"));
    ASSERT_NE(ok, nullptr);
    const engine::Size size = ok->getContentSize();
    // The dispatcher is given a world position, so the button's centre is converted from its own
    // coordinates.
    const engine::Vec2 at = ok->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::Touch touch;
    // The event is handed a pointer to the one touch, so updating that touch in the loop is enough
    // for each dispatch.
    std::vector<engine::Touch*> touches{&touch};
    engine::EventTouch event;
    event.setTouches(touches);
    // Each tap is a BEGAN and an ENDED at the same point, four events in all, sent through the
    // dispatcher so that the button's own enabled state decides whether the second tap counts.
    for (int tap = 0; tap < 2; ++tap)
        for (auto code : {engine::EventTouch::EventCode::BEGAN, engine::EventTouch::EventCode::ENDED}) {
            touch.setTouchInfo(0, at);
            event.setEventCode(code);
            engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        }
    EXPECT_EQ(answered, 1);
    EXPECT_FALSE(ok->isEnabled());
}

TEST_F(WelcomePartyPartsTest, ReturnPopupAnswersOnceOpen) {
    auto* popup = ImprovePartyReturnCelebrationPopup::createFromFile();
    ASSERT_NE(popup, nullptr);
    auto* ok = dynamic_cast<engine::ControlButton*>(testsupport::findNamed(popup, "_okButton"));
    ASSERT_NE(ok, nullptr);
    // The button is already off straight after loading, before open() has been called.
    EXPECT_FALSE(ok->isEnabled());
    popup->open();
    addToScene(popup);
    // Fifteen frames are enough for the opening to finish and turn the button on.
    frames(15);
    EXPECT_TRUE(ok->isEnabled());
    int answered = 0;
    popup->setCallbackOnOk([&answered] { ++answered; });
    // The handler is called directly and does not pass through the button, so the isEnabled checks
    // above are what cover the button itself.
    popup->onClickedOkButton(nullptr, 32);
    EXPECT_EQ(answered, 1);
    EXPECT_NE(popup->getParent(), nullptr); // the callback closes it, not the popup
}

// The celebration popups check the members they read: their own layouts pass, a member of
// another kind writes the assertion line of the popup's source and stays empty.
TEST_F(WelcomePartyPartsTest, CelebrationPopupsReportAMistypedMemberAsAnAssertion) {
    // This has to exist before the popups are made, so that it can collect what their loading
    // reports.
    ErrorLines errors;
    auto* receive = ImprovePartyReceiveCelebrationPopup::createFromFile();
    auto* give = ImprovePartyReturnCelebrationPopup::createFromFile();
    EXPECT_NE(receive, nullptr);
    EXPECT_NE(give, nullptr);
    // The streamed message is evaluated only when the expectation fails, so front() is never
    // called on an empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();

    // create() is used here in place of createFromFile(), and the member is then handed over by
    // hand as a plain node instead of a button.
    auto* probe = ImprovePartyReturnCelebrationPopup::create();
    // The result is true even for a node of the wrong kind: the name was recognised, and the
    // mismatch shows only in the error lines.
    EXPECT_TRUE(probe->onAssignCCBMemberVariable(probe, "_okButton", engine::Node::create()));
    auto* other = ImprovePartyReceiveCelebrationPopup::create();
    EXPECT_TRUE(other->onAssignCCBMemberVariable(other, "_labelGetCoin", engine::Node::create()));
    // This is an ASSERT because the checks below index both lines. Their order follows the calls:
    // the return popup first, then the receive popup.
    ASSERT_EQ(errors.lines.size(), 2u);
    EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[0],
                                           "Classes/pelmora/parts/party/ImprovePartyReturnCelebrationPopup"))
        << errors.lines[0];
    EXPECT_TRUE(ErrorLines::isMemberReport(errors.lines[1],
                                           "Classes/pelmora/parts/party/ImprovePartyReceiveCelebrationPopup"))
        << errors.lines[1];
}

TEST_F(WelcomePartyPartsTest, ConfirmPartShowsItsButtonsAndAnswersOnce) {
    struct Case {
        int type;
        // Type 0 shows the centre button alone, type 1 the left and right pair, and type 2 all
        // three.
        bool left, center, right;
    } cases[] = {{0, false, true, false}, {1, true, false, true}, {2, true, true, true}};
    for (const Case& c : cases) {
        auto* part =
            dynamic_cast<PartyPopupConfirm*>(PartsBase::loadUI("ccbi/parts/party/PartyPopupConfirm"));
        ASSERT_NE(part, nullptr);
        addToScene(part);
        part->setDispData("Sure?", static_cast<PartyPopupConfirm::DispType>(c.type));
        EXPECT_EQ(visible(part, "node_left"), c.left) << c.type;
        EXPECT_EQ(visible(part, "node_center"), c.center) << c.type;
        EXPECT_EQ(visible(part, "node_right"), c.right) << c.type;
        part->removeFromParent();
    }
    // The answering half uses a fresh part with only the right callback set, so the left button
    // can be pressed later without one.
    auto* part = dynamic_cast<PartyPopupConfirm*>(PartsBase::loadUI("ccbi/parts/party/PartyPopupConfirm"));
    ASSERT_NE(part, nullptr);
    addToScene(part);
    int rights = 0;
    part->setCallbackOnRight([&rights](PartyPopupConfirm*) { ++rights; });
    auto* right = dynamic_cast<engine::ControlButton*>(part->getObject("btn_right"));
    ASSERT_NE(right, nullptr);
    part->btnEvent(right, PartsBase::kTouchUpInside);
    EXPECT_FALSE(right->isEnabled()); // a second tap finds it off
    EXPECT_EQ(rights, 1);
    part->btnEvent(part->getObject("btn_left"),
                   PartsBase::kTouchUpInside); // no callback: sound and close only
    // These frames let the closing that the presses started run while the test is still there to
    // see it.
    frames(15);
}

// An OK answer that takes the popup away, or sets another answer in its place: the popup
// still hides itself unharmed (run under the address sanitizer, a freed popup shows here).
TEST_F(WelcomePartyPartsTest, AnOkAnswerThatTakesThePopupAwayStillHidesIt) {
    struct Case {
        const char* name;
        bool replaces;
    } cases[] = {{"removed", false}, {"answer replaced", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* popup = dynamic_cast<PartyPopupItem*>(PartsBase::loadUI(PartyPopupItem::kLayout));
        ASSERT_NE(popup, nullptr);
        addToScene(popup);
        // Were anything else still holding the popup, removing it in the answer would not free it,
        // and the case would prove nothing.
        frames(1); // the parent holds the last reference
        int answers = 0;
        const std::string said = "a text the answer holds";
        std::string heard;
        // The text is captured by value and so lives inside the callback itself. Reading it after
        // the popup is removed or the callback replaced shows that the running callback was kept
        // alive. At 23 characters it exceeds libstdc++'s inline string buffer of 15, so a freed
        // callback would mean a read of freed heap memory.
        popup->setCallbackOnOk([&answers, &heard, said, replaces = c.replaces](PartyPopupItem* p) {
            ++answers;
            if (replaces)
                p->setCallbackOnOk(nullptr);
            else
                p->removeFromParent();
            heard = said;
        });
        // From here the removed case must not touch the popup again, so the checks read only the
        // test's own variables.
        popup->btnEvent(popup->getObject("btn_ok"), PartsBase::kTouchUpInside);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(heard, said);
        frames(2);
        // In the other case the answer has already taken the popup off its parent.
        if (c.replaces) popup->removeFromParent();
    }
}

// An owner that takes the part away in its answer, or sets another answer in its place: the
// part still closes itself unharmed (run under the address sanitizer, a freed part shows here).
TEST_F(WelcomePartyPartsTest, ConfirmPartTakenAwayByItsOwnersAnswerStillCloses) {
    // Three buttons, each with both kinds of answer, make six runs, each on a newly loaded part.
    for (const char* button : {"btn_right", "btn_center", "btn_left"})
        for (bool replaces : {false, true}) {
            SCOPED_TRACE(testing::Message() << button << (replaces ? ", answer replaced" : ", removed"));
            auto* part =
                dynamic_cast<PartyPopupConfirm*>(PartsBase::loadUI("ccbi/parts/party/PartyPopupConfirm"));
            ASSERT_NE(part, nullptr);
            addToScene(part);
            part->setDispData("Sure?", static_cast<PartyPopupConfirm::DispType>(2)); // all three
            frames(1); // the parent holds the last reference
            int answers = 0;
            const std::string said = "a text the answer holds";
            std::string heard;
            // One answer serves all three buttons and does not know which of them ran it, so it
            // clears all three callbacks; the one now running is then always among those dropped.
            const auto answer = [&answers, &heard, said, replaces](PartyPopupConfirm* p) {
                ++answers;
                if (replaces) {
                    p->setCallbackOnRight(nullptr);
                    p->setCallbackOnCenter(nullptr);
                    p->setCallbackOnLeft(nullptr);
                } else {
                    p->removeFromParent();
                }
                heard = said;
            };
            part->setCallbackOnRight(answer);
            part->setCallbackOnCenter(answer);
            part->setCallbackOnLeft(answer);
            part->btnEvent(part->getObject(button), PartsBase::kTouchUpInside);
            EXPECT_EQ(answers, 1);
            EXPECT_EQ(heard, said);
            // In both kinds of run the part is off its parent before the last frames, so anything
            // its closing left pending has to cope with that.
            if (replaces) part->removeFromParent();
            frames(2);
        }
}

} // namespace
