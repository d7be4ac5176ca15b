#include "Classes/pelmora/parts/common/CommonPopupSound.h"

#include "Classes/zelklib/sound/AppSoundManager.h"

namespace commonpopup {
void playCue(const char* cue) {
    AppSoundManager::getInstance()->playSE(cue, false);
}
} // namespace commonpopup
