#pragma once
// Small steps the battle's cut-ins share.
#include <string>

#include "engine/math/Geometry.h"

class CutInLayer;
namespace engine {
class Node;
class Sprite;
} // namespace engine

namespace CutInSteps {
// Stops the node's actions, hides it and removes it with cleanup; nothing for none.
void removeEffectAction(engine::Node* node);
// Sparkle of an effect kind; skipped when its sheet is missing.
void showKiraKiraEffect(engine::Node* parent, int effectKind, float x, float y, float delay, bool flip,
                        float scale, int repeats);
// "current/total", the stage counter's text.
std::string stepText(int current, int total);
// The stage counter's layout centred on the visible area, showing text; the end of its timeline
// finishes the cut-in (at once when the layout does not load).
void showStageCounter(CutInLayer* cutIn, const char* layoutPath, const std::string& text);
// The picture and its shadow seen through the mask: the three leave their parent for a clipping
// node put there in their place. The parent, or null (nothing moved) when one of them is missing.
engine::Node* clipUnderMask(engine::Sprite* mask, engine::Sprite* picture, engine::Sprite* shadow);

// A skill cut-in's class-wide label colours.
struct LabelColours {
    engine::Color4B base;
    engine::Color4B gradientStart;
    engine::Color4B gradientEnd;
};
// The skill name of a skill cut-in: outlined (width 2) in "fonts/ModeMinAStd-B.ttf" with a
// downward gradient, centred on position's x and 5 below it.
engine::Node* skillLabel(const std::string& text, const engine::Vec2& position, int fontSize,
                         const LabelColours& colours);
} // namespace CutInSteps
