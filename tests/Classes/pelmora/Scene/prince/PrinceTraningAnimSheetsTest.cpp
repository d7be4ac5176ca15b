// The training result sheets from their layouts: the numbers after training, the experience
// still needed, the next story each sheet chooses, the skills, and the skill sheet that has
// nothing to show.
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimSheets.h"
#include "Classes/pelmora/data/PartsBaseReader.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCardHaveSkillDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/MCardSkillDao.h"
#include "Classes/pelmora/data/card/MCardSkillLevelDao.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "tests/Classes/pelmora/parts/prince/PrincePartsFixture.h"

namespace {

namespace sheet = princetrainingsheet;
// These ids must agree with the ones reply() spells out as the strings "10021" and "1002", since
// the stored rows are keyed by these constants and the replies name the same card by text.
constexpr std::int64_t kCard = 10021, kUserCard = 1002;

// Expected labels are built from the text table by id, so the tests check which text and arguments
// are used and do not depend on its wording.
std::string lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

// Every test starts from one card, owned at level 3 of 20, with experience rows for levels 4 and
// 5. The repositories are reached through getInstance() and outlive a test, so rows are cleared
// both before seeding and after the test.
class PrinceTraningAnimSheetsTest : public PrincePartsFixture {
protected:
    void SetUp() override {
        PrincePartsFixture::SetUp();
        reset();
        iconstest::card(kCard, 4);
        // The row that the icon helper stored is read back and changed, so its other columns
        // survive; levelUpId 1 ties the card to the experience rows below.
        MCard m = MCardDao::selectById(kCard);
        m.name = "B";
        m.levelUpId = 1;
        MCardDao::updateEntity(m);
        TUserCard c;
        c.userCardId = kUserCard;
        c.cardId = kCard;
        c.cardLevel = 3;
        c.maxCardLevel = 20;
        TUserCardDao::updateEntity(c);
        // Each row is looked up by the level to be reached: a card at level 3 uses the row for 4,
        // total 500. The zero total for level 5 is deliberate and gives the case where no number
        // can be shown.
        for (auto [level, total] : {std::pair{4, 500}, std::pair{5, 0}}) {
            MCardLevelUpExp e;
            e.levelUpId = 1;
            e.cardLevel = level;
            e.totalExp = total;
            MCardLevelUpExpDao::updateEntity(e);
        }
    }
    void TearDown() override {
        reset();
        PrincePartsFixture::TearDown();
    }
    static void reset() {
        for (auto* dao : std::initializer_list<IGameDataRepository*>{
                 MCardStoryDao::getInstance(), MCardEvolutionDao::getInstance(),
                 MCardLevelUpExpDao::getInstance(), MCardSkillDao::getInstance(),
                 MCardSkillLevelDao::getInstance(), MCardHaveSkillDao::getInstance(),
                 TUserCardDao::getInstance(), MCardDao::getInstance()})
            dao->resetEntities(nullptr, false, false);
    }
    // The level at which the story opens goes into param. The card and sequence number tell rows
    // apart, so stories of one case need different sequence numbers.
    static void story(int seqNo, int subType, int level) {
        MCardStory s;
        s.cardId = kCard;
        s.cardStorySeqNo = seqNo;
        s.cardStorySubType = subType;
        s.param = level;
        MCardStoryDao::updateEntity(s);
    }
    // Ids are strings and amounts are integers. There is no skillLevelUpList here; the skill test
    // adds its own. The 320 in afterExp is what the expected 180 is worked out from.
    static engine::ValueMap reply(int afterLevel = 3) {
        return {{"userCardId", engine::Value("1002")}, {"cardId", engine::Value("10021")},
                {"afterHp", engine::Value(12345)},     {"upperHp", engine::Value(200)},
                {"beforeLevel", engine::Value(1)},     {"afterLevel", engine::Value(afterLevel)},
                {"afterExp", engine::Value(320)}};
    }
    // Returns null when the layout does not load or its root is not a PartsBase, so callers assert
    // before using it. A loaded part hangs on the scene until it is removed.
    PartsBase* load(const char* layout) {
        auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
        if (part) scene->addChild(part);
        return part;
    }
    // Null when the part has no ccb_base of the right type; the part itself must not be null.
    static PartsBase* base(PartsBase* part) { return dynamic_cast<PartsBase*>(part->getObject("ccb_base")); }
};

TEST_F(PrinceTraningAnimSheetsTest, TheResultSheetShowsTheNumbersAfterTraining) {
    PartsBase* part = load("ccbi/parts/anim/training/TrainigResultSeikou");
    ASSERT_NE(part, nullptr);
    ASSERT_TRUE(sheet::fill(*part, sheet::kindOf("ccbi/parts/anim/training/TrainigResultSeikou"), reply()));
    PartsBase* b = base(part);
    ASSERT_NE(b, nullptr) << "its members are in ccb_base";
    EXPECT_EQ(b->getText("txt_hp1"), "12,345");
    EXPECT_EQ(b->getText("txt_hp2"), "(200)");
    EXPECT_EQ(b->getText("txt_level1"), PelmoraFormat::format(lang("01133"), std::string("1")));
    EXPECT_EQ(b->getText("txt_level2"), "3");
    EXPECT_EQ(b->getText("txt_name"), "B");
    // No leader skill: its name is the placeholder text, its detail empty.
    EXPECT_EQ(b->getText("txt_readerSkill1"), PelmoraFormat::format(lang("01136"), lang("01134")));
    EXPECT_EQ(b->getText("txt_readerSkill2"), "");
    EXPECT_EQ(b->getText("txt_exp"), "180") << "500 for level 4, 320 had";
}

// The second case keeps afterLevel at 3, for which a row with 500 exists, so its "--" can only
// come from the card being at its maximum. The third is below the maximum but meets the zero
// total. The last check subtracts the lowest 64-bit value from 500, which is out of range, and
// expects the largest value, not a wrapped negative one.
TEST_F(PrinceTraningAnimSheetsTest, ExperienceStillNeeded) {
    struct Case {
        int cardLevel, maxCardLevel, afterLevel;
        std::string shown;
    } cases[] = {{3, 20, 3, "180"}, {20, 20, 3, "--"}, {4, 20, 4, "--"} /* next row totals 0 */};
    for (const Case& c : cases)
        EXPECT_EQ(sheet::expToNextLevel(kCard, c.cardLevel, c.maxCardLevel, c.afterLevel, 320), c.shown)
            << c.cardLevel << "/" << c.maxCardLevel;
    // An experience from the reply at the bottom of 64 bits: the difference stays at the top.
    EXPECT_EQ(sheet::expToNextLevel(kCard, 3, 20, 3, std::numeric_limits<std::int64_t>::min()),
              PartsBaseReader::longToStringWithComma(std::numeric_limits<long>::max(), false));
}

TEST_F(PrinceTraningAnimSheetsTest, EachSheetChoosesItsNextStory) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas capture nothing and can call only static
        // helpers such as story(). They run inside the loop, after the tables are cleared, not
        // when the array is built.
        void (*setup)();
        const char* layout;
        const char* shown; // the one of the four next-story nodes that shows
        // Empty for nodes that have no level to compare.
        std::string level;
    };
    const Case cases[] = {
        {"sub-type 4 counts on the result sheet",
         [] {
             story(1, 4, 5);
             story(2, 1, 8);
         },
         "ccbi/parts/anim/training/TrainigResultSeikou", "nextStoryLevel", "5"},
        {"but not on the limit-break result",
         [] {
             story(1, 4, 5);
             story(2, 1, 8);
         },
         "ccbi/parts/anim/training/LoveLimitBreakResult", "nextStoryLevel", "8"},
        {"equal levels: the earlier",
         [] {
             // With both stories at level 6 the visible node tells which one won: sub-type 3 shows
             // the secret node, while sub-type 1 would show nextStoryLevel.
             story(1, 3, 6);
             story(2, 1, 6);
         },
         "ccbi/parts/anim/training/TrainigResultSeikou", "nextSecretStoryLevel", "6"},
        {"opened already, an evolution ahead",
         [] {
             // The card is at level 3, so a story for level 2 is no longer ahead and the evolution
             // row decides.
             story(1, 1, 2);
             MCardEvolution e;
             e.cardId = kCard;
             e.characterType = CharacterType::Sun;
             MCardEvolutionDao::updateEntity(e);
         },
         "ccbi/parts/anim/training/TrainigResultSeikou", "nextStoryEvolution", ""},
        {"nothing ahead", [] {}, "ccbi/parts/anim/training/TrainigResultSeikou", "nextStoryNone", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the two tables that the cases write are cleared; the card and experience rows from
        // SetUp stay. Without this, stories of one case would compete in the next, and "nothing
        // ahead" would find some.
        MCardStoryDao::getInstance()->resetEntities(nullptr, false, false);
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        c.setup();
        PartsBase* part = load(c.layout);
        ASSERT_NE(part, nullptr);
        ASSERT_TRUE(sheet::fill(*part, sheet::kindOf(c.layout), reply()));
        // Falls back to the part itself for a layout that keeps its members at the top and not in
        // ccb_base.
        PartsBase* s = base(part) ? base(part) : part;
        // All four nodes are checked, so a second node left visible fails as well as a missing
        // one.
        for (const char* node :
             {"nextStoryLevel", "nextSecretStoryLevel", "nextStoryEvolution", "nextStoryNone"})
            EXPECT_EQ(s->getNodeVisible(node), std::string(node) == c.shown) << node;
        if (!c.level.empty()) {
            EXPECT_EQ(dynamic_cast<PartsBase*>(s->getObject(c.shown))->getText("level"), c.level);
        }
        // Takes this sheet off the scene before the next case loads its own; s points into it and
        // must not be used afterwards.
        part->removeFromParent();
    }
}

TEST_F(PrinceTraningAnimSheetsTest, TheSkillSheetShowsTheFirstRaisedSkillOrNothing) {
    const char* layout = "ccbi/parts/anim/training/SkillLevelUp21";
    ASSERT_EQ(sheet::kindOf(layout), sheet::Kind::SkillLevelUp);
    PartsBase* empty = load(layout);
    ASSERT_NE(empty, nullptr);
    engine::ValueMap none = reply();
    // The list is present but empty, so fill() has no skill to show and must return false.
    none["skillLevelUpList"] = engine::Value(engine::ValueVector{});
    EXPECT_FALSE(sheet::fill(*empty, sheet::Kind::SkillLevelUp, none)) << "skipped, never stalled";

    MCardSkill skill;
    skill.skillId = 501;
    skill.skillName = "Spark";
    MCardSkillDao::updateEntity(skill);
    // The piece count belongs to a skill level: 9 at level 1 and 8 at level 2. The sheet needs
    // both rows to show before and after.
    for (auto [level, pieces] : {std::pair{1, 9}, std::pair{2, 8}}) {
        MCardSkillLevel l;
        l.skillId = 501;
        l.skillLevel = level;
        l.activeConditionNum = pieces;
        MCardSkillLevelDao::updateEntity(l);
    }
    engine::ValueMap raised = reply();
    // Two raised skills, in order. Skill 999 has no master rows, and taking it would show level 5
    // in place of 2, so the checks below prove that the first entry is used.
    raised["skillLevelUpList"] = engine::Value(
        engine::ValueVector{engine::Value(engine::ValueMap{{"skillId", engine::Value("501")},
                                                           {"beforSkillLevel", engine::Value(1)},
                                                           {"afterSkillLevel", engine::Value(2)}}),
                            engine::Value(engine::ValueMap{{"skillId", engine::Value("999")},
                                                           {"beforSkillLevel", engine::Value(4)},
                                                           {"afterSkillLevel", engine::Value(5)}})});
    // A fresh part is loaded, so nothing from the refused fill above can affect the result.
    PartsBase* part = load(layout);
    ASSERT_TRUE(sheet::fill(*part, sheet::Kind::SkillLevelUp, raised));
    EXPECT_EQ(part->getText("txt_level2"), "2");
    EXPECT_EQ(part->getText("txt_skill1"), PelmoraFormat::format(lang("01145"), std::string("Spark")));
    // Going from level 1 to 2 reads the rows stored above: 9 pieces before, 8 after.
    EXPECT_EQ(part->getText("txt_before_piece"), "9");
    EXPECT_EQ(part->getText("txt_after_piece"), "8");
}

} // namespace
