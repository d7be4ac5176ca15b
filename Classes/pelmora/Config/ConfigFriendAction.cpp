#include "Classes/pelmora/Config/ConfigFriendAction.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"

void ConfigFriendActionBase::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseReader::getDataInt(reply, "status");
}

engine::ValueMap ConfigFriendActionBase::putBack() {
    return {{bodyKey, engine::Value(std::to_string(static_cast<long long>(accountId)))}};
}
