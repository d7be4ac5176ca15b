#pragma once
// Mixed into screens that show a themed background: binds "_backgroundSprite" and
// "_backgroundEffectBase" from the layout and applies the current theme on entry.
#include "Classes/pelmora/logic/MyPageThemeLogic.h"

namespace engine {
class Node;
class Ref;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class BackgroundReplacerMixin {
public:
    virtual ~BackgroundReplacerMixin();

    // True when the name was one of the two members (the screen stops looking then).
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* memberName, engine::Node* node);
    // Picture, effect and music of the current theme; the music starts even when no node is bound.
    void setMTopBackground(BackgroundSceneType type);

    engine::Sprite* getBackgroundSprite() const { return backgroundSprite; }

protected:
    engine::Sprite* backgroundSprite = nullptr;   // retained
    engine::Node* backgroundEffectBase = nullptr; // retained

private:
    friend struct testsupport::TestAccess;
};
