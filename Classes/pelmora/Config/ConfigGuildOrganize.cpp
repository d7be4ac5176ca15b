/*
 * Handles founding a guild, editing its profile, changing a member's role and dismissing a member.
 * Each setup first checks that the request succeeded or that a "result" exists, then updates the
 * shared guild tables. Founding fills the tables from the reply, whereas an edit or a role change
 * is applied from the values the request sent, since those replies are not read. Changes to a
 * stored row go through a copy that is altered and handed back with update.
 */
#include "Classes/pelmora/Config/ConfigGuildOrganize.h"

#include <vector>

#include "Classes/pelmora/Config/GuildRequestFields.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildBelongingDao.h"
#include "Classes/pelmora/data/guild/GuildHistoryDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"

namespace {
using guildrequest::idText;
using guildrequest::resultOf;
using guildrequest::succeeded;
} // namespace

engine::ValueMap ConfigGuildProfileRequest::putBack() {
    return {{"guildName", engine::Value(guildName)},
            {"profileComment", engine::Value(profileComment)},
            {"playingPolicy", engine::Value(playingPolicy)},
            {"agreementPolicy", engine::Value(agreementPolicy)}};
}

void ConfigGuildCreationValidate::setup(const engine::ValueMap& reply) {
    // A reply without "result" leaves both results as they were.
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    guildNameValidationResult = PartsBaseReader::getDataInt(*r, "guildNameValidationResult");
    guildProfileValidationResult = PartsBaseReader::getDataInt(*r, "guildProfileValidationResult");
}

void ConfigGuildCreate::setup(const engine::ValueMap& reply) {
    // A reply whose own code is not 0 (one without "status" too) made no guild and must not
    // touch the player's membership either.
    if (!succeeded(*this)) return;
    GuildBelongingDao* belonging = GuildBelongingDao::getInstance();
    // Reset before the reply is read, so a new guild does not start with the party flag or chat
    // read mark of an earlier one.
    belonging->setPartyOpened(false);
    belonging->setReadChatId(0);
    const engine::ValueMap* r = resultOf(reply);
    // Reached when the code is 0 but no "result" object came.
    if (!r) {
        // No guild was made.
        belonging->setJoinedGuild(false);
        GuildBasisDao::getInstance()->resetEntity({});
        GuildMemberDao::getInstance()->resetEntities({});
        return;
    }
    belonging->setJoinedGuild(true);
    // Each table is replaced only if its key is present; otherwise it keeps its present rows.
    if (r->count("basisDto"))
        GuildBasisDao::getInstance()->resetEntity(PartsBaseReader::getDataMap(*r, "basisDto"));
    if (r->count("memberList"))
        GuildMemberDao::getInstance()->resetEntities(PartsBaseReader::getDataVec(*r, "memberList"));
    if (r->count("historyList"))
        GuildHistoryDao::getInstance()->resetEntities(PartsBaseReader::getDataVec(*r, "historyList"));
}

void ConfigGuildEdit::setup(const engine::ValueMap&) {
    if (!succeeded(*this)) return;
    // Starting from the stored guild keeps the fields an edit does not send, such as memberCount.
    GuildBasis guild = GuildBasisDao::getInstance()->find();
    guild.guildName = guildName;
    guild.profileComment = profileComment;
    guild.playingPolicy = playingPolicy;
    guild.agreementPolicy = agreementPolicy;
    GuildBasisDao::getInstance()->update(guild);
}

engine::ValueMap ConfigGuildMemberRoleUpdate::putBack() {
    return {{"targetAccountId", idText(targetAccountId)}, {"guildRole", engine::Value(guildRole)}};
}

void ConfigGuildMemberRoleUpdate::setup(const engine::ValueMap&) {
    if (!succeeded(*this)) return;
    GuildMemberDao* members = GuildMemberDao::getInstance();
    int role = 0;
    // Role 1 has a single holder, so whoever holds it drops to 0 first. If A has role 1 and B is
    // given it, the loop sets A to 0 and the code below sets B to 1. Giving role 2 demotes nobody,
    // and any other value is stored as 0.
    if (guildRole == 1) {
        // A copy: each update takes the member out of the table and puts it back.
        const auto& allStored = members->findAll();
        const std::vector<GuildMemberDto> all(allStored.begin(), allStored.end());
        for (GuildMemberDto member : all) {
            if (member.guildRole != 1) continue;
            member.guildRole = 0;
            members->update(member);
        }
        role = 1;
    } else if (guildRole == 2) {
        role = 2;
    }
    // A member this table does not hold is not made up.
    if (!members->containsAccountId(targetAccountId)) return;
    // Fetched after the loop, so a target who already held role 1 and was just set to 0 gets the
    // role back here.
    GuildMemberDto target = members->findMember(targetAccountId);
    target.guildRole = role;
    members->update(target);
}

engine::ValueMap ConfigGuildMemberDismiss::putBack() {
    return {{"targetAccountId", idText(targetAccountId)}};
}

void ConfigGuildMemberDismiss::setup(const engine::ValueMap& reply) {
    if (!succeeded(*this)) return;
    GuildMemberDao::getInstance()->remove(targetAccountId);
    const engine::ValueMap* r = resultOf(reply);
    // The count is taken from the server and not lowered by one here; without the key the stored
    // count stays, although the member is already removed.
    if (!r || !r->count("memberCount")) return;
    GuildBasis guild = GuildBasisDao::getInstance()->find();
    guild.memberCount = PartsBaseReader::getDataCount(*r, "memberCount");
    GuildBasisDao::getInstance()->update(guild);
}
