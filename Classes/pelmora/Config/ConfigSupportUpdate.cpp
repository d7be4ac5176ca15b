/*
 * Sends the two ids as decimal text and ignores the reply, so setup() changes nothing that is
 * stored.
 */
#include "Classes/pelmora/Config/ConfigSupportUpdate.h"

#include <string>

engine::ValueMap ConfigSupportUpdate::putBack() {
    return {{"userCardId", engine::Value(std::to_string(static_cast<long long>(userCardId)))},
            {"userMemoryPieceId", engine::Value(std::to_string(static_cast<long long>(userMemoryPieceId)))}};
}

void ConfigSupportUpdate::setup(const engine::ValueMap&) {}
