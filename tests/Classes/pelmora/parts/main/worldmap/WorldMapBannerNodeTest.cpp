// The quest map's banner: only sprites bind, the picture goes to the banner sprite and a
// tap runs what the map gave it.
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"
#include "engine/2d/Sprite.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

namespace {

class WorldMapBannerNodeTest : public PartsFixture {};

TEST_F(WorldMapBannerNodeTest, SpritesBindAndATapRunsTheCallbackOnlyOnceSet) {
    WorldMapBannerNode* banner = WorldMapBannerNode::create();
    ASSERT_NE(banner, nullptr);
    scene->addChild(banner);
    LogLines log(
        "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode function:onAssignCCBMemberVariable line:");
    EXPECT_TRUE(banner->onAssignCCBMemberVariable(banner, "_bannerImage", engine::Node::create()));
    EXPECT_EQ(banner->getBannerImage(), nullptr);
    EXPECT_EQ(log.lines().size(), 1u);
    engine::Sprite* sprite = engine::Sprite::create();
    EXPECT_TRUE(banner->onAssignCCBMemberVariable(banner, "_bannerImage", sprite));
    EXPECT_TRUE(banner->onAssignCCBMemberVariable(banner, "_decImage", engine::Sprite::create()));
    EXPECT_FALSE(banner->onAssignCCBMemberVariable(banner, "other", sprite));
    EXPECT_EQ(banner->getBannerImage(), sprite);

    banner->setBannerImage("images/ui/none.png"); // a missing picture leaves the sprite as it was
    int taps = 0;
    banner->onClickedBannerButton(nullptr, 32);
    banner->setCallbackOnBannerTap([&] { ++taps; });
    banner->onClickedBannerButton(nullptr, 32);
    EXPECT_EQ(taps, 1);
}

} // namespace
