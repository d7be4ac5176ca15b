// The guild's sent invitations as the login data, the invite and the withdrawal leave them:
// found by the invited player, an updated one moved to the end, a twice-held id removed whole;
// and the role that may invite.
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/pelmora/logic/GuildRoleLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Both ids are written as decimal text, the form they take in the reply strings below, and the
// account sits one level down under userInfo.
Value invitation(long long inviteId, long long accountId) {
    return Value(ValueMap{{"guildInviteId", Value(std::to_string(inviteId))},
                          {"userInfo", Value(ValueMap{{"accountId", Value(std::to_string(accountId))}})}});
}

// The ids come in the order of findAll, so a comparison with this list checks the order of the
// outbox and its duplicates as well as its content.
std::vector<long long> ids() {
    std::vector<long long> out;
    for (const GuildInvitationOutbox& i : GuildInvitationOutboxDao::getInstance()->findAll())
        out.push_back(i.guildInviteId);
    return out;
}

class GuildInvitationOutboxDaoTest : public ::testing::Test {
protected:
    // The member rows in the role test are matched against this account: the row of 100001 decides
    // the role, a row of account 9 does not.
    void SetUp() override { PlatformUtils::set64AccoutId("100001"); }
    // Both tables are reached through getInstance, so rows left here would be seen by the next
    // test; the account id is put back for the same reason.
    void TearDown() override {
        GuildInvitationOutboxDao::destroyInstance();
        GuildMemberDao::destroyInstance();
        PlatformUtils::set64AccoutId("");
    }
    // The config object can go at once, since what fromJSON reads stays in the tables that the
    // tests query afterwards.
    static void inclusive(const std::string& json) {
        ConfigGuildInclusive config;
        config.fromJSON(json);
    }
};

TEST_F(GuildInvitationOutboxDaoTest, InvitationsAreFoundByTheInvitedPlayer) {
    GuildInvitationOutboxDao* outbox = GuildInvitationOutboxDao::getInstance();
    // Ids 1 and 1 belong to different accounts, so a search by account can be told from one by
    // invitation id. The last element still takes a place in the list.
    outbox->resetEntities({invitation(1, 500), invitation(2, 600), invitation(1, 700), Value("not a map")});
    EXPECT_EQ(ids(), (std::vector<long long>{1, 2, 1, 0}))
        << "an element that is no map reads as a zeroed one";
    // A second reset replaces the first list whole, which also drops the zeroed row before the
    // searches start.
    outbox->resetEntities({invitation(1, 500), invitation(2, 600), invitation(1, 700)});
    EXPECT_TRUE(outbox->containsAccountId(600));
    EXPECT_FALSE(outbox->containsAccountId(2)) << "an invitation id is no account";
    ASSERT_EQ(outbox->findByAccountId(700).size(), 1u);
    EXPECT_EQ(outbox->findByAccountId(700).front().guildInviteId, 1);

    GuildInvitationOutbox again;
    // The same id 2 comes back with account 650 instead of 600, so 1, 2, 1 turns into 1, 1, 2 and
    // the new account is found.
    again.setup(invitation(2, 650).asValueMap());
    outbox->update(again);
    EXPECT_EQ(ids(), (std::vector<long long>{1, 1, 2})) << "moved to the end with its new fields";
    EXPECT_TRUE(outbox->containsAccountId(650));
    // No row has id 9, so this call must change nothing; the next expectation covers both removals
    // at once.
    outbox->remove(9);
    outbox->remove(1);
    EXPECT_EQ(ids(), (std::vector<long long>{2})) << "both copies of id 1 go";

    // The invite's reply adds its invitation; any answer to it removes it, a refused one too.
    ConfigGuildInvitationExec invite;
    invite.fromJSON(R"({"status":0,"result":{"guildInviteId":"30","userInfo":{"accountId":"800"}}})");
    EXPECT_EQ(ids(), (std::vector<long long>{2, 30}));
    ConfigGuildInvitationReply cancel;
    // The reply text names no invitation, so the id has to be set before fromJSON for the row with
    // id 30 to be found and removed.
    cancel.setGuildInviteId(30);
    cancel.fromJSON(R"({"status":5})");
    EXPECT_EQ(ids(), (std::vector<long long>{2}));
}

TEST_F(GuildInvitationOutboxDaoTest, OnlyAMasterOrSubMasterOfAGuildMayInvite) {
    const struct {
        const char* what;
        std::string reply;
        bool may;
    } cases[] = {
        {"master",
         R"({"joinedGuild":true,"memberList":[{"guildId":"5","accountId":"100001","guildRole":1}]})", true},
        {"sub-master",
         R"({"joinedGuild":true,"memberList":[{"guildId":"5","accountId":"100001","guildRole":2}]})", true},
        {"ordinary member",
         R"({"joinedGuild":true,"memberList":[{"guildId":"5","accountId":"100001","guildRole":0}]})", false},
        {"another member is master",
         R"({"joinedGuild":true,"memberList":[{"guildId":"5","accountId":"9","guildRole":1}]})", false},
        {"outside any guild, whatever the list says",
         R"({"joinedGuild":false,"memberList":[{"guildId":"5","accountId":"100001","guildRole":1}]})", false},
    };
    // The cases share one member table that is not cleared between them, so each reply has to
    // replace the row of the one before: the ordinary member follows a sub-master with the same
    // account.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        inclusive(R"({"status":0,"result":)" + c.reply + "}");
        EXPECT_EQ(GuildRoleLogic::canOperateInvite(), c.may);
    }
    // A reply without its result empties the guild's lists.
    inclusive(R"({"status":0,"result":{"joinedGuild":true,"inviteOutbox":[{"guildInviteId":"4"}]}})");
    // The outbox is filled first, so that the empty list after the next reply shows a removal and
    // not just a table that never held a row.
    EXPECT_EQ(ids(), (std::vector<long long>{4}));
    inclusive(R"({"status":0})");
    EXPECT_TRUE(ids().empty());
    EXPECT_TRUE(GuildMemberDao::getInstance()->findAll().empty());
}

} // namespace
