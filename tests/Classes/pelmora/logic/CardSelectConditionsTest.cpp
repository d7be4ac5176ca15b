// Condition lists of the search popups: match-all rows, labels, the age bands and the
// saved-choice lookup, rarities through a filter, card-book state with alternative cards.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCard.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/startup/CCINIParserManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Ref.h"

namespace {

class CardSelectConditionsTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformUtils::set64AccoutId("5"); }
    void TearDown() override {
        TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
        MAlternativeCardDao::getInstance()->resetEntities(nullptr, false, false);
        PlatformUtils::resetForTests();
        CCINIParserManager::destroyInstance();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static MCard aged(const char* age) {
        MCard c;
        c.age = age;
        return c;
    }
    // The labels of the rows that accept the card.
    static std::vector<std::string> accepting(const std::vector<CardSelectCondtion>& list,
                                              const MCard& card) {
        std::vector<std::string> out;
        for (const CardSelectCondtion& c : list)
            if (!c.predicate || c.predicate(card)) out.push_back(c.label);
        return out;
    }
};

TEST_F(CardSelectConditionsTest, MatchAllRowsAndLabels) {
    const CardSelectCondtion one = CardSelectLogic::createDefaultCondition("x");
    EXPECT_EQ(one.subLabel, "x");
    EXPECT_EQ(one.cardId, 0);
    EXPECT_TRUE(one.predicate(MCard{}));
    const std::string all = CCINIParserManager::getInstance()->getCNLang("01593");
    EXPECT_EQ(CardSelectLogic::createDefaultCondition().label, all);
    EXPECT_TRUE(CardSelectLogic::convertToLabelList(std::vector<CardSelectCondtion>{}).empty());
    EXPECT_EQ(CardSelectLogic::convertToLabelList({one, one}), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(CardSelectLogic::createStoryDefaultCondition("a", "b").targetId, 0);
    EXPECT_TRUE(static_cast<bool>(CardSelectLogic::createGalleryDefaultCondition("g").predicate));

    std::vector<CardSelectCondtion> rarities =
        CardSelectLogic::createRarityConditionList(6, [](int r) { return r == 3 || r == 5; });
    ASSERT_EQ(rarities.size(), 3u);
    EXPECT_EQ(rarities[1].label, "\u26053");
    MCard five;
    five.rare = 5;
    const CardSelectCondtion copy = rarities[2];
    rarities.clear(); // a copy keeps working without its list
    EXPECT_TRUE(copy.predicate(five));
    EXPECT_EQ(CardSelectLogic::createRarityConditionList(0, nullptr).size(), 1u);
    EXPECT_EQ(CardSelectLogic::createAttrConditionList().size(), 6u);
}

TEST_F(CardSelectConditionsTest, AgeBandsAndSavedChoice) {
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createAgeConditionList(false);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.front().label, "~12");
    const std::string unknown = list.back().label;
    struct Case {
        const char* age;
        std::vector<std::string> rows;
    } cases[] = {
        {"12", {"~12"}}, {"13", {"13~15"}}, {"20", {"19~20"}}, {"31", {"31~"}},
        {"99", {"31~"}}, {"1?", {unknown}}, {"abc", {"~12"}},  {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(accepting(list, aged(c.age)), c.rows) << c.age;
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("16~18").label, "16~18");
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("16~18 ").label, CardSelectLogic::kAgeCaption);
    EXPECT_EQ(CardSelectLogic::findSelectedAgeCondition("").label, CardSelectLogic::kAgeCaption);
    EXPECT_EQ(CardSelectLogic::createAgeConditionList(true).size(), 9u);
}

TEST_F(CardSelectConditionsTest, CardBookCountsAlternativeCards) {
    TUserCardBook book;
    book.accountId = 5;
    book.cardId = 20001; // only the alternative card is registered
    TUserCardBookDao::updateEntity(book);
    MAlternativeCard alt;
    alt.cardId = 20001;
    alt.mainCardId = 10001;
    MAlternativeCardDao::updateEntity(alt);
    const std::vector<CardSelectCondtion> list = CardSelectLogic::createCardBookStateConditionList();
    ASSERT_EQ(list.size(), 3u);
    MCard card;
    card.cardId = 10001;
    EXPECT_TRUE(list[1].predicate(card));
    EXPECT_FALSE(list[2].predicate(card));
    card.cardId = 10002;
    EXPECT_FALSE(list[1].predicate(card));
    EXPECT_TRUE(list[2].predicate(card));
    EXPECT_EQ(CardSelectLogic::createBattleSkillConditionList().size(), 5u);
}

} // namespace
