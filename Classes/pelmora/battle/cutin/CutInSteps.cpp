#include "Classes/pelmora/battle/cutin/CutInSteps.h"

#include <vector>

#include "Classes/pelmora/battle/EffectObject.h"
#include "engine/2d/Animate.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace CutInSteps {
void removeEffectAction(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setVisible(false);
    node->removeFromParentAndCleanup(true);
}

void showKiraKiraEffect(engine::Node* parent, int effectKind, float x, float y, float delay, bool flip,
                        float scale, int repeats) {
    engine::Sprite* sprite = EffectObject::getEffectSprite(effectKind, 0);
    // Without the effect's sheet the sparkle is left out.
    if (!sprite || !parent) return;
    sprite->setPosition(engine::Vec2(x, y));
    if (flip) sprite->setFlippedX(true);
    sprite->setScale(scale);
    parent->addChild(sprite, 2);
    std::vector<engine::FiniteTimeAction*> steps;
    if (delay > 0) steps.push_back(engine::DelayTime::create(delay));
    for (int i = 0; i < repeats; ++i)
        if (engine::Animate* effect = EffectObject::getSpriteSheetEffect(effectKind)) steps.push_back(effect);
    steps.push_back(engine::CallFunc::create([sprite] { removeEffectAction(sprite); }));
    sprite->runAction(engine::Sequence::create(steps));
}
} // namespace CutInSteps
