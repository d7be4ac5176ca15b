// The player's hideout and date tables: each loads its fixture, and a load replaces it
// whole whatever the flags.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/TAccountDateDao.h"
#include "Classes/pelmora/data/TAccountDateMemoriesDao.h"
#include "Classes/pelmora/data/TAccountDatePresentDao.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/TAccountHideoutClothesDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPresentDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/TAccountHideoutRewardDao.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/Classes/pelmora/data/hideout/HideoutTableFixture.h"
#include "tests/support/RecordValues.h"

namespace {

using hideouttest::table;

// Made afresh each time: a test's end drops every table object.
std::vector<hideouttest::Table> tables() {
    return {
        table<TAccountHideoutDao>("TAccountHideout", true),
        table<TAccountHideoutClothesDao>("TAccountHideoutClothes", true),
        table<TAccountHideoutPresentDao>("TAccountHideoutPresent", true),
        table<TAccountHideoutPrinceDao>("TAccountHideoutPrince", true),
        table<TAccountHideoutRewardDao>("TAccountHideoutReward", true),
        table<TAccountDateDao>("TAccountDate", true),
        table<TAccountDateStatusDao>("TAccountDateStatus", true),
        table<TAccountDateMemoriesDao>("TAccountDateMemories", true),
        table<TAccountDatePresentDao>("TAccountDatePresent", true),
    };
}

TEST(HideoutPlayerTables, EachTableLoadsItsFixture) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkWholeLoad(t);
}

TEST(HideoutPlayerTables, EachTableIsReplacedWholeWhateverTheFlags) {
    for (const hideouttest::Table& t : tables())
        hideouttest::checkLoadFlags(t);
}

// The running date's spot choice list: read from JSON by its first "l" (numbers, anything
// else 0), from a value map only when it is a map with "l", and written as 64-bit values.
TEST(HideoutPlayerTables, TheDateSpotChoiceListTravelsThroughJsonAndValueMaps) {
    TAccountDateStatus row;
    cardtest::Json object = cardtest::parse(
        R"({"accountId":"12","dateSpotSelectList":{"l":[5,9,5]},"dateStatus":"1","dateTimeType":"2"})");
    row.setup(object.get());
    EXPECT_EQ(row.accountId, 12);
    EXPECT_EQ(row.dateSpotSelectList, (std::vector<std::int64_t>{5, 9, 5})) << "duplicates and order kept";
    EXPECT_EQ(row.dateStatus, 1);
    EXPECT_EQ(row.dateTimeType, DateTimeType::NIGHT);

    const engine::ValueMap map = row.toValueMap();
    EXPECT_EQ(map.at("accountId").getType(), engine::Value::Type::STRING);
    EXPECT_EQ(map.at("accountId").asString(), "12");
    const engine::ValueVector& l = map.at("dateSpotSelectList").asValueMap().at("l").asValueVector();
    ASSERT_EQ(l.size(), 3u);
    for (const engine::Value& v : l)
        EXPECT_EQ(v.getType(), engine::Value::Type::INT64);
    TAccountDateStatus back;
    back.setup(map);
    EXPECT_TRUE(recordvalues::same(back, row));

    const struct {
        const char* name;
        const char* json;
        std::vector<std::int64_t> list;
    } lists[] = {
        {"the first of two \"l\"", R"({"l":[1],"l":[2]})", {1}},
        {"a text element reads 0", R"({"l":["7",3]})", {0, 3}},
        {"an object without \"l\"", R"({"m":[1]})", {}},
        {"\"l\" that is no list", R"({"l":7})", {}},
        {"\"l\" an object: its members' values", R"({"l":{"a":4,"b":"x","c":6}})", {4, 0, 6}},
        {"fractions cut toward zero", R"({"l":[5.9,-2.5]})", {5, -2}},
        {"a list instead of the object", "[1,2]", {}},
        {"a number", "5", {}},
        {"JSON null", "null", {}},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.name);
        TAccountDateStatus r = row;
        cardtest::Json item = cardtest::parse(c.json);
        r.setDateSpotSelectJson(item.get());
        EXPECT_EQ(r.dateSpotSelectList, c.list);
    }

    // A value map: a reply without the list leaves a new row's list empty, one whose entry
    // is no map with "l" leaves the list as it was, and text elements are parsed.
    TAccountDateStatus fresh;
    fresh.setup(engine::ValueMap{{"accountId", engine::Value("12")}});
    EXPECT_TRUE(fresh.dateSpotSelectList.empty());
    TAccountDateStatus kept = row;
    kept.setup(engine::ValueMap{{"dateSpotSelectList", engine::Value(7)}});
    kept.setup(engine::ValueMap{{"dateSpotSelectList", engine::Value(engine::ValueMap{})}});
    EXPECT_EQ(kept.dateSpotSelectList, row.dateSpotSelectList);
    kept.setup(engine::ValueMap{
        {"dateSpotSelectList",
         engine::Value(engine::ValueMap{
             {"l", engine::Value(engine::ValueVector{engine::Value("4294967296"), engine::Value(3)})}})}});
    EXPECT_EQ(kept.dateSpotSelectList, (std::vector<std::int64_t>{4294967296LL, 3}));
}

// Keys of several columns: one account's rows lie together, and the time of day and the
// item are key columns like the others.
TEST(HideoutPlayerTables, DateMemoriesAndPresentsAreKeyedByEveryKeyColumn) {
    TAccountDateMemories night;
    night.accountId = 1;
    night.characterId = "c001";
    night.dateSpotId = 3;
    night.dateTimeType = DateTimeType::NIGHT;
    TAccountDateMemoriesDao::updateEntity(night);
    EXPECT_FALSE(TAccountDateMemoriesDao::isById(1, "c001", 3, DateTimeType::DAYTIME));
    EXPECT_TRUE(TAccountDateMemoriesDao::isById(1, "c001", 3, DateTimeType::NIGHT));

    for (std::int64_t item : {20, 10}) {
        TAccountDatePresent present;
        present.accountId = 1;
        present.characterId = "c001";
        present.dateSpotId = 3;
        present.dateTimeType = DateTimeType::DAYTIME;
        present.itemId = item;
        TAccountDatePresentDao::updateEntity(present);
    }
    ASSERT_EQ(TAccountDatePresentDao::countAll(), 2);
    EXPECT_EQ(TAccountDatePresentDao::selectAll().first->second.itemId, 10);

    // Two present rows of one item from the princes "100" and "1000": two rows, by text.
    for (const char* prince : {"1000", "2", "100"}) {
        TAccountHideoutPresent gift;
        gift.accountId = 1;
        gift.characterId = prince;
        gift.itemId = 5;
        TAccountHideoutPresentDao::updateEntity(gift);
    }
    std::vector<std::string> princes;
    for (auto [it, end] = TAccountHideoutPresentDao::selectAll(); it != end; ++it)
        princes.push_back(it->second.characterId);
    EXPECT_EQ(princes, (std::vector<std::string>{"100", "1000", "2"}));
    EXPECT_FALSE(TAccountHideoutRewardDao::isById(1, "100", "1"));
}

} // namespace
