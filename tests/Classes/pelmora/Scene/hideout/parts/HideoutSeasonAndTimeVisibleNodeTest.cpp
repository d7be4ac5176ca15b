// A room decoration for one season and one time of day: shown only when both match (an empty
// property matches any), the sleeping slot counting while the prince sleeps; its particles
// move with it.
#include "Classes/pelmora/Scene/hideout/parts/HideoutSeasonAndTimeVisibleNode.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/data/MHideoutSeasonDao.h"
#include "Classes/pelmora/data/MHideoutTimeSlotDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ParticleSystem.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"

namespace {

class HideoutSeasonAndTimeVisibleNodeTest : public HideoutClockTest {
protected:
    void SetUp() override {
        at("2026-06-01 12:00:00");
        PlatformUtils::set64AccoutId("100001");
        MHideoutSeason spring;
        spring.hideoutSeasonId = 1;
        spring.defaultFlg = 1;
        spring.folderName = "default";
        spring.startDate = "2000-01-01 00:00:00";
        spring.endDate = "2099-12-31 23:59:59";
        MHideoutSeasonDao::updateEntity(spring);
        MHideoutSeason summer;
        summer.hideoutSeasonId = 2;
        summer.folderName = "summer";
        summer.startDate = "2026-05-01 00:00:00";
        summer.endDate = "2026-08-31 23:59:59";
        MHideoutSeasonDao::updateEntity(summer);
        MHideoutTimeSlot day;
        day.hideoutTimeSlotId = 1;
        day.startTime = "05:00";
        day.endTime = "21:59";
        day.replaceText = "day";
        MHideoutTimeSlotDao::updateEntity(day);
        MHideoutTimeSlot sleep;
        sleep.hideoutTimeSlotId = 3;
        sleep.replaceText = "sleep";
        MHideoutTimeSlotDao::updateEntity(sleep);
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
    static void asleep(bool sleeping) {
        TAccountHideout hideout;
        hideout.accountId = 100001;
        hideout.setCharacterId = "c001";
        hideout.sleepStatus = sleeping ? 1 : 0;
        TAccountHideoutDao::updateEntity(hideout);
    }
};

TEST_F(HideoutSeasonAndTimeVisibleNodeTest, ShownOnlyInItsSeasonAndItsTimeOfDay) {
    struct Case {
        const char *season, *time;
        bool sleeping, shown;
    };
    const Case cases[] = {
        {"", "", false, true},          {"summer", "", false, true},     {"default", "", false, false},
        {"Summer", "", false, false},   {"", "day", false, true},        {"", "night", false, false},
        {"summer", "day", true, false}, {"summer", "sleep", true, true}, {"winter", "sleep", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + "/" + c.time + (c.sleeping ? " asleep" : ""));
        asleep(c.sleeping);
        engine::RefPtr<HideoutSeasonAndTimeVisibleNode> node(HideoutSeasonAndTimeVisibleNode::create());
        node->onAssignCCBCustomProperty(node.get(), "season", engine::Value(std::string(c.season)));
        node->onAssignCCBCustomProperty(node.get(), "time", engine::Value(std::string(c.time)));
        node->setVisible(!c.shown);
        node->updateVisible();
        EXPECT_EQ(node->isVisible(), c.shown);
    }
}

TEST_F(HideoutSeasonAndTimeVisibleNodeTest, ItsParticlesMoveWithIt) {
    asleep(false);
    engine::RefPtr<HideoutSeasonAndTimeVisibleNode> node(HideoutSeasonAndTimeVisibleNode::create());
    engine::Node* holder = engine::Node::create();
    node->addChild(holder);
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::createWithTotalParticles(4);
    ASSERT_NE(particles, nullptr);
    particles->setPositionType(engine::ParticleSystem::PositionType::FREE);
    holder->addChild(particles);
    node->onNodeLoaded(node.get(), nullptr);
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
}

} // namespace
