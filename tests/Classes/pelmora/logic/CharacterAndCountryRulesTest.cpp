// Characters, evolution families and countries of princes.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/card/MCardCountryDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/CardCountryLogic.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/CharacterLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "engine/base/Ref.h"

namespace {

// The tables are cleared before a test as well as after it, since the rules walk whole families
// and country lists, where a row left by another test class would change the result.
class CharacterAndCountryRulesTest : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override {
        clear();
        CCINIParserManager::destroyInstance();
        // The failed reads of the absent language file were autoreleased outside a frame.
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void clear() {
        MCardEvolutionDao::getInstance()->resetEntities(nullptr, false, false);
        MCharacterDao::getInstance()->resetEntities(nullptr, false, false);
        MCardCountryDao::getInstance()->resetEntities(nullptr, false, false);
    }
    // One row is one step from a card to its next form; a family arises by chaining the rows.
    static void evo(std::int64_t from, CharacterType type, std::int64_t to) {
        MCardEvolution e;
        e.cardId = from;
        e.characterType = type;
        e.evoAfterCardId = to;
        MCardEvolutionDao::updateEntity(e);
    }
    // Detail and role may be left out; the empty text then stands for a country without them.
    static void country(std::int64_t baseCardId, const char* name, const char* kana, const char* detail = "",
                        const char* role = "") {
        MCardCountry c;
        c.baseCardId = baseCardId;
        c.countryName = name;
        c.countryKanaName = kana;
        c.countryDetailName = detail;
        c.roleName = role;
        MCardCountryDao::updateEntity(c);
    }
    // Expected texts are fetched through the same lookup as the language ids name, so the tests
    // check how texts are picked and joined, not their wording.
    static std::string text(const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); }
};

TEST_F(CharacterAndCountryRulesTest, EvolutionFamilies) {
    using P = CharacterLogic::EvolutionPattern;
    // The tree: base 10001 leads to 10011 and 10012, and 10011 leads on to 10021.
    evo(10001, CharacterType::Sun, 10011);
    evo(10001, CharacterType::Moon, 10012);
    evo(10011, CharacterType::Twinkle, 10021);
    // Direct steps alone are listed: Twinkle is missing because it starts from 10011, not from
    // 10001. Card 10012 has no step of its own and gives an empty list.
    EXPECT_EQ(CharacterLogic::getEvolutionTypeList(10001),
              (std::vector<CharacterType>{CharacterType::Sun, CharacterType::Moon}));
    EXPECT_TRUE(CharacterLogic::getEvolutionTypeList(10012).empty());
    // The order is generation by generation, with the base first under None. A walk that followed
    // each branch to its end would put 10021 before 10012 and fail the comparison.
    const std::vector<P> family{{CharacterType::None, 10001},
                                {CharacterType::Sun, 10011},
                                {CharacterType::Moon, 10012},
                                {CharacterType::Twinkle, 10021}};
    EXPECT_EQ(CharacterLogic::getEvolutionPatternList(10001), family);
    EXPECT_EQ(CharacterLogic::getEvolutionPatternList(10021), family); // two steps back to the base
    // A card without evolution rows is a family of one, itself under None.
    EXPECT_EQ(CharacterLogic::getEvolutionPatternList(30001), (std::vector<P>{{CharacterType::None, 30001}}));

    // Only the base card gets a character row. That 10012 still answers "ren" shows that an
    // evolved card is led back to its base before the lookup.
    MCharacter ch;
    ch.characterId = "ren";
    ch.cardId = 10001;
    MCharacterDao::updateEntity(ch);
    EXPECT_EQ(CharacterLogic::getMainCardId("ren"), 10001);
    // An unknown character gives card 0, and a card without a character gives an empty id; callers
    // have to check for both.
    EXPECT_EQ(CharacterLogic::getMainCardId("nobody"), 0);
    EXPECT_EQ(CharacterLogic::getCharacterId(10012), "ren");
    EXPECT_EQ(CharacterLogic::getCharacterId(30001), "");

    // The form's name stands once in the middle and once at the end, and both are removed while
    // the rest of the text, the space included, stays as it was.
    const std::string form = text("10522");
    EXPECT_EQ(CharacterLogic::removeEvolutionTypeNameFromPrinceName("Ren" + form + " x" + form), "Ren x");
    EXPECT_EQ(CharacterLogic::removeEvolutionTypeNameFromPrinceName("Ren"), "Ren");
}

TEST_F(CharacterAndCountryRulesTest, CountriesAndTheirTexts) {
    // The four countries cover the mixes of detail and role: both, neither, role alone and detail
    // alone.
    country(10001, "north", "n", "hills", "guard");
    country(10002, "north", "n");
    country(10003, "south", "s", "", "king");
    country(10004, "northern", "n2", "bay");
    // Each separator belongs to the part after it: text 02742 comes with a detail and 02743 with a
    // role. Card 10003 has no detail, so its role follows the name directly, with no 02742
    // between. A card without a country gives an empty text.
    struct Case {
        std::int64_t cardId;
        std::string expected;
    } cases[] = {
        {10001, "north" + text("02742") + "hills" + text("02743") + "guard"},
        {10002, "north"},
        {10003, "south" + text("02743") + "king"},
        {10004, "northern" + text("02742") + "bay"},
        {99999, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardCountryLogic::getCountryNameAndRoleText(c.cardId), c.expected) << c.cardId;
    // The name must match in full: 10004 of "northern" is not listed under "north", and "nor"
    // finds nobody.
    EXPECT_EQ(CardCountryLogic::getPrinceListByCountryName("north"),
              (std::vector<std::int64_t>{10001, 10002}));
    EXPECT_TRUE(CardCountryLogic::getPrinceListByCountryName("nor").empty());

    country(10005, "east", "n"); // same reading as north, higher base card
    std::vector<CardSelectCondtion> conditions(4);
    // The east card is put first on purpose. Cards 10005 and 10002 share the reading "n", which
    // can hold one name, and "north" of the lower card wins whatever the order of the conditions.
    // Card 77777 has no country and adds no entry.
    conditions[0].cardId = 10005;
    conditions[1].cardId = 10002;
    conditions[2].cardId = 10003;
    conditions[3].cardId = 77777;
    const auto byReading = CardCountryLogic::getUniqueCountryNameListByHasCardSelectCondtionList(conditions);
    EXPECT_EQ(byReading, (std::map<std::string, std::string>{{"n", "north"}, {"s", "south"}}));
}

TEST_F(CharacterAndCountryRulesTest, HowEachFormIsShown) {
    using T = CharacterType;
    EXPECT_EQ(CharacterTypeUtil::getName(T::None), text("00321"));
    EXPECT_EQ(CharacterTypeUtil::getName(T::Twinkle), text("10562"));
    // Star and Twinkle share one icon and are told apart by the mark, so a screen that shows the
    // icon alone cannot distinguish them.
    EXPECT_EQ(CharacterTypeUtil::getIconPath(T::Star), CharacterTypeUtil::getIconPath(T::Twinkle));
    EXPECT_NE(CharacterTypeUtil::getMarkPath(T::Star), CharacterTypeUtil::getMarkPath(T::Twinkle));
    EXPECT_EQ(CharacterTypeUtil::getMarkPath(T::Sun), "images/ui/ico_00068.png");
    EXPECT_EQ(CharacterTypeUtil::getTextColor(T::Moon), (engine::Color3B{163, 99, 238}));
    // Values no evolution row carries answer blanks instead of failing the screen.
    for (int bad : {0, 5, -1}) {
        const auto t = static_cast<T>(bad);
        EXPECT_EQ(CharacterTypeUtil::getIconPath(t), "") << bad;
        EXPECT_EQ(CharacterTypeUtil::getMarkPath(t), "") << bad;
        EXPECT_EQ(CharacterTypeUtil::getTextColor(t), engine::Color3B::WHITE) << bad;
    }
    EXPECT_EQ(CharacterTypeUtil::getName(static_cast<T>(5)), "");
    // Sun and Moon get different points so that a mix-up would show; Star answers 0 although both
    // are set.
    TUserCard card;
    card.characterSun = 7;
    card.characterMoon = 9;
    EXPECT_EQ(CharacterTypeUtil::getBalancePoint(card, T::Sun), 7);
    EXPECT_EQ(CharacterTypeUtil::getBalancePoint(card, T::Moon), 9);
    EXPECT_EQ(CharacterTypeUtil::getBalancePoint(card, T::Star), 0);
}

} // namespace
