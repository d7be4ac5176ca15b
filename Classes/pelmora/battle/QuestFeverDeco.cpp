/*
 * Fills the screen with sprites that rise in endless loops during a fever. init creates them
 * hidden, with random scale and opacity; entry then draws a place, wait and speed for each one and
 * hands them to rise, which starts its loop. dismiss sets _dismissing, fades the whole node and
 * removes it, and the loops look at that flag at the end of each round.
 */
#include "Classes/pelmora/battle/QuestFeverDeco.h"

#include <cstdlib>
#include <string>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"

namespace {
constexpr const char* kStreakImage = "pelmora/images/quest/q021_fever_01.png";
constexpr const char* kGlitterImages[] = {"pelmora/images/quest/q021_fever_02.png",
                                          "pelmora/images/quest/q021_fever_03.png",
                                          "pelmora/images/quest/q021_fever_04.png"};

// A fresh random number in [0, 1).
float unit() {
    return static_cast<float>(engine::random::rand()) / 2147483648.0f;
}

// Looks in the sprite frame cache by bare file name first, so "a/b.png" is searched as "b.png";
// the full path is loaded only when no such frame is cached. The result can be null, which init
// skips.
engine::Sprite* spriteOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        return engine::Sprite::createWithSpriteFrame(frame);
    }
    return engine::Sprite::create(path);
}
} // namespace

QuestFeverDeco* QuestFeverDeco::create() {
    auto* deco = new QuestFeverDeco();
    if (!deco->init()) {
        delete deco;
        return nullptr;
    }
    deco->autorelease();
    return deco;
}

bool QuestFeverDeco::init() {
    if (!engine::Node::init()) return false;
    for (int i = 0; i < _streakCount; ++i) {
        engine::Sprite* sprite = spriteOf(kStreakImage);
        if (!sprite) continue;
        sprite->setVisible(false);
        // The quarter turn makes the picture's width its height on the screen, which is why entry
        // measures streaks by width and glitter by height.
        sprite->setRotation(90);
        sprite->setScale(_streakScaleMin + (_streakScaleMax - _streakScaleMin) * unit());
        // Scale is spread evenly between the two limits; the opacity below works the same way,
        // where 0.5 becomes 127 of 255.
        sprite->setOpacity(static_cast<unsigned char>(
            static_cast<int>((_streakOpacityMin + (_streakOpacityMax - _streakOpacityMin) * unit()) * 255)));
        addChild(sprite);
        _streaks.push_back(sprite);
    }
    for (const char* image : kGlitterImages) {
        for (int i = 0; i < _glitterCountPerImage; ++i) {
            engine::Sprite* sprite = spriteOf(image);
            if (!sprite) continue;
            sprite->setVisible(false);
            sprite->setScale(_glitterScaleMin + (_glitterScaleMax - _glitterScaleMin) * unit());
            sprite->setOpacity(static_cast<unsigned char>(static_cast<int>(
                (_glitterOpacityMin + (_glitterOpacityMax - _glitterOpacityMin) * unit()) * 255)));
            addChild(sprite);
            _glitters.push_back(sprite);
        }
    }
    return true;
}

float QuestFeverDeco::getRandomX() {
    auto* director = engine::Director::getInstance();
    return director->getVisibleOrigin().x + unit() * director->getVisibleSize().width;
}

void QuestFeverDeco::rise(engine::Sprite* sprite, float extent, float x, float wait, float duration) {
    auto* director = engine::Director::getInstance();
    // Half the sprite's extent is added at both ends so that it starts and ends fully out of
    // sight. With the visible origin at 0, a height of 960 and an extent of 100, it travels from
    // -50 to 1010.
    const float top = director->getVisibleOrigin().y + director->getVisibleSize().height + extent / 2;
    sprite->setPosition(engine::Vec2(x, -extent / 2));
    sprite->setVisible(true);
    // Runs at the end of every round: it either jumps back below the screen for the next one or,
    // once dismissing, takes the sprite out. The wait is part of the repeated sequence, so it
    // comes before each rise and not just the first.
    auto* back = engine::CallFuncN::create([this, x, extent](engine::Node* node) {
        if (_dismissing) {
            node->stopAllActions();
            node->removeFromParent();
            return;
        }
        node->setPosition(engine::Vec2(x, -extent / 2));
    });
    sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::MoveTo::create(duration, engine::Vec2(x, top)), back)));
}

void QuestFeverDeco::entry() {
    // Each sprite draws its place, then its wait, then its rise time.
    for (engine::Sprite* sprite : _streaks) {
        const float extent = sprite->getContentSize().width * sprite->getScaleX();
        const float x = getRandomX();
        const float wait = unit() * _streakFirstDelayMax;
        const float duration = _streakRiseFrom + (_streakRiseTo - _streakRiseFrom) * unit();
        rise(sprite, extent, x, wait, duration);
    }
    for (engine::Sprite* sprite : _glitters) {
        const float extent = sprite->getContentSize().height * sprite->getScaleY();
        const float x = getRandomX();
        const float wait = unit() * _glitterFirstDelayMax;
        // The limits may stand in either order: from 1.5 to 0.5, a draw of 0.25 gives 1.25
        // seconds.
        const float duration = _glitterRiseFrom + (_glitterRiseTo - _glitterRiseFrom) * unit();
        rise(sprite, extent, x, wait, duration);
    }
}

void QuestFeverDeco::dismiss() {
    _dismissing = true;
    // Without cascading, the fade would change this node's own opacity and leave the child sprites
    // as bright as before.
    setCascadeOpacityEnabled(true);
    runAction(engine::Sequence::create(engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
}
