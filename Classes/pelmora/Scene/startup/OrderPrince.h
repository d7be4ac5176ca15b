#pragma once
// A prince waiting for its turn in the birthday animation; its full picture is in the
// texture cache from the start.
#include "engine/base/Ref.h"

class OrderPrince : public engine::Ref {
public:
    enum AnimationActiveType : int { WAITING = 0, SHOWN = 1 };

    static OrderPrince* create();
    bool init() { return true; }
    ~OrderPrince() override = default;

    virtual AnimationActiveType getAnimationActiveType() const { return _animationActiveType; }
    virtual void setAnimationActiveType(AnimationActiveType type) { _animationActiveType = type; }

    void initPrinceSprite(long cardId);
    long getCardId() const { return _cardId; }

private:
    long _cardId = -1;
    AnimationActiveType _animationActiveType = WAITING;
};
