/*
 * Takes one reply describing the player's guild state and spreads it over the guild tables. setup
 * follows one of three paths: no usable "result" empties everything, a member's reply overwrites
 * the tables it has keys for, and a reply for a player outside a guild keeps only that player's
 * own requests and invitations. The tables are shared singletons, so what is written here is what
 * other guild requests go on to read and change.
 */
#include "Classes/pelmora/Config/ConfigGuildInclusive.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildChatDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildEntryOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "engine/base/Log.h"

const std::string& ConfigGuildInclusive::kApiPath = reqpath::Guild::inclusive;
const std::string& ConfigGuildInclusive::kRefreshPath = reqpath::Guild::refresh;

namespace {
const engine::ValueVector kNone;

// Tells an absent key from an empty value. For a member, "memberList": [] empties the member
// table, while a reply with no "memberList" leaves it as it was.
bool has(const engine::ValueMap& map, const char* key) {
    return map.count(key) != 0;
}

// Outside a guild: no flags, no event, a default guild and none of its members, history or chat.
void resetMembership() {
    // The entry and invitation boxes, the visit status and the investment history are left to the
    // caller, because a player outside a guild may still hold entry requests and received
    // invitations.
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    belonging->setJoinedGuild(false);
    belonging->setPartyOpened(false);
    belonging->setReadChatId(0);
    belonging->setGuildEvent(GuildEvent());
    // An empty overlay would keep the old guild's profile and facilities, which the next
    // guild's reply without them would then show as its own.
    GuildBasisDao::getInstance()->update(GuildBasis());
    GuildMemberDao::getInstance()->resetEntities(kNone);
    GuildHistoryDao::getInstance()->resetEntities(kNone);
    GuildChatDao::getInstance()->resetEntities(kNone);
}
} // namespace

void ConfigGuildInclusive::setup(const engine::ValueMap& reply) {
    // Cleared before any return below, so level-ups from an earlier reply are not reported a
    // second time when this one brings none.
    m_facilityLevelupList.clear();
    auto it = reply.find("result");
    if (it == reply.end() || it->second.getType() != engine::Value::Type::MAP) {
        engine::log(engine::LogLevel::Warn, "guild data reply without a \"result\" object: no guild");
        resetMembership();
        // Unlike the path for a player outside a guild, this one also empties the player's own
        // entry requests and received invitations, since nothing in the reply can renew them.
        GuildEntryOutboxDao::getInstance()->resetEntities(kNone);
        GuildEntryInboxDao::getInstance()->resetEntities(kNone);
        GuildInvitationOutboxDao::getInstance()->resetEntities(kNone);
        GuildInvitationInboxDao::getInstance()->resetEntities(kNone);
        FacilityVisitStatusDao::getInstance()->resetEntities(kNone);
        FacilityInvestHistoryDao::getInstance()->resetEntities(kNone);
        return;
    }
    const engine::ValueMap& r = it->second.asValueMap();
    // A "result" without "joinedGuild" counts as outside a guild and takes the emptying path at
    // the end, even if it carries "basisDto" or "memberList".
    const bool joinedGuild = has(r, "joinedGuild") && PartsBaseReader::getDataBool(r, "joinedGuild");
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    auto list = [&r](const char* key) -> const engine::ValueVector& {
        return PartsBaseReader::getDataVec(r, key);
    };
    if (joinedGuild) {
        belonging->setJoinedGuild(true);
        if (has(r, "basisDto"))
            GuildBasisDao::getInstance()->resetEntity(PartsBaseReader::getDataMap(r, "basisDto"));
        // Tested by key, because a flag or read mark missing from the reply must keep its stored
        // value and not fall back to a default.
        if (has(r, "partyOpened")) belonging->setPartyOpened(PartsBaseReader::getDataBool(r, "partyOpened"));
        if (has(r, "readChatId")) belonging->setReadChatId(PartsBaseReader::getDataLL(r, "readChatId"));
        if (has(r, "memberList")) GuildMemberDao::getInstance()->resetEntities(list("memberList"));
        if (has(r, "historyList")) GuildHistoryDao::getInstance()->resetEntities(list("historyList"));
        if (has(r, "chatList")) {
            // Past what a chat reply may bring the lines are not taken: the chat screen builds
            // one balloon per line, and a list of unbounded length would stall it. The chat
            // screen reads them again on entry.
            if (list("chatList").size() > replylimits::kMaxGuildChatLines)
                engine::log(engine::LogLevel::Error, "guild data reply brings %zu chat lines; not taken",
                            list("chatList").size());
            else
                GuildChatDao::getInstance()->resetEntities(list("chatList"));
        }
        if (has(r, "entryInbox")) GuildEntryInboxDao::getInstance()->resetEntities(list("entryInbox"));
        if (has(r, "inviteOutbox"))
            GuildInvitationOutboxDao::getInstance()->resetEntities(list("inviteOutbox"));
        if (has(r, "visitList")) FacilityVisitStatusDao::getInstance()->resetEntities(list("visitList"));
        if (has(r, "investHistoryList"))
            FacilityInvestHistoryDao::getInstance()->resetEntities(list("investHistoryList"));
        if (has(r, "facilityLevelupList"))
            m_facilityLevelupList = FacilityLevelupStatus::listOf(list("facilityLevelupList"));
        if (has(r, "guildEventDto")) {
            // Built fresh and set as a whole, so no field of the previously stored event is
            // carried over by this function.
            GuildEvent event;
            event.setup(PartsBaseReader::getDataMap(r, "guildEventDto"));
            belonging->setGuildEvent(event);
        }
        // A member has no open entry requests or received invitations of their own. Both boxes are
        // emptied without looking at the reply, so "entryOutbox" or "inviteInbox" in a member's
        // reply has no effect.
        GuildEntryOutboxDao::getInstance()->resetEntities(kNone);
        GuildInvitationInboxDao::getInstance()->resetEntities(kNone);
        return;
    }
    // These two boxes belong to the player and not to a guild, so they are replaced only when
    // their key is present; without it they survive the resets below.
    if (has(r, "entryOutbox")) GuildEntryOutboxDao::getInstance()->resetEntities(list("entryOutbox"));
    if (has(r, "inviteInbox")) GuildInvitationInboxDao::getInstance()->resetEntities(list("inviteInbox"));
    resetMembership();
    GuildEntryInboxDao::getInstance()->resetEntities(kNone);
    GuildInvitationOutboxDao::getInstance()->resetEntities(kNone);
    FacilityVisitStatusDao::getInstance()->resetEntities(kNone);
    FacilityInvestHistoryDao::getInstance()->resetEntities(kNone);
}
