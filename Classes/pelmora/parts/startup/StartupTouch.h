#pragma once
// The touch feedback of the start-up screens and the title: the coin particle at the
// finger and the confirm sound.
#include "engine/scene/Node.h"

namespace engine {
class Touch;
}
class CoreLayer;

namespace startup {
constexpr const char* kTouchParticle = "pelmora/images/effects/particles/particle_deleff_coin.plist";
constexpr const char* kConfirmSound = "11001";
void showTouchEffect(CoreLayer* layer, engine::Touch* touch);
void playConfirmSound();

// Binds a layout member: the node is retained, the previous one released; a missing
// node or one of another type leaves the member null and answers false.
template <class T> bool bindMember(T*& slot, engine::Node* node) {
    T* typed = dynamic_cast<T*>(node);
    if (typed) typed->retain();
    if (slot) slot->release();
    slot = typed;
    return typed != nullptr;
}
template <class T> void releaseMember(T*& slot) {
    if (slot) slot->release();
    slot = nullptr;
}
} // namespace startup
