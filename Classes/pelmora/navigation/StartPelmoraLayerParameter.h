#pragma once
// What the title scene is opened with: how its login road starts again.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class StartPelmoraLayerParameter : public SceneParameter {
public:
    bool isAutoLogin = false;
    bool isSkipLoadData = false;
    bool isReloadUserData = true;
    bool isShowLoadingTips = true;
    int bindResourcesTiming = 1;
    bool isCheckSdkLoginOnEnter = true;

    // After the first-run tutorial: the data were just loaded again, the login goes on
    // by itself.
    static StartPelmoraLayerParameter* afterTutorial() {
        auto* parameter = new StartPelmoraLayerParameter();
        parameter->isAutoLogin = true;
        parameter->isSkipLoadData = false;
        parameter->isReloadUserData = true;
        parameter->isShowLoadingTips = true;
        parameter->bindResourcesTiming = 1;
        parameter->isCheckSdkLoginOnEnter = false;
        return parameter;
    }
};
