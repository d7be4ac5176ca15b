#include "Classes/pelmora/battle/ImageNumber.h"

#include <cstdio>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

ImageNumber* ImageNumber::create(const char* prefix) {
    auto* number = new ImageNumber();
    if (!number->init(prefix)) {
        delete number;
        return nullptr;
    }
    number->autorelease();
    return number;
}

bool ImageNumber::init(const char* prefix) {
    if (!engine::Node::init()) return false;
    _prefix = prefix ? prefix : "";
    _sprites.clear();
    removeAllChildren();
    _signedMark = false;
    _alignment = 0;
    _number = -1;
    _kerning = 0;
    return true;
}

void ImageNumber::setNumber(int n) {
    if (n == _number) return;
    _number = n;
    char text[16];
    std::snprintf(text, sizeof text, "%d", n);
    _sprites.clear();
    removeAllChildren();
    float x = 0;
    auto place = [&](const std::string& name) {
        // Missing pictures are left out.
        if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return;
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name);
        if (!s) return;
        s->setPosition(engine::Vec2(x, 0));
        addChild(s);
        _sprites.push_back(s);
        x += s->getContentSize().width - _kerning;
    };
    if (_signedMark && n != 0) place(_prefix + (n < 0 ? "_minus.png" : "_plus.png"));
    for (const char* c = text; *c; ++c)
        if (*c >= '0' && *c <= '9') place(_prefix + "_" + *c + ".png");
    const float shift = _alignment == 1 ? x * 0.5f : (_alignment == 2 ? x : 0);
    if (shift != 0)
        for (engine::Sprite* s : _sprites)
            s->setPositionX(s->getPositionX() - shift);
}

void ImageNumber::doDecorationAction(float delay) {
    const float r = getDispRatio();
    for (std::size_t i = 0; i < _sprites.size(); ++i) {
        engine::Sprite* s = _sprites[i];
        const engine::Vec2 p = s->getPosition();
        s->setOpacity(0);
        s->runAction(engine::Sequence::create(
            engine::DelayTime::create(delay + static_cast<float>(i) * 0.083333336f),
            engine::FadeIn::create(0.01f), engine::MoveTo::create(0.01f, engine::Vec2(p.x, p.y + 20 * r)),
            engine::MoveTo::create(0.25f, engine::Vec2(p.x, p.y - 6 * r)),
            engine::MoveTo::create(0.083333336f, engine::Vec2(p.x, p.y + 5 * r)),
            engine::MoveTo::create(0.041666668f, p)));
    }
}
