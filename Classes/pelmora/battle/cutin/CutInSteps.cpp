/*
 * Helpers that build the moving and static parts of a cut-in: sparkles that remove themselves, a
 * centred step counter, a masked picture and an outlined label. They keep no state between calls;
 * what they make lives in the node tree, and missing pictures or layouts lead to an early return.
 */
#include "Classes/pelmora/battle/cutin/CutInSteps.h"

#include <cstdio>
#include <vector>

#include "Classes/pelmora/battle/EffectObject.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/layer/CutInLayer.h"
#include "engine/2d/Animate.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace CutInSteps {
// Removal may destroy the node, so the caller must not touch it afterwards.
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
    // Each round asks for its own animation, since one action object cannot stand in a sequence
    // twice. With no rounds the sprite is removed right after the delay.
    for (int i = 0; i < repeats; ++i)
        if (engine::Animate* effect = EffectObject::getSpriteSheetEffect(effectKind)) steps.push_back(effect);
    // The bare pointer is enough, because the action runs on that very sprite and ends with it.
    steps.push_back(engine::CallFunc::create([sprite] { removeEffectAction(sprite); }));
    sprite->runAction(engine::Sequence::create(steps));
}

std::string stepText(int current, int total) {
    // Two ints take at most 11 characters each, so with the slash and the terminator 24 are
    // needed.
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", current, total);
    return text;
}

void showStageCounter(CutInLayer* cutIn, const char* layoutPath, const std::string& text) {
    // An unloadable layout finishes at once (its callback runs with none).
    PartsBase* part = DispUtils::PartsLoadUI(cutIn, layoutPath, [cutIn](PartsBase*) { cutIn->finish(); });
    if (!part) return;
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    part->setPosition(origin + engine::Vec2(size.width * 0.5f, size.height * 0.5f));
    part->setText("_txtStep", text);
}

// Returns the mask's old parent, not the new clip, or null when nothing was changed.
engine::Node* clipUnderMask(engine::Sprite* mask, engine::Sprite* picture, engine::Sprite* shadow) {
    if (!mask || !mask->getParent() || !picture || !shadow) return nullptr;
    engine::Node* parent = mask->getParent();
    // Leaving their parents may drop the last references, so these hold the sprites until the clip
    // has them.
    engine::RefPtr<engine::Node> keepMask(mask), keepPicture(picture), keepShadow(shadow);
    mask->setVisible(true);
    mask->removeFromParentAndCleanup(false);
    auto* clip = engine::ClippingNode::create(mask);
    clip->setAlphaThreshold(0.01f);
    // The shadow goes in first: children of equal order are drawn as they were added, so the
    // picture covers it.
    for (engine::Sprite* s : {shadow, picture}) {
        s->removeFromParentAndCleanup(false);
        clip->addChild(s);
    }
    parent->addChild(clip);
    return parent;
}

engine::Node* skillLabel(const std::string& text, const engine::Vec2& position, int fontSize,
                         const LabelColours& colours) {
    DispUtils::OutlineLabelParam param;
    param.textColor = colours.base;
    param.gradientStart = colours.gradientStart;
    param.gradientEnd = colours.gradientEnd;
    param.gradientVector = engine::Vec2(0, -1);
    param.fontSize = fontSize;
    param.outlineSize = 2;
    engine::Node* label = DispUtils::createOutlineLabelNode(text, "fonts/ModeMinAStd-B.ttf", &param);
    // The outline label is filled in by the call above and gives the real width. For x = 200 and a
    // width of 80 the node goes to 160, which centres the text on the position.
    if (label && param.outlineLabel)
        label->setPosition(engine::Vec2(position.x - param.outlineLabel->getBoundingBox().size.width * 0.5f,
                                        position.y - 5));
    return label;
}
} // namespace CutInSteps
