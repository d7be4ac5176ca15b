#pragma once
// Voice choice of the start-up screens: a cue list by use, and one playable cue of a
// list drawn at random.
#include <string>
#include <vector>

namespace startup {
// The cue names of one use ("publisher", "title").
std::vector<std::string> voiceList(const std::string& use);
// The cues that exist as sound data, one of them chosen uniformly; "" when none.
std::string voiceRandom(const std::vector<std::string>& cues);
// Plays voiceRandom(cues) when it is not empty.
void playRandomVoice(const std::vector<std::string>& cues);
} // namespace startup
