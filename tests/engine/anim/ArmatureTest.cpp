/*
 * Plays the movements of one armature loaded from a JSON fixture and checks when its events arrive
 * and how its bones are posed. The armature's callback turns each event into a string of frame,
 * type and movement name, and the tests compare the whole list, so a late, missing or extra event
 * fails. Frame numbers count from markFrameZero, which has to run before play. The last test feeds
 * broken JSON straight to the parser and needs no armature.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Armature.h"
#include "tests/engine/anim/AnimFixture.h"

using namespace engine;

// Gives a test its own armature data: the shared manager is destroyed on both sides of it, so a
// file loaded or removed by one test does not affect the next.
class ArmatureTest : public AnimFixture {
protected:
    void SetUp() override {
        AnimFixture::SetUp();
        ArmatureDataManager::destroyInstance();
    }
    // Undoes SetUp in reverse: the armature data goes first, while the engine fixture is still up.
    void TearDown() override {
        ArmatureDataManager::destroyInstance();
        AnimFixture::TearDown();
    }
    // Loads the file, puts the armature on the scene so that frames() advances it, and attaches
    // the event log before anything plays, so the start event is caught too. Returns null if
    // creation fails, so callers assert on the result.
    Armature* makeHero() {
        EXPECT_TRUE(ArmatureDataManager::getInstance()->addArmatureFileInfo(fixture("armature/hero.json")));
        Armature* a = Armature::create("hero");
        if (a) {
            scene->addChild(a);
            a->getAnimation()->setMovementEventCallFunc(
                [this](Armature*, MovementEventType type, const std::string& id) {
                    // Type 0 is the start, 1 the end of a single play and 2 the end of a loop, so
                    // "36:2:walk" is a loop of walk ending in frame 36.
                    events.push_back(std::to_string(frame()) + ":" + std::to_string(static_cast<int>(type)) +
                                     ":" + id);
                });
        }
        return a;
    }
    std::vector<std::string> events;
};

TEST_F(ArmatureTest, StoredLoopAndBlendTimeTheLoopCompletes) {
    Armature* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    markFrameZero();
    // With no further arguments, the blend length and looping stored with the movement apply.
    hero->getAnimation()->play("walk");
    EXPECT_TRUE(hero->getAnimation()->getLoop());
    EXPECT_EQ(hero->getAnimation()->getDurationTo(), 6);
    frames(96);
    // 6 frames of blending, then a loop every 30 frames.
    EXPECT_EQ(events, (std::vector<std::string>{"0:0:walk", "36:2:walk", "66:2:walk", "96:2:walk"}));
    EXPECT_TRUE(hero->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, ArgumentsOverrideTheStoredSettings) {
    Armature* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    markFrameZero();
    // Without the 6 blend frames the end comes at 30 instead of 36, and as type 1 since nothing
    // repeats. The ten frames after it must add no event.
    hero->getAnimation()->play("walk", 0, 0); // no blend, once
    frames(40);
    EXPECT_EQ(events, (std::vector<std::string>{"0:0:walk", "30:1:walk"}));
    EXPECT_TRUE(hero->getAnimation()->isComplete());
    EXPECT_FALSE(hero->getAnimation()->isPlaying());
}

TEST_F(ArmatureTest, SinglePlayPosesItsKeysAndHoldsTheLastFrame) {
    Armature* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    markFrameZero();
    hero->getAnimation()->play("jump");
    frames(5);
    // The key is interpolated linearly: 5 of 15 frames towards 40 gives about 13.33.
    EXPECT_NEAR(hero->getBone("body")->y, 40.f * 5 / 15, 1e-3);
    EXPECT_EQ(hero->getAnimation()->getCurrentFrameIndex(), 5);
    // Runs to frame 25, ten past the end, to show that the pose neither resets nor moves on.
    frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"0:0:jump", "15:1:jump"}));
    EXPECT_NEAR(hero->getBone("body")->y, 40.f, 1e-4);
    EXPECT_EQ(hero->getBone("none"), nullptr);
}

// Starts a movement from inside the callback of the one that is ending. The new start event
// arrives within that same call, so both carry frame 15, and with no blend the first loop of walk
// ends 30 frames later, at 45.
TEST_F(ArmatureTest, CallbackMayPlayTheNextMovement) {
    Armature* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    markFrameZero();
    hero->getAnimation()->setMovementEventCallFunc([this](Armature* a, MovementEventType type,
                                                          const std::string& id) {
        events.push_back(std::to_string(frame()) + ":" + std::to_string(static_cast<int>(type)) + ":" + id);
        if (type == MovementEventType::COMPLETE) a->getAnimation()->play("walk", 0, 1);
    });
    hero->getAnimation()->play("jump");
    frames(45);
    EXPECT_EQ(events, (std::vector<std::string>{"0:0:jump", "15:1:jump", "15:0:walk", "45:2:walk"}));
}

TEST_F(ArmatureTest, UnknownNamesAndFilesChangeNothing) {
    Armature* hero = makeHero();
    ASSERT_NE(hero, nullptr);
    hero->getAnimation()->play("walk");
    // Drops the start event of walk, so that an empty log proves the unknown name raised nothing.
    events.clear();
    hero->getAnimation()->play("fly");
    EXPECT_EQ(hero->getAnimation()->getCurrentMovementID(), "walk");
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Armature::create("villain"), nullptr);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->addArmatureFileInfo(fixture("armature/none.json")));
    // Removing the file stops new armatures from being created by that name.
    ArmatureDataManager::getInstance()->removeArmatureFileInfo(fixture("armature/hero.json"));
    EXPECT_EQ(Armature::create("hero"), nullptr);
    // The live armature keeps its data.
    frames(40);
    // Blend and first loop of walk take 36 frames, so 40 are enough for one more event.
    EXPECT_FALSE(events.empty());
}

TEST_F(ArmatureTest, MalformedFilesAreRefused) {
    // Leaves the JSON object open; a case that uses it supplies the remaining members and the
    // closing brace.
    const std::string head = R"({"format": "pelmora-armature", "version": 1, )";
    struct Case {
        std::string json;
        const char* error;
    } cases[] = {
        {"nope", "not valid JSON"},
        {R"({"format": "pelmora-armature", "version": 3})", "version"},
        {head + R"("armatures": []})", "non-empty"},
        {head + R"("fps": 0, "armatures": [{"name": "a"}]})", "fps"},
        {head + R"("armatures": [{"name": "a", "movements": [{"name": "m", "frames": 0}]}]})", "at least 1"},
        {head +
             R"("armatures": [{"name": "a", "movements": [{"name": "m", "frames": 5, "bones": [{"bone": "x"}]}]}]})",
         "unknown bone"},
        {head +
             R"("armatures": [{"name": "a", "bones": [{"name": "b"}], "movements": [{"name": "m", "frames": 5,
            "bones": [{"bone": "b", "keys": [[9, 0, 0, 0, 1, 1]]}]}]}]})",
         "ascend"},
        {head + R"("armatures": [{"name": "a"}, {"name": "a"}]})", "twice"},
    };
    // A refused file gives an empty result and a message containing the expected fragment. The key
    // at frame 9 of a 5 frame movement is reported with the "ascend" wording.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_TRUE(parseArmatureFile(c.json, &error).empty()) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.json << " -> " << error;
    }
}
