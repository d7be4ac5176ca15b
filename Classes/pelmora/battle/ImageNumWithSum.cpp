#include "Classes/pelmora/battle/ImageNumWithSum.h"

#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"

ImageNumWithSum* ImageNumWithSum::create(const char* prefix) {
    auto* node = new ImageNumWithSum();
    if (!node->init(prefix)) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

bool ImageNumWithSum::init(const char* prefix) {
    if (!engine::Node::init()) return false;
    _prefix = prefix ? prefix : "";
    _total = 0;
    _number = -1;
    _sprites.clear();
    removeAllChildren();
    _kerning = 0;
    return true;
}

void ImageNumWithSum::setNumber(int number, bool force) {
    if (number == _number && !force) return;
    _number = number;
    _sprites.clear();
    removeAllChildren();
    float x = 0;
    auto add = [&](const std::string& name) {
        if (!engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) return;
        engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name);
        if (!s) return;
        s->setPosition(engine::Vec2(x, 0));
        addChild(s);
        _sprites.push_back(s);
        x += s->getContentSize().width - _kerning;
    };
    auto digits = [&](int v) {
        for (char c : std::to_string(v))
            if (c >= '0' && c <= '9') add(_prefix + "_" + c + ".png");
    };
    digits(number);
    add(_prefix + "_slash.png");
    digits(_total);
}
