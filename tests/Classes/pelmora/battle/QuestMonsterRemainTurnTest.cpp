// The turn counter's add-turn effect: the condition effect row's layout carries the old digit,
// swaps in the new count at its keyframe and gives the digit back to the counter at its end.
#include "Classes/pelmora/battle/QuestMonsterRemainTurn.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/data/quest/MMonsterAbnormalConditionEffectDao.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/ConditionManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {

// A part with the node that carries the digit; `keyframe` adds the "callFunc" callback.
std::string effectLayout(bool keyframe) {
    // The callback comes at 0.2 s of a 0.5 s timeline, so the swap happens clearly before the end.
    // With an empty list the end of the timeline is the one moment left for the new count.
    const std::string callbacks =
        keyframe ? R"([{"time": 0.2, "selector": "callFunc", "target": "root"}])" : "[]";
    return R"({"pelmoraLayout": 1,
 "root": {"class": "PartsBase", "id": 1,
          "children": [{"class": "Node", "id": 2, "properties": {"name": "animationNode"}}]},
 "sequences": [{"name": "Default Timeline", "duration": 0.5, "tracks": [], "callbacks": )" +
           callbacks + "}]}";
}

// Looks at direct children only; a part deeper in the tree is not found.
bool hasPart(const engine::Node* node) {
    for (engine::Node* child : node->getChildren())
        if (dynamic_cast<PartsBase*>(child)) return true;
    return false;
}

} // namespace

// Builds the effect layouts in a temporary folder and lets the engine search there and in the real
// resources, which hold the digit pictures. The search paths, the effect rows and the loader
// libraries are shared by the whole process, so TearDown() puts back or destroys each of them.
class QuestMonsterRemainTurnTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        tmp = std::make_unique<testsupport::TempDir>("pelmora-turn");
        tmp->write("ccbi/parts/test/AddTurnKeyframe.ccbi", effectLayout(true));
        tmp->write("ccbi/parts/test/AddTurnPlain.ccbi", effectLayout(false));
        // The same content as the layout that works, so only its folder can be the reason why it
        // does not load.
        tmp->write("elsewhere/AddTurnKeyframe.ccbi", effectLayout(true));
        auto* files = engine::FileUtils::getInstance();
        oldPaths = files->getSearchPaths();
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        files->setSearchPaths({std::string(src ? src : ".") + "/resources/", tmp->path() + "/"});
        // The layouts name the class PartsBase, which the reader can build only once its loader is
        // registered.
        LayoutClassLoaderLibrary::getInstance()->registerCustomClassLoader();
    }
    void TearDown() override {
        MMonsterAbnormalConditionEffectDao::destroyInstance();
        engine::NodeLoaderLibrary::destroyInstance();
        LayoutClassLoaderLibrary::purgeSharedCustomClassLoaderLibrary();
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        tmp.reset();
        EngineFixture::TearDown();
    }
    // Uses the same id for each row. Only the effect for success is filled in, as these tests
    // never take the path of a resisted condition.
    static void row(const std::string& success) {
        MMonsterAbnormalConditionEffect r;
        r.id = 1;
        r.abnormalCondition = kAbnormalConditionAddTurn;
        r.successEffectCcb = success;
        MMonsterAbnormalConditionEffectDao::updateEntity(r);
    }
    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldPaths;
};

TEST_F(QuestMonsterRemainTurnTest, TheNewCountArrivesWithTheEffectAndItsDigitComesBack) {
    // doneAtOnce marks the cases in which no effect can play: the callback then has to come before
    // addTurnEffect() returns, or the battle would wait for nothing.
    struct Case {
        const char* name;
        const char* layout; // null: no row
        bool doneAtOnce;
    };
    const Case cases[] = {
        {"keyframe swaps the count", "ccbi/parts/test/AddTurnKeyframe", false},
        {"no keyframe: the end shows the count", "ccbi/parts/test/AddTurnPlain", false},
        {"no row: at once", nullptr, true},
        {"unreadable layout: at once", "ccbi/parts/test/Missing", true},
        {"a layout outside the layout folder: at once", "elsewhere/AddTurnKeyframe", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the row left by the case before; the case without a row depends on it.
        MMonsterAbnormalConditionEffectDao::destroyInstance();
        if (c.layout) row(c.layout);
        QuestMonsterRemainTurn* turn =
            QuestMonsterRemainTurn::createQuestMonsterRemainTurn(3, 1.0f, {40, 20});
        ASSERT_NE(turn, nullptr);
        scene->addChild(turn);
        HitImageNumber* number = turn->getHitImageNumberNode();
        ASSERT_NE(turn->getRemainCountNode(), nullptr) << "the digit pictures are missing";
        // Read now because the counter has no digit node while the effect carries it. Later the
        // digit must come back to this very place.
        const engine::Vec2 at = turn->getRemainTurnPosition();
        int done = 0;
        turn->addTurnEffect(5, [&done] { ++done; });
        EXPECT_EQ(done, c.doneAtOnce ? 1 : 0);
        if (!c.doneAtOnce) {
            // The old digit rides in the effect meanwhile.
            EXPECT_EQ(number->getNumber(), 3);
            // The digit has one parent at a time: it hangs in the effect's node, and so the
            // counter reports none.
            EXPECT_EQ(turn->getRemainCountNode(), nullptr);
            EXPECT_TRUE(hasPart(number)) << "the effect plays inside the number node";
            // 40 frames are 1.33 s, well past the 0.5 s timeline. The callback must have come
            // once, not once for the keyframe and again for the end.
            frames(40);
            EXPECT_EQ(done, 1);
        }
        // Holds on both ways: the new count is shown whether an effect brought it or it was set at
        // once.
        EXPECT_EQ(number->getNumber(), 5);
        engine::Node* digit = turn->getRemainCountNode();
        ASSERT_NE(digit, nullptr) << "the counter has its digit back";
        EXPECT_TRUE(digit->getPosition().equals(at));
        // The colour is checked as well, since the digit could come back from the effect with
        // another one.
        EXPECT_EQ(digit->getColor(), engine::Color3B(255, 225, 20));
        frames(2);
        EXPECT_FALSE(hasPart(number)) << "the effect removes itself";
        EXPECT_EQ(done, 1);
        turn->removeFromParent();
    }
}
