// The guard-count part from a layout: which timelines each animation type plays and
// what the counts show; the fever meter's texture window at a point of its run.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/parts/quest/QuestFeverMeterTo.h"
#include "Classes/pelmora/parts/quest/SkillEffectAnimationWithGuard.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"
#include "tests/support/TempDir.h"

namespace {

// Writes two small layouts into a temporary directory, loads the guard-count part from them to
// check its labels and timelines, then drives the fever meter's action by hand on a bare sprite.
// The fixture points the file search at that directory and registers the custom part classes
// before a test loads anything. Its teardown takes the engine's shared objects down again, so the
// next test builds new ones. The meter test uses no fixture and clears the autorelease pool
// itself.
constexpr const char* kPart =
    R"({"pelmoraLayout":1,"root":{"class":"SkillEffectAnimationWithGuard","id":1,"children":[
 {"class":"LabelTTF","id":2,"member":{"name":"_count","target":"root"},"properties":{"string":"","fontName":"Arial","fontSize":10}},
 {"class":"LabelTTF","id":3,"member":{"name":"_count_before","target":"root"},"properties":{"position":[40,0],"string":"","fontName":"Arial","fontSize":10}},
 {"class":"LabelTTF","id":4,"member":{"name":"_count_after","target":"root"},"properties":{"position":[90,0],"string":"","fontName":"Arial","fontSize":10}},
 {"class":"Node","id":5,"member":{"name":"_node_effect","target":"root"},"properties":{"position":[90,0]}},
 {"class":"LayoutFile","id":6,"file":"ccbi/parts/effect","member":{"name":"_effect","target":"root"}}]},
 "sequences":[{"name":"Default Timeline","duration":1},{"name":"guard","duration":1}]})";
// The root here is a plain PartsBase, so the layout serves twice: as the nested effect of the
// guard part, and as a layout with the wrong root class, for which createWithFile must return
// null.
constexpr const char* kEffect =
    R"({"pelmoraLayout":1,"root":{"class":"PartsBase","id":1},"sequences":[{"name":"Default Timeline","duration":1}]})";

class SkillEffectAnimationWithGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.write("ccbi/parts/guard.ccbi", kPart);
        dir.write("ccbi/parts/effect.ccbi", kEffect);
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/"});
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        // Autoreleased nodes are let go first, while the director and the loader libraries still
        // exist.
        engine::AutoreleasePool::getInstance()->clear();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::NodeLoaderLibrary::destroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
    }
    // A null part, no animation manager and no running sequence all give the empty string, so a
    // std::string is never built from a null pointer.
    static std::string running(PartsBase* part) {
        engine::LayoutAnimationManager* m = part ? part->getAnimationManager() : nullptr;
        const char* name = m ? m->getRunningSequenceName() : nullptr;
        return name ? name : "";
    }
    testsupport::TempDir dir{"pelmora-guard"};
};

TEST_F(SkillEffectAnimationWithGuardTest, EachTypePlaysItsTimelineAndOnlyTheGuardPlaysTheEffect) {
    // No scene holds this node; the RefPtr keeps it alive, and the part with it as its child.
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    SkillEffectAnimationWithGuard* part = SkillEffectAnimationWithGuard::createWithFile(
        "ccbi/parts/guard", parent.get(), engine::Vec2(10, 20), 0.5f);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->getParent(), parent.get());
    EXPECT_FLOAT_EQ(part->getScale(), 0.5f);
    EXPECT_EQ(running(part), "Default Timeline");
    auto* effect = dynamic_cast<PartsBase*>(part->getObject("_effect"));
    ASSERT_NE(effect, nullptr);
    // Loading starts the outer part's default timeline but nothing in the nested effect, which
    // waits for the guard animation.
    EXPECT_EQ(running(effect), "");

    part->playAnimation(static_cast<SkillEffectAnimationWithGuard::ANIMATIOIN_TYPE>(5));
    EXPECT_EQ(running(part), "Default Timeline");
    part->setGuardAnimationValue(3, 1, "");
    EXPECT_EQ(part->getText("_count_before"), "3");
    EXPECT_EQ(part->getText("_count_after"), "1");
    EXPECT_FLOAT_EQ(part->getNodePositionX("_count_after"), 90); // nothing moved without a postfix
    part->playAnimation(SkillEffectAnimationWithGuard::ANIMATION_GUARD);
    EXPECT_EQ(running(part), "guard");
    EXPECT_EQ(running(effect), "Default Timeline");
    EXPECT_EQ(SkillEffectAnimationWithGuard::createWithFile("ccbi/parts/effect", nullptr, {}, 1), nullptr);
}

TEST(QuestFeverMeterTo, FillsFromTheBottomOfItsColumn) {
    auto* sprite = engine::Sprite::create();
    sprite->retain();
    // The window's bottom edge is at 150 + 50 = 200, the full height of the column.
    sprite->setTextureRect(engine::Rect(0, 150, 20, 50));
    sprite->setContentSize(engine::Size(20, 50));
    QuestFeverMeterTo* action = QuestFeverMeterTo::createWithHeight(1.0f, 200, 1.0f);
    ASSERT_NE(action, nullptr);
    action->startWithTarget(sprite);
    // The start is read from the sprite itself: 50 of 200 is 0.25.
    EXPECT_FLOAT_EQ(action->startRatio, 0.25f);
    // Halfway from 0.25 to 1 is 0.625, so the window is 0.625 * 200 = 125 high and its top moves
    // to 200 - 125 = 75. The bottom edge stays at 200.
    action->update(0.5f);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().size.height, 125);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().origin.y, 75);
    // The reversed action must end at the ratio the forward one found when it started, so
    // reversing makes sense only after startWithTarget.
    QuestFeverMeterTo* back = action->reverse();
    EXPECT_FLOAT_EQ(back->endRatio, 0.25f);
    // This gives back the test's own reference; the pool still holds one until it is cleared on
    // the next line.
    sprite->release();
    engine::AutoreleasePool::getInstance()->clear(); // the actions and the sprite's texture
}

} // namespace
