#pragma once
// What the princes' skill cut-ins share: fades of 0.15 s, the sound switch, no views of
// their own, and the skill name's label in colours of the class's own. Nothing assigns
// those colours, so they stay (0, 0, 0, 0).
#include <string>

#include "Classes/pelmora/battle/cutin/CutInSteps.h"
#include "Classes/zelklib/layer/CutInLayer.h"

template <class Self> class PrinceSkillCutIn : public CutInLayer {
public:
    virtual bool getEnableSound() const { return _enableSound; }
    virtual void setEnableSound(bool on) { _enableSound = on; }
    void buildViews() override {}
    // Size 24, centred on position's x and 5 below it.
    engine::Node* createSkillLabel(const std::string& text, const engine::Vec2& position) {
        return CutInSteps::skillLabel(text, position, 24, s_labelColours);
    }
    // Class-wide: one set for each cut-in class.
    static inline CutInSteps::LabelColours s_labelColours{};

protected:
    PrinceSkillCutIn() {
        m_appearEffectType = kEffectFade;
        m_disappearEffectType = kEffectFade;
        m_startAnimationTime = 0.15f;
        m_endAnimationTime = 0.15f;
    }

    bool _enableSound = true;
};
