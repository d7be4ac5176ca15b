#pragma once
// Sprites taken off the chain's effects, for the next ones: a trace makes and drops them on
// every step.
#include <vector>

#include "engine/2d/Sprite.h"
#include "engine/base/Ref.h"

using SpritePool = std::vector<engine::RefPtr<engine::Sprite>>;

// The last pooled sprite on no node that fits, handed out autoreleased (the pool's reference
// keeps it until a node holds it); null when none fits. Those that do not fit are let go.
template <class Fits> engine::Sprite* takePooledSprite(SpritePool* pool, Fits fits) {
    while (pool && !pool->empty()) {
        engine::RefPtr<engine::Sprite> sprite = std::move(pool->back());
        pool->pop_back();
        if (!sprite || sprite->getParent() || !fits(*sprite)) continue;
        sprite->retain();
        sprite->autorelease();
        return sprite.get();
    }
    return nullptr;
}
