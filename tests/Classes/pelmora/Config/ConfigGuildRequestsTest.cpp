// The guild's request objects: the bodies they send, and what their replies leave in the guild
// tables: the state reply's member and outsider readings, roles handed over, an entry answered
// (only an accept with its member adds one), the chat merged, an investment's spent material
// counted once, a visit confirmed once, and a facility's item taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigFacility.h"
#include "Classes/pelmora/Config/ConfigGuildChat.h"
#include "Classes/pelmora/Config/ConfigGuildEntry.h"
#include "Classes/pelmora/Config/ConfigGuildInclusive.h"
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"
#include "Classes/pelmora/Config/ConfigGuildOrganize.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "tests/support/GameRequestFixture.h"

namespace {

// One body field as the wire shows it: a text quoted, a number bare.
std::string field(const engine::ValueMap& body, const std::string& key) {
    auto it = body.find(key);
    // An absent key reads as "(none)", a string no test here expects, so a missing field fails the
    // comparison. An empty text shows as two quotes instead, which keeps "sent empty" and "not
    // sent" apart.
    if (it == body.end()) return "(none)";
    if (it->second.getType() == engine::Value::Type::STRING) return "\"" + it->second.asString() + "\"";
    // Without the quotes the type becomes part of the comparison: the number 7 gives 7, while the
    // text "7" keeps its quotes, so an id sent as a bare number is caught.
    return it->second.asString();
}

TEST(ConfigGuildRequestsTest, BodiesCarryIdsAsTextAndSmallValuesAsNumbers) {
    ConfigGuildEdit edit;
    edit.guildName = "Rose";
    edit.playingPolicy = 3;
    ConfigGuildMemberRoleUpdate role;
    // An id above the 32-bit range: if it passed through an int on its way to the body, the digits
    // compared below would change.
    role.targetAccountId = 90000000001LL;
    role.guildRole = 2;
    ConfigGuildEntryCommentEdit comment;
    comment.guildEntryId = 7;
    comment.comment = "hi";
    ConfigGuildInvitationExec invite;
    invite.setTargetAccountId(5);
    ConfigFacilityInvest invest;
    invest.facilityId = 2;
    invest.amount = 30;
    ConfigFacilityVisitConfirm visit;
    visit.facilityVisitId = 12345678901LL;
    ConfigGuildLeave leave;
    // The table holds pointers to the requests declared above, so those must outlive it, and
    // putBack() is called through the base class. Fields never set are listed too: an edit with no
    // comment still sends "" and an unset agreementPolicy still sends 0.
    const struct {
        ConfigBase* request;
        std::vector<std::pair<std::string, std::string>> fields; // key, as sent
    } cases[] = {
        {&edit,
         {{"guildName", "\"Rose\""},
          {"profileComment", "\"\""},
          {"playingPolicy", "3"},
          {"agreementPolicy", "0"}}},
        {&role, {{"targetAccountId", "\"90000000001\""}, {"guildRole", "2"}}},
        {&comment, {{"guildEntryId", "\"7\""}, {"comment", "\"hi\""}}},
        {&invite, {{"targetAccountId", "\"5\""}, {"inviteComment", "\"\""}}},
        {&invest, {{"facilityId", "2"}, {"amount", "30"}}},
        {&visit, {{"facilityVisitId", "\"12345678901\""}}},
        {&leave, {}},
    };
    for (const auto& c : cases) {
        const engine::ValueMap sent = c.request->putBack();
        // The loop below looks only at the listed keys, so the size is what catches an extra
        // field. For the leave request, whose list is empty, it is the whole check.
        EXPECT_EQ(sent.size(), c.fields.size());
        for (const auto& [key, wire] : c.fields)
            EXPECT_EQ(field(sent, key), wire) << key;
    }
    // With an empty chat both ids are "0".
    ConfigGuildChatRead read;
    // This test puts no lines into the chat table, so the zeros depend on that table being empty
    // when it runs. Held lines would show through here, as the chat test's "11" does.
    EXPECT_EQ(field(read.putBack(), "clientMinGuildChatId"), "\"0\"");
    EXPECT_EQ(field(read.putBack(), "clientMaxGuildChatId"), "\"0\"");
    ConfigGuildChatLog log;
    EXPECT_EQ(field(log.putBack(), "baseGuildChatId"), "\"0\"");
}

TEST(ConfigGuildRequestsTest, TheStateReplyForAMemberAndForAnOutsider) {
    auto* visits = FacilityVisitStatusDao::getInstance();
    // A visit and an outgoing entry are stored first, so that a reply which keeps a table can be
    // told from one which clears it.
    visits->resetEntities({engine::Value(engine::ValueMap{{"facilityVisitId", engine::Value("3")}})});
    GuildEntryOutboxDao::getInstance()->resetEntities(
        {engine::Value(engine::ValueMap{{"guildEntryId", engine::Value("4")}})});
    // One object takes three replies in turn and the order matters: the second relies on the guild
    // the first stored, and the third must clear what both left behind.
    ConfigGuildInclusive state;
    // A member without visits keeps them; the player's own entry requests go.
    state.fromJSON(R"({"status":0,"result":{"joinedGuild":true,"readChatId":"123456789012",
        "basisDto":{"guildId":8,"guildName":"Rose"},"entryOutbox":[{"guildEntryId":"9"}],
        "facilityLevelupList":[{"facilityId":1,"beforeLevel":0,"afterLevel":1}]}})");
    EXPECT_TRUE(GuildBelongingDao::getInstance()->isJoinedGuild());
    // The read id arrives as text and is larger than 32 bits, so it has to be parsed at full width
    // to compare equal.
    EXPECT_EQ(GuildBelongingDao::getInstance()->getReadChatId(), 123456789012LL);
    EXPECT_EQ(visits->findAll().size(), 1u);
    // The reply lists entry 9 in its outbox, yet neither that one nor the stored entry 4 remains:
    // for a member the table is emptied, not filled from the reply.
    EXPECT_TRUE(GuildEntryOutboxDao::getInstance()->findAll().empty());
    EXPECT_EQ(state.getFacilityLevelupList().size(), 1u);
    // Two replies: only the second one's level-ups.
    state.fromJSON(R"({"status":0,"result":{"joinedGuild":true}})");
    EXPECT_TRUE(state.getFacilityLevelupList().empty());
    // The second reply has no basisDto, so the name stored by the first stays. For a member, a
    // missing part means "unchanged".
    EXPECT_EQ(GuildBasisDao::getInstance()->find().guildName, "Rose");

    // An outsider: no guild is left behind, not even its name; visits go; level-ups are ignored.
    state.fromJSON(R"({"status":0,"result":{"joinedGuild":false,"inviteInbox":[{"guildInviteId":"5"}],
        "facilityLevelupList":[{"facilityId":1}]}})");
    EXPECT_FALSE(GuildBelongingDao::getInstance()->isJoinedGuild());
    // The third reply has no basisDto either, but joinedGuild is false, so the stored guild falls
    // back to an empty name and id 0 instead of keeping "Rose".
    EXPECT_EQ(GuildBasisDao::getInstance()->find().guildName, "");
    EXPECT_EQ(GuildBasisDao::getInstance()->find().guildId, 0);
    EXPECT_TRUE(visits->findAll().empty());
    EXPECT_TRUE(state.getFacilityLevelupList().empty());
}

// Replaces the whole member table with the given pairs of account id and role. The tables are
// shared by the tests, so calling this first also removes members an earlier case added. Ids go in
// as text and roles as numbers, as in the replies.
void members(const std::vector<std::pair<long long, int>>& rows) {
    engine::ValueVector list;
    for (auto [id, role] : rows)
        list.push_back(engine::Value(engine::ValueMap{{"accountId", engine::Value(std::to_string(id))},
                                                      {"guildRole", engine::Value(role)}}));
    GuildMemberDao::getInstance()->resetEntities(list);
}

// Meant for ids that members() has put in the table. Whether a member is there at all is asked
// with containsAccountId() instead, because a role of 0 is also an ordinary value.
int roleOf(long long id) {
    return GuildMemberDao::getInstance()->findMember(id).guildRole;
}

TEST(ConfigGuildRequestsTest, RolesAndDismissals) {
    // Two members start with role 1, so the hand-over has to take the role from both of them and
    // not just from the first it finds: 1, 1, 0 becomes 0, 0, 1.
    members({{1, 1}, {2, 1}, {3, 0}});
    ConfigGuildMemberRoleUpdate handOver;
    handOver.targetAccountId = 3;
    handOver.guildRole = 1;
    // The reply holds only a status, so the target and the role that reach the table come from the
    // request's own fields. They must be set before the reply is read.
    handOver.fromJSON(R"({"status":0})");
    EXPECT_EQ((std::vector<int>{roleOf(1), roleOf(2), roleOf(3)}), (std::vector<int>{0, 0, 1}));
    ConfigGuildMemberRoleUpdate release;
    release.targetAccountId = 3;
    // The 7 is what the request sends, not what the table ends up with: once the reply is in,
    // member 3 has role 0.
    release.guildRole = 7;
    // Filling in the request changes nothing yet; the role moves only when the reply is read.
    EXPECT_EQ(roleOf(3), 1);
    release.fromJSON(R"({"status":0})");
    EXPECT_EQ(roleOf(3), 0);
    // A target the table does not hold is not added.
    release.targetAccountId = 99;
    release.fromJSON(R"({"status":0})");
    EXPECT_FALSE(GuildMemberDao::getInstance()->containsAccountId(99));

    GuildBasis guild;
    guild.memberCount = 3;
    GuildBasisDao::getInstance()->update(guild);
    ConfigGuildMemberDismiss dismiss;
    dismiss.targetAccountId = 2;
    dismiss.fromJSON(R"({"status":0,"result":{}})");
    EXPECT_FALSE(GuildMemberDao::getInstance()->containsAccountId(2));
    // The dismissed member's row goes but the stored count stays at 3. That differs from an
    // accepted entry, which raises the count along with the row it adds.
    EXPECT_EQ(GuildBasisDao::getInstance()->find().memberCount, 3);
}

// A validation reply with "result" gives both results (a missing key reads 0); one without
// "result" leaves the last ones as they were.
TEST(ConfigGuildRequestsTest, AValidationReplyReadsBothResultsFromItsResult) {
    struct Case {
        const char* reply;
        int name;
        int profile;
    } cases[] = {
        {R"({"status":0})", 3, 4},
        {R"({"status":0,"result":{"guildProfileValidationResult":2}})", 0, 2},
        {R"({"status":0,"result":{"guildNameValidationResult":0,"guildProfileValidationResult":0}})", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        ConfigGuildCreationValidate validation;
        // Both results start at values other than 0, so a result that was kept (3 and 4) can be
        // told from one read as missing. In the second case the name goes from 3 to 0 because its
        // key is absent, while the profile becomes 2.
        validation.fromJSON(
            R"({"status":0,"result":{"guildNameValidationResult":3,"guildProfileValidationResult":4}})");
        // If the first reply were not read, the kept values expected below would mean nothing, so
        // the test stops here.
        ASSERT_EQ(validation.guildNameValidationResult, 3);
        validation.fromJSON(c.reply);
        EXPECT_EQ(validation.guildNameValidationResult, c.name);
        EXPECT_EQ(validation.guildProfileValidationResult, c.profile);
    }
}

TEST(ConfigGuildRequestsTest, AnEntryAnswerWithItsMemberAddsOne) {
    struct Case {
        const char* reply;
        bool added;
    } cases[] = {
        {R"({"status":0,"result":{"accountId":"77","guildRole":0}})", true},
        {R"({"status":0,"result":{}})", false},
        {R"({"status":0})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        // The tables outlive a case, so the members, the count and the inbox are set again each
        // time; otherwise member 77 from the first case would still be there in the next two.
        members({{1, 1}});
        GuildBasis guild;
        guild.memberCount = 1;
        GuildBasisDao::getInstance()->update(guild);
        GuildEntryInboxDao::getInstance()->resetEntities(
            {engine::Value(engine::ValueMap{{"guildEntryId", engine::Value("40")}})});
        ConfigGuildEntryReply answer;
        // The replies do not name the entry, so this id is what picks the inbox row to remove.
        answer.guildEntryId = 40;
        answer.fromJSON(c.reply);
        // The entry leaves the inbox in all three cases, even with no result in the reply; only
        // the member and the count depend on what the reply carries.
        EXPECT_TRUE(GuildEntryInboxDao::getInstance()->findAll().empty());
        EXPECT_EQ(GuildMemberDao::getInstance()->containsAccountId(77), c.added);
        // The count rises by one together with the new row, from 1 to 2, and stays 1 when the
        // reply names no member.
        EXPECT_EQ(GuildBasisDao::getInstance()->find().memberCount, c.added ? 2 : 1);
    }
}

// A search shows only its own reply: one that finds nothing leaves no guild or player of the
// search before.
TEST(ConfigGuildRequestsTest, ASearchThatFindsNothingLeavesAnEmptyList) {
    const char* found = R"({"status":0,"result":{"searchResultList":[{"guildId":302},{"guildId":303}]}})";
    // Serves both searches below, since guilds and players are read from the same searchResultList
    // key.
    const char* none = R"({"status":0,"result":{"searchResultList":[]}})";
    ConfigGuildEntryCandidate guilds;
    guilds.fromJSON(found);
    // The list has to be filled first, or finding it empty after the next reply would prove
    // nothing.
    ASSERT_EQ(guilds.guildList.size(), 2u);
    guilds.fromJSON(none);
    EXPECT_TRUE(guilds.guildList.empty());
    ConfigGuildInvitationCandidate players;
    players.fromJSON(R"({"status":0,"result":{"searchResultList":[{"accountId":"7"}]}})");
    ASSERT_EQ(players.userList.size(), 1u);
    players.fromJSON(none);
    EXPECT_TRUE(players.userList.empty());
}

TEST(ConfigGuildRequestsTest, ChatLinesAreMergedOnceAndTheNewestIsRead) {
    ConfigGuildChatRead read;
    read.fromJSON(R"({"status":0,"result":{"chatList":[{"guildChatId":"12","chatType":1},
        {"guildChatId":"11","chatType":1}]}})");
    // The larger of the two ids becomes the read mark as soon as the lines are merged.
    EXPECT_EQ(GuildBelongingDao::getInstance()->getReadChatId(), 12);
    read.fromJSON(R"({"status":0,"result":{"chatList":[]}})"); // an empty update keeps the chat
    EXPECT_EQ(GuildChatDao::getInstance()->findAll().size(), 2u);

    ConfigGuildChatPost post;
    post.message = "hello";
    post.fromJSON(R"({"status":0,"result":{"chatList":[{"guildChatId":"12","chatType":1},
        {"guildChatId":"13","chatType":1}],"campaignReceptList":[{"receiptMessageBody":"won"}]}})");
    ASSERT_EQ(post.addedChats.size(), 1u);
    EXPECT_EQ(post.addedChats.front().guildChatId, 13);
    EXPECT_EQ(GuildBelongingDao::getInstance()->getReadChatId(), 13);
    ASSERT_EQ(post.campaignReceipts.size(), 1u);
    // The receipt in the reply carries only a body, so its title reads as empty text and the
    // receipt is still kept.
    EXPECT_EQ(post.campaignReceipts[0].title, "");
    EXPECT_EQ(post.campaignReceipts[0].body, "won");
    // The next body already reflects the merged table, where 11 is the lowest id held.
    EXPECT_EQ(field(post.putBack(), "clientMinGuildChatId"), "\"11\"");

    ConfigGuildChatLog log;
    log.fromJSON(R"({"status":0,"result":{"chatList":[{"guildChatId":"5","chatType":1}]}})");
    // An older line is still reported as added, since the table did not hold it; only the read
    // mark treats it differently.
    EXPECT_EQ(log.addedChats.size(), 1u);
    EXPECT_EQ(GuildBelongingDao::getInstance()->getReadChatId(), 13) << "older lines are not news";

    // One new line listed twice comes in twice; a newest line of type 0 is not the read one.
    post.fromJSON(R"({"status":0,"result":{"chatList":[{"guildChatId":"15","chatType":0},
        {"guildChatId":"14","chatType":1},{"guildChatId":"14","chatType":1}]}})");
    EXPECT_EQ(post.addedChats.size(), 3u);
    EXPECT_EQ(GuildBelongingDao::getInstance()->getReadChatId(), 14);
    std::vector<std::int64_t> listed;
    for (const GuildChatDto& line : GuildChatDao::getInstance()->findAll())
        listed.push_back(line.guildChatId);
    // The table gives its lines newest first, whatever order they came in: 5 was merged before the
    // two 14s and still stands last.
    EXPECT_EQ(listed, (std::vector<std::int64_t>{14, 14, 13, 12, 11, 5}));

    // A reply with no lines leaves nothing for the screen to add again.
    post.fromJSON(R"({"status":0,"result":{"chatList":[]}})");
    // The last post reply left three added lines here. They must go, or a screen handling this
    // reply would add them a second time.
    EXPECT_TRUE(post.addedChats.empty());
    log.fromJSON(R"({"status":0,"result":{}})");
    EXPECT_TRUE(log.addedChats.empty());
    // Only the per-reply lists are emptied; the six stored lines stay, whether the reply has an
    // empty chatList or none at all.
    EXPECT_EQ(GuildChatDao::getInstance()->findAll().size(), 6u);

    // A deleted line comes back as type 0 and leaves the list.
    ConfigGuildChatDelCN del;
    // No line id is set on the request, so the one in the reply picks the line: 13 goes, while
    // both copies of 14 and the older lines stay.
    del.fromJSON(R"({"status":0,"result":{"chat":{"guildChatId":"13","chatType":0}}})");
    listed.clear();
    for (const GuildChatDto& line : GuildChatDao::getInstance()->findAll())
        listed.push_back(line.guildChatId);
    EXPECT_EQ(listed, (std::vector<std::int64_t>{14, 14, 12, 11, 5}));
}

TEST(ConfigGuildRequestsTest, AnInvestmentCountsTheSpentMaterialOnlyFromItsOwnReply) {
    // The reply does not say which item was spent. The facility's own row links facility 2 to item
    // 600, so it has to be stored before the reply is read.
    MFacility facility;
    facility.facilityId = 2;
    facility.investItemId = 600;
    MFacilityDao::updateEntity(facility);
    TUserItem item;
    item.accountId = PlatformUtils::getAccountId<long long>();
    item.itemId = 600;
    item.num = 100;
    TUserItemDao::updateEntity(item);
    // Reads the row again on each call, so every check sees the stored count and not the local
    // item filled in above.
    auto held = [] { return TUserItemDao::selectById(PlatformUtils::getAccountId<long long>(), 600).num; };

    ConfigFacilityInvest invest;
    invest.facilityId = 2;
    invest.amount = 30;
    invest.fromJSON(R"({"status":0,"result":{"investResult":{"beforeLevel":1,"beforeInvestPoint":120,
        "afterFacility":{"facilityId":2,"facilityLevel":2,"investPoint":150}}}})");
    // The points rose from 120 to 150, which is 30 and within the amount sent, so 100 becomes 70.
    EXPECT_EQ(held(), 70);
    EXPECT_EQ(invest.afterLevel, 2);
    // A reply without the point before deducts nothing, though the last one had it.
    invest.fromJSON(R"({"status":0,"result":{"investResult":{"afterFacility":{"facilityId":2,
        "facilityLevel":2,"investPoint":180}}}})");
    // Were the earlier 120 still in use, the rise to 180 would be 60, cut to the amount of 30, and
    // the count would drop to 40.
    EXPECT_EQ(held(), 70);
    // A reply without the facility after keeps the figures after of the last one, and
    // deducts nothing either.
    invest.fromJSON(R"({"status":0,"result":{"investResult":{"beforeLevel":2,"beforeInvestPoint":150}}}})");
    EXPECT_EQ(invest.afterLevel, 2);
    // The 180 comes from the second reply. It is kept for display only: taking 150 from it would
    // give a rise of 30 and a wrong count of 40.
    EXPECT_EQ(invest.afterInvestPoint, 180);
    EXPECT_EQ(invest.beforeInvestPoint, 150);
    EXPECT_EQ(held(), 70);
    // A rise beyond what was sent takes only the amount; a count never goes below 0.
    invest.amount = 500;
    invest.fromJSON(R"({"status":0,"result":{"investResult":{"beforeInvestPoint":0,
        "afterFacility":{"facilityId":2,"investPoint":900}}}})");
    // The rise of 900 is cut to the amount of 500, which is still more than the 70 held, so the
    // count stops at 0 rather than at -430.
    EXPECT_EQ(held(), 0);
}

TEST(ConfigGuildRequestsTest, AVisitIsConfirmedOnce) {
    FacilityVisitStatusDao::getInstance()->resetEntities({engine::Value(
        engine::ValueMap{{"facilityVisitId", engine::Value("31")}, {"conversationId", engine::Value(8)}})});
    ConfigFacilityVisitConfirm confirm;
    confirm.facilityVisitId = 31;
    confirm.fromJSON(R"({"status":0,"result":{"rewardList":[{"objectType":2}]}})");
    EXPECT_EQ(confirm.rewardList.size(), 1u);
    // The reply names no conversation: the 8 comes from the stored visit row, so that row must be
    // read before it is removed.
    EXPECT_TRUE(TConversationBookDao::isById(PlatformUtils::getAccountId<long long>(), 8));
    EXPECT_TRUE(FacilityVisitStatusDao::getInstance()->findAll().empty());
    // Empties the book, so that an entry written by the second confirm would show. The visit row
    // is already gone by then, so there is no conversation left to record.
    TConversationBookDao::destroyInstance();
    confirm.fromJSON(R"({"status":0,"result":{}})");
    EXPECT_FALSE(TConversationBookDao::isById(PlatformUtils::getAccountId<long long>(), 8));
}

// A facility's item taken: the reply's rewards are kept for the popup, and its receipt time
// restarts that facility's countdown; a reply without the time leaves the stored one, and one
// without a result leaves no rewards of the last reply.
TEST(ConfigGuildRequestsTest, ATakenItemKeepsItsRewardsAndRestartsOnlyItsOwnCountdown) {
    const long long me = PlatformUtils::getAccountId<long long>();
    // Gives -1 when the facility has no row, which keeps "never stored" apart from any real time.
    // The row is asked for first, so selectById() runs only when there is one.
    auto stored = [me](int facility) {
        return TFacilityItemStatusDao::isById(me, facility)
                   ? TFacilityItemStatusDao::selectById(me, facility).lastReceivedDate
                   : -1;
    };
    // The same request takes all the replies below in order, since the point is what one reply
    // leaves for the next. Each expected row therefore depends on the rows before it, and
    // reordering them changes the results.
    ConfigFacilityItemReceive receive;
    receive.facilityId = 3;
    struct Case {
        const char* reply;
        std::size_t rewards;
        std::int64_t facility3;
    };
    const std::int64_t noon = DateUtil::timeValueOf("2026-05-01 12:00:00");
    // A time that failed to parse must not become the expected value, or a failure shared with the
    // request would go unnoticed.
    ASSERT_GT(noon, 0);
    const Case cases[] = {
        {R"({"status":0,"result":{"rewardList":[{"o":2},{"o":3}],"receivedDate":"2026-05-01 12:00:00"}})", 2,
         noon},
        {R"({"status":0,"result":{"rewardList":[{"o":2}]}})", 1, noon},
        {R"({"status":0})", 0, noon},
        {R"({"status":0,"result":{"receivedDate":"2026-05-01 12:00:30"}})", 0, noon + 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        receive.fromJSON(c.reply);
        EXPECT_EQ(receive.rewardList.size(), c.rewards);
        // Times are stored in seconds: the second and third replies carry none, so noon stays, and
        // the last one, half a minute later, gives noon + 30.
        EXPECT_EQ(stored(3), c.facility3);
        EXPECT_EQ(stored(4), -1) << "no other facility's row";
    }
}

// Through the request layer, where a refusal reaches a request only by its reader and a
// reply's code is the request's own: a refused entry answer still takes the entry out of both
// boxes and adds nobody; the waiting row is written only for a reply whose status is 0.
class ConfigGuildRepliesTest : public requestfixture::GameRequestTest {};

TEST_F(ConfigGuildRepliesTest, ARefusedEntryAnswerStillLeavesBothBoxes) {
    // Accepting and rejecting use the same request class and differ only in the path given to
    // sendTo(), so both run through the same checks.
    for (const std::string& path : {reqpath::Guild::entryAccept, reqpath::Guild::entryReject}) {
        SCOPED_TRACE(path);
        members({{1, 1}});
        GuildBasis guild;
        guild.memberCount = 1;
        GuildBasisDao::getInstance()->update(guild);
        const engine::ValueVector entry{
            engine::Value(engine::ValueMap{{"guildEntryId", engine::Value("40")}})};
        GuildEntryInboxDao::getInstance()->resetEntities(entry);
        GuildEntryOutboxDao::getInstance()->resetEntities(entry);
        // The refusal names account 77 on purpose: a member added from a refused reply would show
        // in the checks below.
        server->setReply(path, R"({"status":10,"result":{"errorCode":10,"accountId":"77"}})");
        // The reference keeps the autoreleased request alive until its reply has been handled and
        // its code read.
        engine::RefPtr<ConfigGuildEntryReply> answer(engine::createAutoreleased<ConfigGuildEntryReply>());
        answer->guildEntryId = 40;
        requestfixture::Listener heard;
        answer->setDelegate(&heard);
        ASSERT_TRUE(answer->sendTo(path, false, false));
        // The reply is handled only while waiting here, so the tables and the result code are not
        // to be read before this returns.
        waitIdle();
        EXPECT_EQ(answer->getResultCode(), 10);
        EXPECT_TRUE(GuildEntryInboxDao::getInstance()->findAll().empty());
        EXPECT_TRUE(GuildEntryOutboxDao::getInstance()->findAll().empty());
        EXPECT_FALSE(GuildMemberDao::getInstance()->containsAccountId(77));
        EXPECT_EQ(GuildBasisDao::getInstance()->find().memberCount, 1);
        // The listener hears a single end event and nothing else, so a refused answer reaches the
        // screen the same way as a successful one and only the code tells them apart.
        EXPECT_EQ(heard.events, std::vector<std::string>{"end " + path}) << "the screen reads the status";
        // The listener is declared after the request and is destroyed before it at the end of the
        // pass, so the pointer to it is dropped first.
        answer->setDelegate(nullptr);
    }
}

TEST_F(ConfigGuildRepliesTest, TheWaitingRowIsWrittenOnlyForASuccess) {
    const struct {
        const char* reply;
        bool written;
    } cases[] = {
        {R"({"status":0,"result":{}})", true},
        {R"({"status":10,"result":{"errorCode":10}})", false},
        {R"({"result":{}})", false},
    };
    const long long account = PlatformUtils::getAccountId<long long>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Clears the table before each reply; without this the row written by the first case would
        // make the next two look written as well.
        TGuildInviteAwaitingDao::getInstance()->resetEntities(nullptr, false, false);
        server->setReply(reqpath::Guild::inviteAwaiting, c.reply);
        engine::RefPtr<ConfigGuildAwaiting> awaiting(engine::createAutoreleased<ConfigGuildAwaiting>());
        awaiting->playingPolicy = 2;
        awaiting->favoriteCardId = 5001;
        ASSERT_TRUE(awaiting->sendTo(reqpath::Guild::inviteAwaiting, false, false));
        waitIdle();
        ASSERT_EQ(TGuildInviteAwaitingDao::isById(account), c.written);
        if (c.written) {
            const TGuildInviteAwaiting row = TGuildInviteAwaitingDao::selectById(account);
            // The successful reply has an empty result, so the policy and the card in the row come
            // from the request's fields.
            EXPECT_EQ(row.playingPolicy, 2);
            EXPECT_EQ(row.favoriteCardId, 5001);
            EXPECT_EQ(row.awaitingStatus, 0);
        }
    }
}

// Edit, role and dismiss change the held guild only for a reply whose own code is 0: one
// without a numeric status changes nothing.
TEST_F(ConfigGuildRepliesTest, EditRoleAndDismissAreKeptOnlyForASuccess) {
    // The two replies differ only in the status, so any difference in the tables comes from the
    // code and not from the result.
    const char* const success = R"({"status":0,"result":{}})";
    const char* const noStatus = R"({"result":{}})";
    const struct {
        const char* kind;
        const char* reply;
        bool written;
    } cases[] = {
        {"edit", success, true},   {"edit", noStatus, false},  {"role", success, true},
        {"role", noStatus, false}, {"dismiss", success, true}, {"dismiss", noStatus, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.reply);
        GuildBasis held;
        held.guildName = "Old";
        held.playingPolicy = 1;
        GuildBasisDao::getInstance()->update(held);
        members({{1, 1}, {2, 0}});
        // Selects the request to send. The last branch takes whatever is neither "edit" nor
        // "role", so a new kind needs a branch of its own above it.
        const std::string kind = c.kind;
        if (kind == "edit") {
            server->setReply(reqpath::Guild::edit, c.reply);
            engine::RefPtr<ConfigGuildEdit> edit(engine::createAutoreleased<ConfigGuildEdit>());
            edit->guildName = "New";
            edit->profileComment = "Hello";
            edit->playingPolicy = 2;
            edit->agreementPolicy = 3;
            ASSERT_TRUE(edit->sendTo(reqpath::Guild::edit, false, false));
            waitIdle();
            const GuildBasis guild = GuildBasisDao::getInstance()->find();
            // The reply carries no guild, so the new name and policy can only come from the
            // request.
            EXPECT_EQ(std::string(guild.guildName), c.written ? "New" : "Old");
            EXPECT_EQ(guild.playingPolicy, c.written ? 2 : 1);
        } else if (kind == "role") {
            server->setReply(reqpath::Guild::role, c.reply);
            engine::RefPtr<ConfigGuildMemberRoleUpdate> role(
                engine::createAutoreleased<ConfigGuildMemberRoleUpdate>());
            role->targetAccountId = 2;
            role->guildRole = 1;
            ASSERT_TRUE(role->sendTo(reqpath::Guild::role, false, false));
            waitIdle();
            // On success this is the hand-over seen before: member 2 takes role 1 and member 1
            // drops to 0. Without a status the roles stay as members() set them.
            EXPECT_EQ((std::vector<int>{roleOf(1), roleOf(2)}),
                      (c.written ? std::vector<int>{0, 1} : std::vector<int>{1, 0}));
        } else {
            server->setReply(reqpath::Guild::dismiss, c.reply);
            engine::RefPtr<ConfigGuildMemberDismiss> dismiss(
                engine::createAutoreleased<ConfigGuildMemberDismiss>());
            dismiss->targetAccountId = 2;
            ASSERT_TRUE(dismiss->sendTo(reqpath::Guild::dismiss, false, false));
            waitIdle();
            EXPECT_EQ(GuildMemberDao::getInstance()->containsAccountId(2), !c.written);
        }
    }
}

// Only a reply whose own code is 0 made what was asked: an entry or an invitation kept as sent,
// a guild joined (the party flag cleared), a chat line changed. A refusal reaches setup only
// through its refusalreaders entry, and a reply without a numeric "status" has code 4: neither
// changes anything, and the screens read that code.
TEST_F(ConfigGuildRepliesTest, OnlyAReplyWhoseCodeIsZeroMakesWhatWasAsked) {
    // One reply serves all four requests sent below, each reading the keys it needs: the entry,
    // the invitation, the joined guild and the deleted chat line.
    const char* const made = R"({"status":0,"result":{"guildEntryId":"9001","guildInviteId":"7101",
        "entryStatus":1,"guildInfo":{"guildId":302},"userInfo":{"accountId":"200002"},
        "basisDto":{"guildId":8,"guildName":"Rose"},"memberList":[],
        "chat":{"guildChatId":"13","chatType":0}}})";
    // The reply is a std::string here because the last row is built at run time, by cutting the
    // eleven characters of the status field out of the successful reply. The rest stays the same,
    // so only the code can make the outcome differ.
    struct Case {
        const char* what;
        std::string reply;
        int code;
    } cases[] = {
        {"made", made, 0},
        {"refused", R"({"status":10,"result":{"errorCode":3,"guildInviteId":"7101"}})", 10},
        {"no status", std::string(made).replace(std::string(made).find(R"("status":0,)"), 11, ""), 4},
    };
    const engine::ValueVector twoLines{
        engine::Value(engine::ValueMap{{"guildChatId", engine::Value("13")}, {"chatType", engine::Value(1)}}),
        engine::Value(
            engine::ValueMap{{"guildChatId", engine::Value("12")}, {"chatType", engine::Value(1)}})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool ok = c.code == 0;
        GuildEntryOutboxDao::destroyInstance();
        GuildInvitationOutboxDao::destroyInstance();
        GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
        belonging->setJoinedGuild(false);
        // The starting values are the opposite of what a joined guild leaves: 55 must become 0 and
        // the party flag must clear. A request that changed nothing is then easy to tell from one
        // that did.
        belonging->setReadChatId(55);
        belonging->setPartyOpened(true);
        GuildBasisDao::getInstance()->update(GuildBasis());
        GuildChatDao::getInstance()->resetEntities(twoLines);
        for (const std::string& path : {reqpath::Guild::entry, reqpath::Guild::invite, reqpath::Guild::create,
                                        reqpath::Guild::chatDelete})
            server->setReply(path, c.reply);
        engine::RefPtr<ConfigGuildEntryExec> entry(engine::createAutoreleased<ConfigGuildEntryExec>());
        engine::RefPtr<ConfigGuildInvitationExec> invite(
            engine::createAutoreleased<ConfigGuildInvitationExec>());
        engine::RefPtr<ConfigGuildCreate> create(engine::createAutoreleased<ConfigGuildCreate>());
        engine::RefPtr<ConfigGuildChatDelCN> del(engine::createAutoreleased<ConfigGuildChatDelCN>());
        del->clientGuildChatId = 13;
        const std::pair<ConfigBase*, const std::string*> sends[] = {{entry.get(), &reqpath::Guild::entry},
                                                                    {invite.get(), &reqpath::Guild::invite},
                                                                    {create.get(), &reqpath::Guild::create},
                                                                    {del.get(), &reqpath::Guild::chatDelete}};
        for (const auto& [request, path] : sends) {
            ASSERT_TRUE(request->sendTo(*path, false, false));
            waitIdle();
            // For the refusal the code is the status, 10, and not the errorCode of 3 inside the
            // result.
            EXPECT_EQ(request->getResultCode(), c.code) << *path;
        }
        // Checked after the guild has been created as well, so joining that way leaves the sent
        // entry in its box, unlike a member's state reply, which empties it.
        EXPECT_EQ(GuildEntryOutboxDao::getInstance()->findAll().size(), ok ? 1u : 0u);
        EXPECT_EQ(GuildInvitationOutboxDao::getInstance()->findAll().size(), ok ? 1u : 0u);
        EXPECT_EQ(entry->entry.entryStatus, ok ? 1 : 0);
        EXPECT_EQ(belonging->isJoinedGuild(), ok);
        EXPECT_EQ(belonging->getReadChatId(), ok ? 0 : 55);
        EXPECT_EQ(belonging->isPartyOpened(), !ok);
        EXPECT_EQ(GuildBasisDao::getInstance()->find().guildId, ok ? 8 : 0);
        EXPECT_EQ(GuildChatDao::getInstance()->findAll().size(), ok ? 1u : 2u) << "the deleted line";
    }
}

// An answer to an invitation takes it out of both boxes whatever the reply; the screens read
// the request's own code, 4 for a reply without a status.
TEST_F(ConfigGuildRepliesTest, AnInvitationAnswerLeavesBothBoxesAndTellsItsCode) {
    struct Case {
        const char* reply;
        int code;
    } cases[] = {{R"({"status":0,"result":{}})", 0},
                 {R"({"status":10,"result":{"errorCode":3}})", 10},
                 {R"({"result":{}})", 4}};
    const engine::ValueVector held{engine::Value(engine::ValueMap{{"guildInviteId", engine::Value("71")}})};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        GuildInvitationInboxDao::getInstance()->resetEntities(held);
        GuildInvitationOutboxDao::getInstance()->resetEntities(held);
        server->setReply(reqpath::Guild::inviteAccept, c.reply);
        engine::RefPtr<ConfigGuildInvitationReply> answer(
            engine::createAutoreleased<ConfigGuildInvitationReply>());
        // None of the replies names the invitation, so this id is what finds the row in both
        // boxes, including after a refusal or a reply without a status.
        answer->setGuildInviteId(71);
        ASSERT_TRUE(answer->sendTo(reqpath::Guild::inviteAccept, false, false));
        waitIdle();
        EXPECT_EQ(answer->getResultCode(), c.code);
        EXPECT_TRUE(GuildInvitationInboxDao::getInstance()->findAll().empty());
        EXPECT_TRUE(GuildInvitationOutboxDao::getInstance()->findAll().empty());
    }
}

} // namespace
