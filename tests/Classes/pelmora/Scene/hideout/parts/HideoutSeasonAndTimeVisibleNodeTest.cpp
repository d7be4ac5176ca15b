// A room decoration for one season and one time of day: shown only when both match (an empty
// property matches any), the sleeping slot counting while the prince sleeps; its particles
// move with it.
#include "Classes/pelmora/Scene/hideout/parts/HideoutSeasonAndTimeVisibleNode.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/ParticleSystem.h"
#include "tests/Classes/pelmora/hideout/HideoutClockTest.h"
#include "tests/Classes/pelmora/hideout/HideoutRoomRows.h"

namespace {

// The clock stands at noon on 2026-06-01, inside the summer season and the 05:00 to 21:59 slot.
// Season and slot are therefore fixed, and a case differs only in its two properties and in
// whether the prince sleeps.
class HideoutSeasonAndTimeVisibleNodeTest : public HideoutClockTest {
protected:
    void SetUp() override {
        at("2026-06-01 12:00:00");
        PlatformUtils::set64AccoutId("100001");
        hideoutrows::season(1, 1, "default");
        hideoutrows::season(2, 0, "summer", "2026-05-01 00:00:00", "2026-08-31 23:59:59");
        hideoutrows::slot(1, "05:00", "21:59", "day");
        hideoutrows::slot(3, "", "", "sleep");
    }
    void TearDown() override {
        PlatformUtils::resetForTests();
        HideoutClockTest::TearDown();
    }
    static void asleep(bool sleeping) { hideoutrows::prince(1, sleeping); }
};

TEST_F(HideoutSeasonAndTimeVisibleNodeTest, ShownOnlyInItsSeasonAndItsTimeOfDay) {
    struct Case {
        const char *season, *time;
        bool sleeping, shown;
    };
    // "default" stays hidden because the dated season covers the clock's day, and "Summer" because
    // the match is case-sensitive. "summer/day" is hidden for a sleeping prince even at noon,
    // since the sleep slot takes the place of the day slot. "winter/sleep" shows that one match of
    // two is not enough.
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
        // Starting from the opposite state means the check passes only if updateVisible() really
        // sets the flag.
        node->setVisible(!c.shown);
        node->updateVisible();
        EXPECT_EQ(node->isVisible(), c.shown);
    }
}

TEST_F(HideoutSeasonAndTimeVisibleNodeTest, ItsParticlesMoveWithIt) {
    asleep(false);
    engine::RefPtr<HideoutSeasonAndTimeVisibleNode> node(HideoutSeasonAndTimeVisibleNode::create());
    // The particles hang one level below the node's own child, so the search has to go deeper than
    // direct children.
    engine::Node* holder = engine::Node::create();
    node->addChild(holder);
    engine::ParticleSystemQuad* particles = engine::ParticleSystemQuad::createWithTotalParticles(4);
    ASSERT_NE(particles, nullptr);
    // Set to FREE first, so that GROUPED can only come from onNodeLoaded().
    particles->setPositionType(engine::ParticleSystem::PositionType::FREE);
    holder->addChild(particles);
    node->onNodeLoaded(node.get(), nullptr);
    EXPECT_EQ(particles->getPositionType(), engine::ParticleSystem::PositionType::GROUPED);
}

} // namespace
