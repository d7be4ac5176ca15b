/*
 * Renders into off-screen textures and checks what comes out: saved files, the viewport that
 * begin() and end() set and restore, and single pixels read back during drawing. Work goes between
 * begin and end, and commands queued there run only when the renderer renders. PixelReadNode uses
 * that delay to read a pixel after the sprite visited before it has been drawn. The content scale
 * belongs to the shared Director, so tests that change it set it back to 1 at their end.
 */
#include <gtest/gtest.h>

#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/Renderer.h"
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
    // The last name has no extension and is still saved as a PNG, since the format argument
    // decides.
    const Case cases[] = {
        {"shot.png", 1.f, 48, 27, false},
        {"photo.jpg", 2.f, 480, 270, true}, // points at content scale 2: 960 x 540 pixels
        {"noext", 1.f, 10, 10, false},
    };
    FileUtils::getInstance()->setWritablePath(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scale is set before the texture is created, because the pixel size comes from it.
        Director::getInstance()->setContentScaleFactor(c.scale);
        RenderTexture* rt =
            RenderTexture::create(c.w, c.h, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        ASSERT_NE(rt, nullptr);
        rt->beginWithClear(0, 0, 1, 0.5f);
        // This sprite has no picture, so it adds to the drawn node count and leaves the clear
        // colour as it was.
        Sprite* s = Sprite::create();
        rt->drawNode(s);
        rt->end();
        std::string written;
        // The callback has to run before saveToFile returns, as the path it stores is used on the
        // next lines.
        ASSERT_TRUE(rt->saveToFile(c.name, c.jpeg ? RenderTexture::Format::JPEG : RenderTexture::Format::PNG,
                                   true, [&](RenderTexture*, const std::string& p) { written = p; }));
        int pw = static_cast<int>(static_cast<float>(c.w) * c.scale),
            ph = static_cast<int>(static_cast<float>(c.h) * c.scale);
        int w = 0, h = 0;
        Image::Format f = Image::Format::UNKNOWN;
        ASSERT_TRUE(Image::readHeader(written, &w, &h, &f));
        EXPECT_EQ(w, pw);
        EXPECT_EQ(h, ph);
        EXPECT_EQ(f, c.jpeg ? Image::Format::JPG : Image::Format::PNG);
        // Only the PNG is decoded to exact values; JPEG is lossy and stores no alpha.
        if (!c.jpeg) {
            std::vector<unsigned char> px;
            ASSERT_TRUE(widgets_test::readPng(written, &w, &h, &px));
            EXPECT_EQ(w, pw);
            // The picture is the clear colour.
            EXPECT_EQ(px[2], 255);
            // Pixels are four bytes each, so index 3 is the alpha of the first one: 0.5 * 255 is
            // 127.5, rounded to 128.
            EXPECT_EQ(px[3], 128);
        }
        EXPECT_EQ(rt->getDrawnNodeCount(), 1u);
    }
    Director::getInstance()->setContentScaleFactor(1.f);
}

TEST_F(RenderTextureTest, UnwritablePathReportsFailure) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    // The starting text tells a callback that got an empty path from one that was not called.
    std::string written = "unset";
    EXPECT_FALSE(rt->saveToFile(path("no/such/folder/x.png"), RenderTexture::Format::PNG, true,
                                [&](RenderTexture*, const std::string& p) { written = p; }));
    EXPECT_EQ(written, "");
    // A failed save leaves no temporary file behind either.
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
    // 852 pixels over 426 points is a scale of 2, and the same holds for 1136 over 568. The origin
    // moves back by the begin point times that scale: -53 * 2 is -106 and -50 * 2 is -100.
    EXPECT_EQ(rec->viewport, Rect(-106, -100, 852, 1136));
    rt->end();
    EXPECT_EQ(rec->viewport, Rect(0, 0, 640, 1136));
    EXPECT_TRUE(rt->hasVirtualViewport());
    EXPECT_EQ(rt->getFullRect(), Rect(0, 0, 426, 568));
    ASSERT_NE(rt->getSprite(), nullptr);
    // OpenGL frame buffer rows start at the bottom, so the sprite is flipped to show the picture
    // upright.
    EXPECT_TRUE(rt->getSprite()->isFlippedY());
    EXPECT_EQ(rt->getSprite()->getContentSize(), Size(100, 50));
}

namespace {
// Reads one pixel of the frame buffer when its draw command runs, as pixel pickers do.
class PixelReadNode : public Node {
public:
    // The node is autoreleased, so the caller gets no reference of its own and must use it before
    // the pool lets it go.
    static PixelReadNode* create(int x, int y) {
        auto* n = new PixelReadNode();
        n->init();
        n->_x = x;
        n->_y = y;
        n->autorelease();
        return n;
    }
    // Only queues the read. The lambda captures this, so the node must stay alive until render()
    // has run the command.
    void draw() override {
        _command.init(_globalZOrder);
        _command.func = [this] { glReadPixels(_x, _y, 1, 1, 0x1908, GL_UNSIGNED_BYTE, pixel); };
        Renderer::getInstance()->addCommand(&_command);
    }
    // Starts at 9, a value that none of the cases expects, so a pixel not yet read can be told
    // apart.
    unsigned char pixel[4] = {9, 9, 9, 9};

private:
    // A member and not a local, because the renderer is handed its address and runs it after
    // draw() has returned.
    CustomCommand _command;
    int _x = 0, _y = 0;
};
} // namespace

TEST_F(RenderTextureTest, SinglePixelsReadBackFromWhatWasDrawn) {
    // Left half clear, right half opaque red.
    widgets_test::writePng(path("half.png"), 20, 10, [](int x, int) {
        return x < 10 ? widgets_test::Rgba{0, 0, 0, 0} : widgets_test::Rgba{255, 0, 0, 255};
    });
    Director::getInstance()->setContentScaleFactor(2.f);
    Sprite* s = Sprite::create(path("half.png")); // 10 x 5 points
    ASSERT_NE(s, nullptr);
    s->setPosition(Vec2(100, 100)); // covers 95..105 x 97.5..102.5
    struct Case {
        Vec2 point;
        unsigned char alpha;
    };
    // In order: the clear half, the red half, a point off the sprite, and one just inside its top
    // right corner.
    const Case cases[] = {{{97, 100}, 0}, {{103, 100}, 255}, {{50, 50}, 0}, {{104.9f, 102}, 255}};
    for (const Case& c : cases) {
        RenderTexture* rt =
            RenderTexture::create(320, 568, Texture2D::PixelFormat::RGBA8888, GL_DEPTH24_STENCIL8);
        rt->setKeepMatrix(true);
        // Reads are in pixels, so points are doubled: (104.9, 102) becomes (209, 204) after the
        // cast cuts off the fraction.
        PixelReadNode* reader =
            PixelReadNode::create(static_cast<int>(c.point.x * 2), static_cast<int>(c.point.y * 2));
        rt->beginWithClear(0, 0, 0, 0);
        s->visit();
        // Visited after the sprite so that its read is queued behind the sprite's drawing.
        reader->visit();
        EXPECT_EQ(reader->pixel[3], 9); // not read until the target is rendered
        rt->end();
        Renderer::getInstance()->render();
        EXPECT_EQ(reader->pixel[3], c.alpha) << c.point.x << "," << c.point.y;
        if (c.alpha) {
            EXPECT_EQ(reader->pixel[0], 255);
        }
    }
    // Outside any target a read sees the window, which has no pixels here.
    unsigned char px[4] = {1, 1, 1, 1};
    glReadPixels(0, 0, 1, 1, 0x1908, GL_UNSIGNED_BYTE, px);
    EXPECT_EQ(px[3], 0);
    Director::getInstance()->setContentScaleFactor(1.f);
}
