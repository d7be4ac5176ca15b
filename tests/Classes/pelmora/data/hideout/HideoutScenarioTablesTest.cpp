// The fixture's hideout scenario: its master and player loads, read as the data managers read
// them, fill the hideout tables through the registration list.
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Classes/pelmora/data/MDatePrinceDao.h"
#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "Classes/pelmora/data/MHideoutFurnitureDao.h"
#include "Classes/pelmora/data/MHideoutPrinceDao.h"
#include "Classes/pelmora/data/MasterDataManager.h"
#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDateStatusDao.h"
#include "Classes/pelmora/data/TAccountHideoutDao.h"
#include "Classes/pelmora/data/TAccountHideoutPrinceDao.h"
#include "Classes/pelmora/data/UserDataManager.h"
#include "tests/Classes/pelmora/data/card/CardTableTestSupport.h"
#include "tests/support/Scenario.h"

namespace {

// The account that owns the player rows of the scenario; it is the whole key of the hideout row
// and the first key column of the prince row.
constexpr std::int64_t kAccount = 100001;

TEST(HideoutScenarioTables, TheScenarioLoadsFillTheHideoutTables) {
    // Registration comes first, because both findRepository and setTableData below work on the
    // tables registered with the managers.
    PelmoraGameDataRegistrar::getInstance()->registAll();
    // Every table the loads carry has its registered table: none is skipped.
    for (const auto& [path, root] : {std::pair{"api/load/static/master/stable.json", "master"},
                                     std::pair{"api/load/data/user/account.json", "user"}}) {
        SCOPED_TRACE(path);
        const auto text = fixture::Scenario::readFile(fixture::Scenario::path("hideout") + "/" + path);
        ASSERT_TRUE(text.has_value());
        cardtest::Json reply = cardtest::parse(*text);
        // The result is itself JSON kept as a string, so the file is parsed twice: here for the
        // envelope, and below for the table names inside the string.
        const cJSON* result = cJSON_GetObjectItemCaseSensitive(reply.get(), "result");
        ASSERT_TRUE(cJSON_IsString(result));
        // The two managers are different classes, so both branches are cast to the common base to
        // give the conditional one type.
        DataManagerBase* manager = std::string(root) == "master"
                                       ? static_cast<DataManagerBase*>(MasterDataManager::getInstance())
                                       : static_cast<DataManagerBase*>(UserDataManager::getInstance());
        cardtest::Json tables = cardtest::parse(result->valuestring);
        // Each member under the root is named after its table. Looking them all up before the load
        // names every unregistered table in the output.
        for (const cJSON* t = cJSON_GetObjectItemCaseSensitive(tables.get(), root)->child; t; t = t->next)
            EXPECT_NE(manager->findRepository(t->string), nullptr) << t->string;
        // The manager gets the raw string and not the tree parsed above, so the load takes the
        // text path; the string belongs to reply, which lives until the end of this pass.
        ASSERT_TRUE(manager->setTableData(result->valuestring, root, false));
    }

    const MHideoutPrince& prince = MHideoutPrinceDao::selectById("c001");
    EXPECT_EQ(prince.questGroupId, 5001);
    EXPECT_EQ(prince.presentVoiceId, 900103);
    EXPECT_EQ(MHideoutConfigDao::selectById("date_quest_limit_time").val, "15");
    EXPECT_EQ(MHideoutFurnitureDao::countAll(), 4);
    // The furniture key has three columns, so one row needs all three values.
    EXPECT_EQ(MHideoutFurnitureDao::selectById(1, 1, 1).furnitureType, FurnitureType::BED);
    EXPECT_EQ(MDatePrinceDao::selectById("c001").dateFaceDetail, "1:2,3:4,10000:5");

    // Held by reference like the prince row above, so every read of it has to come before the
    // tables are cleared at the end.
    const TAccountHideout& hideout = TAccountHideoutDao::selectById(kAccount);
    EXPECT_EQ(hideout.setCharacterId, "c001");
    EXPECT_EQ(hideout.goodMorningTime, "07:00");
    EXPECT_EQ(hideout.presentReceiveFlg, 1);
    EXPECT_EQ(hideout.goodMorningPlayDate, "2026-01-01 07:00:00.000+0900") << "kept as sent";
    EXPECT_EQ(TAccountHideoutPrinceDao::selectById(kAccount, "c001").hideoutClothesId, 101);
    // The table is registered yet stays empty, as the account load brings no row for it.
    EXPECT_EQ(TAccountDateStatusDao::countAll(), 0) << "the running date comes with the replies";
    MasterDataManager::getInstance()->clearTableData();
    UserDataManager::getInstance()->clearTableData();
}

} // namespace
