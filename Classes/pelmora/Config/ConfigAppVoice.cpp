/*
 * Creates the shared object on first use, loads its packaged file at once, and answers cue lookups
 * from the map that setup keeps.
 */
#include "Classes/pelmora/Config/ConfigAppVoice.h"

#include "Classes/pelmora/data/PartsBaseReader.h"

namespace {
ConfigAppVoice* s_instance = nullptr;
}

ConfigAppVoice* ConfigAppVoice::getInstance() {
    if (!s_instance) {
        s_instance = new ConfigAppVoice();
        s_instance->loadFrom(kFile);
    }
    return s_instance;
}

void ConfigAppVoice::destroyInstance() {
    if (s_instance) s_instance->release();
    s_instance = nullptr;
}

ConfigAppVoice::~ConfigAppVoice() = default;

void ConfigAppVoice::setup(const engine::ValueMap& map) {
    auto it = map.find("voiceList");
    // A document without "voiceList" leaves the lists read earlier in place; without this test
    // they would be overwritten.
    if (it == map.end()) return;
    voiceList = PartsBaseReader::getDataMap(map, "voiceList");
}

std::vector<std::string> ConfigAppVoice::getVoiceList(const std::string& name) const {
    std::vector<std::string> out;
    // Each cue is turned into text with asString, so entries are passed on without a check of
    // their type.
    for (const engine::Value& cue : PartsBaseReader::getDataVec(voiceList, name))
        out.push_back(cue.asString());
    return out;
}
