/*
 * Asks for the reward of one mission or of all, by the path the request carries, and turns the
 * reply into rewards, points and the pass flag. It also writes the reply's stamina into the
 * player's stored account row, so setup changes stored data as well as this object. Refusals go
 * through the same setup, by way of a reader registered at static initialisation.
 */
#include "Classes/pelmora/Config/ConfigMissionReceive.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/pelmora/data/TAccountActivity.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/network/RefusalReaders.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

const std::string& ConfigMissionReceive::API_RECEIVE = reqpath::ConfigMissionReceive::receive;
const std::string& ConfigMissionReceive::API_RECEIVE_ALL = reqpath::ConfigMissionReceive::receiveAll;

ConfigMissionReceive::~ConfigMissionReceive() = default;

namespace {
// A refusal's result is read as a success's (setup empties the rewards of the reply before
// first). The mission screen reads 84 (received elsewhere); any other refusal is shown as
// an error.
[[maybe_unused]] const bool kReadsRefusalConfigMissionReceive =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigMissionReceive*>(&request);
        // A request of another type is not touched.
        if (!self) return false;
        self->setup(reply);
        return request.ConfigBase::getResultCode() == ConfigMissionReceive::kStatusReceivedElsewhere;
    });
} // namespace

engine::ValueMap ConfigMissionReceive::putBack() {
    return {{"missionId", engine::Value(std::to_string(static_cast<long long>(missionId)))}};
}

void ConfigMissionReceive::setup(const engine::ValueMap& reply) {
    rewardList.clear();
    // The path decides how many rewards are kept. On a path that is neither of the two, the list
    // is emptied and nothing else changes.
    const bool all = m_apiPath == API_RECEIVE_ALL;
    if (!all && m_apiPath != API_RECEIVE) return;
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;

    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "rewardList")) {
        auto reward = std::make_shared<MissionRewardDto>();
        // An entry that is not a map still counts, as a reward with its default values.
        if (v.getType() == engine::Value::Type::MAP) reward->setup(v.asValueMap());
        rewardList.push_back(std::move(reward));
        if (!all) break; // one mission gives one reward
    }
    if (result.count("totalMissionPoint"))
        totalMissionPoint = PartsBaseReader::getDataInt(result, "totalMissionPoint");
    if (result.count("missionPassRewardFlg"))
        missionPassRewardFlg = PartsBaseReader::getDataBool(result, "missionPassRewardFlg");

    if (result.count("tAccountActivity")) {
        TAccountActivity activity;
        activity.setup(PartsBaseReader::getDataMap(result, "tAccountActivity"));
        const long long accountId = PlatformUtils::getAccountId<long long>();
        // Without the player's own row there is nothing to update.
        if (!TAccountDao::isById(accountId)) return;
        // The whole row is fetched, three fields are changed and it is handed back, so its other
        // fields go back as they were read.
        TAccount row = TAccountDao::selectById(accountId);
        row.stamina = activity.stamina;
        row.lastStaminaUpdDate = activity.lastStaminaUpdDate;
        row.lastStaminaModSec = activity.lastStaminaModSec;
        TAccountDao::updateEntity(row);
    }
}
