/*
 * Sends the requests around guild invitations and records their outcome in the waiting row and the
 * two invitation boxes. Each putBack builds the body from the request's fields, and setup runs on
 * the reply. An invitation adds to the outbox only if it was really made, while an answer removes
 * the invitation from both boxes in any case. A refusal reader registered at static initialisation
 * covers those two requests when the server refuses them.
 */
#include "Classes/pelmora/Config/ConfigGuildInvitation.h"

#include "Classes/pelmora/Config/GuildRequestFields.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TGuildInviteAwaitingDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationInboxDao.h"
#include "Classes/pelmora/data/guild/GuildInvitationOutboxDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

const std::string& ConfigGuildInvitationExec::API_PATH = reqpath::Guild::invite;
// Accepting and cancelling share one class, one body and one setup; the path alone tells the
// server which answer is meant.
const std::string& ConfigGuildInvitationReply::API_ACCEPT = reqpath::Guild::inviteAccept;
const std::string& ConfigGuildInvitationReply::API_CANCEL = reqpath::Guild::inviteCancel;

namespace {
using guildrequest::madeResult;
using guildrequest::resultOf;
using guildrequest::succeeded;
} // namespace

engine::ValueMap ConfigGuildAwaiting::putBack() {
    return {{"playingPolicy", engine::Value(playingPolicy)},
            {"favoriteCardId", engine::Value(favoriteCardId)}};
}

void ConfigGuildAwaiting::setup(const engine::ValueMap&) {
    // The reply's body is not read: the row is filled from the values this request sent, so they
    // must not be changed between sending and the reply.
    if (!succeeded(*this)) return;
    TGuildInviteAwaiting row;
    row.accountId = PlatformUtils::getAccountId<long long>();
    row.playingPolicy = playingPolicy;
    row.favoriteCardId = favoriteCardId;
    row.awaitingStatus = 0;
    TGuildInviteAwaitingDao::updateEntity(row);
}

engine::ValueMap ConfigGuildInvitationCandidate::putBack() {
    return {{"playingPolicy", engine::Value(playingPolicy)},
            {"favoriteCardId", engine::Value(favoriteCardId)}};
}

void ConfigGuildInvitationCandidate::setup(const engine::ValueMap& reply) {
    // Emptied before the result is checked, so a reply without "result" shows no players and not
    // those of the previous search.
    userList.clear();
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    for (const engine::Value& v : PartsBaseReader::getDataVec(*r, "searchResultList")) {
        // An entry that is not an object is skipped, and the others keep their order.
        if (v.getType() != engine::Value::Type::MAP) continue;
        GuildUser user;
        user.setup(v.asValueMap());
        userList.push_back(user);
    }
}

engine::ValueMap ConfigGuildInvitationExec::putBack() {
    // The id travels as decimal text. As a JSON number held in a double, an id above 2^53 such as
    // 9007199254740993 would lose its last digit.
    return {{"targetAccountId", engine::Value(std::to_string(static_cast<long long>(_targetAccountId)))},
            {"inviteComment", engine::Value(std::string())}};
}

void ConfigGuildInvitationExec::setup(const engine::ValueMap& reply) {
    // A refused invitation's "result" holds only its error: nothing was sent.
    const engine::ValueMap* r = madeResult(*this, reply);
    if (!r) return;
    GuildInvitationOutbox sent;
    sent.setup(*r);
    GuildInvitationOutboxDao::getInstance()->update(sent);
}

engine::ValueMap ConfigGuildInvitationReply::putBack() {
    return {{"guildInviteId", engine::Value(std::to_string(static_cast<long long>(_guildInviteId)))}};
}

void ConfigGuildInvitationReply::setup(const engine::ValueMap&) {
    // Whatever the answer, the invitation leaves both boxes; the screens read the request's own
    // code.
    GuildInvitationInboxDao::getInstance()->remove(_guildInviteId);
    // The id is this request's own, not one from the reply, so setup also works for a reply
    // without a usable "result".
    GuildInvitationOutboxDao::getInstance()->remove(_guildInviteId);
}

namespace {
// The screens read a refused invitation's or answer's code: a refused invitation keeps
// nothing, a refused answer still takes the invitation out of both boxes.
[[maybe_unused]] const bool kReadsRefusalGuildInvitation =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        // True without calling setup: the refusal is taken as read and the outbox stays unchanged.
        if (dynamic_cast<ConfigGuildInvitationExec*>(&request)) return true;
        if (auto* answer = dynamic_cast<ConfigGuildInvitationReply*>(&request)) {
            // Passing the refused reply is fine because this setup ignores its argument and only
            // removes the invitation by id.
            answer->setup(reply);
            return true;
        }
        // The waiting registration and the player search end here too, as this reader handles
        // neither.
        return false;
    });
} // namespace
