// "card/support/list" stores the reply's row under its account; an empty or missing result
// changes nothing.
#include <gtest/gtest.h>

#include "Classes/pelmora/Config/ConfigSupportList.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/zelklib/utils/CCJSONConverter.h"

namespace {

void reply(const char* text) {
    ConfigSupportList::getInstance()->setup(CCJSONConverter::getInstance()->dictionaryFrom(text));
}

TEST(ConfigSupportListTest, ReplyReplacesTheAccountsRow) {
    reply(
        R"({"result":{"tUserSupport":{"accountId":"100001","cardJson":{"l":[{"userCardId":"1"},{"userCardId":"2"}],"m":[{"userMemoryPieceId":"0"},{"userMemoryPieceId":"9"}]}}}})");
    reply(R"({"result":{"tUserSupport":{"accountId":100001,"cardJson":{"l":[{"userCardId":"3"}],"m":[]}}}})");
    const auto all = TUserSupportDao::selectAll();
    ASSERT_EQ(all.size(), 1u);
    ASSERT_EQ(all[0].cardList.size(), 1u);
    EXPECT_EQ(all[0].cardList[0].userCardId, 3);
    EXPECT_TRUE(all[0].memoryPieceList.empty());

    // No "cardJson": the row is read into a fresh one, which replaces the stored.
    reply(R"({"result":{"tUserSupport":{"accountId":"100001"}}})");
    EXPECT_TRUE(TUserSupportDao::selectById(100001).cardList.empty());
}

TEST(ConfigSupportListTest, EmptyOrMissingResultChangesNothing) {
    TUserSupport row;
    row.accountId = 100001;
    row.cardList.resize(1);
    TUserSupportDao::updateEntity(row);
    for (const char* text : {R"({"result":{}})", R"({"status":0})", R"({"result":"x"})"}) {
        SCOPED_TRACE(text);
        reply(text);
        EXPECT_EQ(TUserSupportDao::selectAll().size(), 1u);
        EXPECT_EQ(TUserSupportDao::selectById(100001).cardList.size(), 1u);
    }
    // A result without the row stores a default one under key 0; the player's stays.
    reply(R"({"result":{"other":1}})");
    EXPECT_TRUE(TUserSupportDao::isById(0));
    EXPECT_EQ(TUserSupportDao::selectById(100001).cardList.size(), 1u);
}

} // namespace
