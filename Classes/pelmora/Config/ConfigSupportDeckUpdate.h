#pragma once
// "/account/attribute-support/exec": sends the changed slots of the player's attribute
// support deck (one prince and one memory piece per support type 0 to 6).
#include <cstdint>
#include <functional>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSupportDeckUpdate : public ConfigBase {
public:
    static constexpr int kSlotCount = 7;

    void setup(const engine::ValueMap& reply) override;
    engine::ValueMap putBack() override;
    // Runs once, on the next successful reply.
    void setCallback(std::function<void(const engine::ValueMap&)> cb) { callback = std::move(cb); }

    std::function<void(const engine::ValueMap&)> callback;
    std::vector<std::int64_t> userCardIdList;
    std::vector<std::int64_t> userMemoryPieceIdList;

private:
    // A retry built from the emptied lists would save nothing, yet its reply report the change saved.
    engine::ValueMap sentBody;
};
