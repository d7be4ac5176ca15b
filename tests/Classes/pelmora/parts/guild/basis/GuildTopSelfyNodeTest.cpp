// A member's figure on the guild top: filled again it keeps one figure only, and pausing it
// stops the figure's own motion (the body plays on its own update, so pausing the node
// would leave it moving), which the next start plays again.
#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Classes/pelmora/battle/ChibiSelfy.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/anim/SkeletonAnimation.h"
#include "tests/Classes/pelmora/Scene/ScreenRequestFixture.h"
#include "tests/Classes/pelmora/Scene/guild/basis/GuildScreenTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

class GuildTopSelfyNodeTest : public screenfixture::ScreenRequestTest {
protected:
    void SetUp() override {
        ScreenRequestTest::SetUp();
        // The figure of card 3001: the engine's test skeleton under the figure's own name.
        namespace fs = std::filesystem;
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const fs::path root = src ? src : ".";
        const fs::path skeleton = root / "tests/fixtures/engine/anim/skeleton";
        const fs::path players = fs::path(figures.path()) / "images/players";
        fs::create_directories(players);
        fs::copy_file(skeleton / "figure.json", players / "sd_03001.json");
        fs::copy_file(skeleton / "figure.atlas", players / "sd_03001.atlas");
        engine::FileUtils::getInstance()->setSearchPaths(
            {(root / "resources").string() + "/", figures.path() + "/", skeleton.string() + "/"});
        node =
            dynamic_cast<GuildTopSelfyNode*>(PartsBase::loadUI("ccbi/parts/guild/basis/GuildTopSelfyNode"));
        ASSERT_NE(node, nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(node);
    }
    void TearDown() override {
        if (node) node->removeFromParent();
        frames(2);
        ScreenRequestTest::TearDown();
    }
    // The figure: the one figure on "_selfyBase".
    ChibiSelfy* figure() {
        engine::Node* base = guildscreen::find(node, "_selfyBase");
        if (!base) return nullptr;
        for (engine::Node* child : base->getChildren())
            if (auto* selfy = dynamic_cast<ChibiSelfy*>(child)) return selfy;
        return nullptr;
    }
    engine::SkeletonAnimation* body() {
        ChibiSelfy* figure = this->figure();
        return figure ? dynamic_cast<engine::SkeletonAnimation*>(figure->getBodyNode()) : nullptr;
    }

    testsupport::TempDir figures{"pelmora-figures"};
    GuildTopSelfyNode* node = nullptr;
};

TEST_F(GuildTopSelfyNodeTest, OneFigureWhosePauseStopsItsOwnMotion) {
    node->pauseAnimation(); // nothing to pause yet
    node->startAnimation();
    EXPECT_EQ(figure(), nullptr);

    engine::Node* base = guildscreen::find(node, "_selfyBase");
    ASSERT_NE(base, nullptr);
    base->addChild(engine::Node::create()); // left over from the layout
    GuildMemberDto member;
    member.accountId = 200;
    member.leaderCardId = 3001;
    node->setDispData(member);
    node->setDispData(member);
    ASSERT_EQ(base->getChildrenCount(), 1u);
    EXPECT_EQ(base->getChildren().front(), figure());

    ASSERT_NE(body(), nullptr) << "the figure's skeleton did not load";
    ASSERT_NE(body()->getCurrent(0), nullptr) << "waits from the start";
    node->pauseAnimation();
    EXPECT_EQ(body()->getCurrent(0), nullptr);
    node->startAnimation();
    EXPECT_NE(body()->getCurrent(0), nullptr);
}

} // namespace
