#pragma once
// A skill effect shown with a count; when a guard lowers the count, the "guard"
// animation shows it before and after.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class SkillEffectAnimationWithGuard : public PartsBase {
public:
    enum ANIMATIOIN_TYPE : int { ANIMATION_DEFAULT = 0, ANIMATION_GUARD = 1 };

    static SkillEffectAnimationWithGuard* create();
    // Null when the file does not load or its root is another class.
    static SkillEffectAnimationWithGuard* createWithFile(const std::string& file, engine::Node* parent,
                                                         const engine::Vec2& position, float scale);
    const char* getTypeName() const override { return "SkillEffectAnimationWithGuard"; }

    void initialization(engine::Node* parent, const engine::Vec2& position, float scale);
    void setDefaultAnimationValue(int count);
    void setGuardCountValue(int before, int after);
    void setGuardAnimationValue(int before, int after, const std::string& postfix);
    void playAnimation(ANIMATIOIN_TYPE type);
    void playGuardCountEffect();
    static std::string convertEnumToString(ANIMATIOIN_TYPE type);
};
