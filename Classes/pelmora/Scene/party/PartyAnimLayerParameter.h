#pragma once
// What the welcome-party animation is opened with: where to go once the player is done
// (22: hand control back to the after-battle chain).
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PartyAnimLayerParameter : public SceneParameter {
public:
    static constexpr int kCallerQuestResult = 22;

    explicit PartyAnimLayerParameter(int nextSceneType) : nextSceneType(nextSceneType) {}
    int nextSceneType = 0;
};
