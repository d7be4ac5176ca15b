#include <gtest/gtest.h>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/ResourcePath.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

class RenderTextureTest : public WidgetFixture {};

TEST_F(RenderTextureTest, SavedFilesAreRealPicturesOfThePixelSize) {
    struct Case {
        const char* name;
        float scale;
        int w, h;
        bool jpeg;
    };
    const Case cases[] = {
        {"shot.png", 1.f, 48, 27, false},
        {"photo.jpg", 2.f, 480, 270, true},  // points at content scale 2: 960 x 540 pixels
        {"noext", 1.f, 10, 10, false},
    };
    setWritablePathProvider([this] { return dir; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::getInstance()->setContentScaleFactor(c.scale);
        RenderTexture* rt = RenderTexture::create(c.w, c.h, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        ASSERT_NE(rt, nullptr);
        rt->beginWithClear(0, 0, 1, 0.5f);
        Sprite* s = Sprite::create();
        rt->drawNode(s);
        rt->end();
        std::string written;
        ASSERT_TRUE(rt->saveToFile(c.name, c.jpeg ? RenderTexture::Format::JPEG : RenderTexture::Format::PNG, true,
                                   [&](RenderTexture*, const std::string& p) { written = p; }));
        int pw = static_cast<int>(static_cast<float>(c.w) * c.scale), ph = static_cast<int>(static_cast<float>(c.h) * c.scale);
        int w = 0, h = 0;
        Image::Format f = Image::Format::UNKNOWN;
        ASSERT_TRUE(Image::readHeader(written, &w, &h, &f));
        EXPECT_EQ(w, pw);
        EXPECT_EQ(h, ph);
        EXPECT_EQ(f, c.jpeg ? Image::Format::JPG : Image::Format::PNG);
        if (!c.jpeg) {
            std::vector<unsigned char> px;
            ASSERT_TRUE(widgets_test::readPng(written, &w, &h, &px));
            EXPECT_EQ(w, pw);
            // The picture is the clear colour.
            EXPECT_EQ(px[2], 255);
            EXPECT_EQ(px[3], 128);
        }
        EXPECT_EQ(rt->getDrawnNodeCount(), 1u);
    }
    Director::getInstance()->setContentScaleFactor(1.f);
    setWritablePathProvider(nullptr);
}

TEST_F(RenderTextureTest, UnwritablePathReportsFailure) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    std::string written = "unset";
    EXPECT_FALSE(rt->saveToFile(path("no/such/folder/x.png"), RenderTexture::Format::PNG, true,
                                [&](RenderTexture*, const std::string& p) { written = p; }));
    EXPECT_EQ(written, "");
    EXPECT_FALSE(std::filesystem::exists(path("no/such/folder/x.png.tmp")));
    EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
}

TEST_F(RenderTextureTest, BeginEndRestoreTheViewportAndVirtualViewportIsKept) {
    glViewport(0, 0, 640, 1136);
    RenderTexture* rt = RenderTexture::create(100, 50);
    rt->setKeepMatrix(true);
    rt->setVirtualViewport(Vec2(53, 50), Rect(0, 0, 426, 568), Rect(0, 0, 852, 1136));
    rt->begin();
    auto* rec = GLStateRecorder::getInstance();
    EXPECT_EQ(rec->viewport, Rect(-106, -100, 852, 1136));
    rt->end();
    EXPECT_EQ(rec->viewport, Rect(0, 0, 640, 1136));
    EXPECT_TRUE(rt->hasVirtualViewport());
    EXPECT_EQ(rt->getFullRect(), Rect(0, 0, 426, 568));
    ASSERT_NE(rt->getSprite(), nullptr);
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(100, 50));
}
