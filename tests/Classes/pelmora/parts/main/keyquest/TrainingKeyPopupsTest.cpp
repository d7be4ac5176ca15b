// The training-key popups and the notice popup from the app's layouts: the free-time and
// daily forms, the slot columns, the buttons by where the keys come from, and a notice OK
// that only runs what it was given.
#include <string>
#include <vector>

#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MDateActivationConditionDao.h"
#include "Classes/pelmora/data/MKeyquestDao.h"
#include "Classes/pelmora/data/quest/MKeyquestFreeTimeDao.h"
#include "Classes/pelmora/data/quest/MKeyquestOpenItemDao.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"
#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "tests/Classes/pelmora/parts/main/keyquest/KeyItemPopupFixture.h"
#include "tests/support/EditedLayout.h"

namespace {

// The slots, the open item and the key quest row are all tied together by this id.
constexpr int kKeyquest = 31;

// The open-item row is kept as a member because these popups take the row itself in setDispData,
// not a key quest id.
class TrainingKeyPopupsTest : public keyitemtest::KeyItemPopupFixture {
protected:
    void SetUp() override {
        KeyItemPopupFixture::SetUp();
        item.keyquestId = kKeyquest;
        item.needItemId = 700;
        item.needItemAmount = 3;
        item.openTimeMinutes = 30;
        MKeyquestOpenItemDao::updateEntity(item);
    }
    // The slot tables are singletons that outlive a test. Rows left in them would put the
    // daily-form test, which needs a quest without slots, into the free-time form.
    void TearDown() override {
        KeyItemPopupFixture::TearDown();
        for (auto destroy :
             {&MDateActivationConditionDao::destroyInstance, &MKeyquestFreeTimeDao::destroyInstance})
            destroy();
    }
    // Writes the quest row under the same id each time, so a later call changes the destination
    // the next popup reads. It has to come before setDispData.
    void keyquest(int purchaseDestType) {
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Training";
        k.purchaseDestType = purchaseDestType;
        MKeyquestDao::updateEntity(k);
    }
    // Free-time slots of today, "10:00~11:00" onwards, one hour each.
    void slots(int count) {
        // slots(3) writes conditions 80, 81 and 82 for 10 to 11, 11 to 12 and 12 to 13 o'clock.
        // From 14 slots on, the last end time would read 24:00:00; the tests use at most 4.
        for (int i = 0; i < count; ++i) {
            MDateActivationCondition c;
            c.dateActivationId = 80 + i;
            // Seven entries of 1, one for each weekday, so the slots count as today's on whatever
            // day the test runs.
            c.week = std::vector<int>(7, 1);
            c.startTime = std::to_string(10 + i) + ":00:00";
            c.endTime = std::to_string(11 + i) + ":00:00";
            MDateActivationConditionDao::updateEntity(c);
            // A condition alone belongs to no quest. This second row links it to the key quest
            // through dateActivationId, so both rows are needed for a slot to show.
            MKeyquestFreeTime f;
            f.keyquestId = kKeyquest;
            f.dateActivationId = c.dateActivationId;
            MKeyquestFreeTimeDao::updateEntity(f);
        }
    }
    static std::string textOf(const testsupport::LayoutMemberNodes& m, const std::string& name) {
        return m.text(name);
    }
    static bool shown(const testsupport::LayoutMemberNodes& m, const std::string& name) {
        return m.shown(name);
    }
    MKeyquestOpenItem item;
};

TEST_F(TrainingKeyPopupsTest, SlotsFillOneColumnUpToThreeAndTwoColumnsFromFour) {
    keyquest(1);
    const struct {
        int count;
        bool centre;
        std::vector<std::pair<const char*, const char*>> labels;
    } cases[] = {
        {3, true, {{"_timePlanCenterLabel[0]", "10:00~11:00"}, {"_timePlanCenterLabel[2]", "12:00~13:00"}}},
        {4,
         false,
         {{"_timePlanLeftLabel[0]", "10:00~11:00"},
          {"_timePlanRightLabel[0]", "11:00~12:00"},
          {"_timePlanLeftLabel[1]", "12:00~13:00"},
          {"_timePlanRightLabel[1]", "13:00~14:00"},
          {"_timePlanLeftLabel[2]", ""}}}, // the last label of each column stays as laid out
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        // Dropping both tables leaves exactly c.count slots for this pass, whatever order the
        // cases stand in. The quest row from keyquest(1) lives in another table and stays.
        MDateActivationConditionDao::destroyInstance();
        MKeyquestFreeTimeDao::destroyInstance();
        slots(c.count);
        auto* popup = open<TrainingQuestOpenPopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(item, 0);
        const auto m = members(popup);
        EXPECT_TRUE(shown(m, "time_plan_node"));
        EXPECT_FALSE(shown(m, "daily_txt_node"));
        // The centre column and the left column exclude each other: three slots use the centre
        // one, four switch to the pair.
        EXPECT_EQ(shown(m, "_timePlanCenterNode"), c.centre);
        EXPECT_EQ(shown(m, "_timePlanLeftNode"), !c.centre);
        // With two columns the slots run across before they run down: 10:00 left, 11:00 right,
        // then 12:00 left and 13:00 right in the next row.
        for (const auto& [name, value] : c.labels)
            EXPECT_EQ(textOf(m, name), value) << name;
        EXPECT_EQ(textOf(m, "_itemAmountLabel"), "0"); // as passed, also when 0
    }
}

// The key quest's picture is a path from a master row, read as stored (here missing, so drawn
// as the placeholder naming it); one that could leave the resources is never read.
TEST_F(TrainingKeyPopupsTest, ThePopupPictureIsReadAsStoredUnlessItLeavesTheResources) {
    // One slot is enough to put the popup in its free-time form for every picture case.
    slots(1);
    // The last path begins inside the resources, but it enters one folder and then climbs two, so
    // it ends outside them. A check of the first characters alone would not catch it.
    const struct {
        const char* image;
        const char* read; // the name the sprite tried, "" none (it keeps the layout's)
    } cases[] = {{"images/ui/popup_31.png", "images/ui/popup_31.png"},
                 {"pelmora/images/keyquest/popup_32.png", "pelmora/images/keyquest/popup_32.png"},
                 {"../../etc/passwd", ""},
                 {"/tmp/x.png", ""},
                 {"images/../../x.png", ""}};
    for (const auto& c : cases) {
        // The row is written out here because keyquest() does not set popupImage.
        MKeyquest k;
        k.keyquestId = kKeyquest;
        k.keyquestName = "Training";
        k.purchaseDestType = 1;
        k.popupImage = c.image;
        MKeyquestDao::updateEntity(k);
        auto* popup = open<TrainingQuestOpenPopup>();
        ASSERT_NE(popup, nullptr);
        engine::Node* sprite = members(popup).node("_infoImageSprite");
        ASSERT_NE(sprite, nullptr);
        // Read before setDispData, as this is what the sprite must still report when a path is
        // refused.
        const std::string laidOut = sprite->getMissingArt();
        popup->setDispData(item, 0);
        // An empty expected name stands for a refused path, so the comparison falls back to the
        // value taken before the call. The first character of c.read decides which of the two
        // applies.
        EXPECT_EQ(sprite->getMissingArt(), *c.read ? std::string(c.read) : laidOut) << c.image;
    }
}

TEST_F(TrainingKeyPopupsTest, WithoutSlotsTheDailyFormShowsAndTheIconRises) {
    keyquest(1);
    auto* popup = open<TrainingQuestOpenPopup>();
    ASSERT_NE(popup, nullptr);
    // The height has to be taken before setDispData, which moves the node. The later check is then
    // relative to the layout: iconY + 56.
    const float iconY = members(popup).node("img_btn_node")->getPositionY();
    popup->setDispData(item, 5);
    const auto m = members(popup);
    EXPECT_TRUE(shown(m, "daily_txt_node"));
    EXPECT_FALSE(shown(m, "time_plan_node"));
    EXPECT_FALSE(shown(m, "time_txt_node"));
    EXPECT_FALSE(shown(m, "txt_training_extend")); // not a daily key quest
    EXPECT_FLOAT_EQ(m.node("img_btn_node")->getPositionY(), iconY + 56.f);
    ASSERT_NE(popup->getFrame(), nullptr);
    // Unlike the icon, the frame is checked against a fixed height, so the daily form must set 300
    // whatever the layout gives.
    EXPECT_FLOAT_EQ(popup->getFrame()->getContentSize().height, 300.f);
    EXPECT_EQ(textOf(m, "_itemAmountLabel"), "5");
}

TEST_F(TrainingKeyPopupsTest, BuyButtonsFollowWhereTheKeysComeFrom) {
    // A button that does not apply is expected at scale 0, not hidden. Destination 1 leaves only
    // buy and 2 only exchange, both with cancel at -63; destination 0 keeps both buttons, puts
    // cancel at 0 and drops the last message.
    const struct {
        int destination;
        float buyScale, exchangeScale, cancelX;
        bool lastMessage;
    } cases[] = {{1, 1.f, 0.f, -63.f, true}, {2, 0.f, 1.f, -63.f, true}, {0, 1.f, 1.f, 0.f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        keyquest(c.destination);
        auto* popup = open<TrainingKeyBuyPopup>();
        ASSERT_NE(popup, nullptr);
        popup->setDispData(item, 2);
        const auto m = members(popup);
        EXPECT_FLOAT_EQ(m.node("_buyButtonNode")->getScale(), c.buyScale);
        EXPECT_FLOAT_EQ(m.node("_exchangeButtonNode")->getScale(), c.exchangeScale);
        EXPECT_FLOAT_EQ(m.node("_cancelButtonNode")->getPositionX(), c.cancelX);
        EXPECT_EQ(shown(m, "_lastMessageLabel"), c.lastMessage);
        EXPECT_EQ(textOf(m, "_itemAmountLabel"), "2");
    }
    int buys = 0, exchanges = 0, cancels = 0;
    auto* popup = open<TrainingKeyBuyPopup>();
    ASSERT_NE(popup, nullptr);
    // Pressing before any callback is set must neither crash nor count. The same press is repeated
    // below once the callbacks are in place.
    popup->onClickedBuyButton(nullptr, 32); // nothing set yet
    popup->setCallbackOnBuy([&] { ++buys; });
    popup->setCallbackOnExchange([&] { ++exchanges; });
    popup->setCallbackOnCancel([&] { ++cancels; });
    popup->onClickedBuyButton(nullptr, 32);
    popup->onClickedExchangeButton(nullptr, 32);
    popup->onClickedCancelButton(nullptr, 32);
    // One call from each of the three buttons makes 3; the early press adds nothing.
    EXPECT_EQ(buys + exchanges + cancels, 3);
}

// A layout whose key message is some other node binds it as none: a quest without a purchase
// destination then moves no node of another kind.
TEST_F(TrainingKeyPopupsTest, AKeyMessageOfAnotherKindIsNotMoved) {
    // Destination 0 is the case in which the popup moves its key message, so it is the one that
    // could touch the wrong node.
    keyquest(0);
    // The edited layout has to be in place before open() builds the popup from it, and it stays in
    // scope until the test ends.
    testsupport::EditedLayout edited(TrainingKeyBuyPopup::kLayout,
                                     testsupport::EditedLayout::memberAsClass("_notHaveKeyLabel", "Node"));
    ASSERT_TRUE(edited.ok());
    auto* popup = open<TrainingKeyBuyPopup>();
    ASSERT_NE(popup, nullptr);
    engine::Node* node = members(popup).node("_notHaveKeyLabel");
    ASSERT_NE(node, nullptr);
    // Confirms that the edit took hold. If the node were still a Label, the position check below
    // would test the ordinary case instead.
    ASSERT_EQ(dynamic_cast<engine::Label*>(node), nullptr);
    // A known position set after the popup was built, so any move made by setDispData shows as a
    // difference from 40.
    node->setPositionX(40);
    popup->setDispData(item, 1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 40.f);
}

TEST_F(TrainingKeyPopupsTest, NoticeShowsItsTextsAndOkRunsOnlyWhatItWasGiven) {
    // The notice has a normal and a tall layout, and both must bind the same labels and behave
    // alike.
    for (bool tall : {false, true}) {
        SCOPED_TRACE(tall);
        KeyquestNoticePopup* popup = KeyquestNoticePopup::createFromFile(tall);
        ASSERT_NE(popup, nullptr);
        scene->addChild(popup);
        popup->setTopText("How to get keys");
        popup->setBottomText("one\ntwo");
        // The member names are looked up in a layout file, so the path must match the one that
        // createFromFile chose for this value of tall.
        const testsupport::LayoutMemberNodes members(popup, tall ? "ccbi/parts/main/KeyquestNoticePopup_long"
                                                                 : KeyquestNoticePopup::kLayout);
        ASSERT_NE(members.label("_topLabel"), nullptr);
        EXPECT_EQ(members.text("_topLabel"), "How to get keys");
        EXPECT_EQ(members.text("_bottomLabel"), "one\ntwo");
        popup->open();
        frames(10);
        popup->onClickedOkButton(nullptr, 32); // nothing set: stays open
        // A close would take some frames to show in the state, so the test lets them pass before
        // it checks that the popup is still open.
        frames(10);
        EXPECT_EQ(popup->getState(), PelmoraPopupBase::kOpen);
        int oks = 0;
        popup->setCallbackOnOk([&] { ++oks; });
        popup->onClickedOkButton(nullptr, 32);
        // The count is read straight after the click, with no frames between, so the callback has
        // to run within the click itself.
        EXPECT_EQ(oks, 1);
    }
}

} // namespace
