#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"

ConfigIncentiveRecieve::~ConfigIncentiveRecieve() = default;

engine::ValueMap ConfigIncentiveRecieve::putBack() {
    return {{"incentiveId", engine::Value(request.incentiveId)},
            {"incentiveSeq", engine::Value(request.incentiveSeq)}};
}
