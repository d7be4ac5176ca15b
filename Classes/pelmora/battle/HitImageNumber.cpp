/*
 * Shows an integer as a row of digit sprites, with an optional turn icon in front, a sign, and
 * chain or point suffixes behind. setNumber drops the old row and builds a new one through
 * addSprite, then adjustSprites lays it out from left to right and shifts it for the alignment.
 * The mode flags are read only during that build and init resets them, so they are set after
 * create and before setNumber. With a pool set, sprites are reused, but recycleSprites has to run
 * before the next setNumber for the old ones to get there.
 */
#include "Classes/pelmora/battle/HitImageNumber.h"

#include <algorithm>
#include <charconv>

#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrameCache.h"

namespace {

constexpr const char* kSheetPath = "pelmora/images/quest/quest_number.plist";
constexpr std::size_t kSpritePoolLimit = 32;

} // namespace

namespace {
// "<prefix>_NN.png": digit pictures are numbered 01 to 10.
std::string digitFrameName(const std::string& prefix, int n) {
    std::string name;
    name.reserve(prefix.size() + 8);
    name += prefix;
    name += '_';
    name += static_cast<char>('0' + n / 10);
    name += static_cast<char>('0' + n % 10);
    name += ".png";
    return name;
}
std::string frameName(const std::string& prefix, const char* word) {
    return prefix + "_" + word + ".png";
}
constexpr const char* kTurnIcon = "turn_17.png";
constexpr const char* kChainSuffix = "chain_17.png";
constexpr const char* kPointSuffix = "point_11.png";
} // namespace

HitImageNumber* HitImageNumber::create(const char* prefix) {
    return make(new HitImageNumber(), prefix);
}

bool HitImageNumber::init(const char* prefix) {
    if (!initDigits(prefix)) return false;
    // Made once: every number on the board asks for the sheet.
    static const std::string kSheet = kSheetPath;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    _number = -1;
    _signedMark = _chainMode = _remainMode = _damagePoint = _datePoint = false;
    _alignment = engine::TextHAlignment::LEFT;
    return true;
}

namespace {
// A pooled sprite on no node, made to look as one new from frame would, else a new one.
engine::Sprite* takeSprite(SpritePool* pool, engine::SpriteFrame* frame) {
    engine::Sprite* sprite = takePooledSprite(pool, [](const engine::Sprite&) { return true; });
    if (!sprite) return engine::Sprite::createWithSpriteFrame(frame);
    // A sprite last used as a digit still bears kDigitName, and setColorOfNumber would tint it
    // even as a sign or icon.
    if (!sprite->getName().empty()) sprite->setName(std::string());
    sprite->setOpacity(255);
    sprite->setColor(engine::Color3B(255, 255, 255));
    sprite->setSpriteFrame(frame);
    return sprite;
}
} // namespace

void HitImageNumber::recycleSprites(SpritePool& pool) {
    // Last first: each one is then the last child.
    for (auto it = _sprites.rbegin(); it != _sprites.rend(); ++it) {
        engine::Sprite* sprite = *it;
        if (sprite->getParent() != this) continue;
        if (pool.size() < kSpritePoolLimit) pool.emplace_back(sprite);
        // The search runs from the back, and the distance to rend gives the forward index: with 5
        // children the last is found at once, as index 4.
        const auto at = std::find(_children.rbegin(), _children.rend(), sprite);
        if (at != _children.rend())
            detachChild(sprite, static_cast<std::size_t>(_children.rend() - at - 1), true);
    }
    _sprites.clear();
}

engine::Sprite* HitImageNumber::addSprite(const std::string& name) {
    // A picture missing from the sheet is left out rather than drawn as nothing.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) return nullptr;
    engine::Sprite* sprite = takeSprite(_pool, frame);
    if (!sprite) return nullptr;
    addChild(sprite);
    _sprites.push_back(sprite);
    return sprite;
}

void HitImageNumber::setNumber(int n) {
    _number = n;
    setupSprites();
}

void HitImageNumber::setupSprites() {
    char text[16];
    // The longest int, -2147483648, takes 11 characters; to_chars writes no terminator, so one
    // place is kept for it.
    const auto written = std::to_chars(text, text + sizeof text - 1, _number);
    *written.ptr = '\0';
    clearSprites();
    if (_remainMode) addSprite(kTurnIcon);
    bool first = true;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9') continue;
        const int digit = *c - '0';
        // The text has no leading zeros, so a first digit of 0 means the number is 0, which gets
        // no sign. For -5 the '-' is skipped with first still true, and the 5 then puts the minus
        // picture ahead of itself.
        if (_signedMark && first && digit != 0) addSprite(frameName(_prefix, _number < 0 ? "minus" : "plus"));
        first = false;
        if (engine::Sprite* s = addSprite(digitFrameName(_prefix, digit == 0 ? 10 : digit)))
            s->setName(kDigitName);
    }
    if (_chainMode) addSprite(kChainSuffix);
    if (_datePoint) addSprite(kPointSuffix);
    adjustSprites();
}

void HitImageNumber::adjustSprites() {
    // Each sprite's role is read from its own frame: a picture the sheet lacked was never
    // added, and the sheet may be gone by a later call.
    const std::size_t count = _sprites.size();
    engine::Sprite* turnIcon =
        count > 0 && _sprites.front()->getSpriteFrameName() == kTurnIcon ? _sprites.front() : nullptr;
    const auto isSuffix = [](const engine::Sprite* s) {
        const std::string& name = s->getSpriteFrameName();
        return name == kChainSuffix || name == kPointSuffix;
    };
    float x = 0;
    float halfDigit = 0;
    // The turn icon's height is set below relative to its current one, so without this reset it
    // would shift further on each call.
    for (engine::Sprite* s : _sprites)
        s->setPosition(engine::Vec2::ZERO);
    for (std::size_t i = 0; i < count; ++i) {
        engine::Sprite* s = _sprites[i];
        const float w = s->getContentSize().width;
        if (s == turnIcon) {
            s->setPositionX(w / 2);
            x = w;
        } else if (isSuffix(s)) {
            // Adding the kerning gives back what the last digit took off. With kerning 2, chain
            // space 4, two digits 20 wide and a suffix 30 wide, x is 36 after the digits, the
            // suffix centre lands at 57 and the row ends at 72.
            s->setPositionX(x + _kerning + _chainSpace + w / 2);
            x = x + _kerning + _chainSpace + w;
        } else {
            s->setPositionX(x + w / 2);
            x += w - _kerning;
            halfDigit = s->getContentSize().height / 2;
        }
    }
    // Puts the icon's bottom level with the digits': for centred pictures, a digit 60 high and an
    // icon 40 high give 30 - 20, so the icon goes down 10.
    if (turnIcon)
        turnIcon->setPositionY(turnIcon->getPositionY() - (halfDigit - turnIcon->getContentSize().height *
                                                                           turnIcon->getAnchorPoint().y));
    const float shift = _alignment == engine::TextHAlignment::CENTER  ? x / 2
                        : _alignment == engine::TextHAlignment::RIGHT ? x
                                                                      : 0;
    if (shift != 0)
        for (engine::Sprite* s : _sprites)
            s->setPositionX(s->getPositionX() - shift);
}

void HitImageNumber::setColorOfNumber(const engine::Color3B& colour) {
    // Finds digits by name, so sign, icon and suffix keep their colours. setNumber builds new
    // digits, so a colour has to be set again after it.
    for (engine::Sprite* s : _sprites)
        if (s->getName() == kDigitName) s->setColor(colour);
}

void HitImageNumber::resetColorOfNumber() {
    setColorOfNumber(engine::Color3B(255, 255, 255));
}

void HitImageNumber::doDecorationAction(float delay) {
    riseInTurn(delay, 0.083333f, 0.041667f);
}

engine::Rect HitImageNumber::getBoundingBox() const {
    engine::Rect box = engine::Rect::ZERO;
    for (engine::Node* child : getChildren())
        box = box.unionWithRect(child->getBoundingBox());
    return getNodeToParentTransform().apply(box);
}
