// The evolution state object: a fresh instance starts empty, the setters replace their
// fields, and the material list is kept as a copy of what the screen handed over; the body
// it sends and the player's tables its reply writes.
#include "Classes/pelmora/Config/ConfigPrinceEvolution.h"

#include <gtest/gtest.h>

#include <cjson/cJSON.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/data/MHideoutPrinceActionDao.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/RecordValues.h"

namespace {

// Checks the evolution state object without a server: the setters fill it, putBack() builds the
// request body from it, and setup() takes a parsed reply and writes the player's tables, which the
// tests then read back. parse() turns literal JSON into the maps setup() expects. The object is a
// singleton and the tables are shared, so the base fixture drops the instance after a test and
// EvolutionReplyTest fills in the account, cards and evolution rows before one. The id is beyond
// 32 bits, so a narrowed account key would not find its rows.
constexpr std::int64_t kAccount = 7000000001LL;

// The map is built before the cJSON tree is deleted and is returned by value, so callers own
// nothing of cJSON's. The null check is an EXPECT because gtest's ASSERT macros return without a
// value and cannot stand in a function that returns one.
engine::ValueMap parse(const std::string& json) {
    cJSON* doc = cJSON_Parse(json.c_str());
    EXPECT_NE(doc, nullptr) << json;
    engine::ValueMap m = CCJSONConverter::getInstance()->convertJsonToDictionary(doc);
    cJSON_Delete(doc);
    return m;
}

// Used for failure messages. The printed text is an allocation separate from the tree, so both are
// released here; a failed print gives an empty string.
std::string toJson(const engine::ValueMap& map) {
    cJSON* doc = CCJSONConverter::getInstance()->convertDictionaryToJson(map);
    char* text = cJSON_PrintUnformatted(doc);
    std::string out = text ? text : "";
    std::free(text);
    cJSON_Delete(doc);
    return out;
}

// Dropping the singleton after a test keeps ids, flags and lists from reaching the next one, which
// would break the checks for a fresh instance. It goes before the engine fixture is taken down.
class ConfigPrinceEvolutionTest : public EngineFixture {
protected:
    void TearDown() override {
        ConfigPrinceEvolution::destroyInstance();
        EngineFixture::TearDown();
    }
};

// The defaults are read before any setter runs, then the setters are given values that differ from
// those defaults. Base id 9000000001 does not fit in 32 bits: cut to that width it would read back
// as 410065409.
TEST_F(ConfigPrinceEvolutionTest, AFreshInstanceHoldsNothingAndKeepsWhatIsSet) {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    EXPECT_EQ(evolution, ConfigPrinceEvolution::getInstance());
    EXPECT_EQ(evolution->getSortType(), CardListViewSortType::Level);
    EXPECT_TRUE(evolution->getTransmigrationCardResult().empty());
    EXPECT_FALSE(evolution->getIsOpenStory());
    EXPECT_EQ(evolution->getBaseCardId(), 0);
    EXPECT_EQ(evolution->getTransCardId(), 0);
    EXPECT_TRUE(evolution->getMatCardList().empty());
    EXPECT_FALSE(evolution->getMeetPrinceCompFlg());
    EXPECT_TRUE(evolution->gethideoutVoiceList().empty());

    evolution->setSortType(CardListViewSortType::Rarity);
    evolution->setBaseCardId(9000000001LL);
    evolution->setTransCardId(20031);
    evolution->setMeetPrinceCompFlg(true);
    EXPECT_EQ(evolution->getSortType(), CardListViewSortType::Rarity);
    EXPECT_EQ(evolution->getBaseCardId(), 9000000001LL);
    EXPECT_EQ(evolution->getTransCardId(), 20031);
    EXPECT_TRUE(evolution->getMeetPrinceCompFlg());

    // The next run of the evolution screens starts clean once the instance is dropped.
    ConfigPrinceEvolution::destroyInstance();
    EXPECT_EQ(ConfigPrinceEvolution::getInstance()->getBaseCardId(), 0);
}

// Clearing the caller's list after the setter must leave the held one at a single entry, so the
// setter cannot merely point at the caller's vector.
TEST_F(ConfigPrinceEvolutionTest, TheMaterialListIsACopyBothWays) {
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
    engine::ValueMap material;
    material["userCardId"] = engine::Value("7001");
    material["count"] = engine::Value(2);
    engine::ValueVector list{engine::Value(material)};
    evolution->setMatCardList(list);
    list.clear();
    ASSERT_EQ(evolution->getMatCardList().size(), 1u);

    // The copy grows to two entries while the object still reports one, and its entry still has
    // the count of 2 it was given.
    engine::ValueVector read = evolution->getMatCardList();
    read.push_back(engine::Value(material));
    EXPECT_EQ(evolution->getMatCardList().size(), 1u);
    EXPECT_EQ(evolution->getMatCardList()[0].asValueMap().at("count").asInt(), 2);
}

// The ids are numbers in the object and text in the body: 9000000001 becomes "9000000001". Two
// equal materials stay two entries with count "1" and are not merged into one with count 2, and an
// empty list is sent as [] instead of being left out.
TEST_F(ConfigPrinceEvolutionTest, TheBodyCarriesIdsAsDecimalTextAndTheMaterialsUnchanged) {
    struct Case {
        std::int64_t base, target;
        const char* materials;
        const char* body;
    };
    const Case cases[] = {
        {9000000001LL, 10022,
         R"({"l":[{"userCardId":"1004","count":"1"},{"userCardId":"1004","count":"1"}]})",
         R"({"baseCardId":"9000000001","matCountList":[{"count":"1","userCardId":"1004"},{"count":"1","userCardId":"1004"}],"transCardId":"10022"})"},
        {1002, 10023, R"({"l":[]})", R"({"baseCardId":"1002","matCountList":[],"transCardId":"10023"})"},
    };
    for (const Case& c : cases) {
        ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
        evolution->setBaseCardId(c.base);
        evolution->setTransCardId(c.target);
        // parse() returns a map, so the array is wrapped in an object under "l" and taken out
        // again here.
        evolution->setMatCardList(parse(c.materials).at("l").asValueVector());
        // Key order is the map's: compared as JSON.
        cJSON* sent = CCJSONConverter::getInstance()->convertDictionaryToJson(evolution->putBack());
        cJSON* wanted = cJSON_Parse(c.body);
        // The flag true makes the key names case sensitive. Members may come in any order, but
        // array elements are compared by position, so the materials must also keep their order.
        EXPECT_TRUE(cJSON_Compare(sent, wanted, true)) << toJson(evolution->putBack());
        cJSON_Delete(sent);
        cJSON_Delete(wanted);
    }
}

// The evolution of 1002 (card 10021) into its sun form 10022 with material 1004.
class EvolutionReplyTest : public ConfigPrinceEvolutionTest {
protected:
    void SetUp() override {
        ConfigPrinceEvolutionTest::SetUp();
        // The replies carry no account id, so the book and story rows that setup() writes take
        // theirs from here. The lookups by kAccount depend on this matching the stored account.
        PlatformUtils::set64AccoutId(std::to_string(kAccount));
        TAccount account;
        account.accountId = kAccount;
        account.gold = 5000;
        TAccountDao::updateEntity(account);
        // 1002 is the prince to evolve; 1004 and 1005 are two copies of card 10031, which the
        // reply lists as used up.
        for (auto [id, card] : {std::pair{1002LL, 10021LL}, {1004LL, 10031LL}, {1005LL, 10031LL}}) {
            TUserCard row;
            row.userCardId = id;
            row.cardId = card;
            TUserCardDao::updateEntity(row);
        }
        // 1004 also gets a warehouse row, so a test can see that using up a material clears both
        // tables.
        TUserCardWarehouseStatus stored;
        stored.userCardId = 1004;
        TUserCardWarehouseStatusDao::updateEntity(stored);
        // Card 10021 has two outcomes, 10022 for form 1 and 10024 for form 4. The story test needs
        // both to tell the fourth form from the others.
        for (auto [form, after] : {std::pair{CharacterType(1), 10022LL}, {CharacterType(4), 10024LL}}) {
            MCardEvolution evolution;
            evolution.cardId = 10021;
            evolution.characterType = form;
            evolution.evoAfterCardId = after;
            MCardEvolutionDao::updateEntity(evolution);
        }
    }
    // A reply of the road with `extra` members added to its result.
    static std::string reply(const std::string& extra = "", const std::string& card = "") {
        // `card` is inserted inside the "card" object and `extra` after the last member of the
        // result, so a non-empty argument must begin with a comma. With both empty the text is a
        // complete reply in which 1002 becomes 10022 and the gold is 3800.
        return R"({"status":0,"result":{"deleteTUserCardList":[{"userCardId":1004},{"userCardId":1005}],)"
               R"("updateTUserCardList":[],"tUserCard":{"userCardId":1002,"cardId":10022,"cardLevel":1},)"
               R"("card":{"cardId":"10022","hp":1200)" +
               card + R"(},"gold":3800,"meetPrinceCompFlg":true)" + extra + "}}";
    }
    // A playStatus of 0 stands for unread and 2 for read in the cases below. The row has no
    // account id, which lets a test check that setup() fills it in.
    static std::string storyStatus(std::int64_t card, int playStatus) {
        return R"({"userCardId":1002,"cardId":)" + std::to_string(card) +
               R"(,"cardStorySeqNo":1,"playStatus":)" + std::to_string(playStatus) + "}";
    }
    // Taken when gtest constructs the fixture, before SetUp runs. The pointer is good for one
    // test, since TearDown destroys the instance; gtest builds a new fixture object for the next
    // test and fetches it again.
    ConfigPrinceEvolution* evolution = ConfigPrinceEvolution::getInstance();
};

// One reply touches several tables: 1002 changes from card 10021 to 10022, both materials go, the
// book gains 10022 with its welcome party flag at 1, and the gold falls from 5000 to the 3800
// given as a new balance, not as a price.
TEST_F(EvolutionReplyTest, TheRoadReplyWritesCardsBookAndGold) {
    evolution->setup(parse(reply()));
    EXPECT_EQ(TUserCardDao::selectById(1002).cardId, 10022);
    EXPECT_FALSE(TUserCardDao::isById(1004));
    EXPECT_FALSE(TUserCardDao::isById(1005));
    EXPECT_FALSE(TUserCardWarehouseStatusDao::isById(1004)) << "the stored material leaves the warehouse too";
    // An ASSERT, because the next line reads the row and would mean nothing without it.
    ASSERT_TRUE(TUserCardBookDao::isById(kAccount, 10022));
    EXPECT_EQ(TUserCardBookDao::selectById(kAccount, 10022).welcomePartyOpenFlg, 1);
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 3800);
    EXPECT_EQ(evolution->getTransmigrationCardResult().at("hp").asInt(), 1200);
    EXPECT_TRUE(evolution->getMeetPrinceCompFlg());
    EXPECT_FALSE(evolution->getIsOpenStory());

    // The bulky part goes; ids and flags stay.
    evolution->setBaseCardId(1002);
    // The entry's content does not matter; the list just has to be non-empty so that clearing it
    // shows.
    evolution->setMatCardList(engine::ValueVector{engine::Value("x")});
    evolution->clearUnusedData();
    EXPECT_TRUE(evolution->getTransmigrationCardResult().empty());
    EXPECT_TRUE(evolution->getMatCardList().empty());
    EXPECT_EQ(evolution->getBaseCardId(), 1002);
    EXPECT_TRUE(evolution->getMeetPrinceCompFlg());
}

// The first reply moves the gold to 3800 and sets the flag, so later changes would show. An empty
// result clears the card result but leaves flag and gold alone.
TEST_F(EvolutionReplyTest, AnEmptyResultOrAMissingGoldChangesNoGold) {
    evolution->setup(parse(reply()));
    evolution->setup(parse(R"({"status":0,"result":{}})"));
    EXPECT_TRUE(evolution->getTransmigrationCardResult().empty());
    EXPECT_TRUE(evolution->getMeetPrinceCompFlg()) << "kept from the last non-empty reply";
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 3800);

    // This result is not empty but lacks both "gold" and "meetPrinceCompFlg". The missing gold
    // leaves 3800 in place instead of writing 0, while the missing flag is read as false.
    evolution->setup(parse(
        R"({"status":0,"result":{"card":{"cardId":"10022"},"tUserCard":{"userCardId":1002,"cardId":10022}}})"));
    EXPECT_EQ(TAccountDao::selectById(kAccount).gold, 3800);
    EXPECT_FALSE(evolution->getMeetPrinceCompFlg());
}

// The whole record is compared, so a known row must keep enhanceType 2 and must not gain the
// welcomePartyOpenFlg of 1 that a new row gets.
TEST_F(EvolutionReplyTest, AKnownBookRowIsKept) {
    TUserCardBook known;
    known.accountId = kAccount;
    known.cardId = 10022;
    known.enhanceType = 2;
    TUserCardBookDao::updateEntity(known);
    evolution->setup(parse(reply()));
    EXPECT_TRUE(recordvalues::same(TUserCardBookDao::selectById(kAccount, 10022), known));
}

// The evolved card is noted once when a hideout action opens with it; a card that opens
// none is not.
TEST_F(EvolutionReplyTest, ANewCardThatOpensAHideoutVoiceIsNoted) {
    // Two actions open with the same card, yet the list must hold 10022 once.
    for (const char* id : {"a1", "a2"}) {
        MHideoutPrinceAction action;
        action.hideoutPrinceActionId = id;
        action.openCardId = 10022;
        MHideoutPrinceActionDao::updateEntity(action);
    }
    evolution->setup(parse(reply()));
    EXPECT_EQ(evolution->gethideoutVoiceList(), std::vector<std::int64_t>{10022});

    evolution->gethideoutVoiceList().clear();
    MHideoutPrinceActionDao::getInstance()->resetEntities(nullptr, false, false);
    // The first reply put 10022 in the book. Removing that row makes the card new again, so an
    // empty list now comes from the missing actions and not from the card being known.
    TUserCardBookDao::getInstance()->resetEntities(nullptr, false, false);
    evolution->setup(parse(reply()));
    EXPECT_TRUE(evolution->gethideoutVoiceList().empty());
}

TEST_F(EvolutionReplyTest, OnlyTheFirstFavouriteSetFollowsTheEvolvedPrince) {
    // Builds a set with 1002 in slots 1 and 3 and another prince, 1001, in slot 2, so a test can
    // see that every matching slot follows and the other stays. The row is returned for a later
    // comparison.
    auto set = [](int seqNo) {
        TUserFavoritePrince row;
        row.accountId = kAccount;
        row.seqNo = seqNo;
        for (auto [slot, id] : {std::pair{1, 1002LL}, {2, 1001LL}, {3, 1002LL}}) {
            TUserFavoritePrinceCard entry;
            entry.slotNo = slot;
            entry.userCardId = id;
            entry.cardId = id == 1002 ? 10021 : 10001;
            row.cardJson.push_back(entry);
        }
        TUserFavoritePrinceDao::updateEntity(row);
        return row;
    };
    // Without the flag nothing is rewritten; an empty table is no fault either.
    evolution->setup(parse(reply(R"(,"isFavoritePrinceEvolved":true)")));
    EXPECT_EQ(TUserFavoritePrinceDao::countAll(), 0);
    // Set 2 is written before set 1, so the first set has to be found by its seqNo and not by the
    // order of writing.
    const TUserFavoritePrince second = set(2);
    set(1);
    // The prince evolves here too, but without the flag in the reply the favourite entry keeps
    // 10021.
    evolution->setup(parse(reply()));
    EXPECT_EQ(TUserFavoritePrinceDao::selectById(kAccount, 1).cardJson[0].cardId, 10021);
    evolution->setup(parse(reply(R"(,"isFavoritePrinceEvolved":true)")));
    const TUserFavoritePrince& first = TUserFavoritePrinceDao::selectById(kAccount, 1);
    // Slots 1 and 3 sit at indexes 0 and 2 and move from 10021 to 10022; index 1 belongs to 1001
    // and keeps 10001.
    EXPECT_EQ(first.cardJson[0].cardId, 10022);
    EXPECT_EQ(first.cardJson[1].cardId, 10001);
    EXPECT_EQ(first.cardJson[2].cardId, 10022);
    EXPECT_TRUE(recordvalues::same(TUserFavoritePrinceDao::selectById(kAccount, 2), second));
}

// Opening a story and storing its status are checked apart: a row that is read, or that belongs to
// the fourth form's card 10024, is still written although no story opens.
TEST_F(EvolutionReplyTest, AnUnreadStoryOpensUnlessItIsTheFourthForms) {
    struct Case {
        const char* name;
        std::string extra, card;
        bool opened, written;
    };
    const Case cases[] = {
        {"sun form, unread", R"(,"userCardStoryStatus":)" + storyStatus(10022, 0), "", true, true},
        {"sun form, read", R"(,"userCardStoryStatus":)" + storyStatus(10022, 2), "", false, true},
        {"fourth form, unread", R"(,"userCardStoryStatus":)" + storyStatus(10024, 0), "", false, true},
        // The evolution writes no row of its own; the welcome-party reader stores the dto's status.
        {"only in the party dto", "",
         R"(,"cardStoryPartyResultDto":{"userCardStoryStatus":)" + storyStatus(10022, 0) + "}", true, true},
    };
    // The same object takes all the cases in turn. The second must turn the flag off after the
    // first turned it on, so the flag has to be worked out anew for each reply.
    for (const Case& c : cases) {
        // Emptied for each case, so that a count of 1 means this reply wrote the row.
        TUserCardStoryStatusDao::getInstance()->resetEntities(nullptr, false, false);
        evolution->setup(parse(reply(c.extra, c.card)));
        EXPECT_EQ(evolution->getIsOpenStory(), c.opened) << c.name;
        EXPECT_EQ(TUserCardStoryStatusDao::countAll(), c.written ? 1 : 0) << c.name;
        if (c.written) {
            // With one row in the table, the first of the range is the one just written. Its
            // account was not in the reply, so it must have been filled in.
            EXPECT_EQ(TUserCardStoryStatusDao::selectAll().first->second.accountId, kAccount) << c.name;
        }
    }
    // The story table's row takes the player's account.
    evolution->setup(parse(reply(R"(,"storyStatus":{"storyId":501,"playStatus":0})")));
    ASSERT_TRUE(TStoryStatusDao::isById(kAccount, 501));
}

TEST_F(EvolutionReplyTest, ThePartyDtoReplacesTheGachaStatesWelcomeParty) {
    ConfigGacha* gacha = ConfigGacha::getInstance();
    // A party left over from an earlier draw must not be shown for the evolved prince.
    gacha->createPartyData(parse(R"({"tUserCard":{"userCardId":"9","cardId":"10001"},)"
                                 R"("cardStoryPartyResultDto":{"welcomePartyRewardDto":{"rewardId":1}}})"));
    // Makes sure there is an old party to replace; without it, the size check after the evolution
    // would prove nothing.
    ASSERT_EQ(gacha->getPartyList().size(), 1u);

    evolution->setup(
        parse(reply("", R"(,"tUserCard":{"userCardId":"1002","cardId":"10022"},)"
                        R"("cardStoryPartyResultDto":{"welcomePartyRewardDto":{"rewardId":5}})")));
    // Still one entry, so the new party took the old one's place instead of being added. Its
    // rewardId is 5, not the earlier 1, and its userCardId is the evolved prince's 1002, not 9.
    ASSERT_EQ(gacha->getPartyList().size(), 1u);
    const engine::ValueMap& party = gacha->getPartyList()[0].asValueMap();
    EXPECT_EQ(party.at("rewardId").asInt(), 5);
    EXPECT_EQ(party.at("userCardId").asString(), "1002");

    // Without the dto the gacha state is left as it is.
    evolution->setup(parse(reply()));
    EXPECT_EQ(gacha->getPartyList().size(), 1u);
    // The fixture's own TearDown drops the evolution object alone, so the party list is dropped
    // here to keep it out of later tests.
    ConfigGacha::destroyInstance();
}

} // namespace
