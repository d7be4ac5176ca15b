#include "Classes/pelmora/parts/common/EventEffectController.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/MKeyquestOpenGroupDao.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillEffectDao.h"
#include "Classes/pelmora/logic/DateUtil.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "tests/Classes/pelmora/parts/common/MemopiThumbnailFixture.h"

namespace {

// Prince 900 has skill 1 (division 3); events 10 (point), 11 (coin, key quest 5 opening
// group 50 of coin 70) and 12 (type 2) run now.
class EventEffectControllerTest : public MemopiThumbnailFixture {
protected:
    void SetUp() override {
        MemopiThumbnailFixture::SetUp();
        TimeSyncLogic::getInstance()->resetForTesting();
        now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
        clear();
        MAppConfig on;
        on.name = "cn_prince_event_effect_enable";
        on.val = "1";
        MAppConfigDao::updateEntity(on);
        event(10, 3, now - 100, now + 100);
        event(11, 4, now - 100, now + 100, 5);
        event(12, 2, now - 100, now + 100);
        MKeyquestOpenGroup g;
        g.keyquestId = 5;
        g.questGroupId = 50;
        MKeyquestOpenGroupDao::updateEntity(g);
        MQuestGroup q;
        q.questGroupId = 50;
        q.eventCoinId = 70;
        MQuestGroupDao::updateEntity(q);
        MCardSkill skill;
        skill.skillId = 1;
        MCardSkillDao::updateEntity(skill);
        MCardHaveSkill have;
        have.cardId = 900;
        have.seqNo = 1;
        have.skillId = 1;
        have.skillDivision = 3;
        MCardHaveSkillDao::updateEntity(have);
        node = engine::Node::create();
        scene->addChild(node);
        controller()->setShowEventEffect(true, -1);
    }
    void TearDown() override {
        clear();
        TimeSyncLogic::getInstance()->resetForTesting();
        MemopiThumbnailFixture::TearDown();
    }
    static void clear() {
        for (IGameDataRepository* r :
             std::initializer_list<IGameDataRepository*>{MAppConfigDao::getInstance(), MPlanEventDao::getInstance(),
                                                         MKeyquestOpenGroupDao::getInstance(),
                                                         MQuestGroupDao::getInstance(), MCardSkillDao::getInstance(),
                                                         MCardHaveSkillDao::getInstance(),
                                                         MCardSkillEffectDao::getInstance()})
            r->resetEntities(nullptr, false, false);
    }
    static std::string date(std::int64_t t) {
        char buf[32];
        const std::time_t tt = static_cast<std::time_t>(t);
        std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", std::localtime(&tt));
        return buf;
    }
    static void event(std::int64_t id, int type, std::int64_t start, std::int64_t end, int keyquest = 0) {
        MPlanEvent e;
        e.planEventId = id;
        e.planEventType = type;
        e.planEventStartDate = date(start);
        e.planEventEndDate = date(end);
        e.playKeyquestId = keyquest;
        MPlanEventDao::updateEntity(e);
    }
    static void effect(int seq, int skillType, const char* rate, const char* ids) {
        MCardSkillEffect e;
        e.skillId = 1;
        e.skillEffectSeqNo = seq;
        e.skillType = skillType;
        e.skillEffectParam = rate;
        e.effectApplyParam = ids;
        MCardSkillEffectDao::updateEntity(e);
    }
    static EventEffectController* controller() { return EventEffectController::getInstance(); }
    EventEffectController::UpEffectMap current() { return controller()->getCurrentEventUpEffect({1}); }

    std::int64_t now = 0;
    engine::Node* node = nullptr;
};

TEST_F(EventEffectControllerTest, UpEffectsOfTheEventsRunningNow) {
    struct Case {
        const char* name;
        int skillType;
        const char* ids;
        EventEffectController::UpEffectMap expected;
    };
    const Case cases[] = {
        {"point event by plan event id", 34, "9,10", {{2, 15}}},
        {"type 2 events never count", 34, "12", {}},
        {"coin events through their quest groups' coins", 1039, "70", {{3, 15}}},
        {"a coin event's own id is no coin", 1039, "11", {}},
        {"skill type 35 parses but marks nothing", 35, "10", {}},
        {"type 1046 by plan event id", 1046, "10", {{6, 15}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
        effect(1, c.skillType, "15", c.ids);
        EXPECT_EQ(current(), c.expected);
    }
    // An event ending now still counts; one that ended a second ago does not.
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    effect(1, 34, "15", "13,14");
    event(13, 3, now - 100, now);
    event(14, 1, now - 100, now - 1);
    EXPECT_EQ(current(), (EventEffectController::UpEffectMap{{2, 15}}));
    MPlanEventDao::deleteEntity(MPlanEventDao::selectById(13));
    EXPECT_TRUE(current().empty());
    // A quest-group filter keeps only events whose key quest opens that group.
    effect(1, 34, "15", "11");
    effect(2, 1039, "25", "70");
    controller()->setShowEventEffect(true, 50);
    EXPECT_EQ(current(), (EventEffectController::UpEffectMap{{3, 25}}));
    controller()->setShowEventEffect(true, 51);
    EXPECT_TRUE(current().empty());
}

TEST_F(EventEffectControllerTest, MarksAndTheirImages) {
    effect(1, 34, "15", "10");
    effect(2, 1040, "30", "10");
    controller()->checkEventUpEffect(900, node);
    auto* part = dynamic_cast<PartsBase*>(node->getChildByTag(EventEffectController::kMarkPartTag));
    ASSERT_NE(part, nullptr);
    EXPECT_FLOAT_EQ(node->getScale(), 0.7f);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up1Animation");
    EXPECT_EQ(field(node, "_txt_up_rate", "text"), "15");
    seconds(0.3f); // up1 ends: the type-5 timeline follows, then up1 again
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up5Animation");
    seconds(0.2f);
    EXPECT_STREQ(part->getAnimationManager()->getRunningSequenceName(), "up1Animation");

    // Cached per prince: a later table change is not seen for the same card.
    MCardSkillEffectDao::getInstance()->resetEntities(nullptr, false, false);
    engine::Node* other = engine::Node::create();
    controller()->checkEventUpEffect(900, other);
    EXPECT_NE(other->getChildByTag(EventEffectController::kMarkPartTag), nullptr);
    // Switched off, or with the app-config switch off, nothing is drawn.
    controller()->setShowEventEffect(false, -1);
    engine::Node* off = engine::Node::create();
    controller()->checkEventUpEffect(900, off);
    EXPECT_EQ(off->getChildByTag(EventEffectController::kMarkPartTag), nullptr);
    EXPECT_EQ(controller()->getQuestGroupFilter(), -1);
}

} // namespace
