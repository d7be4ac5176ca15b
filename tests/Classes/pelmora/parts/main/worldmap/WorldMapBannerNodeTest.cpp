// The quest map's banner: only sprites bind, the picture goes to the banner sprite and a
// tap runs what the map gave it; a picture name from outside the resources loads nothing.
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kPicture = "images/hideout/hideout_gauge_bar.png";

class WorldMapBannerNodeTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        source = std::getenv("PELMORA_SOURCE_DIR") ? std::getenv("PELMORA_SOURCE_DIR") : ".";
        engine::FileUtils::getInstance()->setSearchPaths({source + "/resources/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        engine::TextureCache::getInstance()->removeAllTextures();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        PartsFixture::TearDown();
    }
    // The banner as the quest map holds it: read from its layout and on the scene.
    WorldMapBannerNode* loadBanner() {
        auto* banner = dynamic_cast<WorldMapBannerNode*>(
            PartsBase::loadUI("ccbi/parts/main/worldmap/WorldMapBannerNode"));
        if (banner) scene->addChild(banner);
        return banner;
    }
    static engine::Sprite* sprite(engine::Node* banner, const char* name) {
        return dynamic_cast<engine::Sprite*>(banner->getChildByName(name));
    }
    std::string source;
};

TEST_F(WorldMapBannerNodeTest, TheLayoutBindsBothSpritesAndThePictureGoesToTheBannerSprite) {
    LogLines log(
        "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode function:onAssignCCBMemberVariable line:");
    WorldMapBannerNode* banner = loadBanner();
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(sprite(banner, "_bannerImage"), nullptr);
    ASSERT_NE(sprite(banner, "_decImage"), nullptr);
    EXPECT_TRUE(log.lines().empty());
    engine::Texture2D* decoration = sprite(banner, "_decImage")->getTexture();

    banner->setBannerImage(kPicture);
    engine::Texture2D* picture = engine::TextureCache::getInstance()->getTextureForKey(kPicture);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(sprite(banner, "_bannerImage")->getTexture(), picture);
    EXPECT_EQ(sprite(banner, "_decImage")->getTexture(), decoration);

    // Another node under a sprite's name is reported and binds nothing.
    EXPECT_TRUE(banner->onAssignCCBMemberVariable(banner, "_bannerImage", engine::Node::create()));
    EXPECT_EQ(log.lines().size(), 1u);
    EXPECT_FALSE(banner->onAssignCCBMemberVariable(banner, "other", engine::Sprite::create()));

    int taps = 0;
    banner->onClickedBannerButton(nullptr, 32);
    banner->setCallbackOnBannerTap([&] { ++taps; });
    banner->onClickedBannerButton(nullptr, 32);
    EXPECT_EQ(taps, 1);
}

// The row's picture name reaches the texture loader, which takes an absolute name as it is
// and resolves a ".." against the resources: neither may put another file on the banner.
TEST_F(WorldMapBannerNodeTest, APictureNameOutsideTheResourcesLeavesThePictureAsItWas) {
    testsupport::TempDir tmp("pelmora-banner");
    const std::string outside = tmp.path() + "/banner.png";
    std::filesystem::copy_file(source + "/resources/" + kPicture, outside);
    const struct {
        std::string name;
        bool shown;
    } cases[] = {
        {kPicture, true},
        {outside, false},
        {"../resources/" + std::string(kPicture), false},
        {"images/../" + std::string(kPicture), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WorldMapBannerNode* banner = loadBanner();
        ASSERT_NE(banner, nullptr);
        engine::Texture2D* before = sprite(banner, "_bannerImage")->getTexture();
        banner->setBannerImage(c.name);
        engine::Texture2D* after = sprite(banner, "_bannerImage")->getTexture();
        if (c.shown) {
            EXPECT_NE(after, before);
            EXPECT_NE(after, nullptr);
        } else {
            EXPECT_EQ(after, before);
            EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(c.name), nullptr);
        }
        banner->removeFromParent();
        engine::TextureCache::getInstance()->removeAllTextures();
    }
}

} // namespace
