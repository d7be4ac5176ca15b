#include "Classes/zelklib/display/ImageManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

class ImageManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        fixtures = std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/widget/";
        engine::FileUtils::getInstance()->setSearchPaths({fixtures});
    }
    void TearDown() override {
        engine::TextureCache::destroyInstance();
        EngineFixture::TearDown();
        root.reset();
    }
    std::unique_ptr<testsupport::TempFileRoot> root;
    std::string fixtures;
};

TEST_F(ImageManagerTest, DownloadedCopyWins) {
    engine::Sprite* bundled = ImageManager::createSprite("images/a.png");
    ASSERT_NE(bundled, nullptr);
    EXPECT_FLOAT_EQ(bundled->getContentSize().width, 2);

    // The download lands through the engine's writer, which ends the remembered miss.
    auto* fu = engine::FileUtils::getInstance();
    ASSERT_TRUE(fu->createDirectory(root->file("images")));
    ASSERT_TRUE(
        fu->writeDataToFile(fu->getDataFromFile(fixtures + "downloaded_a.png"), root->file("images/a.png")));
    engine::Sprite* downloaded = ImageManager::createSprite("images/a.png");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_FLOAT_EQ(downloaded->getContentSize().width, 4);
    engine::Texture2D* texture = ImageManager::addTextureToCache("images/a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);

    std::filesystem::remove(root->file("images/a.png"));
    EXPECT_EQ(ImageManager::preferredPath("images/a.png"), "images/a.png");
    EXPECT_EQ(ImageManager::addTextureToCache(""), nullptr);
    EXPECT_EQ(ImageManager::createSprite("images/missing.png"), nullptr);
}

TEST(ImageManagerNamesTest, AnimationPropertyListName) {
    EXPECT_EQ(ImageManager::animPlistName("anim/dir/walk.ssbp"), "anim/dir/walk.plist");
    EXPECT_EQ(ImageManager::animPlistName("walk"), "plist");
}
