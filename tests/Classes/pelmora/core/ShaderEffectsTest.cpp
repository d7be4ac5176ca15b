// Blur and side-fade programs on sprites (what the scene dump shows of them), and
// picking the first node that is opaque under a point.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/core/BlurShader.h"
#include "Classes/pelmora/core/PelmoraPixelPicker.h"
#include "Classes/pelmora/core/SideFadeShader.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/SceneDump.h"
#include "tests/engine/2d/WidgetFixture.h"

namespace {

using widgets_test::Rgba;

class ShaderEffectsTest : public widgets_test::WidgetFixture {
protected:
    // Gives the first component of a uniform, or -1 when the sprite has no program state or the
    // uniform was never set. That keeps "not set" apart from a real 0. The node has to be a
    // Sprite, since the result of the cast is used directly.
    static float uniform(engine::Node* node, const char* name) {
        auto* state = dynamic_cast<engine::Sprite*>(node)->getGLProgramState();
        const engine::UniformValue* v = state ? state->getUniformValue(name) : nullptr;
        return v ? v->v[0] : -1.f;
    }
    static std::string dumped(engine::Node* node) { return engine::dumpSceneText(node); }
};

TEST_F(ShaderEffectsTest, SideFadesAddUpPerSideAndClamp) {
    engine::Sprite* s = solidSprite(8, 8);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(dumped(s).find("program="), std::string::npos); // the stock program is not listed
    // Without a sprite the call reports false and does nothing.
    EXPECT_FALSE(SideFadeShader::applySideFade(nullptr, SideFadeShader::LEFT, 0.3f, 0.1f));

    ASSERT_TRUE(SideFadeShader::applySideFade(s, SideFadeShader::LEFT, 0.3f, 0.1f));
    // Kept to show that the second side is added to the same state; a new state would lose the
    // values of the left side.
    engine::GLProgramState* first = s->getGLProgramState();
    // Both values are out of range on purpose: the range 1.5 is clamped to 1 and the margin -0.2
    // to 0.
    ASSERT_TRUE(SideFadeShader::applySideFade(s, SideFadeShader::RIGHT, 1.5f, -0.2f));
    EXPECT_EQ(first, s->getGLProgramState()); // the fade's own state is kept
    // Top and bottom were never asked for, yet they read 0 and not -1: applying one side also
    // gives the untouched sides a value.
    struct Case {
        const char* name;
        float value;
    } cases[] = {{"u_leftRange", 0.3f},  {"u_leftMargin", 0.1f}, {"u_rightRange", 1.f},
                 {"u_rightMargin", 0.f}, {"u_topRange", 0.f},    {"u_topMargin", 0.f},
                 {"u_bottomRange", 0.f}, {"u_bottomMargin", 0.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(c.value, uniform(s, c.name));
    }
    // The value 7 names no side. The call still returns true, and the fades set before stay as
    // they were.
    ASSERT_TRUE(SideFadeShader::applySideFade(s, static_cast<SideFadeShader::SideFadeType>(7), 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(0.3f, uniform(s, "u_leftRange")); // an unknown side sets nothing

    const std::string dump = dumped(s);
    EXPECT_NE(dump.find("program=SideFadeShader"), std::string::npos) << dump;
    // The search is for a prefix, so further digits printed after 0.1 would pass too.
    EXPECT_NE(dump.find("u_leftMargin=0.1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("u_leftRange=0.3"), std::string::npos) << dump;
}

TEST_F(ShaderEffectsTest, BlurProgramsComeFromTheShippedFiles) {
    // The shaders are read from the source tree named by this variable, or from the current folder
    // when it is not set, so the test must then be run from the top of the tree.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                 "/resources/");
    // The type picks the shader file. Only type 0 gets a radius and a sample count; for the others
    // the helper's -1 shows that these uniforms were left unset.
    struct Case {
        int type;
        const char* program;
        bool radius;
    } cases[] = {{0, "pelmora/shader/example_Blur.fsh", true},
                 {1, "pelmora/shader/gaussian_Blur.fsh", false},
                 {5, "pelmora/shader/gaussian_Blur5.fsh", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        engine::Sprite* s = solidSprite(40, 20);
        BlurShader::spriteToBlur(s, c.type);
        ASSERT_NE(s->getGLProgramState(), nullptr);
        EXPECT_EQ(c.program, s->getGLProgram()->getName());
        // The resolution is the sprite's size, width first. The sprite is not square, so swapped
        // components would be noticed.
        const engine::UniformValue* res = s->getGLProgramState()->getUniformValue("resolution");
        ASSERT_NE(res, nullptr);
        EXPECT_FLOAT_EQ(40.f, res->v[0]);
        EXPECT_FLOAT_EQ(20.f, res->v[1]);
        EXPECT_FLOAT_EQ(c.radius ? 6.f : -1.f, uniform(s, "blurRadius"));
        EXPECT_FLOAT_EQ(c.radius ? 4.f : -1.f, uniform(s, "sampleNum"));
        EXPECT_NE(dumped(s).find(std::string("program=") + c.program), std::string::npos);
    }
}

TEST_F(ShaderEffectsTest, BlurWithoutItsFileLeavesTheSprite) {
    engine::Sprite* s = solidSprite(4, 4); // the scratch folder has no shader files
    // The same pointer afterwards means that a shader that can't be loaded leaves the sprite's
    // former program in use.
    engine::GLProgramState* before = s->getGLProgramState();
    BlurShader::spriteToBlur(s, 0);
    EXPECT_EQ(before, s->getGLProgramState());
}

TEST_F(ShaderEffectsTest, BlurredCropIsTheCentreCutToTheScreen) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                 "/resources/");
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The sprite is 100 wider and 40 higher than the screen. A centred cut leaves half of the
    // surplus on each side, so the crop starts at x = 100 / 2 = 50 and y = 40 / 2 = 20.
    engine::Sprite* big =
        solidSprite(static_cast<int>(visible.width) + 100, static_cast<int>(visible.height) + 40);
    // The first position goes to the render texture and the second to the sprite; they differ so
    // that a mix-up shows.
    engine::RenderTexture* rt = BlurShader::blurCreate(big, engine::Vec2(1, 2), engine::Vec2(3, 4), 1);
    ASSERT_NE(rt, nullptr);
    EXPECT_FLOAT_EQ(visible.width, rt->getContentSize().width);
    EXPECT_FLOAT_EQ(visible.height, rt->getContentSize().height);
    EXPECT_EQ(engine::Vec2(1, 2), rt->getPosition());
    EXPECT_EQ(engine::Vec2(3, 4), big->getPosition());
    const engine::Rect r = big->getTextureRect();
    EXPECT_FLOAT_EQ(50.f, r.origin.x);
    EXPECT_FLOAT_EQ(20.f, r.origin.y);
    EXPECT_FLOAT_EQ(visible.width, r.size.width);
    EXPECT_EQ(1u, rt->getDrawnQuadCount()); // the sprite was drawn into it

    // A sprite without a picture has nothing to blur, and the result is null instead of an empty
    // render texture.
    engine::Sprite* empty = engine::Sprite::create();
    EXPECT_EQ(nullptr, BlurShader::blurCreate(empty, engine::Vec2(), engine::Vec2(), 0));
}

// A scaled sprite: the render texture follows the scaled size (cut to the screen) while
// the texture rectangle stays the unscaled centre crop; only the X scale turns this on. A
// scale that leaves nothing still crops and blurs the sprite, and gives no texture.
TEST_F(ShaderEffectsTest, ScaledBlurSizesTheTextureButNotTheCrop) {
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->setDefaultResourceRootPath(std::string(src ? src : ".") +
                                                                 "/resources/");
    const engine::Size v = engine::Director::getInstance()->getVisibleSize();
    const int bigW = static_cast<int>(v.width) + 100, bigH = static_cast<int>(v.height) + 40;
    // The sizes are the scaled ones, cut down to whole numbers: 40 x 20 doubled gives 80 x 40, and
    // 40 * 0.01 = 0.4 becomes 0, so there is no texture. In the "only Y scaled" row X stays at 1,
    // so the factor 3 is ignored and the texture keeps 40 x 20.
    struct Case {
        const char* what;
        int w, h;
        float sx, sy;
        float rtW, rtH; // 0: no render texture
        engine::Rect crop;
    } cases[] = {
        {"doubled", 40, 20, 2.f, 2.f, 80.f, 40.f, engine::Rect(0, 0, 40, 20)},
        {"doubled past the screen", bigW, bigH, 2.f, 2.f, v.width, v.height,
         engine::Rect(50, 20, v.width, v.height)},
        {"halved", bigW, bigH, 0.5f, 0.5f, static_cast<float>(static_cast<int>(bigW * 0.5f)),
         static_cast<float>(static_cast<int>(bigH * 0.5f)), engine::Rect(50, 20, v.width, v.height)},
        {"only Y scaled", 40, 20, 1.f, 3.f, 40.f, 20.f, engine::Rect(0, 0, 40, 20)},
        {"scaled to nothing", 40, 20, 0.01f, 0.01f, 0.f, 0.f, engine::Rect(0, 0, 40, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Sprite* s = solidSprite(c.w, c.h);
        // The scale has to be set before the blur, which reads it to size the render texture.
        s->setScaleX(c.sx);
        s->setScaleY(c.sy);
        engine::RenderTexture* rt = BlurShader::blurCreate(s, engine::Vec2(), engine::Vec2(), 1);
        if (c.rtW == 0.f) {
            EXPECT_EQ(rt, nullptr);
        } else {
            ASSERT_NE(rt, nullptr);
            EXPECT_FLOAT_EQ(c.rtW, rt->getContentSize().width);
            EXPECT_FLOAT_EQ(c.rtH, rt->getContentSize().height);
        }
        // Checked outside the branch above, so that the crop and the program are also verified
        // when no render texture came back.
        const engine::Rect r = s->getTextureRect();
        EXPECT_FLOAT_EQ(c.crop.origin.x, r.origin.x);
        EXPECT_FLOAT_EQ(c.crop.origin.y, r.origin.y);
        EXPECT_FLOAT_EQ(c.crop.size.width, r.size.width);
        EXPECT_FLOAT_EQ(c.crop.size.height, r.size.height);
        ASSERT_NE(s->getGLProgram(), nullptr);
        EXPECT_STREQ("pelmora/shader/gaussian_Blur.fsh", s->getGLProgram()->getName().c_str());
    }
}

// Two stickers on the scene: the lower one a full square, the upper one clear in its
// left half. Points in world points.
TEST_F(ShaderEffectsTest, PickingFindsTheFirstOpaqueNode) {
    // This factor is global and is put back to 1 at the end. The test uses EXPECTs only, so a
    // failed check does not skip that step.
    engine::Director::getInstance()->setContentScaleFactor(2.f);
    const std::string half = path("half.png");
    // The left 10 of 20 pixel columns are clear. At two pixels per point the clear half covers
    // 95..100 in the world and the red half 100..105, so x = 97 is clear and x = 103 is opaque.
    widgets_test::writePng(half, 20, 20, [](int x, int) {
        return x < 10 ? Rgba{0, 0, 0, 0} : Rgba{255, 0, 0, 255};
    });
    engine::Node* holder = engine::Node::create();
    // The holder is moved away from the origin so that world and parent positions differ; a pick
    // that mixed them up would miss the stickers.
    holder->setPosition(engine::Vec2(50, 50));
    scene->addChild(holder);
    engine::Sprite* upper = engine::Sprite::create(half); // 10 x 10 points
    upper->setPosition(engine::Vec2(50, 50));             // world 100,100: covers 95..105
    engine::Sprite* lower = solidSprite(20, 20);
    lower->setPosition(engine::Vec2(50, 50));
    // Shares z-order 2 with the upper sticker and is added after it, so at first it is the last
    // child. This makes the reordering checked at the end visible.
    engine::Node* other = engine::Node::create();
    holder->addChild(lower, 1);
    holder->addChild(upper, 2);
    holder->addChild(other, 2);
    // What a tested picture runs is stopped by the test.
    upper->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.f, 10.f)));

    // The null entry is skipped but keeps its place, so the lower sticker is index 2 and not 1.
    // When nothing is hit, the result is the size of the list, 3.
    const std::vector<engine::Node*> stack = {upper, nullptr, lower};
    struct Case {
        engine::Vec2 point;
        int picked;
    } cases[] = {
        {{103, 100}, 0}, // the upper sticker's opaque half
        {{97, 100}, 2},  // its clear half: the lower one
        {{200, 200}, 3}, // nothing there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picked);
        EXPECT_EQ(c.picked, PelmoraPixelPicker::nodePick(stack, c.point));
    }
    EXPECT_TRUE(PelmoraPixelPicker::isPointTransparent(upper, engine::Vec2(97, 100)));

    // Each sticker is back where it was; the tested one is now the last of its z-order.
    EXPECT_EQ(holder, upper->getParent());
    EXPECT_EQ(engine::Vec2(50, 50), upper->getPosition());
    EXPECT_EQ(2, upper->getLocalZOrder());
    // The endless rotation started above is gone: testing a node stops its actions and does not
    // resume them, so a caller has to start them again.
    EXPECT_EQ(0u, upper->getNumberOfRunningActions());
    EXPECT_EQ(holder, lower->getParent());
    EXPECT_EQ(1, lower->getLocalZOrder());
    // Sorted first, so that the last child is the last in z-order. The upper sticker now comes
    // after the plain node with the same z-order, which it preceded before the pick.
    holder->sortAllChildren();
    EXPECT_EQ(upper, holder->getChildren().back());
    engine::Director::getInstance()->setContentScaleFactor(1.f);
}

} // namespace
