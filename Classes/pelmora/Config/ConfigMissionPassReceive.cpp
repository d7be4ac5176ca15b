#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"

#include "Classes/pelmora/constants/RequestPathConstants.h"
#include <cstdlib>
#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

const std::string& ConfigMissionPassReceive::API_RECEIVE = reqpath::MissionPass::receive;
const std::string& ConfigMissionPassReceive::API_RECEIVE_ALL = reqpath::MissionPass::receiveAll;

ConfigMissionPassReceive::~ConfigMissionPassReceive() = default;

namespace {
// A refusal's result is read as a success's (setup empties the ids of the reply before
// first). The pass screen reads no status: the refusal is shown as an error.
[[maybe_unused]] const bool kReadsRefusalConfigMissionPassReceive =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        if (auto* self = dynamic_cast<ConfigMissionPassReceive*>(&request)) self->setup(reply);
        return false;
    });
} // namespace

engine::ValueMap ConfigMissionPassReceive::putBack() {
    engine::ValueVector ids;
    for (std::int64_t id : rewardIdList)
        ids.emplace_back(std::to_string(static_cast<long long>(id)));
    return {{"missionPassRewardIdList", engine::Value(std::move(ids))}};
}

void ConfigMissionPassReceive::setup(const engine::ValueMap& reply) {
    receivedRewardIdList.clear();
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    if (result.empty()) return;
    for (const engine::Value& v : PartsBaseReader::getDataVec(result, "missionPassRewardIdList"))
        receivedRewardIdList.push_back(std::strtoll(v.asString().c_str(), nullptr, 10));
}
