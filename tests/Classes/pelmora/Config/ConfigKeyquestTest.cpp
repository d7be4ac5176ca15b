// The key-quest area's two replies: the key items handed out on entering, with the home
// screen's mark, and the opened key quest's rows.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Config/ConfigGacha.h"
#include "Classes/pelmora/Config/ConfigKeyquestEnter.h"
#include "Classes/pelmora/Config/ConfigKeyquestOpen.h"
#include "Classes/pelmora/Config/ConfigMypage.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/quest/TKeyquestStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

engine::ValueMap json(const std::string& text) {
    return CCJSONConverter::getInstance()->dictionaryFrom(text.c_str());
}

class ConfigKeyquestTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformUtils::resetForTests();
        PlatformUtils::set64AccoutId("42");
    }
    void TearDown() override {
        TUserItemDao::destroyInstance();
        TKeyquestStatusDao::destroyInstance();
        PlatformUtils::resetForTests();
    }
};

// The home screen marks unreceived key items; only an entry that leaves none reserved clears it.
TEST_F(ConfigKeyquestTest, EnteringClearsTheHomeMarkOnlyWhenNothingStaysReserved) {
    const struct {
        const char* name;
        std::string reply;
        bool markAfter;
        std::size_t items, reserved;
    } cases[] = {
        {"items, none reserved", R"({"result":{"itemList":[{"o":2,"i":5,"c":2}],"reservedList":[]}})", false,
         1, 0},
        {"items and a reserved one",
         R"({"result":{"itemList":[{"o":2,"i":5,"c":2}],"reservedList":[{"o":2,"i":6,"c":1}]}})", true, 1, 1},
        {"nothing handed out", R"({"result":{"itemList":[]}})", true, 0, 0},
        {"no item list", R"({"result":{"reservedList":[]}})", true, 0, 0},
        {"no result", R"({"status":0})", true, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TUserItemDao::destroyInstance();
        ConfigMypage::getInstance()->hasUnreceivedKeyquestItem = true;
        engine::RefPtr<ConfigKeyquestEnter> enter(new ConfigKeyquestEnter());
        enter->release();
        enter->itemList.emplace_back(engine::ValueMap{{"o", engine::Value(2)}}); // of an earlier entry
        enter->setup(json(c.reply));
        EXPECT_EQ(ConfigMypage::getInstance()->hasUnreceivedKeyquestItem, c.markAfter);
        EXPECT_EQ(enter->itemList.size(), c.items);
        EXPECT_EQ(enter->reservedList.size(), c.reserved);
        // Handed-out items reach the player's item table.
        EXPECT_EQ(TUserItemDao::selectById(42, 5).num, c.items == 0 ? 0 : 2);
    }
}

// The last draw's received-object state goes only with an item list: an entry without one
// leaves it for the draw's screens.
TEST_F(ConfigKeyquestTest, AnEntryWithoutItemsLeavesTheLastDrawAlone) {
    for (const bool items : {false, true}) {
        SCOPED_TRACE(items);
        ConfigGacha* gacha = ConfigGacha::getInstance();
        gacha->setIsPresentBox(true);
        gacha->setNumPresentBox(3);
        gacha->setIsNewChara(true);
        engine::RefPtr<ConfigKeyquestEnter> enter(new ConfigKeyquestEnter());
        enter->release();
        enter->setup(json(items ? R"({"result":{"itemList":[]}})" : R"({"result":{"reservedList":[]}})"));
        EXPECT_EQ(gacha->getIsPresentBox(), !items);
        EXPECT_EQ(gacha->getNumPresentBox(), items ? 0 : 3);
        EXPECT_EQ(gacha->getIsNewChara(), !items);
        ConfigGacha::destroyInstance();
    }
}

TEST_F(ConfigKeyquestTest, OpeningStoresTheRowsTheReplyCarries) {
    engine::RefPtr<ConfigKeyquestOpen> open(new ConfigKeyquestOpen());
    open->release();
    open->setup(json(R"({"result":{"tUserItem":{"accountId":"42","itemId":"7","num":3}}})"));
    EXPECT_EQ(TUserItemDao::selectById(42, 7).num, 3);
    EXPECT_FALSE(open->hasTKeyquestStatus());

    open->setup(json(R"({"result":{"tKeyquestStatus":{"accountId":"42","keyquestId":11,"playCount":1}}})"));
    EXPECT_TRUE(open->hasTKeyquestStatus());
    EXPECT_EQ(TKeyquestStatusDao::selectById(42, 11).playCount, 1);
    // A later reply without the status does not take the flag back.
    open->setup(json(R"({"result":{}})"));
    EXPECT_TRUE(open->hasTKeyquestStatus());
}

} // namespace
