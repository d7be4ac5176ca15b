/*
 * Sends one account id as decimal text, under the key its subclass passed in, and keeps only the
 * reply's status as the result code. Refused replies reach the same setup through the reader
 * registered below.
 */
#include "Classes/pelmora/Config/ConfigFriendAction.h"

#include <string>

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

void ConfigFriendActionBase::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseReader::getDataInt(reply, "status");
}

engine::ValueMap ConfigFriendActionBase::putBack() {
    return {{bodyKey, engine::Value(std::to_string(static_cast<long long>(accountId)))}};
}

namespace {
// A refusal keeps only its status (setup reads nothing else then).
[[maybe_unused]] const bool kReadsRefusalConfigFriendActionBase =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigFriendActionBase*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
