/*
 * Shows the coin particle where a touch fell, in the layer's own coordinates, and plays the
 * confirm sound.
 */
#include "Classes/pelmora/parts/startup/StartupTouch.h"

#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/CoreLayer.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"

namespace startup {

void showTouchEffect(CoreLayer* layer, engine::Touch* touch) {
    // Without a layer or a touch nothing is shown.
    if (!layer || !touch) return;
    layer->showParticle(kTouchParticle, layer->convertToNodeSpace(touch->getLocation()), layer);
}

void playConfirmSound() {
    PelmoraSoundManager::getInstance()->playSE(kConfirmSound, false, 0.0f);
}

} // namespace startup
