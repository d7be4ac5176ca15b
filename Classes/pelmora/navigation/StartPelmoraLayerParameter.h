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

    // The login goes on by itself, without the SDK check, loading the player's data again or
    // keeping them.
    static StartPelmoraLayerParameter* loginAgain(bool reloadUserData) {
        auto* parameter = new StartPelmoraLayerParameter();
        parameter->isAutoLogin = true;
        parameter->isSkipLoadData = false;
        parameter->isReloadUserData = reloadUserData;
        parameter->isShowLoadingTips = true;
        parameter->bindResourcesTiming = 1;
        parameter->isCheckSdkLoginOnEnter = false;
        return parameter;
    }
    // After the first-run tutorial: the data were just loaded again, the login goes on
    // by itself.
    static StartPelmoraLayerParameter* afterTutorial() { return loginAgain(true); }
};
