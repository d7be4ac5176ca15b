#pragma once
// The section tutorial of the prince story screens: started once the entering transition
// has ended, laid over the screen 0.1 s after the start reply, removed when it finishes.
#include <string>

class PelmoraCoreLayer;

namespace princestory {

constexpr int kSectionTutorialTag = 101;
constexpr int kSectionTutorialZOrder = 2147483643;

// Sends the start when the tutorial was never started, else lays the overlay at once.
void checkSectionTutorial(PelmoraCoreLayer* layer, int sceneType);
void setSectionTutorialParts(PelmoraCoreLayer* layer, int sceneType);
// A tutorial reply: the start lays the overlay after 0.1 s, the finish removes it.
void onSectionTutorialReply(PelmoraCoreLayer* layer, int sceneType, const std::string& apiPath);
void removeSectionTutorialParts(PelmoraCoreLayer* layer);

} // namespace princestory
