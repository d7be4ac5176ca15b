#include "Classes/pelmora/data/UserDataManager.h"

#include <gtest/gtest.h>

#include "Classes/pelmora/data/PelmoraGameDataRegistrar.h"
#include "Classes/pelmora/data/TAccountDao.h"

namespace {

// Before the launch registers the player tables, a user reply has no table to land in.
TEST(UserDataManager, BeforeRegistrationAReplyStoresNothingThenTheTableTakesIt) {
    auto* registry = UserDataManager::getInstance();
    EXPECT_EQ(registry, UserDataManager::getInstance());
    EXPECT_TRUE(registry->repositories().empty());
    const char* reply = R"({"user":{"TAccount":{"meta":["accountId"],"records":[["100001"]]}}})";
    registry->setTableData(reply, "user", true);
    EXPECT_EQ(TAccountDao::countAll(), 0);

    PelmoraGameDataRegistrar::getInstance()->registAll();
    EXPECT_EQ(registry, UserDataManager::getInstance());
    EXPECT_TRUE(registry->setTableData(reply, "user", true));
    EXPECT_TRUE(TAccountDao::isById(100001));
}

} // namespace
