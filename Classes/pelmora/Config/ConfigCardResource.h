#pragma once
// Sends the card-resource usage log to "resource/log/save".
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigCardResource : public ConfigBase {
public:
    // Sends only when the log has a non-empty "logList"; the body is the whole log.
    void sendToLogSaveApi(const engine::ValueMap& log);
    engine::ValueMap putBack() override { return requestBody; }

    engine::ValueMap requestBody;
};
