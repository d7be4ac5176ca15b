// The party's booking of erased pieces: who is prepared to attack, who says so, and what
// each chain adds to a prince's counts and gauge.
#include "Classes/pelmora/Scene/quest/QuestBattleAttackParty.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "tests/support/EngineFixture.h"

namespace {
// A paralysed prince neither attacks nor books pieces; a sealed one does not charge.
constexpr int kParalysis = 16;
constexpr int kSeal = 13;
} // namespace

class QuestBattleAttackPartyTest : public EngineFixture {
protected:
    void TearDown() override {
        party.clear();
        for (ConfigPlayer* c : configs)
            c->release();
        configs.clear();
        EngineFixture::TearDown();
    }
    // One prince of the attribute (1 red .. 5 purple) and card id, appended to the party.
    QuestPlayer* add(int attr, long long cardId) {
        auto* config = new ConfigPlayer();
        config->cardId = cardId;
        config->attr = attr;
        config->hp = 100;
        config->attackPoint = 10;
        // Room enough in the gauge for every charge below.
        SkillData gauge;
        gauge.skillDivision = 1;
        gauge.activeConditionNum = 100;
        config->skills.push_back(gauge);
        configs.push_back(config);
        engine::RefPtr<QuestPlayer> p(QuestPlayer::create(static_cast<int>(party.size()), config));
        party.push_back(p);
        return p.get();
    }
    void hold(QuestPlayer* p, int targetKind) {
        QuestSkill::SkillCorrectInfo r;
        r.skillType = 1;
        r.targetKind = targetKind;
        r.countTurn = 2;
        p->applySkillCorrect(0, r);
    }
    std::vector<QuestPlayer*> players() const {
        std::vector<QuestPlayer*> out;
        for (const auto& p : party)
            out.push_back(p.get());
        return out;
    }
    std::vector<ConfigPlayer*> configs;
    std::vector<engine::RefPtr<QuestPlayer>> party;
};

TEST_F(QuestBattleAttackPartyTest, PreparedPrincesOfTheColoursAndOneVoice) {
    QuestPlayer* red1 = add(1, 11);
    QuestPlayer* blue = add(2, 12);
    QuestPlayer* red2 = add(1, 13);
    QuestPlayer* numb = add(2, 14);
    QuestPlayer* green = add(3, 15);
    hold(numb, kParalysis);

    // Colours 0 and 1, one of them twice: three princes prepared, one speaker among them.
    QuestPlayer* speaker = questparty::prepareMembers(players(), {1, 0, 1}, 1);
    EXPECT_TRUE(questparty::isPrepared(red1));
    EXPECT_TRUE(questparty::isPrepared(blue));
    EXPECT_TRUE(questparty::isPrepared(red2));
    EXPECT_FALSE(questparty::isPrepared(numb));
    EXPECT_FALSE(questparty::isPrepared(green));
    ASSERT_NE(speaker, nullptr);
    EXPECT_NE(speaker, numb);
    EXPECT_TRUE(speaker->isPreparedAttackVoicePlayed());
    int voiced = 0;
    for (QuestPlayer* p : players())
        voiced += p->isPreparedAttackVoicePlayed() ? 1 : 0;
    EXPECT_EQ(voiced, 1);

    // A second chain of the same colours finds the voice already said only by the speaker.
    QuestPlayer* second = questparty::prepareMembers(players(), {0, 1}, 0);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, speaker);
    // Once every prepared prince has spoken, nobody speaks again.
    questparty::prepareMembers(players(), {0, 1}, 0);
    EXPECT_EQ(questparty::prepareMembers(players(), {0, 1}, 0), nullptr);
    EXPECT_EQ(questparty::prepareMembers(players(), {4}, 0), nullptr);
}

TEST_F(QuestBattleAttackPartyTest, BookingCountsEachChainAndChargesTheGauge) {
    QuestPlayer* red = add(1, 11);
    QuestPlayer* numb = add(1, 12);
    QuestPlayer* sealed = add(1, 13);
    QuestPlayer* user = add(1, 14);
    QuestPlayer* blue = add(2, 15);
    hold(numb, kParalysis);
    hold(sealed, kSeal);
    const int first[6] = {3, 0, 0, 0, 0, 0};
    const int second[6] = {4, 0, 0, 0, 0, 0};

    questparty::bookErasedPieces(players(), first, true, user, 1.5f, false);
    questparty::bookErasedPieces(players(), second, true, nullptr, 1.5f, true);
    // Two chains of one colour: two entries; the paralysed prince books none.
    EXPECT_EQ(red->getPeacesList(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(numb->getPeacesList().empty());
    EXPECT_EQ(sealed->getPeacesList(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(blue->getPeacesList().empty());
    // (int)(1.5 x 3) + (int)(1.5 x 2 x 4) in score mode; the seal charges nothing; the
    // skill's user charges only from the second chain.
    EXPECT_EQ(red->getSkillValue(), 4 + 12);
    EXPECT_EQ(numb->getSkillValue(), 4 + 12);
    EXPECT_EQ(sealed->getSkillValue(), 0);
    EXPECT_EQ(user->getSkillValue(), 12);
    EXPECT_EQ(blue->getSkillValue(), 0);

    // Without the charge only the counts grow.
    questparty::bookErasedPieces(players(), first, false, nullptr, 1.5f, false);
    EXPECT_EQ(red->getPeacesList().size(), 3u);
    EXPECT_EQ(red->getSkillValue(), 16);
    questparty::clearErasedCounts(players());
    EXPECT_TRUE(red->getPeacesList().empty());
}

TEST_F(QuestBattleAttackPartyTest, AttributesByCardIdKeepTheAsked) {
    add(3, 21);
    add(5, 22);
    add(1, 21);
    EXPECT_EQ(questparty::attrsByCardIds(players(), {22, 99, 21, 22}), (std::vector<int>{5, 0, 3, 5}));
    EXPECT_TRUE(questparty::attrsByCardIds(players(), {}).empty());
}
