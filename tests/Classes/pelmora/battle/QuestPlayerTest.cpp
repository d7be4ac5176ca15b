/*
 * Runs QuestPlayer members through their stats, skill gauge, resume data, motions and view,
 * checking each result by number. Members come from one shared ConfigPlayer, and skill corrections
 * are put on them as records kept by slot and skill type, which the stat getters then read. The
 * view tests step the scene frame by frame, at 30 frames a second, and look at the member's
 * children by z order, since the shadow, the motion node and the status icon are reached through
 * the node tree. A second fixture adds layouts, pictures and sound cues for the tests that need
 * effects to appear.
 */
#include "Classes/pelmora/battle/QuestPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/QuestSkillStatusIcon.h"
#include "Classes/pelmora/loader/LayoutClassLoaderLibrary.h"
#include "Classes/pelmora/logic/SkillData.h"
#include "Classes/pelmora/logic/SkillEffectLogicManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SceneDump.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempDir.h"

namespace {
// Fills just the three fields that every record here needs. The chain, range, turn count and
// effect id stay as the struct's own construction leaves them, so a test sets them afterwards when
// its case depends on them.
QuestSkill::SkillCorrectInfo rec(int type, int kind, int val) {
    QuestSkill::SkillCorrectInfo r;
    r.skillType = type;
    r.targetKind = kind;
    r.val = val;
    return r;
}

// Builds the skill through the same map that save data would supply, so the key names must match
// what createWithSaveData reads. The activeConditionNum given here becomes the gauge's base
// maximum: 6 in the fixture's skill gives 6 points.
SkillData skill(int division, int activeConditionNum, engine::ValueVector effects, int memopiDivision = 0) {
    return SkillData::createWithSaveData(engine::ValueMap{{"skillDivision", division},
                                                          {"activeConditionNum", activeConditionNum},
                                                          {"memopiSkillDivision", memopiDivision},
                                                          {"effects", std::move(effects)}});
}

// The meaning of applyParams goes with the type: the event test passes quest groups for 35, 1044
// and 1045, but monster ids for 38.
engine::Value effect(int type, int param, engine::ValueVector applyParams) {
    return engine::Value(engine::ValueMap{
        {"skillType", type}, {"skillEffectParam", param}, {"effectApplyParams", std::move(applyParams)}});
}
} // namespace

namespace {
// The member's child at that z order: 1 the shadow's anchor, 2 the motion node, 3 the status icon.
engine::Node* childAtZ(const QuestPlayer* p, int z) {
    // The first child with that z order wins, and null comes back when there is none, so callers
    // that go straight on to use the node need setupView to have run.
    for (engine::Node* child : p->getChildren())
        if (child->getLocalZOrder() == z) return child;
    return nullptr;
}
engine::Node* motionNodeOf(const QuestPlayer* p) {
    return childAtZ(p, 2);
}
QuestSkillStatusIcon* statusIconOf(const QuestPlayer* p) {
    // The cast gives null both for a missing child and for a child of another class, so one null
    // check covers the two.
    return dynamic_cast<QuestSkillStatusIcon*>(childAtZ(p, 3));
}
// Under the anchor's holder.
engine::Sprite* shadowOf(const QuestPlayer* p) {
    // The shadow sits two levels down, anchor then holder then sprite. Each level is checked for
    // children first because front() on an empty list is undefined.
    engine::Node* anchor = childAtZ(p, 1);
    if (!anchor || anchor->getChildren().empty() || anchor->getChildren().front()->getChildren().empty())
        return nullptr;
    return dynamic_cast<engine::Sprite*>(anchor->getChildren().front()->getChildren().front());
}
} // namespace

// Gives each test an engine and a config with plain round numbers, so that expected values can be
// worked out by hand: 1000 attack, 500 HP, 10 recovery and a 6 point skill.
class QuestPlayerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fixture owns the reference that new creates and gives it up with release() in
        // TearDown, not with delete, because the object is reference counted.
        config = new ConfigPlayer();
        config->cardId = 10001;
        config->attr = 1;
        config->hp = 500;
        config->attackPoint = 1000;
        config->recoveryPoint = 10;
        config->skills.emplace_back(skill(1, 6, {}));
    }
    void TearDown() override {
        config->release();
        EngineFixture::TearDown();
    }
    // All members of a test share the one config, so a test that needs other skills or another
    // attack type changes the config before it calls this.
    QuestPlayer* member(int index = 0) { return QuestPlayer::create(index, config); }
    ConfigPlayer* config = nullptr;
};

TEST_F(QuestPlayerTest, AttackPointCountsChainAndRangeConditions) {
    QuestPlayer* p = member();
    p->applySkillCorrect(3, rec(1045, 5, 200)); // flat bonus
    p->applySkillCorrect(3, rec(1, 0, 20));
    // The second percentage goes into slot 0, apart from the one in slot 3. The two multiply:
    // adding +20 and -50 would give 1200 x 0.7 = 840 instead of 720.
    p->applySkillCorrect(0, rec(2, 0, -50));
    EXPECT_EQ(p->getAttackPoint(3, 100), 720); // 1200 x 1.2 x 0.5

    struct Case {
        int chain, rangeType, rangeVal;
        int chainCount, hpRate;
        bool counts;
    };
    // Both limits are inclusive. Chain 5 counts from a chain count of 5, range type 1 counts at an
    // HP rate of 80 but not 79, and type 2 at 30 but not 31. Type 0 sets no HP condition, while a
    // record of type 3 is not counted.
    const Case cases[] = {
        {5, 0, 0, 4, 100, false}, {5, 0, 0, 5, 100, true},  {0, 1, 80, 0, 80, true}, {0, 1, 80, 0, 79, false},
        {0, 2, 30, 0, 30, true},  {0, 2, 30, 0, 31, false}, {0, 3, 0, 9, 50, false},
    };
    for (const Case& c : cases) {
        // A new member for each case, since a record left from the case before would still be
        // there to change the result.
        QuestPlayer* q = member();
        QuestSkill::SkillCorrectInfo r = rec(3, 0, 100);
        r.chain = c.chain;
        r.rangeType = c.rangeType;
        r.rangeVal = c.rangeVal;
        q->applySkillCorrect(3, r);
        EXPECT_EQ(q->getAttackPoint(c.chainCount, c.hpRate), c.counts ? 2000 : 1000)
            << c.chain << "/" << c.rangeType << "/" << c.rangeVal << " at " << c.chainCount << "/"
            << c.hpRate;
    }
}

TEST_F(QuestPlayerTest, FlatBonusesCountAfterTheirTurnsRunOut) {
    QuestPlayer* p = member(1);
    QuestSkill::SkillCorrectInfo spent = rec(1043, 7, 100);
    spent.countTurn = 1;
    p->applySkillCorrect(5, spent); // slot 4 + index
    // The record's single turn is used up here. It no longer answers for its target kind, yet its
    // 100 points must stay in the HP maximum: without them the result would be 500 x 1.1 = 550.
    p->execByTurn();
    EXPECT_FALSE(p->hasSkillTargetKind(7));
    p->applySkillCorrect(3, rec(36, 4, 10));
    EXPECT_EQ(p->getHPMaxValue(), 660); // (500 + 100) x 1.1
}

TEST_F(QuestPlayerTest, SkillGaugeMaximumAndClamping) {
    QuestPlayer* p = member();
    EXPECT_FLOAT_EQ(p->getSkillMaxValue(), 6.0f);
    // 6 - 10 would be -4, but the maximum never drops below one point here, which also keeps it
    // usable as the divisor of a ratio.
    p->applySkillCorrect(3, rec(60, 21, -10));
    EXPECT_FLOAT_EQ(p->getSkillMaxValue(), 1.0f);
    // A record of the same type in the same slot replaces the earlier one: 6 + 24 = 30. Were the
    // two added up, the maximum would be 6 - 10 + 24 = 20.
    p->applySkillCorrect(3, rec(60, 21, 24));
    EXPECT_FLOAT_EQ(p->getSkillMaxValue(), 30.0f);
    p->setSkillValue(-5);
    EXPECT_FLOAT_EQ(p->getSkillValue(), 0.0f);
    EXPECT_FALSE(p->isSkillMax());
    p->setSkillValue(100);
    EXPECT_FLOAT_EQ(p->getSkillValue(), 30.0f);
    EXPECT_TRUE(p->isSkillMax());

    config->skills.clear();
    QuestPlayer* none = member();
    EXPECT_FLOAT_EQ(none->getSkillMaxValue(), 1.0f); // no skill still needs one point

    // This record sets where the gauge starts again, so a reset leaves 4 points in it and not 0.
    p->applySkillCorrect(3, rec(61, 22, 4));
    p->resetSkillValue();
    EXPECT_FLOAT_EQ(p->getSkillValue(), 4.0f);
}

TEST_F(QuestPlayerTest, GreaterCorrectionRenewsOnlyALongerOne) {
    QuestPlayer* p = member();
    QuestSkill::SkillCorrectInfo seal = rec(80, 13, 0);
    // A turn count of 0 means no set end, and is stored as 9999 turns.
    seal.countTurn = 0;
    p->applySkillCorrect(3, seal);
    EXPECT_EQ(p->getSkillCorrect(3, 80).countTurn, 9999);

    seal.countTurn = 3;
    seal.val = 7;
    // The result tells whether the slot changed, and params[0] holds the same answer on the
    // record: 1 after a new or renewed one, 0 after a refused one.
    EXPECT_TRUE(p->applySkillCorrectGreater(4, seal)); // a new one is stored and flagged
    EXPECT_EQ(p->getSkillCorrect(4, 80).params, (std::vector<std::int64_t>{1}));
    QuestSkill::SkillCorrectInfo shorter = seal;
    shorter.countTurn = 2;
    shorter.val = 99;
    // Only the turn count decides. 2 turns against the 3 still held is refused, however large the
    // value, but the refusal does write the flag back to 0.
    EXPECT_FALSE(p->applySkillCorrectGreater(4, shorter));
    EXPECT_EQ(p->getSkillCorrect(4, 80).countTurn, 3);
    EXPECT_EQ(p->getSkillCorrect(4, 80).params[0], 0);
    QuestSkill::SkillCorrectInfo longer = seal;
    longer.countTurn = 5;
    longer.val = 99;
    // 5 turns beat 3, so the count is renewed while the value stays at the 7 first stored. The 99
    // is dropped, which is why val is checked as well as countTurn.
    EXPECT_TRUE(p->applySkillCorrectGreater(4, longer));
    EXPECT_EQ(p->getSkillCorrect(4, 80).countTurn, 5);
    EXPECT_EQ(p->getSkillCorrect(4, 80).params[0], 1);
    EXPECT_EQ(p->getSkillCorrect(4, 80).val, 7);
}

// Event effects are picked by the quest group in their apply params. Group 101 is played, so the
// flat 300 meant for group 999 must stay out: with it the attack would be 1300 x 1.5 = 1950.
TEST_F(QuestPlayerTest, EventSkillsApplyOnlyToTheirQuestGroup) {
    config->skills.emplace_back(
        skill(3, 0,
              {effect(35, 50, {engine::Value(101LL)}), effect(1045, 300, {engine::Value(999LL)}),
               effect(38, 100, {}), effect(38, 100, {engine::Value(9001LL)}), effect(14, 5, {})}));
    config->memopiSkills.emplace_back(skill(3, 0, {effect(1044, 40, {engine::Value(101LL)})}, 1));
    config->memopiSkills.emplace_back(
        skill(3, 0, {effect(1044, 70, {engine::Value(101LL)})}, 0)); // not an event skill
    QuestPlayer* p = member(2);
    p->applyEventSkill(101);
    EXPECT_EQ(p->getAttackPoint(0, 100), 1500);
    // 10 + 40 from the memopi skill of division 1. The other one, of division 0, would have
    // brought 70 instead.
    EXPECT_EQ(p->getRecoveryPoint(100), 50);
    // The memopi record lands in slot 4 + index, so slot 6 for the member with index 2.
    EXPECT_EQ(p->getSkillCorrect(6, 1044).val, 40);
    EXPECT_EQ(p->correctAttackPointToMonster(1000, 9001), 2000);
    // This also covers the type 38 effect with an empty list: naming no monster, it applies to
    // none, or the attack on 9002 would be raised too.
    EXPECT_EQ(p->correctAttackPointToMonster(1000, 9002), 1000);
    EXPECT_TRUE(p->getSkillCorrect(3, 14).attrList.empty());
    // Asking for a record that was never stored gives back an empty one with skill type 0, not a
    // failure, so callers can tell absence by the type.
    EXPECT_EQ(p->getSkillCorrect(3, 14).skillType, 0); // other types are not event records
}

TEST_F(QuestPlayerTest, ResumeDataRoundTrip) {
    QuestPlayer* p = member();
    p->applySkillCorrect(3, rec(1, 0, 20));
    p->peaces = {3, 4};
    p->setSkillValue(5);
    p->_skillEffectLogicManager->activate(
        3,
        SkillEffectData::createWithSaveData(
            engine::ValueMap{{"skillType", 9}, {"skillTargetParam", 2}, {"skillEffectParam", -30}}),
        0);
    engine::ValueMap saved = p->putBack();
    // The saved map is changed by hand because setSkillValue would have clamped 50 to the maximum
    // of 6.
    saved["skillValue"] = 50.0f; // more than the maximum of 6

    QuestPlayer* back = member();
    // Something to be overwritten: loading must replace the list, so the 9 may not show up in the
    // total of 3 + 4 = 7.
    back->peaces = {9};
    back->loadFromData(saved);
    EXPECT_EQ(back->putBack().at("skillCorrect"), p->putBack().at("skillCorrect"));
    EXPECT_EQ(back->getPeacesList(), (std::vector<int>{3, 4}));
    EXPECT_EQ(back->getPeacesTotal(), 7);
    // Loading keeps the saved value as it stands, even above the maximum. Only the ratio for
    // display is held to 1, where 50 / 6 would be more than 8.
    EXPECT_FLOAT_EQ(back->getSkillValue(), 50.0f);
    EXPECT_FLOAT_EQ(back->getDispSkillRatio(), 1.0f);
    EXPECT_EQ(back->_skillEffectLogicManager->getSkillIconTypeSet(3), (std::set<int>{9}));

    QuestPlayer* bare = member();
    // A map without the other keys still loads: the gauge falls back to 0 and the effect manager
    // exists afterwards, so later calls can use it without a check.
    bare->loadFromData(engine::ValueMap{{"peaces", engine::ValueVector{}}});
    EXPECT_TRUE(bare->getPeacesList().empty());
    EXPECT_FLOAT_EQ(bare->getSkillValue(), 0.0f);
    ASSERT_NE(bare->_skillEffectLogicManager, nullptr);

    // Counts from a resume file at the limits add up to the limit, not past it.
    bare->loadFromData(
        engine::ValueMap{{"peaces", engine::ValueVector{engine::Value(2147483647), engine::Value(5)}}});
    EXPECT_EQ(bare->getPeacesTotal(), 2147483647);
    bare->loadFromData(
        engine::ValueMap{{"peaces", engine::ValueVector{engine::Value(-2147483647 - 1), engine::Value(-5)}}});
    // Written as a subtraction because 2147483648 does not fit in an int, so its negated literal
    // would have a wider type.
    EXPECT_EQ(bare->getPeacesTotal(), -2147483647 - 1);
}

TEST_F(QuestPlayerTest, ViewWithoutFigureStillRuns) {
    QuestPlayer* p = member();
    p->setupView(1.0f);
    scene->addChild(p);
    EXPECT_EQ(p->getBodyNode(), nullptr);
    ASSERT_NE(statusIconOf(p), nullptr);
    int hit = 0, end = 0;
    // The callbacks hold references to the local counters, so the frames below must carry the
    // action to its end before the test returns.
    p->doAttackAction(0.1f, engine::Vec2(100, 300), engine::CallFunc::create([&] { ++hit; }),
                      engine::CallFunc::create([&] { ++end; }));
    // 16 frames are about 0.53 s, just past the hit at 0.5 s and well before the way back ends.
    frames(16); // 0.1 s wait, 0.2 s run, the hit 0.2 s into the attack
    EXPECT_FALSE(motionNodeOf(p)->getPosition().equals(engine::Vec2::ZERO)); // away from home
    EXPECT_EQ(hit, 1);
    EXPECT_EQ(end, 0);
    frames(30);
    EXPECT_EQ(end, 1);
    EXPECT_TRUE(motionNodeOf(p)->getPosition().equals(engine::Vec2::ZERO)); // at home
    // With neither callback the run still goes there and back.
    p->doAttackAction(0.0f, engine::Vec2(100, 300), nullptr, nullptr);
    frames(12);
    EXPECT_FALSE(motionNodeOf(p)->getPosition().equals(engine::Vec2::ZERO));
    frames(30);
    EXPECT_TRUE(motionNodeOf(p)->getPosition().equals(engine::Vec2::ZERO));
    EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionWait);
}

// An attack motion plays once: its loop's end brings back the pose it interrupted, else the
// wait motion; every other motion loops on.
TEST_F(QuestPlayerTest, AnAttackLoopEndsInThePoseItInterruptedOrTheWait) {
    // The lambdas capture nothing, so they convert to the plain function pointers the table holds.
    // The third case differs from the first only in how the attack starts, which shows that a
    // plain attack does not remember the pose.
    const struct {
        const char* name;
        void (*before)(QuestPlayer*);
        bool afterPose; // started with doAttackMotionAfterPoseWithCurrent
        int after;
    } cases[] = {
        {"from the pose", [](QuestPlayer* p) { p->doPauseMotion(); }, true, QuestPlayer::kMotionPose},
        {"from the wait", [](QuestPlayer* p) { p->doWaitMotion(true); }, true, QuestPlayer::kMotionWait},
        {"a plain attack after the pose", [](QuestPlayer* p) { p->doPauseMotion(); }, false,
         QuestPlayer::kMotionWait},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QuestPlayer* p = member();
        p->setupView(1.0f);
        c.before(p);
        if (c.afterPose)
            EXPECT_TRUE(p->doAttackMotionAfterPoseWithCurrent());
        else
            p->doAttackMotion();
        EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionAttack);
        // Called by hand in place of the animation's own end of loop, so no frames need to pass.
        p->onAnimationEnded();
        EXPECT_EQ(p->getCurrentMotion(), c.after);
        // A second end must change nothing: the interrupted motion is given back once, and from
        // then on the member is in a looping motion.
        p->onAnimationEnded(); // the motion that came back loops on
        EXPECT_EQ(p->getCurrentMotion(), c.after);
    }
    QuestPlayer* running = member();
    running->setupView(1.0f);
    running->doRunMotion();
    running->onAnimationEnded();
    EXPECT_EQ(running->getCurrentMotion(), QuestPlayer::kMotionRun);
}

// The battle's layouts, the shadow's and the chain effects' pictures (any picture will do,
// the dump names its file) and the sound cues the member plays.
class QuestPlayerViewTest : public QuestPlayerTest {
protected:
    // The base SetUp comes first because the steps below use the engine it brings up.
    void SetUp() override {
        QuestPlayerTest::SetUp();
        sound = std::make_unique<SoundCues>(
            std::vector<middleware::soundbank::Cue>{{1, "13023", 300, false, 1, 0}});
        tmp = std::make_unique<testsupport::TempDir>("pelmora-quest-player");
        // Without the variable the resources are looked for under the working directory, so the
        // tests then have to be started from the source root.
        const char* src = std::getenv("PELMORA_SOURCE_DIR");
        const std::string resources = std::string(src ? src : ".") + "/resources/";
        std::filesystem::create_directories(tmp->path() + "/images/questEffect");
        for (const char* name : {"shadow_small", "qef_00001", "qef_00048", "qef_00049"})
            std::filesystem::copy_file(resources + "pelmora/images/quest/peace_0.png",
                                       tmp->path() + "/images/questEffect/" + name + ".png");
        auto* files = engine::FileUtils::getInstance();
        // The search paths belong to the shared FileUtils, so they are kept here and put back in
        // TearDown, or the next test would look in a folder that is gone.
        oldPaths = files->getSearchPaths();
        files->setSearchPaths({resources, tmp->path() + "/"});
        engine::NodeLoaderLibrary::getInstance()->registerNodeLoader("PartsBase", PartsBaseLoader::loader());
    }
    // Goes from the users to what they use: the search paths stop naming the temporary folder
    // before the folder itself is removed, and the folder goes last of all.
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(oldPaths);
        sound.reset();
        QuestPlayerTest::TearDown();
        engine::NodeLoaderLibrary::destroyInstance();
        tmp.reset();
    }
    QuestPlayer* shown() {
        QuestPlayer* p = member();
        p->setupView(1.0f);
        p->setPosition(engine::Vec2(100, 200));
        scene->addChild(p);
        return p;
    }
    // The parts the unit plays on itself at z 4, other than the full-gauge effect.
    static std::vector<std::string> effectParts(QuestPlayer* p) {
        // Tag 5 marks the full-gauge effect. The scene dumps are returned rather than the nodes,
        // because the picture's file name can be searched for in the text.
        std::vector<std::string> out;
        for (engine::Node* child : p->getChildren())
            if (dynamic_cast<PartsBase*>(child) && child->getLocalZOrder() == 4 && child->getTag() != 5)
                out.push_back(engine::dumpSceneText(child));
        return out;
    }
    std::unique_ptr<SoundCues> sound;
    std::unique_ptr<testsupport::TempDir> tmp;
    std::vector<std::string> oldPaths;
};

// Records of chain 0, 3 and 5: a chain shows the effect of each record it reaches, the
// part plays once and goes, and the call answers the last effect shown.
TEST_F(QuestPlayerViewTest, TheChainEffectShowsTheRecordsTheChainReaches) {
    const struct {
        int chainCount;
        int answer;
        std::vector<const char*> pictures;
    } cases[] = {
        {2, 0, {}},
        {3, 48, {"qef_00048"}},
        {5, 49, {"qef_00048", "qef_00049"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chainCount);
        QuestPlayer* p = shown();
        // The record of chain 0 has an effect id too, yet it is expected to show nothing: at chain
        // 2 it is the only one of these within reach and the answer is still 0.
        const int chains[] = {0, 3, 5}, ids[] = {1, 48, 49};
        for (int slot = 0; slot < 3; ++slot) {
            QuestSkill::SkillCorrectInfo r = rec(3, 0, 10);
            r.chain = chains[slot];
            r.skillEffectId = ids[slot];
            p->applySkillCorrect(slot, r);
        }
        // Chain 1 is reached in all three cases, so if the target kind were ignored, each case
        // would show one part too many.
        QuestSkill::SkillCorrectInfo other = rec(3, 5, 10); // another target kind
        other.chain = 1;
        other.skillEffectId = 1;
        p->applySkillCorrect(3, other);

        EXPECT_EQ(p->showSkillActiveByChain(c.chainCount), c.answer);
        const std::vector<std::string> parts = effectParts(p);
        // Must stop the test on a mismatch, since the loop below indexes the pictures by the
        // number of parts.
        ASSERT_EQ(parts.size(), c.pictures.size());
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_NE(parts[i].find(c.pictures[i]), std::string::npos) << parts[i];
        frames(30); // the effect's timeline is 0.6 s
        EXPECT_TRUE(effectParts(p).empty());
    }
}

TEST_F(QuestPlayerViewTest, TheFullGaugeEffectShowsOnceUntilTheGaugeIsSpent) {
    QuestPlayer* p = shown();
    // Called for its side effect: started() hands over the cues since the last call, so this
    // empties the list. That is also why a single cue is expected again after the second full
    // gauge.
    sound->started();
    p->showSkillMaxEffect();
    p->showSkillMaxEffect();
    EXPECT_EQ(sound->started(), (std::vector<std::string>{"13023"}));
    ASSERT_TRUE(p->isDispSkillMaxEffect());
    int effects = 0;
    for (engine::Node* child : p->getChildren())
        if (child->getTag() == 5 && dynamic_cast<PartsBase*>(child)) {
            ++effects;
            EXPECT_EQ(child->getLocalZOrder(), 4);
            EXPECT_FLOAT_EQ(child->getPositionX(), 0);
            EXPECT_GT(child->getPositionY(), 0); // at the figure's foot
        }
    EXPECT_EQ(effects, 1);

    p->doRunMotion(); // the control items go with the run
    EXPECT_FALSE(p->getChildByTag(5)->isVisible());
    p->doWaitMotion(true);
    EXPECT_TRUE(p->getChildByTag(5)->isVisible());

    // Spending the gauge has to both remove the part and clear the flag. While the flag is set,
    // showSkillMaxEffect does nothing, as the double call above shows.
    p->resetSkillValue();
    EXPECT_FALSE(p->isDispSkillMaxEffect());
    EXPECT_EQ(p->getChildByTag(5), nullptr);
    p->showSkillMaxEffect(); // a new full gauge shows it again
    EXPECT_EQ(sound->started(), (std::vector<std::string>{"13023"}));
    EXPECT_NE(p->getChildByTag(5), nullptr);
}

// The run to the target and back: an attack in place takes the shadow along 20 points
// left, any other attack hides it from the run until the member is home.
TEST_F(QuestPlayerViewTest, TheAttackRunHidesOrTakesTheShadowByItsType) {
    for (int type : {0, 2}) {
        SCOPED_TRACE(type);
        config->attackMotionType = type;
        QuestPlayer* p = shown();
        engine::Sprite* shadow = shadowOf(p);
        ASSERT_NE(shadow, nullptr);
        engine::Node* anchor = shadow->getParent()->getParent();
        // A copy taken at rest, because the anchor itself moves during an attack in place.
        const engine::Vec2 foot = anchor->getPosition();
        int hit = 0, end = 0;
        p->doAttackAction(0.1f, engine::Vec2(250, 260), engine::CallFunc::create([&] { ++hit; }),
                          engine::CallFunc::create([&] { ++end; }));
        frames(1); // 30 frames a second
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_TRUE(motionNodeOf(p)->getPosition().equals(engine::Vec2::ZERO)); // at home
        frames(11); // 0.1 s wait and 0.2 s jump behind: the attack
        EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionAttack);
        EXPECT_EQ(shadow->isVisible(), type == 2);
        EXPECT_FALSE(statusIconOf(p)->isVisible());
        // The motion node moves in the member's own space, so the target counts from the member's
        // position: (250, 260) - (100, 200) = (150, 60), less the foot's height. An attack in
        // place ignores the target.
        const engine::Vec2 away = type == 2 ? engine::Vec2(-20, 0) : engine::Vec2(150, 60 - foot.y);
        EXPECT_NEAR(motionNodeOf(p)->getPositionX(), away.x, 0.01f);
        EXPECT_NEAR(motionNodeOf(p)->getPositionY(), away.y, 0.01f);
        const engine::Vec2 shadowAway = type == 2 ? foot + engine::Vec2(-20, 0) : foot;
        EXPECT_NEAR(anchor->getPositionX(), shadowAway.x, 0.01f);
        EXPECT_NEAR(anchor->getPositionY(), shadowAway.y, 0.01f);
        // 37 frames so far, about 1.23 s: the member is home, in its wait motion with its items
        // back, but the end callback has yet to come. It follows within the next 5 frames.
        frames(25); // the way back, home at 1.2 s
        EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionWait);
        EXPECT_TRUE(shadow->isVisible());
        EXPECT_TRUE(statusIconOf(p)->isVisible());
        EXPECT_NEAR(anchor->getPositionX(), foot.x, 0.01f);
        EXPECT_NEAR(motionNodeOf(p)->getPositionX(), 0, 0.01f);
        EXPECT_NEAR(motionNodeOf(p)->getPositionY(), 0, 0.01f);
        EXPECT_EQ(hit, 1);
        EXPECT_EQ(end, 0);
        frames(5);
        EXPECT_EQ(end, 1);
    }
}

// The damage shake moves the figure and its shadow alike and, when asked, ends in the
// wait motion with the control items back.
TEST_F(QuestPlayerViewTest, TheDamageShakeShakesTheShadowWithTheFigure) {
    for (bool backToWait : {true, false}) {
        SCOPED_TRACE(backToWait);
        QuestPlayer* p = shown();
        engine::Sprite* shadow = shadowOf(p);
        engine::Node* motion = motionNodeOf(p);
        p->doDamageShakeAction(0.1f, backToWait, 0.3f);
        // Still inside the 0.1 s wait, so the damage motion must not have begun.
        frames(1); // 30 frames a second
        EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionWait);
        // The widest swing is kept over all frames, since a single frame may catch the figure near
        // the middle of its shake.
        float widest = 0;
        for (int i = 0; i < 10; ++i) {
            frames(1);
            // It is the sprite's own position that follows the figure here, not the anchor's as in
            // the attack run, so the two offsets can be compared directly.
            EXPECT_NEAR(shadow->getPositionX(), motion->getPositionX(), 0.01f);
            EXPECT_NEAR(shadow->getPositionY(), motion->getPositionY(), 0.01f);
            widest = std::max(widest, std::abs(motion->getPositionX()));
        }
        EXPECT_EQ(p->getCurrentMotion(), QuestPlayer::kMotionDamage);
        EXPECT_GT(widest, 1.0f);
        // 16 frames are about 0.53 s, past the 0.1 s wait and 0.3 s shake. Both nodes must be back
        // at 0 in either case, and only the motion depends on the flag.
        frames(5);
        EXPECT_EQ(p->getCurrentMotion(), backToWait ? QuestPlayer::kMotionWait : QuestPlayer::kMotionDamage);
        EXPECT_NEAR(motion->getPositionX(), 0, 0.01f);
        EXPECT_NEAR(shadow->getPositionX(), 0, 0.01f);
    }
}
