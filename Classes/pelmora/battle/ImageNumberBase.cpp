/*
 * Builds a row of sprites from cached frames, each placed where the running x of the one before
 * ended, and animates that row. _sprites holds plain pointers to the children, so clearSprites
 * empties both together.
 */
#include "Classes/pelmora/battle/ImageNumberBase.h"

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

bool ImageNumberBase::initDigits(const char* prefix) {
    if (!engine::Node::init()) return false;
    _prefix = prefix ? prefix : "";
    clearSprites();
    return true;
}

void ImageNumberBase::clearSprites() {
    _sprites.clear();
    removeAllChildren();
}

void ImageNumberBase::add(const std::string& frameName, float& x) {
    if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName)) return;
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frameName);
    if (!s) return;
    s->setPosition(engine::Vec2(x, 0));
    addChild(s);
    _sprites.push_back(s);
    x += s->getContentSize().width - _kerning;
}

void ImageNumberBase::riseInTurn(float delay, float step, float last) {
    const float r = getDispRatio();
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        engine::Sprite* s = _sprites[i];
        // The resting place is read at the call, so the layout has to be finished and no earlier
        // jump still running. Sprite i stays invisible until delay + i * step: with delay 1 and
        // step 0.08 the third starts at 1.16 s.
        const engine::Vec2 p = s->getPosition();
        s->setOpacity(0);
        s->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay + static_cast<float>(i) * step), engine::FadeIn::create(0.01f),
            engine::MoveTo::create(0.01f, engine::Vec2(p.x, p.y + 20 * r)),
            engine::MoveTo::create(0.25f, engine::Vec2(p.x, p.y - 6 * r)),
            engine::MoveTo::create(step, engine::Vec2(p.x, p.y + 5 * r)), engine::MoveTo::create(last, p)));
    }
}
