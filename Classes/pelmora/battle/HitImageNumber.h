#pragma once
// The battle's image-digit numbers (hits, damage, chains, points, remaining turns): one
// sprite per digit from the sheet "pelmora/images/quest/quest_number.plist", with an
// optional sign, turn icon and chain or point suffix.
#include <string>
#include <vector>

#include "Classes/pelmora/battle/ImageNumberBase.h"
#include "Classes/pelmora/battle/SpritePool.h"
#include "engine/base/Ref.h"
#include "engine/renderer/FontDefinition.h"

class HitImageNumber : public ImageNumberBase {
public:
    static constexpr const char* kDigitName = "remainCount";

    static HitImageNumber* create(const char* prefix);
    const char* getTypeName() const override { return "HitImageNumber"; }
    virtual bool init(const char* prefix);

    // Rebuilds even when the number is unchanged.
    void setNumber(int n);
    int getNumber() const { return _number; }
    void setSignedMark(bool v) { _signedMark = v; }
    void setChainMode(bool v) { _chainMode = v; }
    void setRemainMode(bool v) { _remainMode = v; }
    void setDamagePointMode(bool v) { _damagePoint = v; }
    void setDatePointModeFlag(bool v) { _datePoint = v; }
    void setChainSpace(float s) { _chainSpace = s; }
    void setTextAlignment(engine::TextHAlignment alignment) { _alignment = alignment; }
    engine::TextHAlignment getTextAlignment() const { return _alignment; }
    void setColorOfNumber(const engine::Color3B& colour);
    void resetColorOfNumber();
    void adjustSprites();
    void doDecorationAction(float delay);
    engine::Rect getBoundingBox() const override;

    // Sprites of numbers taken down, for the numbers set up after them: the chain's guide
    // number is made again on every trace step.
    using SpritePool = ::SpritePool;
    // The next setNumber takes its sprites from pool while it has any; nullptr makes new ones.
    void setSpritePool(SpritePool* pool) { _pool = pool; }
    // Takes the sprites off the number into pool.
    void recycleSprites(SpritePool& pool);

private:
    void setupSprites();
    engine::Sprite* addSprite(const std::string& frameName);

    int _number = -1;
    bool _signedMark = false;
    bool _chainMode = false;
    bool _remainMode = false;
    bool _damagePoint = false;
    bool _datePoint = false;
    float _chainSpace = 0;
    engine::TextHAlignment _alignment = engine::TextHAlignment::LEFT;
    SpritePool* _pool = nullptr;
};
