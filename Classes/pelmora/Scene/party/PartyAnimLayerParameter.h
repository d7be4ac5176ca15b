#pragma once
// What the welcome-party animation is opened with: who opened it, so it knows whom to
// hand control back to (22: the after-battle chain).
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PartyAnimLayerParameter : public SceneParameter {
public:
    static constexpr int kCallerQuestResult = 22;

    explicit PartyAnimLayerParameter(int callerCode) : callerCode(callerCode) {}
    int callerCode = 0;
};
