#pragma once
// Named lists of call-voice cues, read once from the packaged "pelmora/data/appVoice.json".
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

class ConfigAppVoice : public ConfigBase {
public:
    static constexpr const char* kFile = "pelmora/data/appVoice.json";

    static ConfigAppVoice* getInstance();
    static void destroyInstance();

    ~ConfigAppVoice() override;
    void setup(const engine::ValueMap& map) override;
    // The cues of the named list in file order; empty for an unknown name.
    std::vector<std::string> getVoiceList(const std::string& name) const;

private:
    ConfigAppVoice() = default;
    engine::ValueMap voiceList;
};
