#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

void ConfigFriendChangeSwitch::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseReader::getDataInt(reply, "status");
    if (resultCode != 0) return; // a refusal keeps the switch as it was
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    resultStatus =
        PartsBaseReader::getDataInt(result.count("receiveSwitch") ? result : reply, "receiveSwitch");
}

engine::ValueMap ConfigFriendChangeSwitch::putBack() {
    return {{"status", engine::Value(std::to_string(clientStatus))}};
}

namespace {
// A refusal keeps only its status (setup reads nothing else then).
[[maybe_unused]] const bool kReadsRefusalConfigFriendChangeSwitch =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigFriendChangeSwitch*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
