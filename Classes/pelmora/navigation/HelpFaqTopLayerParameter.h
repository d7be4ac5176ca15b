#pragma once
// The FAQ top (scene 190): whether it shows the global menu and the status bar.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class HelpFaqTopLayerParameter : public SceneParameter {
public:
    explicit HelpFaqTopLayerParameter(bool visibleMenu = true) : isVisibleMenu(visibleMenu) {}
    bool isVisibleMenu = true;
};
