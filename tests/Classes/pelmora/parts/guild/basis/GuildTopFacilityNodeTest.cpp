// A facility slot of the guild top from its layout: the countdown until its item comes back
// (receivable from one second after the interval, the update stopped then), the visitor's
// marks, and the out-of-period picture.
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Scheduler.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"

namespace {

// Drives one facility slot, loaded from its layout, against rows written through the DAOs and a
// clock the tests set. The fixture's `now` is the time in seconds, and the master period, the
// receipt and the test times are all offsets from this constant. A test moves `now`, calls fill()
// to hand the slot its facility again, then reads the result from the slot's getters and from
// child nodes found by name. The countdown test also lets frames run, so that the slot's own
// schedule does the work.
constexpr std::int64_t kReceived = 1800000000; // seconds

class GuildTopFacilityNodeTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        TimeSyncLogic::getInstance()->resetForTesting();
        // The clock hook reports milliseconds, so `now` is multiplied by 1000. It captures this
        // fixture and reads `now` at each call, so a test only has to assign `now` to move the
        // time.
        TimeSyncLogic::setDeviceClockForTesting([this] { return now * 1000; });
        MFacility master;
        master.facilityId = 1;
        // The period reaches 100,000 s to either side of the receipt, so the countdown cases, at
        // most 3,601 s away from it, all fall inside.
        master.investStartDate = kReceived - 100000;
        master.investEndDate = kReceived + 100000;
        MFacilityDao::updateEntity(master);
        MFacilityBonus interval;
        interval.facilityId = 1;
        // Only level 2 gets an interval row. Level 3 is left without one, and the countdown test
        // uses it as the level that has no timer.
        interval.facilityLevel = 2;
        interval.bonusType = FACILITY_BONUS_ITEM_INTERVAL;
        interval.bonusParam1 = 3600;
        MFacilityBonusDao::updateEntity(interval);
        TFacilityItemStatus status;
        status.accountId = 100001;
        status.facilityId = 1;
        status.lastReceivedDate = kReceived;
        TFacilityItemStatusDao::updateEntity(status);
        node = dynamic_cast<GuildTopFacilityNode*>(
            PartsBase::loadUI("ccbi/parts/guild/basis/GuildTopFacilityNode"));
        // A fatal failure here skips the test body, but TearDown still runs, which is why it
        // checks node for null.
        ASSERT_NE(node, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(node);
    }
    // The clock hook holds a pointer to this fixture, so it must be cleared before the fixture is
    // destroyed, or a later time query would call into a dead object.
    void TearDown() override {
        if (node) node->removeFromParent();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        ScreenRequestTest::TearDown();
    }
    // Builds a new facility record on each call, so the slot is filled again at the current `now`
    // with nothing but the level differing between calls.
    void fill(int level) {
        TGuildFacility facility;
        facility.guildId = 301;
        facility.facilityId = 1;
        facility.facilityLevel = level;
        node->setFacility(facility);
    }
    // A name that is not in the layout reads as hidden, the same as a node that is there but not
    // visible.
    bool visible(const char* name) {
        engine::Node* n = guildscreen::find(node, name);
        return n && n->isVisible();
    }
    std::string remain() {
        auto* label = dynamic_cast<engine::Label*>(guildscreen::find(node, "_remainTimeLabel"));
        return label ? label->getString() : "<none>";
    }
    // Builds the expected text from the same language line, so the checks hold for the numbers
    // whatever the wording of that line is.
    static std::string hms(int h, int m, int s) {
        return PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02106"), h, m, s);
    }
    // The scheduler looks the callback up by key and target together, so this string must stay
    // equal to the key the slot schedules its update under.
    bool updating() {
        return engine::Director::getInstance()->getScheduler()->isScheduled("updateRemainTime", node);
    }

    std::int64_t now = kReceived;
    GuildTopFacilityNode* node = nullptr;
};

TEST_F(GuildTopFacilityNodeTest, TheItemComesBackOneSecondAfterItsInterval) {
    struct Case {
        std::int64_t after; // seconds since the receipt
        bool receivable;
        int h, m, s;
    };
    // The time left is 3600 + 1 - after. In the first row after is -124, a clock 124 s before the
    // receipt, which leaves 3,725 s or 1:02:05. At exactly 3600 one second is still left, and at
    // 3601 nothing is.
    const Case cases[] = {
        {3600 - 3725 + 1, false, 1, 2, 5}, // 3,725 s to go
        {3600, false, 0, 0, 1},
        {3601, true, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        now = kReceived + c.after;
        fill(2);
        EXPECT_EQ(node->canReceiveItem(), c.receivable);
        EXPECT_EQ(visible("_itemEffect"), c.receivable);
        EXPECT_EQ(visible("_remainTimeLabel"), !c.receivable);
        EXPECT_EQ(updating(), !c.receivable);
        // Once the item is receivable the label is hidden, so its text is not compared.
        if (!c.receivable) {
            EXPECT_EQ(remain(), hms(c.h, c.m, c.s));
        }
    }
    // Counting down on the node's own schedule: it turns receivable and stops updating.
    now = kReceived + 3600;
    // Filled with one second to go, so the update is scheduled.
    fill(2);
    // Only the clock moves here. There is no second fill(), so the change to receivable has to
    // come from the scheduled update during the frames that follow.
    now += 1;
    frames(10);
    EXPECT_TRUE(node->canReceiveItem());
    EXPECT_FALSE(updating());
    // A level without the interval bonus has no timer and nothing to receive.
    fill(3);
    EXPECT_FALSE(node->canReceiveItem());
    EXPECT_FALSE(visible("_receivableIcon"));
    EXPECT_FALSE(visible("_remainTimeLabel"));
    EXPECT_FALSE(updating());
}

TEST_F(GuildTopFacilityNodeTest, TheVisitorsMarks) {
    // Puts conversation 70 in the book and leaves 71 out, which separates the first two cases.
    TConversationBook read;
    read.accountId = 100001;
    read.conversationId = 70;
    TConversationBookDao::updateEntity(read);
    struct Case {
        const char* what;
        bool bonus;
        int conversationId, conversationType;
        bool special, fresh;
    };
    // The new mark needs a conversation that is not in the book, and type 2 gets the special mark
    // instead. The last row's type is also what the final check of this test expects, so the order
    // of the rows matters.
    const Case cases[] = {
        {"unknown conversation", false, 71, 1, false, true},
        {"conversation in the book", true, 70, 1, false, false},
        {"special, even when in the book", false, 70, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FacilityVisitStatus status;
        status.facilityId = 1;
        status.bonus = c.bonus;
        status.conversationId = c.conversationId;
        status.conversationType = c.conversationType;
        node->setVisitStatus(true, status);
        EXPECT_TRUE(visible("_visitIconNode"));
        EXPECT_EQ(visible("_visitIconWithBonus"), c.bonus);
        EXPECT_EQ(visible("_visitIconNoBonus"), !c.bonus);
        EXPECT_EQ(visible("_specialIcon"), c.special);
        EXPECT_EQ(visible("_newIcon"), c.fresh);
    }
    // No visitor: the marks go, the last status is kept.
    node->setVisitStatus(false, FacilityVisitStatus{});
    EXPECT_FALSE(visible("_visitIconNode"));
    // The 2 comes from the last table row: the empty status passed along with false must not
    // overwrite it.
    EXPECT_EQ(node->getVisitStatus().conversationType, 2);
}

TEST_F(GuildTopFacilityNodeTest, AClosedPeriodShowsTheOutOfPeriodPicture) {
    // Returns a marker text when the sprite is not found, so the comparison fails with a readable
    // value instead of following a null pointer.
    auto picture = [&] {
        auto* sprite = dynamic_cast<engine::Sprite*>(guildscreen::find(node, "_facilityImage"));
        return sprite ? sprite->getMissingArt() : std::string("<no sprite>");
    };
    now = kReceived + 100000; // the end itself is closed
    // Filled after the clock is moved, so the slot picks its picture at the closed time.
    fill(2);
    EXPECT_FALSE(node->canInvest());
    EXPECT_EQ(picture(), GuildTopFacilityNode::kOutOfPeriodImage);
}

// The five marks of the shipped layout are parts: the slot's start runs "idle" on each.
TEST_F(GuildTopFacilityNodeTest, TheMarksPlayIdleWhenTheSlotStarts) {
    // Started without a fill(), so the marks must play even on a slot that has no facility yet.
    node->startAnimation();
    for (const char* name :
         {"_visitIconNoBonus", "_visitIconWithBonus", "_newIcon", "_specialIcon", "_receivableIcon"}) {
        SCOPED_TRACE(name);
        // The cast gives null for a plain node, so this also checks that the layout builds each
        // mark as a part with its own animation manager.
        auto* mark = dynamic_cast<PartsBase*>(guildscreen::find(node, name));
        ASSERT_NE(mark, nullptr);
        ASSERT_NE(mark->getAnimationManager(), nullptr);
        const char* running = mark->getAnimationManager()->getRunningSequenceName();
        // With no sequence running the name may be null. It is turned into an empty text, which
        // then fails against "idle".
        EXPECT_STREQ(running ? running : "", "idle");
    }
}

} // namespace
