#include "Classes/pelmora/Config/ConfigFriendChangeSwitch.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

void ConfigFriendChangeSwitch::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseReader::getDataInt(reply, "status");
    const engine::ValueMap& result = PartsBaseReader::getDataMap(reply, "result");
    resultStatus =
        PartsBaseReader::getDataInt(result.count("receiveSwitch") ? result : reply, "receiveSwitch");
}

engine::ValueMap ConfigFriendChangeSwitch::putBack() {
    return {{"status", engine::Value(std::to_string(clientStatus))}};
}
