#pragma once
// Small steps the battle's cut-ins share.
namespace engine {
class Node;
}

namespace CutInSteps {
// Stops the node's actions, hides it and removes it with cleanup; nothing for none.
void removeEffectAction(engine::Node* node);
// Sparkle of an effect kind; skipped when its sheet is missing.
void showKiraKiraEffect(engine::Node* parent, int effectKind, float x, float y, float delay, bool flip,
                        float scale, int repeats);
} // namespace CutInSteps
