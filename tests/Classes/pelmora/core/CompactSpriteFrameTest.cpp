#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "Classes/pelmora/core/CompactSpriteFrame.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// A sheet of two frames over a 400 x 300 texture, written into a scratch folder.
class CompactFrameTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        _tmp = std::make_unique<testsupport::TempDir>("compact");
        dir = _tmp->path() + "/";
        std::vector<unsigned char> px(400 * 300 * 4, 200);
        engine::Image image;
        ASSERT_TRUE(image.initWithRawData(px.data(), 400, 300));
        ASSERT_TRUE(image.saveToFile(dir + "sheet.png"));
        std::ofstream(dir + "sheet.plist")
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
               "<key>face_00001_01.png</key><dict><key>frame</key><string>{{0,0},{200,300}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{200,300}</string></dict>"
               "<key>face_00001_02.png</key><dict><key>frame</key><string>{{200,0},{200,300}}</string>"
               "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{200,300}</string></dict>"
               "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
        plist = dir + "sheet.plist";
    }
    void TearDown() override {
        EngineFixture::TearDown();
        _tmp.reset();
    }
    std::unique_ptr<testsupport::TempDir> _tmp;
    std::string dir, plist;
};

TEST_F(CompactFrameTest, HalfScaleFramesAreDrawnSmallAndTheSheetGoes) {
    auto* accessor = CompactSpriteFrameAccessor::create(plist, 0.5f);
    accessor->retain();
    frames(1); // the autorelease pool lets go; we hold the only reference
    accessor->addSpriteFrameName("face_00001_01.png", false);
    accessor->addSpriteFrameName("missing.png", false);
    EXPECT_TRUE(accessor->isNeededToLoad());
    accessor->load();
    CompactSpriteFrame* frame = accessor->getSpriteFrameByName("face_00001_01.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(frame->getSpriteFrame()->getTexture()->getContentSizeInPixels().width, 100);
    EXPECT_FLOAT_EQ(frame->getSpriteFrame()->getTexture()->getContentSizeInPixels().height, 150);
    EXPECT_EQ(accessor->getSpriteFrameByName("missing.png"), nullptr);
    EXPECT_TRUE(accessor->isNeededToLoad()); // the sheet has no such frame
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("face_00001_02.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey(accessor->getTexturePath()), nullptr);

    // A second picture of the same card shares the frame; the entry lives while one holds it.
    auto* second = CompactSpriteFrameAccessor::create(plist, 0.5f);
    second->retain();
    frames(1);
    second->addSpriteFrameName("face_00001_01.png", false);
    EXPECT_EQ(second->getSpriteFrameByName("face_00001_01.png"), frame);
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->holderCount("face_00001_01.png"), 2);
    accessor->release();
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->holderCount("face_00001_01.png"), 1);
    second->release();
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->findCache("face_00001_01.png", false), nullptr);
}

TEST_F(CompactFrameTest, FullScaleKeepsTheSheetFrameAndAsyncCallsBackOnce) {
    auto* accessor = CompactSpriteFrameAccessor::create(plist, 1.5f);
    accessor->retain();
    EXPECT_FLOAT_EQ(accessor->getScale(), 1.f);
    int calls = 0;
    accessor->loadAsync([&] { ++calls; }, 0);
    EXPECT_EQ(calls, 1);
    accessor->addSpriteFrameName("face_00001_02.png", false);
    accessor->loadAsync([&] { ++calls; }, 2);
    for (int i = 0; i < 500 && calls < 2; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 2);
    CompactSpriteFrame* frame = accessor->getSpriteFrameByName("face_00001_02.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getScale(), 1.f);
    // Kept whole: the frame still draws from the sheet, not from the blanking texture.
    ASSERT_NE(frame->getSpriteFrame()->getTexture(), nullptr);
    EXPECT_FLOAT_EQ(frame->getSpriteFrame()->getTexture()->getContentSizeInPixels().width, 400);
    EXPECT_FLOAT_EQ(frame->getSpriteFrame()->getTexture()->getContentSizeInPixels().height, 300);
    EXPECT_FALSE(accessor->isLoading());
    accessor->release();
}

// A frame too small for one pixel at the accessor's scale still gets a frame of its own, so a
// later load does not read the whole sheet again.
TEST_F(CompactFrameTest, AFrameBelowOnePixelAtTheScaleStillGetsAFrame) {
    std::ofstream(dir + "tiny.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>dot.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{1,1}</string></dict>"
           "<key>line.png</key><dict><key>frame</key><string>{{10,0},{40,1}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{40,1}</string></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    const struct {
        const char* name;
        float width, height;
    } cases[] = {{"dot.png", 1, 1}, {"line.png", 20, 1}};
    auto* accessor = CompactSpriteFrameAccessor::create(dir + "tiny.plist", 0.5f);
    accessor->retain();
    for (const auto& c : cases)
        accessor->addSpriteFrameName(c.name, false);
    accessor->load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompactSpriteFrame* frame = accessor->getSpriteFrameByName(c.name);
        ASSERT_NE(frame, nullptr);
        const engine::Size px = frame->getSpriteFrame()->getTexture()->getContentSizeInPixels();
        EXPECT_FLOAT_EQ(px.width, c.width);
        EXPECT_FLOAT_EQ(px.height, c.height);
    }
    EXPECT_FALSE(accessor->isNeededToLoad());
    accessor->release();
}

// Two pictures register the same face before either has drawn it. Each counts as one holder
// only once it holds the entry, so whichever goes first leaves the entry to the other until
// that one goes too: one that draws its own frame after the entry exists holds it as well, and
// one whose sheet cannot be read never held it and takes nobody's holder.
TEST_F(CompactFrameTest, AnEntryStaysUntilTheLastPictureThatHoldsItGoes) {
    std::ofstream(dir + "broken.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>face_00001_01.png</key><dict><key>frame</key><string>{{0,0},{200,300}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{200,300}</string></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>nothere.png</string></dict></dict></plist>";
    const struct {
        const char* what;
        const char* secondSheet;
        int holders;    // after both have loaded
        bool firstGoes; // the first picture goes first, else the second
    } cases[] = {
        {"both draw", "sheet.plist", 2, true},
        {"the second cannot read its sheet", "broken.plist", 1, false},
    };
    const std::string face = "face_00001_01.png";
    CompactSpriteFrameCache* cache = CompactSpriteFrameCache::getInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Held so that a failed check lets both go and their entries leave the shared cache.
        engine::RefPtr<CompactSpriteFrameAccessor> first(CompactSpriteFrameAccessor::create(plist, 0.5f));
        engine::RefPtr<CompactSpriteFrameAccessor> second(
            CompactSpriteFrameAccessor::create(dir + c.secondSheet, 0.5f));
        frames(1); // the autorelease pool lets go; the test holds the only references
        first->addSpriteFrameName(face, false);
        second->addSpriteFrameName(face, false);
        EXPECT_EQ(cache->findCache(face, false), nullptr);
        first->load();
        second->load();
        ASSERT_NE(first->getSpriteFrameByName(face), nullptr);
        EXPECT_EQ(cache->holderCount(face), c.holders);
        engine::RefPtr<CompactSpriteFrameAccessor>& goes = c.firstGoes ? first : second;
        engine::RefPtr<CompactSpriteFrameAccessor>& stays = c.firstGoes ? second : first;
        goes.reset();
        EXPECT_EQ(cache->holderCount(face), 1);
        EXPECT_NE(cache->findCache(face, false), nullptr) << "the entry goes while a picture holds it";
        stays.reset();
        EXPECT_EQ(cache->findCache(face, false), nullptr);
        frames(1);
    }
}

// Failed loads look in the cache again on every retry; the accessor stays one holder.
TEST_F(CompactFrameTest, FailedRetriesAddNoHolders) {
    auto* first = CompactSpriteFrameAccessor::create(plist, 0.5f);
    first->retain();
    first->addSpriteFrameName("face_00001_01.png", false);
    first->load();
    ASSERT_NE(first->getSpriteFrameByName("face_00001_01.png"), nullptr);
    // A larger picture of the same frame whose sheet has no texture: every attempt fails.
    std::ofstream(dir + "broken.plist")
        << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
           "<key>face_00001_01.png</key><dict><key>frame</key><string>{{0,0},{200,300}}</string>"
           "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{200,300}</string></dict>"
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>nothere.png</string></dict></dict></plist>";
    auto* second = CompactSpriteFrameAccessor::create(dir + "broken.plist", 1.f);
    second->retain();
    second->addSpriteFrameName("face_00001_01.png", false);
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->holderCount("face_00001_01.png"), 2);
    int calls = 0;
    second->loadAsync([&] { ++calls; }, 3);
    for (int i = 0; i < 500 && calls < 1; ++i) {
        frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->holderCount("face_00001_01.png"), 2);
    second->release();
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->holderCount("face_00001_01.png"), 1);
    first->release();
    EXPECT_EQ(CompactSpriteFrameCache::getInstance()->findCache("face_00001_01.png", false), nullptr);
}

} // namespace
