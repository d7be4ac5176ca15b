#pragma once
// The screen change: the old screen is covered (a plain fade, or an iris closing
// through a mask), the old scene is taken down, the new screen's top layers load
// their resources while it stays covered, and only once every one reports ready is
// the new scene shown and uncovered (a plain fade, or an opening iris).
#include <functional>

#include "engine/scene/Transition.h"

namespace engine {
class LayerColor;
class Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class TransitionSceneCustom : public engine::TransitionScene {
public:
    const char* getTypeName() const override { return "TransitionSceneCustom"; }
    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit() override;
    // Scheduler callback of the end step: the director shows the incoming scene alone.
    void setNewScene(float dt);
};

class TransitionFadeCustom : public TransitionSceneCustom {
public:
    static constexpr int kCoverTag = static_cast<int>(0xFADEFADE);
    static constexpr const char* kMaskImage = "images/effect/efe_00171_masktest.png";

    static TransitionFadeCustom* create(float duration, engine::Scene* scene, const engine::Color3B& color,
                                        bool maskedExit, bool maskedEntry);
    static TransitionFadeCustom* create(float duration, engine::Scene* scene, bool maskedExit,
                                        bool maskedEntry);
    bool initWithDuration(float duration, engine::Scene* scene, const engine::Color3B& color, bool maskedExit,
                          bool maskedEntry);
    const char* getTypeName() const override { return "TransitionFadeCustom"; }

    void onEnter() override;
    void onExit() override;

    // Called once, when the old scene has been taken down.
    void setBetweenScenesCallback(std::function<void()> callback) { m_betweenScenes = std::move(callback); }
    // Called when the transition leaves the stage (the change has ended).
    void setExitCallback(std::function<void()> callback) { m_onExitCallback = std::move(callback); }

private:
    friend struct testsupport::TestAccess;
    void startExitEffect();
    void changeScenes();
    void checkReadiness();
    void bringIn();
    void startEntryEffect();
    void scheduleFromNextFrame(const char* key, std::function<void(float)> step);

    engine::Color4B m_color{0, 0, 0, 0};
    bool m_maskedExit = false;
    bool m_maskedEntry = false;
    engine::LayerColor* m_colorLayer = nullptr; // owned by the cover child
    engine::Sprite* m_mask = nullptr;
    std::function<void()> m_betweenScenes;
    std::function<void()> m_onExitCallback;
    // Frames spent waiting for the new screen's resources.
    int m_readinessChecks = 0;
};
