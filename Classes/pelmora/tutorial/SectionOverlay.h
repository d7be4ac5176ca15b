#pragma once
#include <functional>

// The section tutorial's overlay as the screens add it.
class PelmoraCoreLayer;
class TutorialMessageParts;

namespace sectionoverlay {
// The overlay added to screen with tag and z order, its window hidden and the screen waiting on
// it; a section that cannot start removes it so that the screen is not left covered. Null, logged
// under the screen's name, when it cannot be read. What the end of the section does, and
// initializeSectionParts, are the caller's.
TutorialMessageParts* add(PelmoraCoreLayer* screen, int tag, int zOrder);
// What a screen does 0.1 s after the section's start reply: add, as an action of the screen.
void addAfterStartReply(PelmoraCoreLayer* screen, std::function<void()> add);
} // namespace sectionoverlay
