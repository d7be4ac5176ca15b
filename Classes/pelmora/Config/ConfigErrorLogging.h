#pragma once
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

// A quest reply that lacked an expected field, sent as JSON text to the client-error log.
class ConfigErrorLogging : public ConfigBase {
public:
    static const std::string& API_PATH; // "client/error/logging"

    static ConfigErrorLogging* getInstance();
    static void destroyInstance();

    engine::ValueMap putBack() override;
    virtual std::int64_t getQuestId() { return questId; }
    virtual void setQuestId(std::int64_t id) { questId = id; }
    virtual std::string getText() { return text; }
    virtual void setText(const std::string& value) { text = value; }

private:
    ConfigErrorLogging() = default;
    std::int64_t questId = 0;
    std::string text;
};
