#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Classes/pelmora/parts/common/GlowNode.h"
#include "Classes/pelmora/parts/common/PelmoraMaskSprite.h"
#include "Classes/pelmora/parts/common/ShaderNode.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/PartsFixture.h"

class ShaderNodesTest : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        // The glow program's fragment stage is the app's own resource.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        engine::FileUtils::getInstance()->setSearchPaths(
            {root + "/tests/fixtures/Classes/parts/", root + "/resources/"});
        auto* library = engine::NodeLoaderLibrary::getInstance();
        library->registerNodeLoader("GlowNode", GlowNodeLoader::loader());
        library->registerNodeLoader("ShaderNode", ShaderNodeLoader::loader());
        library->registerNodeLoader("PelmoraMaskSprite", PelmoraMaskSpriteLoader::loader());
        layout = PartsBase::loadUI("ccbi/parts/common/TestShaderNodes");
        ASSERT_NE(layout, nullptr);
        scene->addChild(layout);
    }
    template <class T> T* node(const char* name) { return dynamic_cast<T*>(layout->getChildByName(name)); }
    // The glow is installed when the node draws through the cached glow program.
    static bool glowing(GlowNode* glow) {
        engine::GLProgram* program =
            engine::GLProgramCache::getInstance()->getGLProgram("pelmora-glow-shader-program");
        return program && glow->getGLProgram() == program;
    }
    static const engine::UniformValue* uniform(engine::Sprite* s, const char* name) {
        return s && s->getGLProgramState() ? s->getGLProgramState()->getUniformValue(name) : nullptr;
    }
    engine::Node* layout = nullptr;
};

TEST_F(ShaderNodesTest, GlowNodesShareOneProgramAndKeepTheirOwnUniforms) {
    auto* stable = node<GlowNode>("stable");
    auto* pulse = node<GlowNode>("pulse");
    ASSERT_TRUE(stable && pulse);
    EXPECT_TRUE(glowing(stable));
    EXPECT_EQ(stable->getGLProgram(),
              engine::GLProgramCache::getInstance()->getGLProgram("pelmora-glow-shader-program"));
    EXPECT_EQ(stable->getGLProgram(), pulse->getGLProgram());
    EXPECT_NE(stable->getGLProgramState(), pulse->getGLProgramState());

    EXPECT_FLOAT_EQ(uniform(stable, "u_weight")->v[0], 2.5f);
    EXPECT_EQ(uniform(stable, "u_radius")->i, 3);
    EXPECT_FLOAT_EQ(uniform(pulse, "u_weight")->v[0], 0.2f);
    EXPECT_EQ(uniform(pulse, "u_radius")->i, 5);
    EXPECT_FLOAT_EQ(uniform(stable, "u_threshold")->v[0], 1.0f);
    const engine::UniformValue* colour = uniform(stable, "u_glowColor");
    EXPECT_FLOAT_EQ(colour->v[0], 1.f);
    EXPECT_FLOAT_EQ(colour->v[1], 0.5f);
    EXPECT_FLOAT_EQ(colour->v[3], 0.75f);
    // The layout's colour is the glow's; the picture keeps its own tint, the other sprite
    // properties reach the picture.
    EXPECT_EQ(stable->getColor(), engine::Color3B::WHITE);
    // Three bytes are the stock node colour: the tint, the glow keeps its own.
    EXPECT_EQ(pulse->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(uniform(pulse, "u_glowColor")->v[0], 1.f);
    EXPECT_EQ(stable->getOpacity(), 200);
    EXPECT_TRUE(stable->isFlippedX());
    const engine::UniformValue* resolution = uniform(stable, "u_resolution");
    EXPECT_FLOAT_EQ(resolution->v[0], stable->getContentSize().width);
    EXPECT_FLOAT_EQ(resolution->v[1], stable->getContentSize().height);

    // A stable glow keeps u_ctime at 1; a pulsing one steps once per draw of its own.
    EXPECT_EQ(uniform(stable, "u_ctime")->type, engine::UniformValue::Type::FLOAT);
    EXPECT_EQ(uniform(pulse, "u_ctime")->type, engine::UniformValue::Type::CALLBACK);
    frames(3);
    EXPECT_FLOAT_EQ(uniform(stable, "u_ctime")->v[0], 1.0f);
    // The value the renderer reads is the pulse's, not the 1 the slot was made with.
    EXPECT_NEAR(uniform(pulse, "u_ctime")->v[0], 0.75f + 0.3f * std::sin(1.15f), 1e-5);
    pulse->setVisible(false);
    const float held = uniform(pulse, "u_ctime")->v[0];
    frames(3);
    EXPECT_FLOAT_EQ(uniform(pulse, "u_ctime")->v[0], held);

    const std::string dump = engine::dumpSceneText(layout);
    EXPECT_NE(dump.find("program=pelmora-glow-shader-program"), std::string::npos) << dump;
    EXPECT_NE(dump.find("u_radius=3"), std::string::npos) << dump;

    pulse->setEnableGlow(false);
    EXPECT_EQ(pulse->getGLProgram()->getName(), engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    pulse->setEnableGlow(true);
    EXPECT_EQ(pulse->getGLProgram(), stable->getGLProgram());
}

// An empty picture hands its size as it is; the glow stage itself draws the picture alone
// then, and on a radius of 0 or less, so it never divides by zero.
TEST_F(ShaderNodesTest, AnEmptyGlowLeavesTheDivisionToTheStagesGuard) {
    auto* empty = node<GlowNode>("empty");
    ASSERT_NE(empty, nullptr);
    const engine::UniformValue* resolution = uniform(empty, "u_resolution");
    ASSERT_NE(resolution, nullptr);
    EXPECT_FLOAT_EQ(resolution->v[0], 0.f);
    EXPECT_FLOAT_EQ(resolution->v[1], 0.f);
    const std::string& fragment = empty->getGLProgram()->getFragmentSource();
    for (const char* guard : {"u_radius <= 0", "u_resolution.x <= 0.0", "u_resolution.y <= 0.0"})
        EXPECT_NE(fragment.find(guard), std::string::npos) << guard;
    const std::size_t guarded = fragment.find("u_resolution.x <= 0.0");
    EXPECT_LT(guarded, fragment.find("/ u_resolution")) << "the guard comes before the division";
}

TEST_F(ShaderNodesTest, GlowCustomPropertiesAndCodeBuiltGlow) {
    GlowNode* glow = GlowNode::create();
    ASSERT_NE(glow, nullptr);
    EXPECT_FALSE(glowing(glow));
    struct Case {
        const char* name;
        engine::Value value;
        bool taken;
    };
    const Case cases[] = {{"STABLE", engine::Value(true), true},
                          {"WEIGHT", engine::Value(1.5f), true},
                          {"RADIUS", engine::Value(7), true},
                          {"SE", engine::Value("11001"), false}};
    for (const Case& c : cases)
        EXPECT_EQ(glow->onAssignCCBCustomProperty(glow, c.name, c.value), c.taken) << c.name;
    EXPECT_FALSE(glow->onAssignCCBCustomProperty(nullptr, "WEIGHT", engine::Value(9.f)));
    // The properties reach the program once the glow is on: a stable pulse stays a plain value.
    glow->setEnableGlow(true);
    ASSERT_TRUE(glowing(glow));
    EXPECT_FLOAT_EQ(uniform(glow, "u_weight")->v[0], 1.5f);
    EXPECT_EQ(uniform(glow, "u_radius")->i, 7);
    EXPECT_EQ(uniform(glow, "u_ctime")->type, engine::UniformValue::Type::FLOAT);

    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage("images/ui/test_8x4.png");
    ASSERT_NE(picture, nullptr);
    GlowNode* built = GlowNode::create(picture, ShaderColor{0, 1, 0, 1});
    ASSERT_NE(built, nullptr);
    EXPECT_TRUE(glowing(built));
    EXPECT_FLOAT_EQ(uniform(built, "u_glowColor")->v[1], 1.f);
}

TEST_F(ShaderNodesTest, ShaderNodesBuildTheirProgramFromTheNamedFiles) {
    auto* both = node<ShaderNode>("both");
    auto* twin = node<ShaderNode>("twin");
    auto* fragmentOnly = node<ShaderNode>("fragmentOnly");
    auto* missing = node<ShaderNode>("missing");
    ASSERT_TRUE(both && twin && fragmentOnly && missing);

    auto* cache = engine::GLProgramCache::getInstance();
    ASSERT_NE(both->getGLProgram(), nullptr);
    EXPECT_EQ(both->getGLProgram(), cache->getGLProgram("pelmora-test.vsh-test.fsh-shader-program"));
    EXPECT_EQ(both->getGLProgram(), twin->getGLProgram());
    EXPECT_NE(both->getGLProgramState(), twin->getGLProgramState());
    EXPECT_NE(both->getGLProgram()->getVertexSource().find("CC_PMatrix * a_position"), std::string::npos);

    // Uniforms set in arrival order: of a name given twice (2, then 0.5) the later wins.
    EXPECT_FLOAT_EQ(uniform(both, "u_strength")->v[0], 0.5f);
    EXPECT_EQ(uniform(both, "u_steps")->i, 3);
    EXPECT_EQ(uniform(both, "xu_other"), nullptr);
    EXPECT_EQ(uniform(both, "u_other"), nullptr);
    EXPECT_FLOAT_EQ(uniform(both, "u_color")->v[2], 1.f);
    EXPECT_FLOAT_EQ(uniform(twin, "u_strength")->v[0], 0.25f);
    EXPECT_EQ(both->getColor(), engine::Color3B::WHITE);

    EXPECT_EQ(fragmentOnly->getGLProgram(), cache->getGLProgram("pelmora-test.fsh-shader-program"));
    EXPECT_EQ(fragmentOnly->getGLProgram()->getVertexSource(),
              engine::GLProgramCache::positionTextureColorNoMvpVert());

    // A missing file builds nothing and caches nothing; the picture draws as a sprite.
    EXPECT_EQ(cache->getGLProgram("pelmora-nowhere.fsh-shader-program"), nullptr);
    EXPECT_EQ(missing->getGLProgram()->getName(),
              engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);

    EXPECT_FALSE(both->onAssignCCBCustomProperty(both, "zzz", engine::Value(1)));
    EXPECT_FALSE(both->onAssignCCBCustomProperty(twin, "fu_x", engine::Value(1)));

    // Entering again installs a fresh state with the size the node has then.
    // Held, so that the fresh state cannot take the old one's freed address.
    engine::RefPtr<engine::GLProgramState> first(both->getGLProgramState());
    both->retain();
    both->removeFromParent();
    both->setContentSize(engine::Size(30, 10));
    layout->addChild(both);
    both->release();
    EXPECT_NE(both->getGLProgramState(), first.get());
    EXPECT_FLOAT_EQ(uniform(both, "u_resolution")->v[0], 30.f);
}

TEST_F(ShaderNodesTest, MaskSpriteTakesThePictureAsItsStencil) {
    auto* mask = node<PelmoraMaskSprite>("mask");
    ASSERT_NE(mask, nullptr);
    engine::Sprite* stencil = mask->getStencilSprite();
    ASSERT_NE(stencil, nullptr);
    EXPECT_FLOAT_EQ(mask->getAlphaThreshold(), 0.1f);
    EXPECT_EQ(stencil->getColor(), engine::Color3B(127, 63, 255));
    EXPECT_EQ(stencil->getOpacity(), 128);
    EXPECT_TRUE(stencil->isFlippedY());
    EXPECT_FALSE(stencil->getTexture() == nullptr);
    // The clipping node itself keeps the node properties; its children are the content.
    EXPECT_EQ(mask->getColor(), engine::Color3B::WHITE);
    EXPECT_EQ(mask->getOpacity(), 255);
    ASSERT_NE(mask->getChildByName("content"), nullptr);
    const std::string dump = engine::dumpSceneText(layout);
    EXPECT_NE(dump.find("stencilImage=images/ui/test_8x4.png"), std::string::npos) << dump;
}
