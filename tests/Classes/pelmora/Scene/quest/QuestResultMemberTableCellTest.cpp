// The party row of the result screen, read from its layout: what each member's cell shows
// for a card that gained levels and for one that did not, the stat increases held back until
// the gauges end, the experience-bonus mark, the empty slots and the story marks.
#include "Classes/pelmora/Scene/quest/QuestResultMemberTableCell.h"

#include <list>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberCell.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardLevelUpExpDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "tests/support/StartupRoadFixture.h"

namespace {

// One party member: its card, whether the finish reply lists it as levelled up, whether its
// experience bonus applied.
struct Member {
    long long userCardId;
    long long cardId;
    bool levelled;
    bool bonus;
};

// Two cards of the same prince, then another prince.
const Member kParty[] = {
    {5000001, 10001, true, true},
    {5000002, 10001, false, true},
    {5000003, 10002, false, false},
};

class QuestResultMemberTableCellTest : public StartupRoadFixture {
protected:
    void SetUp() override {
        StartupRoadFixture::SetUp();
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        frames(1);
        for (const long long id : {10001LL, 10002LL}) {
            MCard master;
            master.cardId = id;
            master.maxCardLevel = 10;
            master.levelUpId = 1;
            MCardDao::updateEntity(master);
        }
        for (auto [level, total] : {std::pair{1, 0}, {2, 100}, {3, 300}}) {
            MCardLevelUpExp row;
            row.levelUpId = 1;
            row.cardLevel = level;
            row.totalExp = total;
            MCardLevelUpExpDao::updateEntity(row);
        }
        ConfigQuest* quest = ConfigQuest::getInstance();
        for (const Member& m : kParty) {
            TUserCard card;
            card.userCardId = m.userCardId;
            card.cardId = m.cardId;
            card.cardLevel = 1;
            card.maxCardLevel = 10;
            card.totalExp = 20;
            card.hp = 500;
            card.attackPoint = 50;
            card.recoveryPoint = 10;
            quest->tUserCardList.push_back(card);
            if (m.levelled) card.cardLevel = 2;
            TUserCardDao::updateEntity(card);
            TUserDeckCard slot;
            slot.slotNo = static_cast<int>(deck.deckCardList.size()) + 1;
            slot.userCardId = m.userCardId;
            deck.deckCardList.push_back(slot);
            quest->cardExpDtoList.push_back(
                engine::Value(engine::ValueMap{{"userCardId", engine::Value(std::to_string(m.userCardId))},
                                               {"exp", engine::Value(m.levelled ? 150 : 10)},
                                               {"expBonusApplied", engine::Value(m.bonus ? 1 : 0)}}));
            if (m.levelled)
                quest->levelUpCardList.push_back(engine::Value(
                    engine::ValueMap{{"card", engine::Value(engine::ValueMap{
                                                  {"userCardId", engine::Value(std::to_string(m.userCardId))},
                                                  {"cardId", engine::Value(static_cast<int>(m.cardId))},
                                                  {"afterHp", engine::Value(520)},
                                                  {"upperHp", engine::Value(20)},
                                                  {"afterAttack", engine::Value(55)},
                                                  {"upperAttack", engine::Value(5)},
                                                  {"afterHeal", engine::Value(12)},
                                                  {"upperHeal", engine::Value(2)}})}}));
        }
    }
    void TearDown() override {
        MCardDao::destroyInstance();
        MCardLevelUpExpDao::destroyInstance();
        TUserCardDao::destroyInstance();
        ConfigQuest::destroyInstance();
        StartupRoadFixture::TearDown();
    }

    QuestResultMemberTableCell* open() {
        auto* row = dynamic_cast<QuestResultMemberTableCell*>(
            PartsBase::loadUI("ccbi/parts/quest/result/QuestResultMemberTableCell"));
        if (!row) return nullptr;
        engine::Director::getInstance()->getRunningScene()->addChild(row);
        row->setDispData(deck);
        return row;
    }
    static QuestResultMemberCell* cell(QuestResultMemberTableCell* row, int i) {
        return dynamic_cast<QuestResultMemberCell*>(
            row->getObject(("ccb_member" + std::to_string(i)).c_str()));
    }
    // Drawn: the member and every node above it inside the part are visible.
    static bool shown(PartsBase* part, const char* member) {
        engine::Node* node = part->getObject(member);
        if (!node) return false;
        for (; node && node != part; node = node->getParent())
            if (!node->isVisible()) return false;
        return true;
    }
    static int plusLabelsShown(QuestResultMemberCell* c) {
        int n = 0;
        for (const char* label : {"label_hp_plus", "label_attack_plus", "label_recover_plus"})
            n += shown(c, label);
        return n;
    }

    TUserDeck deck;
};

// A levelled-up member's stat increases appear only when the gauges end; the bonus mark shows
// for a bonus in either fill road; the slots after the party show empty.
TEST_F(QuestResultMemberTableCellTest, IncreasesWaitForTheGaugesEndAndTheBonusMarkFollowsTheBonus) {
    QuestResultMemberTableCell* row = open();
    ASSERT_NE(row, nullptr);
    for (int i = 1; i <= 3; ++i) {
        const Member& m = kParty[i - 1];
        SCOPED_TRACE(m.userCardId);
        QuestResultMemberCell* c = cell(row, i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->memberCardId, m.cardId);
        EXPECT_EQ(c->hasLevelUpInfo, m.levelled);
        EXPECT_EQ(shown(c, "exp_up_effect"), m.bonus);
        EXPECT_EQ(plusLabelsShown(c), 0);
        EXPECT_EQ(c->getText("label_hp"), m.levelled ? "520" : "500");
    }
    for (int i = 4; i <= 5; ++i) {
        QuestResultMemberCell* c = cell(row, i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->memberCardId, 0);
        EXPECT_FALSE(shown(c, "img_prince"));
        EXPECT_FALSE(shown(c, "ccb_lv"));
        EXPECT_FALSE(shown(c, "exp_up_effect"));
    }

    row->startLevelAnimation();
    frames(30);
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(plusLabelsShown(cell(row, i)), 0) << i;

    row->finishLevelAnimation();
    for (int i = 1; i <= 5; ++i) {
        const bool levelled = i <= 3 && kParty[i - 1].levelled;
        EXPECT_EQ(plusLabelsShown(cell(row, i)), levelled ? 3 : 0) << i;
    }
    QuestResultMemberCell* levelled = cell(row, 1);
    EXPECT_EQ(levelled->getText("label_hp_plus"), "(+20)");
    EXPECT_EQ(levelled->getText("label_attack_plus"), "(+5)");
    EXPECT_EQ(levelled->getText("label_recover_plus"), "(+2)");
}

// A prince whose story opened marks the first cell showing it only; a prince not in the party
// marks nothing.
TEST_F(QuestResultMemberTableCellTest, AStoryMarksTheFirstCellOfItsPrinceOnly) {
    struct Case {
        const char* name;
        std::list<long> cardIds;
        std::vector<bool> marked; // cells 1 to 5
    };
    const Case cases[] = {
        {"a prince on two cells", {10001}, {true, false, false, false, false}},
        {"two princes and one not in the party", {10002, 99999, 10001}, {true, false, true, false, false}},
        {"none", {}, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestResultMemberTableCell* row = open();
        ASSERT_NE(row, nullptr);
        row->startStoryAnimation(c.cardIds);
        std::vector<bool> marked;
        for (int i = 1; i <= 5; ++i)
            marked.push_back(shown(cell(row, i), "story_anim"));
        EXPECT_EQ(marked, c.marked);
        row->removeFromParent();
    }
}

// A party card the finish reply left out of its snapshot shows as it is stored now.
TEST_F(QuestResultMemberTableCellTest, ACardMissingFromTheBattleDataShowsAsStored) {
    std::vector<TUserCard>& before = ConfigQuest::getInstance()->tUserCardList;
    before.erase(before.begin() + 2); // 5000003
    QuestResultMemberTableCell* row = open();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(cell(row, 3), nullptr);
    EXPECT_EQ(cell(row, 3)->memberCardId, 10002);
    EXPECT_TRUE(shown(cell(row, 3), "ccb_lv"));
    row->removeFromParent();
}

} // namespace
