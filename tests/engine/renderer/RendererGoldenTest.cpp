// Golden pictures of the software renderer on a 64 x 64 view, compared with a small
// tolerance. PELMORA_WRITE_GOLDEN=1 writes them afresh (look at them before committing);
// a mismatch leaves the picture drawn beside the scratch folder and names the tool
// that lists the differing pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "engine/2d/ClippingNode.h"
#include "engine/2d/DrawNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/LayerGradient.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Canvas.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/PictureCompare.h"
#include "engine/scene/Layer.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::Rgba;

namespace {

// Finds the fixtures from the environment. Without the variable, paths are relative to the working
// directory, so the tests must then be run from the top of the source tree.
std::string sourceDir() {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    return src ? src : ".";
}

class RendererGoldenTest : public widgets_test::WidgetFixture {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base has to be called by hand, and
        // before the view is resized.
        WidgetFixture::SetUp();
        auto* view = Director::getInstance()->getOpenGLView();
        view->setFrameSize(64, 64);
        // Frame and design size are equal, so one point of node space is one pixel and the
        // positions in these tests can be read as pixel coordinates.
        view->setDesignResolutionSize(64, 64, ResolutionPolicy::SHOW_ALL);
    }

    // A 16 x 16 picture in quarters: red, green (top), blue, white (bottom), opaque.
    std::string quarters() {
        std::string p = path("quarters.png");
        widgets_test::writePng(p, 16, 16, [](int x, int y) {
            // The callback's y counts rows from the top of the picture, while node positions count
            // upwards, so y < 8 is the half that appears on top.
            if (y < 8) return x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
            return x < 8 ? Rgba{0, 0, 255, 255} : Rgba{255, 255, 255, 255};
        });
        return p;
    }

    // Opaque orange on the right half, clear on the left, a soft middle column.
    std::string halfClear() {
        std::string p = path("half.png");
        widgets_test::writePng(p, 16, 16, [](int x, int) {
            // Columns 0 to 6 are clear, 7 and 8 have alpha 128, and 9 to 15 are opaque. The clear
            // part keeps its orange, so a blend that ignores alpha would let it show.
            unsigned char a = x < 7 ? 0 : x < 9 ? 128 : 255;
            return Rgba{255, 128, 0, a};
        });
        return p;
    }

    // Either writes the golden file or compares with it. The ASSERT lines leave only this
    // function, so a calling test goes on after a failure here.
    void expectGolden(const std::string& name, const Image& picture) {
        const std::string golden = sourceDir() + "/tests/fixtures/engine/golden/" + name + ".png";
        // Writing returns before any comparison, so a run with this variable set cannot fail on a
        // difference.
        if (std::getenv("PELMORA_WRITE_GOLDEN")) {
            ASSERT_TRUE(picture.saveToFile(golden));
            return;
        }
        Image expected;
        ASSERT_TRUE(expected.initWithImageFile(golden)) << golden;
        PictureDiff d = comparePictures(expected, picture, 3);
        // The failure is not fatal; saving the drawn picture first means that the message names a
        // file which can be opened next to the golden one.
        if (!d.same()) {
            const std::string actual =
                (std::filesystem::temp_directory_path() / ("pelmora-golden-" + name + ".png")).string();
            picture.saveToFile(actual);
            ADD_FAILURE() << name << ": " << d.describe() << "drawn: " << actual << "\nsee: golden compare "
                          << golden << " " << actual;
        }
    }

    void expectSceneGolden(const std::string& name) {
        // Draws the scene on request into a picture of its own; no frame has to have been drawn
        // before.
        std::unique_ptr<Image> picture = Director::getInstance()->drawFramePicture();
        ASSERT_NE(picture, nullptr);
        ASSERT_EQ(picture->getWidth(), 64);
        expectGolden(name, *picture);
    }
};

TEST_F(RendererGoldenTest, TransformsAndAnchors) {
    const std::string q = quarters();
    Sprite* plain = Sprite::create(q);
    // With its anchor at the corner, this sprite covers 2 to 18 both ways and serves as the
    // untransformed reference.
    plain->setAnchorPoint(Vec2::ZERO);
    plain->setPosition(Vec2(2, 2));
    Sprite* turned = Sprite::create(q);
    turned->setPosition(Vec2(44, 44));
    turned->setRotation(30);
    turned->setScale(1.5f);
    Sprite* skewed = Sprite::create(q);
    // The anchor is the top right corner, so skew and flip have to work around a point that is not
    // the centre.
    skewed->setAnchorPoint(Vec2(1, 1));
    skewed->setPosition(Vec2(30, 62));
    skewed->setSkewX(20);
    skewed->setFlippedX(true);
    Node* parent = Node::create();
    parent->setPosition(Vec2(40, 4));
    // The child takes over this uneven scale: its 16 x 16 picture becomes 12 x 20 and spans (40,
    // 4) to (52, 24).
    parent->setScale(0.75f, 1.25f);
    Sprite* child = Sprite::create(q);
    child->setAnchorPoint(Vec2::ZERO);
    child->setColor(Color3B(255, 128, 128));
    // Tint and opacity are set together, so the golden also fixes how the two combine on one
    // sprite.
    child->setOpacity(160);
    parent->addChild(child);
    for (Node* n :
         {static_cast<Node*>(plain), static_cast<Node*>(turned), static_cast<Node*>(skewed), parent})
        scene->addChild(n);
    expectSceneGolden("transforms");
}

TEST_F(RendererGoldenTest, BlendModes) {
    // The gradient runs from left to right, so every blend below meets a changing background and
    // not just one colour.
    scene->addChild(LayerGradient::create(Color4B(40, 40, 160, 255), Color4B(200, 200, 40, 255), Vec2(1, 0)));
    const std::string h = halfClear();
    struct Case {
        BlendFunc blend;
        Vec2 at;
    };
    const Case cases[] = {
        {BlendFunc::ALPHA_PREMULTIPLIED, {12, 48}},
        {BlendFunc::ALPHA_NON_PREMULTIPLIED, {40, 48}},
        {BlendFunc::ADDITIVE, {12, 16}},
        {BlendFunc{GL_DST_COLOR, GL_ZERO}, {40, 16}}, // multiply
    };
    for (const Case& c : cases) {
        Sprite* s = Sprite::create(h);
        // Each sprite becomes 24 x 24. The upper pair spans y 36 to 60 and the lower pair 4 to 28,
        // which leaves the strip between them to the veil.
        s->setScale(1.5f);
        s->setPosition(c.at);
        s->setBlendFunc(c.blend);
        scene->addChild(s);
    }
    // A half-transparent flat layer in the free strip, y 28 to 36, so that it blends with the
    // gradient alone.
    LayerColor* veil = LayerColor::create(Color4B(255, 0, 0, 128), 64, 8);
    veil->setPosition(Vec2(0, 28));
    scene->addChild(veil);
    expectSceneGolden("blend");
}

TEST_F(RendererGoldenTest, NineSliceCornersKeepTheirSize) {
    // 12 x 12: 4-pixel corners red, green, blue, yellow; edges grey; centre white.
    const std::string p = path("frame.png");
    widgets_test::writePng(p, 12, 12, [](int x, int y) {
        // Both ends of the picture are 4 pixels deep: 0 to 3 and 8 to 11. A corner pixel also
        // counts as an edge, so the corner tests have to come before the grey one.
        bool left = x < 4, right = x >= 8, top = y < 4, bottom = y >= 8;
        if (top && left) return Rgba{255, 0, 0, 255};
        if (top && right) return Rgba{0, 255, 0, 255};
        if (bottom && left) return Rgba{0, 0, 255, 255};
        if (bottom && right) return Rgba{255, 255, 0, 255};
        if (top || bottom || left || right) return Rgba{128, 128, 128, 255};
        return Rgba{255, 255, 255, 255};
    });
    // The second rectangle is the stretchable centre; what lies around it, 4 pixels on each side,
    // makes the borders.
    Scale9Sprite* wide = Scale9Sprite::create(p, Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
    ASSERT_NE(wide, nullptr);
    // The corners take 8 pixels each way, so the centre has to stretch from 4 x 4 to 48 x 16.
    wide->setPreferredSize(Size(56, 24));
    wide->setAnchorPoint(Vec2::ZERO);
    wide->setPosition(Vec2(4, 36));
    Scale9Sprite* small = Scale9Sprite::create(p, Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
    small->setPreferredSize(Size(6, 6)); // smaller than the corners: they shrink together
    small->setAnchorPoint(Vec2::ZERO);
    small->setPosition(Vec2(4, 4));
    Scale9Sprite* tall = Scale9Sprite::create(p, Rect(0, 0, 12, 12), Rect(4, 4, 4, 4));
    // Here the centre grows to 12 x 20, more in height than in width, the opposite of the wide
    // one.
    tall->setPreferredSize(Size(20, 28));
    tall->setAnchorPoint(Vec2::ZERO);
    tall->setPosition(Vec2(32, 4));
    scene->addChild(wide);
    scene->addChild(small);
    scene->addChild(tall);
    expectSceneGolden("nineslice");
}

TEST_F(RendererGoldenTest, ClippingByStencilAndAlphaThreshold) {
    // Left: a disc stencil over a gradient. Right: a picture's opaque half, inverted.
    DrawNode* disc = DrawNode::create();
    // The disc's colour does not matter to the picture; its shape decides which part of the
    // gradient shows.
    disc->drawDot(Vec2(16, 32), 12, Color4F(1, 1, 1, 1));
    ClippingNode* round = ClippingNode::create(disc);
    round->addChild(LayerGradient::create(Color4B(255, 0, 0, 255), Color4B(0, 0, 255, 255)));
    scene->addChild(round);

    Sprite* stencil = Sprite::create(halfClear());
    // Doubled, the stencil covers x 32 to 64 but only y 16 to 48, so the fill also reaches above
    // and below it.
    stencil->setScale(2.f);
    stencil->setPosition(Vec2(48, 32));
    ClippingNode* cut = ClippingNode::create(stencil);
    // The soft columns have alpha 128 / 255 = 0.502, just over this limit, so they count as part
    // of the stencil.
    cut->setAlphaThreshold(0.5f);
    // Inverted, the fill shows where the stencil fails: over the clear half and above and below
    // the sprite.
    cut->setInverted(true);
    LayerColor* fill = LayerColor::create(Color4B(0, 200, 0, 255), 32, 64);
    fill->setPosition(Vec2(32, 0));
    cut->addChild(fill);
    scene->addChild(cut);
    expectSceneGolden("clipping");
}

TEST_F(RendererGoldenTest, LabelWithOutlineAndShadow) {
    scene->addChild(LayerColor::create(Color4B(30, 60, 90, 255)));
    // "Arial" is not bundled: the label draws with the fallback font, Chinese included.
    Label* label = Label::createWithSystemFont("Ag中", "Arial", 22);
    label->setPosition(Vec2(32, 40));
    label->enableOutline(Color4B(255, 0, 0, 255), 2);
    label->setTextColor(Color4B(255, 255, 200, 255));
    scene->addChild(label);
    Label* shadowed = Label::createWithSystemFont("ok", "Arial", 16);
    // Node space points upwards, so an offset of (2, -2) puts the shadow to the right and below.
    shadowed->enableShadow(Color4B(0, 0, 0, 200), Size(2, -2));
    shadowed->setPosition(Vec2(32, 14));
    scene->addChild(shadowed);
    expectSceneGolden("label_outline");
}

TEST_F(RendererGoldenTest, RenderTextureReadsBackALayerAndALabel) {
    RenderTexture* rt = RenderTexture::create(32, 32);
    ASSERT_NE(rt, nullptr);
    LayerColor* layer = LayerColor::create(Color4B(0, 128, 255, 255), 32, 16);
    Label* label = Label::createWithSystemFont("Hi", "Arial", 14);
    label->setPosition(Vec2(16, 24));
    // Clearing to alpha 0 lets an untouched pixel be told from a drawn black one.
    rt->beginWithClear(0, 0, 0, 0);
    // Neither node is in the scene; visiting them by hand between begin and end is what draws them
    // into the target. The pixels are read only after end().
    layer->visit();
    label->visit();
    rt->end();

    unsigned char px[4];
    // readPixel counts y upwards like node space: y = 4 lies in the 16-pixel layer at the bottom
    // and y = 30 near the top edge.
    rt->readPixel(4, 4, px); // bottom-left is the layer
    EXPECT_EQ(px[0], 0);
    EXPECT_EQ(px[1], 128);
    EXPECT_EQ(px[2], 255);
    EXPECT_EQ(px[3], 255);
    rt->readPixel(1, 30, px); // top-left corner: neither
    EXPECT_EQ(px[3], 0);
    std::unique_ptr<Image> picture = rt->newImage();
    expectGolden("render_texture", *picture);

    // The target's sprite shows the same picture on the screen, upright.
    rt->setPosition(Vec2(32, 32));
    scene->addChild(rt);
    std::unique_ptr<Image> screen = Director::getInstance()->drawFramePicture();
    const auto& s = screen->getData();
    // Picture data holds rows from the top with four bytes to a pixel, the other way up from
    // readPixel. at(20, 44) starts at byte (44 * 64 + 20) * 4 = 11344.
    auto at = [&](int x, int y) {
        return &s[(static_cast<std::size_t>(y) * 64 + static_cast<std::size_t>(x)) * 4];
    };
    // Centred at (32, 32), the target covers 16 to 48 on the screen, so a target drawn upside down
    // would show no layer here.
    EXPECT_EQ(at(20, 44)[2], 255); // layer: the lower half of the target, rows 32..48 from the top
    EXPECT_EQ(at(20, 44)[1], 128);
}

TEST_F(RendererGoldenTest, ScreenFromALayoutFixture) {
    // The golden comes from the tool: golden draw ccbi/Screen golden/layout_screen.png
    //   --root tests/fixtures/engine/golden
    FileUtils::getInstance()->setSearchPaths({sourceDir() + "/tests/fixtures/engine/golden"});
    auto* reader = new LayoutReader(NodeLoaderLibrary::getInstance());
    Node* node = reader->readNodeGraphFromFile("ccbi/Screen", nullptr, Size(64, 64));
    // The reader is needed only while the graph is read; the node is used after it has been
    // released.
    reader->release();
    ASSERT_NE(node, nullptr);
    scene->addChild(node);
    frames(1);
    expectSceneGolden("layout_screen");
}

TEST_F(RendererGoldenTest, NothingIsDrawnUnlessAskedFor) {
    Sprite* s = Sprite::create(quarters());
    scene->addChild(s);
    frames(3);
    // Frames have run and a sprite is in the scene, yet no canvas exists: without a request a
    // frame leaves out the drawing of pixels.
    EXPECT_EQ(Canvas::current(), nullptr);
    EXPECT_EQ(Director::getInstance()->getFrameCanvas(), nullptr);
    Director::getInstance()->setDrawEveryFrame(true);
    frames(1);
    ASSERT_NE(Director::getInstance()->getFrameCanvas(), nullptr);
    unsigned char px[4];
    Director::getInstance()->getFrameCanvas()->readPixel(0, 0, px);
    EXPECT_EQ(px[3], 255); // the frame is cleared to opaque black
    // The director is shared, so the setting is put back; otherwise later frames would go on
    // drawing.
    Director::getInstance()->setDrawEveryFrame(false);
}

TEST_F(RendererGoldenTest, BitmapFontLettersComeFromThePagePicture) {
    // Page: "1" is a red 8 x 16 block at the left, "2" a green one beside it.
    widgets_test::writePng(path("digits.png"), 16, 16, [](int x, int) {
        return x < 8 ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
    });
    // Ids 49 and 50 are the character codes of "1" and "2". An xadvance of 8 puts the second
    // letter right after the first, which fills the 16-pixel target.
    widgets_test::writeText(path("digits.fnt"),
                            "info face=\"D\" size=16\n"
                            "common lineHeight=16 base=16 scaleW=16 scaleH=16 pages=1\n"
                            "page id=0 file=\"digits.png\"\n"
                            "char id=49 x=0 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0\n"
                            "char id=50 x=8 y=0 width=8 height=16 xoffset=0 yoffset=0 xadvance=8 page=0\n");
    // The text runs in the opposite order to the page, so copying the page straight across would
    // give the wrong colours.
    Label* label = Label::createWithBMFont(path("digits.fnt"), "21");
    ASSERT_NE(label, nullptr);
    label->setAnchorPoint(Vec2::ZERO);
    RenderTexture* rt = RenderTexture::create(16, 16);
    rt->beginWithClear(0, 0, 0, 0);
    label->visit();
    rt->end();
    unsigned char px[4];
    // x = 3 lies in the first letter's 0 to 8 and x = 12 in the second's 8 to 16, both well away
    // from the seam.
    rt->readPixel(3, 8, px); // the first letter, "2"
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[0], 0);
    rt->readPixel(12, 8, px); // then "1"
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[1], 0);
}

TEST_F(RendererGoldenTest, APictureThatCannotBeDecodedDrawsThePlaceholder) {
    // A PNG whose header reads (the size is known) but whose pixel data is cut off.
    const std::string good = quarters();
    std::string bytes;
    {
        // Binary mode keeps the bytes as they are; newline translation would damage the picture
        // somewhere other than at the intended cut.
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The closing IEND chunk takes 12 bytes, so dropping 24 also cuts 12 bytes off the chunk
    // before it while the header at the front stays whole.
    widgets_test::writeText(path("cut.png"), bytes.substr(0, bytes.size() - 24));
    Sprite* s = Sprite::create(path("cut.png"));
    // Creation must still succeed, because a bad picture shows up only in what is drawn.
    ASSERT_NE(s, nullptr);
    s->setScale(3.f);
    s->setPosition(Vec2(32, 32));
    scene->addChild(s);
    std::unique_ptr<Image> picture = Director::getInstance()->drawFramePicture();
    const auto& px = picture->getData();
    std::size_t magenta = 0;
    // Steps over whole RGBA pixels and counts those strong in red and blue but weak in green;
    // black background never counts. At scale 3 the sprite covers 48 x 48 = 2304 pixels, so the
    // limit of 100 leaves plenty of room for a pattern.
    for (std::size_t i = 0; i < px.size(); i += 4)
        if (px[i] > 120 && px[i + 1] < 60 && px[i + 2] > 100) ++magenta;
    EXPECT_GT(magenta, 100u);
}

TEST_F(RendererGoldenTest, ProgressTimersShowTheirPart) {
    Sprite* bar = Sprite::create(quarters());
    struct Case {
        ProgressTimer::Type type;
        float percent;
        Vec2 inside, outside; // node-space points of the 16 x 16 picture
    };
    // At 50 percent the bar covers x 0 to 8, so (4, 8) is drawn and (12, 8) is not. A quarter turn
    // from the top covers the upper right quadrant, which holds (12, 12) but not (4, 4).
    const Case cases[] = {
        {ProgressTimer::Type::BAR, 50, {4, 8}, {12, 8}},     // grows from the left midpoint
        {ProgressTimer::Type::RADIAL, 25, {12, 12}, {4, 4}}, // 12 o'clock to 3 o'clock
    };
    for (const Case& c : cases) {
        ProgressTimer* timer = ProgressTimer::create(bar);
        timer->setType(c.type);
        if (c.type == ProgressTimer::Type::BAR) {
            timer->setMidpoint(Vec2(0, 0.5f));
            // Only the width follows the percentage; the height stays full, so the test point at
            // mid height depends on x alone.
            timer->setBarChangeRate(Vec2(1, 0));
        }
        timer->setPercentage(c.percent);
        timer->setAnchorPoint(Vec2::ZERO);
        // A new, cleared target for each timer keeps the first one's pixels from answering for the
        // second.
        RenderTexture* rt = RenderTexture::create(16, 16);
        rt->beginWithClear(0, 0, 0, 0);
        timer->visit();
        rt->end();
        unsigned char px[4];
        rt->readPixel(static_cast<int>(c.inside.x), static_cast<int>(c.inside.y), px);
        // The picture is opaque throughout, so alpha alone tells drawn from left out, whatever
        // quarter the point falls in.
        EXPECT_EQ(px[3], 255) << static_cast<int>(c.type);
        rt->readPixel(static_cast<int>(c.outside.x), static_cast<int>(c.outside.y), px);
        EXPECT_EQ(px[3], 0) << static_cast<int>(c.type);
    }
}

} // namespace
