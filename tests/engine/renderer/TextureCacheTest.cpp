/*
 * Loads images into textures through the shared TextureCache, by synchronous and asynchronous
 * calls, and checks what the cache hands back, keeps and drops. The tests write their own picture
 * files through the fixture and use the same path strings to load, look up and remove, so a path
 * doubles as the cache key. Results of loads that are not yet cached are expected only while
 * frames run, so those tests step frames with short sleeps, up to a bound. The cache instance and
 * the default alpha pixel format are shared by the whole process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/renderer/Image.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class TextureCacheTest : public WidgetFixture {
protected:
    // Writes a w by h red PNG and returns its path. Only pixel (0, 0) is transparent, because x +
    // y is 0 nowhere else when neither can be negative.
    std::string png(const std::string& name, int w, int h) {
        std::string p = path(name);
        widgets_test::writePng(p, w, h, [](int x, int y) {
            return widgets_test::Rgba{255, 0, 0, static_cast<unsigned char>(x + y == 0 ? 0 : 255)};
        });
        return p;
    }
};

TEST_F(TextureCacheTest, SynchronousLoadReadsTheSizeOrFails) {
    std::string ok = png("a.png", 30, 20);
    Image rgb;
    // 8 * 6 pixels at 4 bytes each make 192 bytes.
    std::vector<unsigned char> px(8 * 6 * 4, 200);
    ASSERT_TRUE(rgb.initWithRawData(px.data(), 8, 6));
    ASSERT_TRUE(rgb.saveToFile(path("b.jpg")));
    widgets_test::writeText(path("garbage.png"), "not a picture at all");
    // The explicit length keeps just the 8 bytes of the PNG signature: the file starts like a PNG
    // but ends before any header or pixels.
    widgets_test::writeText(path("cut.png"), std::string("\x89PNG\r\n\x1a\n", 8));

    struct Case {
        std::string file;
        bool loads;
        int w, h;
    };
    const Case cases[] = {
        {ok, true, 30, 20},
        {path("b.jpg"), true, 8, 6},
        {path("garbage.png"), false, 0, 0},
        {path("cut.png"), false, 0, 0},
        {path("missing.png"), false, 0, 0},
        {"", false, 0, 0},
    };
    TextureCache* cache = TextureCache::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Texture2D* t = cache->addImage(c.file);
        EXPECT_EQ(t != nullptr, c.loads);
        if (!t) continue;
        EXPECT_EQ(t->getPixelsWide(), c.w);
        EXPECT_EQ(t->getPixelsHigh(), c.h);
        // The test director runs at content scale 1: points equal pixels.
        EXPECT_EQ(t->getContentSize(), Size(static_cast<float>(c.w), static_cast<float>(c.h)));
        EXPECT_EQ(cache->getTextureForKey(c.file), t);
        // A second load of the same path must give the same object, which also keeps the count
        // below at 2.
        EXPECT_EQ(cache->addImage(c.file), t);
    }
    // Four of the six cases fail, and none of them may leave an entry behind.
    EXPECT_EQ(cache->getTextureCount(), 2u);
}

TEST_F(TextureCacheTest, PixelsAreDecodedOnDemand) {
    Texture2D* t = TextureCache::getInstance()->addImage(png("a.png", 4, 4));
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->hasPremultipliedAlpha());
    // Starts at 1, so the 0 expected at the corner must have been written by the call.
    unsigned char a = 1;
    ASSERT_TRUE(t->getPixelAlpha(0, 0, &a));
    EXPECT_EQ(a, 0);
    ASSERT_TRUE(t->getPixelAlpha(3, 0, &a));
    EXPECT_EQ(a, 255);
    // (9, 9) lies outside the 4x4 picture, yet the call is expected to succeed and report 0. The
    // 255 left in a by the previous read shows that the value is written anew.
    ASSERT_TRUE(t->getPixelAlpha(9, 9, &a));
    EXPECT_EQ(a, 0);
}

TEST_F(TextureCacheTest, RemoveByTextureKeyAndUnused) {
    TextureCache* cache = TextureCache::getInstance();
    Texture2D* a = cache->addImage(png("a.png", 2, 2));
    Texture2D* b = cache->addImage(png("b.png", 2, 2));
    cache->addImage(png("c.png", 2, 2));
    ASSERT_TRUE(a && b);
    b->retain(); // someone still uses b
    cache->removeTextureForKey(path("c.png"));
    EXPECT_EQ(cache->getTextureForKey(path("c.png")), nullptr);
    // Only a and b are still cached here. The test took no reference to a, so it goes, while the
    // extra reference keeps b.
    cache->removeUnusedTextures();
    EXPECT_EQ(cache->getTextureForKey(path("a.png")), nullptr);
    EXPECT_EQ(cache->getTextureForKey(path("b.png")), b);
    // Removal by texture drops the entry even though b is still retained, and the test's own
    // reference keeps the pointer valid until the release below.
    cache->removeTexture(b);
    EXPECT_EQ(cache->getTextureCount(), 0u);
    b->release();
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainThreadInOrder) {
    std::string a = png("a.png", 16, 8);
    std::string b = png("b.png", 4, 4);
    TextureCache* cache = TextureCache::getInstance();
    const auto mainThread = std::this_thread::get_id();
    // Callbacks append here without a lock, relying on their running on the main thread. offMain
    // records any that does not.
    std::vector<std::pair<std::string, Texture2D*>> done;
    bool offMain = false;
    // The returned callback copies name, since the parameter is gone by the time a load completes,
    // and refers to the test's locals, which outlive the loop below.
    auto cb = [&](const std::string& name) {
        return [&, name](Texture2D* t) {
            offMain = offMain || std::this_thread::get_id() != mainThread;
            done.emplace_back(name, t);
        };
    };
    cache->addImageAsync(a, cb("a"));
    cache->addImageAsync(path("missing.png"), cb("missing"));
    cache->addImageAsync(b, cb("b"));
    // The path of the first request again, before any frame has run: this one still gets its own
    // callback, in its own place, with the same texture.
    cache->addImageAsync(a, cb("a again"));
    EXPECT_TRUE(done.empty()); // nothing is handed over before a frame runs
    // Waits at most 400 rounds of 5 ms, about 2 seconds of sleep, so a lost callback fails the
    // size check instead of hanging the test.
    for (int i = 0; i < 400 && done.size() < 4; ++i) {
        frames(1);
        if (done.size() < 4) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(done.size(), 4u);
    EXPECT_FALSE(offMain);
    EXPECT_EQ(done[0].first, "a");
    EXPECT_EQ(done[1].first, "missing");
    EXPECT_EQ(done[2].first, "b");
    EXPECT_EQ(done[3].first, "a again");
    ASSERT_NE(done[0].second, nullptr);
    EXPECT_EQ(done[0].second->getPixelsWide(), 16);
    EXPECT_EQ(done[1].second, nullptr);
    EXPECT_EQ(done[3].second, done[0].second);
    EXPECT_EQ(cache->getTextureForKey(a), done[0].second);
    EXPECT_EQ(cache->pendingAsyncCount(), 0u);
    // Already cached: handed over at once.
    Texture2D* now = nullptr;
    cache->addImageAsync(b, [&](Texture2D* t) { now = t; });
    EXPECT_EQ(now, cache->getTextureForKey(b));
}

TEST_F(TextureCacheTest, TearDownWithLoadsInFlightIsSafe) {
    std::string a = png("a.png", 64, 64);
    int called = 0;
    for (int i = 0; i < 5; ++i)
        TextureCache::getInstance()->addImageAsync(a, [&](Texture2D*) { ++called; });
    // No frame has run yet, so all five callbacks are still waiting. The frames after this must
    // call none of them.
    TextureCache::destroyInstance();
    frames(2);
    EXPECT_EQ(called, 0);
    // The director goes first, with loads still running: they are dropped with it.
    for (int i = 0; i < 5; ++i)
        TextureCache::getInstance()->addImageAsync(png("b" + std::to_string(i) + ".png", 8, 8),
                                                   [&](Texture2D*) { ++called; });
    Director::destroyInstance();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A new director gets the loads asked for from now on.
    Texture2D* late = nullptr;
    TextureCache::getInstance()->addImageAsync(a, [&](Texture2D* t) { late = t; });
    // Steps the new director's loop directly, not through the fixture, and stops as soon as the
    // callback has set late.
    for (int i = 0; i < 400 && !late; ++i) {
        Director::getInstance()->mainLoop();
        if (!late) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_NE(late, nullptr);
    EXPECT_EQ(called, 0);
    TextureCache::destroyInstance();
}

TEST_F(TextureCacheTest, DefaultPixelFormatAppliesToNewTextures) {
    EXPECT_EQ(Texture2D::getDefaultAlphaPixelFormat(), Texture2D::PixelFormat::RGBA8888);
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA4444);
    Texture2D* t = TextureCache::getInstance()->addImage(png("a.png", 2, 2));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelFormat(), Texture2D::PixelFormat::RGBA4444);
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    // The format is settled when the texture is made, so putting the default back does not change
    // this one.
    EXPECT_EQ(t->getPixelFormat(), Texture2D::PixelFormat::RGBA4444);
    // Raw RGB565 data of the right length makes a texture; too little data does not.
    std::vector<unsigned char> rgb565(4 * 2 * 2, 0);
    Texture2D raw;
    EXPECT_TRUE(
        raw.initWithData(rgb565.data(), rgb565.size(), Texture2D::PixelFormat::RGB565, 4, 2, Size(4, 2)));
    Texture2D shortData;
    EXPECT_FALSE(shortData.initWithData(rgb565.data(), 3, Texture2D::PixelFormat::RGB565, 4, 2, Size(4, 2)));
}
