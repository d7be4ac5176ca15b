#include "Classes/pelmora/Config/ConfigGuildEntry.h"

#include "Classes/pelmora/Config/GuildRequestFields.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/pelmora/data/guild/GuildEntryInboxDao.h"
#include "Classes/pelmora/data/guild/GuildMemberDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {
using guildrequest::idText;
using guildrequest::madeResult;
using guildrequest::resultOf;
} // namespace

engine::ValueMap ConfigGuildEntryCandidate::putBack() {
    return {{"guildName", engine::Value(guildName)},
            {"playingPolicy", engine::Value(playingPolicy)},
            {"agreementPolicy", engine::Value(agreementPolicy)}};
}

void ConfigGuildEntryCandidate::setup(const engine::ValueMap& reply) {
    guildList.clear();
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    for (const engine::Value& v : PartsBaseReader::getDataVec(*r, "searchResultList")) {
        if (v.getType() != engine::Value::Type::MAP) continue;
        GuildBasis guild;
        guild.setup(v.asValueMap());
        guildList.push_back(guild);
    }
}

engine::ValueMap ConfigGuildEntryExec::putBack() {
    return {{"guildId", engine::Value(guildId)}};
}

void ConfigGuildEntryExec::setup(const engine::ValueMap& reply) {
    // No entry was made without a result or with a code other than 0.
    const engine::ValueMap* r = madeResult(*this, reply);
    if (!r) return;
    entry = GuildEntryOutbox();
    entry.setup(*r);
    GuildEntryOutboxDao::getInstance()->update(entry);
}

engine::ValueMap ConfigGuildEntryCommentEdit::putBack() {
    return {{"guildEntryId", idText(guildEntryId)}, {"comment", engine::Value(comment)}};
}

engine::ValueMap ConfigGuildEntryReply::putBack() {
    return {{"guildEntryId", idText(guildEntryId)}};
}

void ConfigGuildEntryReply::setup(const engine::ValueMap& reply) {
    GuildEntryInboxDao::getInstance()->remove(guildEntryId);
    GuildEntryOutboxDao::getInstance()->remove(guildEntryId);
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    GuildMemberDto member;
    member.setup(*r);
    // An empty "result" names nobody: no member to add, the count stays.
    if (member.accountId == 0) return;
    GuildMemberDao::getInstance()->update(member);
    GuildBasis guild = GuildBasisDao::getInstance()->find();
    guild.memberCount = saturate::add(guild.memberCount, 1);
    GuildBasisDao::getInstance()->update(guild);
}

namespace {
// A refused answer takes the request out of both boxes as well; its "result" holds only the
// error, so no member is read. The screen shows the error for the status.
[[maybe_unused]] const bool kReadsRefusalGuildEntry =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap&) {
        auto* answer = dynamic_cast<ConfigGuildEntryReply*>(&request);
        if (!answer) return false;
        GuildEntryInboxDao::getInstance()->remove(answer->guildEntryId);
        GuildEntryOutboxDao::getInstance()->remove(answer->guildEntryId);
        return true;
    });
} // namespace
