/*
 * Handles three guild facility requests and carries their replies into the local stores: an
 * investment updates the guild's facility and the player's material, a receipt records its time,
 * and a confirmed visit has its conversation marked read and is then removed. Each setup empties
 * its list first, so a failed reply does not show an earlier one's rewards or level-ups. The ids
 * and the amount set for the request are used again when the reply arrives and must not change in
 * between.
 */
#include "Classes/pelmora/Config/ConfigFacility.h"

#include <algorithm>

#include "Classes/pelmora/Config/GuildRequestFields.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MFacilityDao.h"
#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/data/TUserItemDao.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/pelmora/data/guild/GuildBasisDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {
using guildrequest::resultOf;
std::int64_t me() {
    return PlatformUtils::getAccountId<long long>();
}
} // namespace

engine::ValueMap ConfigFacilityInvest::putBack() {
    return {{"facilityId", engine::Value(facilityId)}, {"amount", engine::Value(amount)}};
}

void ConfigFacilityInvest::setup(const engine::ValueMap& reply) {
    levelupList.clear();
    // A figure the reply lacks keeps the previous reply's; only the spent material is read
    // from this reply's own two points (below).
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    // These flags tell whether each point figure is from this reply, which the fields alone cannot
    // show. A kept 100 before and a new 250 after would otherwise pass for 150 spent.
    bool hasBefore = false;
    bool hasAfter = false;
    if (r->count("investResult")) {
        const engine::ValueMap& result = PartsBaseReader::getDataMap(*r, "investResult");
        if (result.count("beforeLevel")) beforeLevel = PartsBaseReader::getDataInt(result, "beforeLevel");
        if (result.count("beforeInvestPoint")) {
            beforeInvestPoint = PartsBaseReader::getDataInt(result, "beforeInvestPoint");
            hasBefore = true;
        }
        if (result.count("afterFacility")) {
            TGuildFacility facility;
            facility.setup(PartsBaseReader::getDataMap(result, "afterFacility"));
            afterLevel = facility.facilityLevel;
            afterInvestPoint = facility.investPoint;
            hasAfter = true;
            // The facility is changed in a local GuildBasis, and the change reaches the store
            // through update.
            GuildBasis guild = GuildBasisDao::getInstance()->find();
            guild.updateFacility(facilityId, facility);
            GuildBasisDao::getInstance()->update(guild);
        }
    }
    if (r->count("facilityLevelupList"))
        levelupList = FacilityLevelupStatus::listOf(PartsBaseReader::getDataVec(*r, "facilityLevelupList"));
    // A reply without one of the two points says nothing of what was spent; the rise never
    // takes more than the amount sent, nor the count below 0.
    if (!hasBefore || !hasAfter || afterInvestPoint <= beforeInvestPoint) return;
    // The facility's master row names the material its investments use up.
    const std::int64_t itemId = MFacilityDao::selectById(facilityId).investItemId;
    // Without a row of the player the fetched null row would be stored under an empty key.
    if (!TUserItemDao::isById(me(), itemId)) return;
    TUserItem item = TUserItemDao::selectById(me(), itemId);
    // Points going from 100 to 250 with an amount of 200 give 150 spent; with an amount of 120
    // they give 120. The subtraction is done in 64 bits so it cannot overflow, and a negative
    // amount counts as 0, so the item count never rises here.
    const long long spent = std::min<long long>(static_cast<long long>(afterInvestPoint) - beforeInvestPoint,
                                                std::max(amount, 0));
    item.num = static_cast<int>(std::max<long long>(0, item.num - spent));
    TUserItemDao::updateEntity(item);
}

engine::ValueMap ConfigFacilityItemReceive::putBack() {
    return {{"facilityId", engine::Value(facilityId)}};
}

void ConfigFacilityItemReceive::setup(const engine::ValueMap& reply) {
    rewardList.clear();
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    if (r->count("rewardList")) rewardList = PartsBaseReader::getDataVec(*r, "rewardList");
    // Without a date the rewards are still handed on, but the stored receipt time stays.
    if (!r->count("receivedDate")) return;
    TFacilityItemStatus status;
    status.accountId = me();
    status.facilityId = facilityId;
    status.lastReceivedDate = DateUtil::timeValueOf(PartsBaseReader::getDataStr(*r, "receivedDate"));
    TFacilityItemStatusDao::updateEntity(status);
}

engine::ValueMap ConfigFacilityVisitConfirm::putBack() {
    return {{"facilityVisitId", engine::Value(std::to_string(static_cast<long long>(facilityVisitId)))}};
}

void ConfigFacilityVisitConfirm::setup(const engine::ValueMap& reply) {
    rewardList.clear();
    const engine::ValueMap* r = resultOf(reply);
    if (!r) return;
    if (r->count("rewardList")) rewardList = PartsBaseReader::getDataVec(*r, "rewardList");
    // The visit must be looked up before it is removed, because its row supplies the conversation
    // id.
    const std::vector<FacilityVisitStatus> visits =
        FacilityVisitStatusDao::getInstance()->findVisitStatus(facilityVisitId);
    // A visit that is not stored locally has no conversation to mark, but its rewards are already
    // taken over above.
    if (visits.empty()) return;
    TConversationBook read;
    read.accountId = me();
    read.conversationId = visits.front().conversationId;
    TConversationBookDao::updateEntity(read);
    FacilityVisitStatusDao::getInstance()->remove(facilityVisitId);
}
