/*
 * Places a picture in the middle of the window, turned in quarter steps and scaled to fit whole,
 * and can later animate it to another orientation. Placing and turning share one scale
 * calculation, so a turned picture ends at the size it would have had if placed that way.
 */
#include "Classes/pelmora/parts/common/MoviePicture.h"

#include <algorithm>

#include "engine/2d/Sprite.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

namespace moviepicture {

// Orientations 1 and 3 lie sideways, so the picture's width is measured against the window's
// height. For a 1280 x 720 picture in a 640 x 1136 window, orientation 0 gives min(0.5, 1.58) =
// 0.5 and orientation 1 gives min(0.8875, 0.889) = 0.8875.
float fitScale(const engine::Texture2D* texture, int orientation) {
    if (!texture) return 1.f;
    const engine::Size t = texture->getContentSize();
    if (t.width <= 0 || t.height <= 0) return 1.f;
    const engine::Size w = engine::Director::getInstance()->getWinSize();
    if (orientation == 1 || orientation == 3) return std::min(w.height / t.width, w.width / t.height);
    return std::min(w.width / t.width, w.height / t.height);
}

engine::Sprite* place(engine::Node* parent, engine::Texture2D* texture, int orientation, int z) {
    if (!parent || !texture) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return nullptr;
    const engine::Size w = engine::Director::getInstance()->getWinSize();
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2(w.width / 2, w.height / 2));
    sprite->setScale(fitScale(texture, orientation));
    sprite->setRotation(static_cast<float>(orientation * 90));
    parent->addChild(sprite, z); // retains the sprite
    return sprite;
}

void turn(engine::Sprite* sprite, engine::Texture2D* texture, int orientation) {
    if (!sprite || !texture) return;
    sprite->runAction(engine::Spawn::create(
        engine::EaseSineOut::create(
            engine::RotateTo::create(kTurnSeconds, static_cast<float>(orientation * 90))),
        engine::EaseSineIn::create(engine::ScaleTo::create(kTurnSeconds, fitScale(texture, orientation)))));
}

} // namespace moviepicture
