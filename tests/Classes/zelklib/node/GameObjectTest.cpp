/*
 * Checks how a GameObject gets its body from a display type or a skeleton, and which notices reach
 * its observers. Each test builds objects on the engine fixture with the fixture folders as search
 * paths, and a Codes observer records the ids it receives. The observer lives on the stack while
 * the object may outlive the test body, so it is detached before it goes out of scope. The
 * skeleton loop tests step frames, because loop ends only arrive as time passes.
 */
#include "Classes/zelklib/node/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Classes/zelklib/node/DispObjectLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/TextureCache.h"
#include "tests/support/EngineFixture.h"

namespace {
// Ids are kept in order of arrival, so a test can compare the whole sequence or count a single id.
struct Codes : IObserver {
    std::vector<int> seen;
    void attach(ISubject* s, int id) override { s->attachObserver(this, id); }
    void detach(ISubject* s, int id) override { s->detachObserver(this, id); }
    void update(ISubject*, int id, void*) override { seen.push_back(id); }
    int count(int id) const { return static_cast<int>(std::count(seen.begin(), seen.end(), id)); }
};
} // namespace

class GameObjectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Without the variable the paths are relative, so the tests must then be started from the
        // source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string root = src ? src : ".";
        engine::FileUtils::getInstance()->setSearchPaths({root + "/tests/fixtures/engine/anim/skeleton/",
                                                          root + "/tests/fixtures/Classes/zelklib/widget/"});
    }
    // Both singletons are dropped so that cached textures and the search paths set above do not
    // carry over to the next test.
    void TearDown() override {
        EngineFixture::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
};

TEST_F(GameObjectTest, DisplayTypesChooseTheLoader) {
    for (int type : {0, 10, 1}) {
        GameObject* object = GameObject::createGameObject(type, "images/a.png", "");
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->getBodyType(), 1);
        EXPECT_NE(object->getBodyNode(), nullptr);
        EXPECT_FLOAT_EQ(object->getBodySize().width, 2);
    }
    // These types get no loader at all, so playAnimation has to accept a null loader and send
    // nothing.
    for (int type : {8, 9}) {
        GameObject* object = GameObject::createGameObject(type, "images/a.png", "");
        EXPECT_EQ(object->getLoader(), nullptr);
        EXPECT_EQ(object->getBodyNode(), nullptr);
        Codes codes;
        object->attachObserver(&codes, 0);
        object->playAnimation("any");
        EXPECT_TRUE(codes.seen.empty());
        object->detachObserver(&codes, 0);
    }
}

TEST_F(GameObjectTest, SpriteSheetHasNoBodyUntilPlayed) {
    GameObject* object = GameObject::createGameObject(2, "none.plist", "name");
    EXPECT_EQ(object->getBodyNode(), nullptr);
    object->playAnimation("walk");
    EXPECT_NE(object->getBodyNode(), nullptr);
}

TEST_F(GameObjectTest, SkeletonLoopsReportEverySecond) {
    auto* object = new GameObject();
    object->init();
    object->autorelease();
    Codes codes;
    // Attached before loadSpine because the loaded notice is sent during that call; a later
    // observer would miss it.
    object->attachObserver(&codes, 0);
    object->loadSpine("figure.json", "figure.atlas", 1);
    ASSERT_NE(object->getBodyNode(), nullptr);
    EXPECT_EQ(codes.count(GameObject::kNotifySpineLoaded), 1);
    scene->addChild(object);
    object->addChild(object->getBodyNode());
    object->playAnimation("wait"); // a 1 s loop
    frames(95);                    // a little over three seconds
    // At about 30 frames a second, 95 frames make roughly 3.17 s: the ends at 1, 2 and 3 s count,
    // the one at 4 s does not.
    EXPECT_EQ(codes.count(GameObject::kNotifyAnimationEnded), 3);
    object->detachObserver(&codes, 0);
}

TEST_F(GameObjectTest, MissingSkeletonFilesLoadNothing) {
    auto* object = new GameObject();
    object->init();
    object->autorelease();
    Codes codes;
    object->attachObserver(&codes, 0);
    object->loadSpine("missing.json", "figure.atlas", 1);
    EXPECT_TRUE(codes.seen.empty());
    EXPECT_EQ(object->getBodyNode(), nullptr);
    // The notice from setPos proves that the observer was attached, so the empty list above really
    // means a silent load.
    object->setPos(engine::Vec2(3, 4));
    EXPECT_EQ(codes.seen, (std::vector<int>{GameObject::kNotifySetPos}));
    object->detachObserver(&codes, 0);
}

// A skeleton left on stage after its loader was replaced keeps looping: its loop ends reach
// no freed loader (the loader takes its listener back when it goes).
TEST_F(GameObjectTest, ASkeletonThatOutlivesItsLoaderLoopsSafely) {
    auto* object = new GameObject();
    object->init();
    object->autorelease();
    scene->addChild(object);
    object->loadSpine("figure.json", "figure.atlas", 1);
    engine::Node* first = object->getBodyNode();
    ASSERT_NE(first, nullptr);
    // The scene's reference keeps this raw pointer valid once the second loadSpine replaces the
    // loader, and keeps the address from being reused before the comparison below.
    scene->addChild(first);
    object->playAnimation("wait");                       // a 1 s loop
    object->loadSpine("figure.json", "figure.atlas", 1); // the first loader goes
    ASSERT_NE(object->getBodyNode(), first);
    frames(70); // two loop ends of the first body
    first->removeFromParent();
}
