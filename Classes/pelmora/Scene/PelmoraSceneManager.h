#pragma once
// The game's scene manager: builds each screen's top layer by scene type, wraps it
// in a new scene and presents it through the 0.4 s black fade. A change that comes
// while the old screen fades out is refused; one that comes during the fade-in is
// held and run when the fade ends, so two transitions never overlap.
#include <functional>
#include <string>

#include "Classes/zelklib/scene/SceneManager.h"
#include "engine/base/Ref.h"

namespace engine {
class Node;
class Scene;
} // namespace engine

class PelmoraSceneManager : public SceneManager {
public:
    enum ChangeState : int {
        CHANGE_IDLE = 0,
        CHANGE_FADING_OUT = 1,
        CHANGE_FADING_IN = 2,
        CHANGE_PENDING = 3
    };

    struct SceneChangeInfo {
        engine::Scene* scene = nullptr;
        bool maskedFadeOut = false;
        bool maskedFadeIn = false;
        bool withFade = true;
        float duration = 0.4f;
        std::function<void(engine::Scene*)> presenter;
    };

    PelmoraSceneManager() = default;
    ~PelmoraSceneManager() override;

    engine::Scene* runWithScene(int type, SceneParameter* parameter) override;
    engine::Scene* changeScene(int type, SceneParameter* parameter) override;
    engine::Scene* pushScene(int type, SceneParameter* parameter) override;
    engine::Layer* createTopLayer(int type, SceneParameter* parameter) override;

    engine::Scene* setupScene(int type, SceneParameter* parameter,
                              std::function<void(engine::Scene*)> presenter);
    void execSceneChange(const SceneChangeInfo& info);
    void onSceneChangeFinished(float dt);
    // The layout's node graph, no owner, at the window size; null when unreadable.
    engine::Node* readSpriteBuilder(const char* path);

    int getCurrentPelmoraSceneType() const { return currentSceneType; }
    // Whether the last change asked for a screen that could not be built: it was dropped, and
    // the screen on display (and the current type) stayed.
    bool isCurrentSceneUnbuilt() const { return currentSceneUnbuilt; }
    // The type of the last screen that could not be built, 0 before any; the count tells
    // two such changes apart (kept for the process, whichever manager was asked).
    static int getUnbuiltSceneType();
    static int getUnbuiltSceneCount();
    // A chain of screens whose step's screen was just dropped (the count moved past
    // `unbuiltBefore`): the error popup of the screen on display goes on with `way`. False when
    // the change was not dropped.
    static bool goOnIfDropped(int unbuiltBefore, std::function<void()> way);
    static std::string getPelmoraSceneTypeToString(int type);
    std::string getCurrentPelmoraSceneTypeToString() const {
        return getPelmoraSceneTypeToString(currentSceneType);
    }

    // Where the transition stands; the host's frame pump waits for idle.
    int getChangeState() const { return changeState; }

private:
    int currentSceneType = 0;
    bool fadeNextChange = true;
    int changeState = CHANGE_IDLE;
    SceneChangeInfo pendingChange;
    // The last change built nothing: without the notice to the screen on display, that screen
    // would wait for the new one forever and the player could not leave it.
    bool currentSceneUnbuilt = false;
    // The fade of the change under way, whose callbacks reach this manager; held until it ends.
    engine::RefPtr<engine::Ref> runningFade; // a TransitionFadeCustom
};

// The scene type on display, 0 when no game scene manager runs: screens built alone (in tools and
// tests) have none.
int currentPelmoraSceneType();
