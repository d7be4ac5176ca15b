/*
 * Keeps the app's one invitation request and the code from its last accepted reply. The instance
 * is made and initialised on first use. Accepted and refused replies both go through setup, where
 * the status decides whether the code is replaced.
 */
#include "Classes/pelmora/Config/ConfigFriendInviteShow.h"

#include "Classes/pelmora/data/PartsBaseReader.h"
#include "Classes/zelklib/network/RefusalReaders.h"

namespace {
ConfigFriendInviteShow* s_instance = nullptr;
}

ConfigFriendInviteShow* ConfigFriendInviteShow::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigFriendInviteShow();
        s_instance->init();
    }
    return s_instance;
}

void ConfigFriendInviteShow::destroyInstance() {
    // The pointer is cleared after the release, so the next getInstance makes a new object with no
    // code yet.
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

void ConfigFriendInviteShow::setup(const engine::ValueMap& reply) {
    resultCode = PartsBaseReader::getDataInt(reply, "status");
    // A refused reply keeps the code already known.
    if (resultCode != 0) return;
    inviteCd = PartsBaseReader::getDataStr(PartsBaseReader::getDataMap(reply, "result"), "inviteCd");
}

namespace {
// A refusal keeps only its status; the code already known stays.
[[maybe_unused]] const bool kReadsRefusalConfigFriendInviteShow =
    refusalreaders::add([](ConfigBase& request, const engine::ValueMap& reply) {
        auto* self = dynamic_cast<ConfigFriendInviteShow*>(&request);
        if (!self) return false;
        self->setup(reply);
        return true;
    });
} // namespace
