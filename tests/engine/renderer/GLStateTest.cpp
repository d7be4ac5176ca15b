/*
 * Drives the engine's GL layer without looking at pixels: GL calls, program lookups and uniform
 * changes go in, and the tests read back what was kept. The recorder and the program cache are
 * singletons, so their contents outlast a single call, and the exact counts expected here depend
 * on what was recorded before. The recorder tests check the order, the arguments and the vertex
 * data of calls and which old ones are dropped. The program tests follow a program from source
 * text through the cache into a program state, whose callbacks then run as a sprite is drawn.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/renderer/GLConstants.h"
#include "engine/renderer/GLProgram.h"
#include "engine/renderer/GLProgramCache.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/renderer/GLStateRecorder.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "tests/engine/2d/WidgetFixture.h"

using namespace engine;
using widgets_test::WidgetFixture;

// Adds nothing to the fixture; it gives the tests a suite name of their own together with path(),
// scene and frames().
class GLStateTest : public WidgetFixture {};

// The calls of a border fill: blend, tiled mirrored texture over the frame, then the
// viewport back and a black quad over it.
TEST_F(GLStateTest, RecorderKeepsCallsAndStateInOrder) {
    widgets_test::writePng(path("bg.png"), 64, 32, [](int, int) { return widgets_test::Rgba{1, 2, 3, 255}; });
    auto* rec = GLStateRecorder::getInstance();
    GL::blendFunc(GL_ONE, GL_ZERO);
    Texture2D* t = TextureCache::getInstance()->addImage(path("bg.png"));
    ASSERT_NE(t, nullptr);
    t->setTexParameters({GL_LINEAR, GL_LINEAR, GL_MIRRORED_REPEAT, GL_MIRRORED_REPEAT});
    // Works out how often the 64 x 32 picture repeats, rounded up to whole tiles and then widened
    // by half: 640 / 64 = 10 gives 15 across, and 1136 / 32 = 35.5 rounds up to 36 and gives 54
    // down.
    t->setMaxS(std::ceil(640.f / t->getContentSize().width) * 1.5f);
    t->setMaxT(std::ceil(1136.f / t->getContentSize().height) * 1.5f);
    glViewport(0, 0, 640, 1136);
    t->drawInRect(Rect(0, 0, 640, 1136));
    glViewport(0, 60, 640, 1016);
    // Four corners of two floats each for a triangle strip. The draw below asks for 4 vertices, so
    // exactly these 8 values should appear in its record.
    float quad[8] = {0, 1016, 640, 1016, 0, 0, 640, 0};
    glVertexAttribPointer(0, 2, GL_FLOAT, false, 0, quad);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    // Read after both draws, so it also shows that drawInRect left the caller's blend function in
    // place.
    EXPECT_EQ(rec->blendFunc, (BlendFunc{GL_ONE, GL_ZERO}));
    EXPECT_EQ(rec->viewport, Rect(0, 60, 640, 1016));
    EXPECT_EQ(t->getTexParameters().wrapS, GL_MIRRORED_REPEAT);
    EXPECT_FLOAT_EQ(t->getMaxS(), 15.f);
    EXPECT_FLOAT_EQ(t->getMaxT(), 54.f);
    auto draws = rec->callsNamed("glDrawArrays");
    // One draw comes from drawInRect and one from the direct call. The count has to be fatal,
    // because the lines below index into the list.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].data, (std::vector<float>{0, 0, 640, 0, 0, 1136, 640, 1136}));
    EXPECT_EQ(draws[1].data, (std::vector<float>(quad, quad + 8)));
    EXPECT_EQ(draws[1].args[0], GL_TRIANGLE_STRIP);
    auto params = rec->callsNamed("glTexParameteri");
    // A single setTexParameters sends four settings, filters before wraps, so index 2 is the first
    // wrap and its third argument is the value.
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params[2].args[2], GL_MIRRORED_REPEAT);
    auto views = rec->callsNamed("glViewport");
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].args, (std::vector<double>{0, 0, 640, 1136}));
}

// Each time the recorder fills, the older half of what it keeps goes; the rest still reads
// oldest first, with each call's own arguments and vertex data, however often it has filled,
// and after its capacity is raised on a list that has wrapped.
TEST_F(GLStateTest, RecorderDropsTheOlderHalfEachTimeItFills) {
    // One run of the recorder. With {4, 5, 0} calls 0 to 3 fill it; call 4 first drops 0 and 1,
    // leaving 2, 3 and 4.
    struct Case {
        std::size_t capacity;
        int records;
        std::size_t raisedTo; // capacity from the middle record on (0: unchanged)
    };
    auto* rec = GLStateRecorder::getInstance();
    for (const Case& c : {Case{1, 5, 0}, Case{4, 4, 0}, Case{4, 5, 0}, Case{5, 23, 0}, Case{8, 100, 0},
                          Case{4, 12, 9}, Case{9, 30, 3}}) {
        rec->clear();
        rec->setCapacity(c.capacity);
        std::size_t capacity = c.capacity;
        // A plain model of the rule, holding only call numbers. The recorder has to agree with it
        // whatever way it stores the calls.
        std::vector<int> kept;
        for (int i = 0; i < c.records; ++i) {
            // The capacity changes before the model decides whether to drop, so the new limit
            // already holds for this record. In {9, 30, 3} it goes down: seven calls are held when
            // it becomes 3, half of them (three) go and one is added, so five remain, and later
            // records bring the list down further.
            if (c.raisedTo && i == c.records / 2) rec->setCapacity(capacity = c.raisedTo);
            // Half is rounded down, so with capacity 1 a single held call drops nothing and the
            // list grows to two; from then on each record drops one and adds one.
            if (kept.size() >= capacity)
                kept.erase(kept.begin(), kept.begin() + static_cast<long>(kept.size() / 2));
            kept.push_back(i);
            std::vector<float> data;
            // Only every third call carries vertex data, so a reused slot that kept its former
            // floats would show up in the size check below.
            if (i % 3 == 0) data = {static_cast<float>(i), 0.f};
            // The call's number is its only argument, which lets the loops below tell from the
            // argument alone what name and data each entry should have.
            rec->record(i % 2 ? "glClear" : "GL::setUniformsForBuiltins", {static_cast<double>(i)}, data);
        }
        std::vector<int> got, gotClears, expectedClears;
        for (const GLCall& call : rec->calls()) {
            got.push_back(static_cast<int>(call.args.at(0)));
            EXPECT_EQ(call.name, got.back() % 2 ? "glClear" : "GL::setUniformsForBuiltins");
            EXPECT_EQ(call.data.size(), got.back() % 3 == 0 ? 2u : 0u) << "call " << got.back();
        }
        for (const GLCall& call : rec->callsNamed("glClear"))
            gotClears.push_back(static_cast<int>(call.args.at(0)));
        for (int i : kept)
            if (i % 2) expectedClears.push_back(i);
        EXPECT_EQ(got, kept) << "capacity " << c.capacity << ", " << c.records << " calls";
        EXPECT_EQ(gotClears, expectedClears) << "capacity " << c.capacity << ", " << c.records << " calls";
    }
    rec->clear();
    EXPECT_TRUE(rec->calls().empty());
    glClear(GL_COLOR_BUFFER_BIT);
    ASSERT_EQ(rec->calls().size(), 1u);
    EXPECT_EQ(rec->calls()[0].name, "glClear");
    // With no capacity at all, another call must not make the list grow.
    rec->setCapacity(0);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(rec->calls().size(), 1u);
}

TEST_F(GLStateTest, ProgramCacheHasStockProgramsAndKeysOfItsOwn) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    for (const char* name :
         {GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP, GLProgram::SHADER_NAME_POSITION_COLOR,
          GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR}) {
        GLProgram* p = cache->getGLProgram(name);
        ASSERT_NE(p, nullptr) << name;
        EXPECT_TRUE(p->isLinked());
    }
    // Tries the ways a uniform can appear in source: two declarations on one line, two names in
    // one declaration, a sampler, and one inside a comment that must not count.
    const std::string frag = "uniform float u_leftRange; uniform float u_leftMargin, u_rightRange;\n"
                             "uniform sampler2D u_grayscaleTexture; // uniform float u_commented;\n"
                             "void main() { gl_FragColor = vec4(u_leftRange); }\n";
    GLProgram* side =
        GLProgram::createWithByteArrays(GLProgramCache::positionTextureColorNoMvpVert(), frag.c_str());
    ASSERT_NE(side, nullptr);
    EXPECT_GE(side->getUniformLocation("u_leftRange"), 0);
    EXPECT_GE(side->getUniformLocation("u_rightRange"), 0);
    EXPECT_GE(side->getUniformLocation("u_grayscaleTexture"), 0);
    // As in GL, -1 means that the program has no such uniform; valid locations start at 0.
    EXPECT_EQ(side->getUniformLocation("u_commented"), -1);
    cache->addGLProgram(side, "pelmora::DispUtils::PositionTextureColor_noMVP_SideFade");
    EXPECT_EQ(cache->getGLProgram("pelmora::DispUtils::PositionTextureColor_noMVP_SideFade"), side);
    // Both ways of creating a program report failure by returning null, so callers have to test
    // the result before using it.
    EXPECT_EQ(GLProgram::createWithByteArrays("no entry point", frag.c_str()), nullptr);
    EXPECT_EQ(GLProgram::createWithFilenames(path("missing.vsh"), path("missing.fsh")), nullptr);
}

TEST_F(GLStateTest, ProgramCacheAnswersWhatAKeyHoldsNowAfterItIsReplacedOrRemoved) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    const std::string key = "test::ReplacedProgram";
    auto make = [] {
        return GLProgram::createWithByteArrays(GLProgramCache::positionTextureColorNoMvpVert(),
                                               GLProgramCache::positionTextureColorFrag());
    };
    GLProgram* first = make();
    GLProgram* second = make();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The key must be unknown at first, or the checks below could pass on a program left by
    // someone else.
    EXPECT_EQ(cache->getGLProgram(key), nullptr);
    cache->addGLProgram(first, key);
    EXPECT_EQ(cache->getGLProgram(key), first);
    EXPECT_EQ(cache->getGLProgram(key), first); // asked again, as every new sprite does
    cache->addGLProgram(second, key);
    EXPECT_EQ(cache->getGLProgram(key), second);
    // Looks up a different key and then a missing one between two lookups of the replaced key. An
    // answer remembered from the previous lookup would give itself away here.
    GLProgram* stock = cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR);
    EXPECT_NE(stock, nullptr);
    EXPECT_EQ(cache->getGLProgram("test::NoSuchProgram"), nullptr);
    EXPECT_EQ(cache->getGLProgram(GLProgram::SHADER_NAME_POSITION_COLOR), stock);
    EXPECT_EQ(cache->getGLProgram(key), second);
    cache->removeGLProgram(key);
    EXPECT_EQ(cache->getGLProgram(key), nullptr);
}

TEST_F(GLStateTest, ProgramStateKeepsUniformsAndRunsCallbacksEachDraw) {
    GLProgram* p =
        GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP);
    GLProgramState* state = GLProgramState::create(p);
    ASSERT_NE(state, nullptr);
    Texture2D* tex = Sprite::create()->getTexture();
    state->setUniformFloat("u_displaceDistance", 0.25f);
    state->setUniformInt("u_type", 3);
    state->setUniformVec2("u_center", Vec2(1, 2));
    state->setUniformVec3("u_axis", Vec3{1, 2, 3});
    state->setUniformVec4("u_color", Vec4{1, 0, 0, 1});
    state->setUniformTexture("u_grayscaleTexture", tex);
    int calls = 0;
    // The lambda holds calls and state by reference, so it may run only while this test body is
    // active.
    state->setUniformCallback("u_ctime", [&](GLProgram* prog, const std::string& name) {
        EXPECT_EQ(prog, p);
        EXPECT_EQ(name, "u_ctime");
        ++calls;
        // Sets another uniform from inside a callback, so the state has to cope with its values
        // changing while it applies them.
        state->setUniformFloat("u_time", static_cast<float>(calls));
    });
    EXPECT_EQ(state->getUniformValue("u_displaceDistance")->v[0], 0.25f);
    EXPECT_EQ(state->getUniformValue("u_type")->i, 3);
    EXPECT_EQ(state->getUniformValue("u_axis")->v[2], 3.f);
    EXPECT_EQ(state->getUniformValue("u_grayscaleTexture")->texture, tex);
    EXPECT_EQ(state->getUniformValue("missing"), nullptr);

    Sprite* s = Sprite::create();
    s->setGLProgramState(state);
    scene->addChild(s);
    frames(3);
    // Three frames give exactly three calls: registering the callback does not run it, and each
    // frame runs it once for the one sprite using this state.
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(state->getUniformValue("u_time")->v[0], 3.f);
    // Giving a sprite a state also switches it to the state's program.
    EXPECT_EQ(s->getGLProgram(), p);
    // Nodes on a stock program share its state.
    Sprite* a = Sprite::create();
    Sprite* b = Sprite::create();
    EXPECT_EQ(a->getGLProgramState(), b->getGLProgramState());
}
