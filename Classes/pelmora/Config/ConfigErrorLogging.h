#pragma once
// The request object of "client/error/logging": a faulty reply kept whole as JSON
// text, with the quest it came for.
#include <cstdint>
#include <string>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigErrorLogging : public ConfigBase {
public:
    static ConfigErrorLogging* getInstance();
    // Tests: drops the instance; the next getInstance starts clean.
    static void destroyInstance();

    void setQuestId(std::int64_t id) { _questId = id; }
    void setText(const std::string& text) { _text = text; }
    engine::ValueMap putBack() override;
    void setup(const engine::ValueMap&) override {}

private:
    static ConfigErrorLogging* s_instance;
    std::int64_t _questId = 0;
    std::string _text;
};
