#pragma once
// The scene between two screens whose next one needs archives and preloaded items: it
// downloads what its preloader has registered (for a battle: the party's and the
// supporter's cards), preloads the next scene's items, then opens that scene.
#include <string>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class LoadingLayerParameter : public SceneParameter {
public:
    LoadingLayerParameter() = default;
    LoadingLayerParameter(int tipsPlaceType, std::string text, int nextSceneType)
        : tipsPlaceType(tipsPlaceType), text(std::move(text)), nextSceneType(nextSceneType) {}

    int tipsPlaceType = 0;
    std::string text; // kept with the parameter; the loading scene shows no text of its own
    int nextSceneType = 0;
};

namespace testsupport {
struct TestAccess;
}

class LoadingLayer : public PelmoraCoreLayer {
public:
    // The battle could not be built: home is the way on.
    int sceneAfterDroppedChange() const override { return SCENE_TOP_PAGE; }
    enum LoadingState { DOWNLOADING = 0, PRELOADING = 1, FINISHED = 2 };
    // Seconds after the preload has finished (the first preload poll waits as long).
    static constexpr float kLeaveDelay = 1.0f;

    static LoadingLayer* create();
    const char* getTypeName() const override { return "LoadingLayer"; }

    void setSceneParameter(LoadingLayerParameter* parameter);

    void onEnter() override;
    void startPreload();
    float getProgress() const;
    void nextScene(float);

private:
    friend struct testsupport::TestAccess;
    LoadingLayerParameter _param;
    int _loadingState = DOWNLOADING;
};
