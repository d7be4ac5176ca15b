/*
 * Exercises image, sprite sheet and animation lookups against two places: bundled files on the
 * search paths and downloaded copies under a temporary root. The fixture sets up both places, and
 * the tests tell which copy answered by its width, 2 pixels for the bundled picture and 4 for the
 * downloaded one. Engine caches outlive a change on disk, so a test that adds or removes files
 * drops the caches concerned before it looks again. The animation test follows a sheet's frames
 * into the shared frame cache and out again.
 */
#include "Classes/zelklib/display/ImageManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

class ImageManagerTest : public EngineFixture {
protected:
    // The search paths name just the fixtures and not the download root, so a downloaded copy has
    // to be found by its place under the root.
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::make_unique<testsupport::TempFileRoot>();
        // Without the variable the fixtures are looked for from the working directory. The null
        // check matters because building a std::string from a null pointer is undefined.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        fixtures = std::string(src ? src : ".") + "/tests/fixtures/Classes/zelklib/widget/";
        engine::FileUtils::getInstance()->setSearchPaths({fixtures});
    }
    // The root goes last, so the temporary folder is still held while the engine is taken down.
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
    // The folder is made first because the write opens a file inside it.
    ASSERT_TRUE(fu->createDirectory(root->file("images")));
    ASSERT_TRUE(
        fu->writeDataToFile(fu->getDataFromFile(fixtures + "downloaded_a.png"), root->file("images/a.png")));
    engine::Sprite* downloaded = ImageManager::createSprite("images/a.png");
    ASSERT_NE(downloaded, nullptr);
    EXPECT_FLOAT_EQ(downloaded->getContentSize().width, 4);
    engine::Texture2D* texture = ImageManager::addTextureToCache("images/a.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);

    // The file is removed past the engine, and the texture cache is dropped with it. Otherwise the
    // 4 pixel texture already loaded for this name could still answer and hide the fall back to 2.
    std::filesystem::remove(root->file("images/a.png"));
    engine::TextureCache::destroyInstance();
    engine::Sprite* bundledAgain = ImageManager::createSprite("images/a.png");
    ASSERT_NE(bundledAgain, nullptr);
    EXPECT_FLOAT_EQ(bundledAgain->getContentSize().width, 2);
    // An empty name and a name found in neither place both give null, so callers have to test the
    // result.
    EXPECT_EQ(ImageManager::addTextureToCache(""), nullptr);
    EXPECT_EQ(ImageManager::createSprite("images/missing.png"), nullptr);
}

namespace {
// Builds a list with one unrotated 2x2 frame, "f.png", where just the texture name varies. The
// name goes into the XML unescaped, so it must hold no markup characters.
std::string sheetNaming(const std::string& texture) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict><key>frames</key><dict><key>f.png</key><dict>
<key>frame</key><string>{{0,0},{2,2}}</string><key>offset</key><string>{0,0}</string>
<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{2,2}}</string>
<key>sourceSize</key><string>{2,2}</string></dict></dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>size</key><string>{2,2}</string>
<key>textureFileName</key><string>)" +
           texture + "</string></dict></dict></plist>";
}
} // namespace

// A sheet: the downloaded list goes with the downloaded image of its own name, whatever the
// list names; without a download (or once it is gone) the bundled list with the texture it
// names. The pictures fall back the same way.
TEST_F(ImageManagerTest, DownloadedSheetsAndPicturesAndTheirFallBack) {
    auto* fu = engine::FileUtils::getInstance();
    testsupport::TempDir bundle("pelmora-bundle");
    std::filesystem::create_directories(bundle.file("images"));
    std::filesystem::copy_file(fixtures + "images/a.png", bundle.file("images/own.png"));
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // list before anything reads it.
    std::ofstream(bundle.file("images/sheet.plist")) << sheetNaming("own.png");
    // Both folders are needed: the sheet and its own.png stand in the bundle, while images/a.png
    // comes from the fixtures.
    fu->setSearchPaths({bundle.path() + "/", fixtures});
    // A failed ASSERT leaves just this lambda, not the test; the width checks further down then
    // fail as well.
    auto download = [&] {
        ASSERT_TRUE(fu->createDirectory(root->file("images")));
        ASSERT_TRUE(fu->writeDataToFile(fu->getDataFromFile(fixtures + "downloaded_a.png"),
                                        root->file("images/sheet.png")));
        // This list names a picture that the test never creates. A width of 4 can therefore come
        // just from sheet.png, the image that shares the list's name.
        ASSERT_TRUE(fu->writeStringToFile(sheetNaming("elsewhere.png"), root->file("images/sheet.plist")));
        ASSERT_TRUE(fu->writeDataToFile(fu->getDataFromFile(fixtures + "downloaded_a.png"),
                                        root->file("images/a.png")));
    };
    struct Case {
        const char* name;
        bool downloaded;
        // The order of the rows matters: "download gone" expects the bundled widths again after
        // the row before it has put the downloads in place.
        int sheetWidth, pictureWidth;
    } cases[] = {{"bundled", false, 2, 2}, {"downloaded", true, 4, 4}, {"download gone", false, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.downloaded)
            download();
        else
            for (const char* f : {"images/sheet.png", "images/sheet.plist", "images/a.png"})
                std::filesystem::remove(root->file(f));
        // Remembered paths, frames and textures all go before the lookup, or a row would be
        // answered with the files of the row before it.
        fu->purgeCachedEntries();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        ASSERT_TRUE(ImageManager::addSpriteFramesWithFile("images/sheet"));
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("f.png");
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->getTexture(), nullptr);
        EXPECT_EQ(frame->getTexture()->getPixelsWide(), c.sheetWidth);
        engine::Sprite* picture = ImageManager::createSprite("images/a.png");
        ASSERT_NE(picture, nullptr);
        EXPECT_FLOAT_EQ(picture->getContentSize().width, static_cast<float>(c.pictureWidth));
        engine::Texture2D* texture = ImageManager::addTextureToCache("images/a.png");
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->getPixelsWide(), c.pictureWidth);
    }
    engine::SpriteFrameCache::destroyInstance();
    fu->setSearchPaths({fixtures});
}

// An animation's frames come from the list of its own name beside it ("plist" for a name
// without a dot), and go with it.
TEST_F(ImageManagerTest, AnimationFilesBringAndTakeTheirSheet) {
    auto* fu = engine::FileUtils::getInstance();
    testsupport::TempDir bundle("pelmora-anim");
    fu->setSearchPaths({bundle.path() + "/", fixtures});
    const char* animation =
        R"({"format": "pelmora-sprite-animation", "version": 1, "frames": [["f.png"]], "sections": [{"name": "s", "from": 0, "to": 0}]})";
    struct Case {
        const char* file;
        const char* list;
    } cases[] = {{"anim/dir/walk.ssbp", "anim/dir/walk.plist"}, {"walk", "plist"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        std::filesystem::create_directories(std::filesystem::path(bundle.file(c.file)).parent_path());
        std::ofstream(bundle.file(c.file)) << animation;
        std::ofstream(bundle.file(c.list)) << sheetNaming("own.png");
        // The list names its texture without a folder, so the picture is put beside the list:
        // anim/dir/own.png for the first row, own.png at the top of the bundle for the second.
        const std::filesystem::path picture =
            std::filesystem::path(bundle.file(c.list)).parent_path() / "own.png";
        std::filesystem::copy_file(fixtures + "images/a.png", picture,
                                   std::filesystem::copy_options::overwrite_existing);
        fu->purgeCachedEntries();
        engine::SpriteFrameCache::destroyInstance();
        // Fetched after destroyInstance, since a pointer taken before it would refer to the
        // destroyed cache.
        auto* frames = engine::SpriteFrameCache::getInstance();
        EXPECT_TRUE(ImageManager::LoadAnimFileExt(c.file));
        EXPECT_NE(frames->getSpriteFrameByName("f.png"), nullptr);
        ImageManager::UnloadAnimFileExt(c.file);
        EXPECT_EQ(frames->getSpriteFrameByName("f.png"), nullptr);
        // Both files go, so the second row cannot be served by the first row's animation or list.
        std::filesystem::remove(bundle.file(c.file));
        std::filesystem::remove(bundle.file(c.list));
    }
    EXPECT_FALSE(ImageManager::LoadAnimFileExt("anim/none.ssbp"));
    engine::SpriteFrameCache::destroyInstance();
    fu->setSearchPaths({fixtures});
}
