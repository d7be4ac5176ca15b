#include "Classes/pelmora/battle/cutin/CutInSteps.h"

#include "engine/scene/Node.h"

namespace CutInSteps {
void removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

void showKiraKiraEffect(engine::Node*, int, float, float, float, bool, float, int) {
    // Waits for EffectObject::getEffectSprite and getSpriteSheetEffect: without an effect
    // sprite the sparkle is skipped, as for a missing picture.
}
} // namespace CutInSteps
