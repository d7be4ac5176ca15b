/*
 * Gets the cue names for a use from the voice configuration, drops those without sound data and
 * plays one of the rest, or stays silent.
 */
#include "Classes/pelmora/Scene/startup/StartupVoice.h"

#include <random>

#include "Classes/pelmora/Config/ConfigAppVoice.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Random.h"

namespace startup {

std::vector<std::string> voiceList(const std::string& use) {
    return ConfigAppVoice::getInstance()->getVoiceList(use);
}

std::string voiceRandom(const std::vector<std::string>& cues) {
    std::vector<std::string> playable;
    for (const std::string& cue : cues)
        if (PelmoraSoundManager::getInstance()->isExistSoundData(cue)) playable.push_back(cue);
    if (playable.empty()) return {};
    engine::Random& generator = engine::random::shared();
    // Both bounds are inclusive: three playable cues give 0 to 2. The empty case must return
    // earlier, since size() - 1 would wrap around to a huge index.
    std::uniform_int_distribution<std::size_t> pick(0, playable.size() - 1);
    return playable[pick(generator)];
}

void playRandomVoice(const std::vector<std::string>& cues) {
    const std::string cue = voiceRandom(cues);
    if (!cue.empty()) PelmoraSoundManager::getInstance()->playVOICE(cue.c_str());
}

} // namespace startup
