/*
 * Forwards a cue name to the shared sound manager with fixed remaining arguments.
 */
#include "Classes/pelmora/parts/common/CommonPopupSound.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace commonpopup {
void playCue(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}
} // namespace commonpopup
