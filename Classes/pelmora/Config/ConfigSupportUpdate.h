#pragma once
// "card/support/setAttrSupport": the support prince and memory piece of the attribute the
// card itself has. The reply carries nothing kept; the list is read again on the next visit.
#include <cstdint>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigSupportUpdate : public ConfigBase {
public:
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap& reply) override;

    std::int64_t userCardId = 0;
    std::int64_t userMemoryPieceId = 0; // 0: no memory piece
};
