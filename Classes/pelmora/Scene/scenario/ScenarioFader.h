#pragma once
// The reader's transitions: compares a line with the one before it, fades out and in
// what changes (the background, the mist over it, the three characters with their effect
// nodes), asks the reader to swap each one when it is out of view, and reports once when
// every fade of the line has ended.
#include <array>
#include <functional>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
}

namespace testsupport {
struct TestAccess;
}

class ScenarioFader : public engine::Ref {
public:
    enum FadeState : int { FADE_NONE = 0, FADE_IN = 1, FADE_OUT = 2, FADE_OUT_IN = 3 };
    using LineCallback = std::function<void(const MStoryText&)>;

    struct _FadeObject {
        engine::Node* node = nullptr; // not owned
        FadeState state = FADE_NONE;
        float fadeInTime = 0.f;
        float fadeOutTime = 0.f;
        bool changed = false;
        bool finished = false;
        LineCallback change;
        std::function<void()> finishFunc(ScenarioFader* fader);
    };

    static ScenarioFader* create();

    void setBackground(engine::Node* node);
    void setMoya(engine::Node* node);
    void setEmotionalPrinces(const std::array<engine::Node*, 3>& nodes);
    void setPrinceBackEffects(const std::array<engine::Node*, 3>& nodes);
    void setPrinceFrontEffects(const std::array<engine::Node*, 3>& nodes);
    void setStoryDesignVersion(DesignVersion version) { _designVersion = version; }
    void setPrinceAnimSpeed(float fadeIn, float fadeOut);

    void setChangeBgCallback(LineCallback cb) { _background.change = std::move(cb); }
    void setChangePrinceCallback(int slot, LineCallback cb);
    void setFinishedAnimCallback(LineCallback cb) { _finished = std::move(cb); }

    void setMStoryText(const MStoryText& line);
    void checkState();
    FadeState checkPrinceFadeState(const std::string& current, const std::string& previous, int currentEffect,
                                   int previousEffect) const;
    void playAnimation();
    void checkFinishAnim();
    void setBackGroundFadeState(FadeState state) { _background.state = state; }
    void stopBackgroundAnimation() { _background.changed = false; }
    void stopMoya();
    void setMoyaVisible(bool visible);

    const _FadeObject& getBackground() const { return _background; }
    const _FadeObject& getPrince(int slot) const { return _princes[static_cast<std::size_t>(slot)]; }

private:
    friend struct testsupport::TestAccess;

    static void attach(_FadeObject& object, engine::Node* node, FadeState state, float time);
    void playPrince(int slot, float delay);

    _FadeObject _background;
    _FadeObject _moya;
    std::array<_FadeObject, 3> _princes;
    std::array<_FadeObject, 3> _backEffects;
    std::array<_FadeObject, 3> _frontEffects;
    MStoryText _current;
    MStoryText _previous;
    LineCallback _finished;
    DesignVersion _designVersion = DESIGN_VERSION_FIRST;
};
