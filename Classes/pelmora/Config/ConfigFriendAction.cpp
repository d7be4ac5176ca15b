#include "Classes/pelmora/Config/ConfigFriendAction.h"

#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

void ConfigFriendActionBase::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseObj::getDataInt(reply, "status");
}

engine::ValueMap ConfigFriendActionBase::putBack() {
    return {{bodyKey, engine::Value(std::to_string(static_cast<long long>(accountId)))}};
}
