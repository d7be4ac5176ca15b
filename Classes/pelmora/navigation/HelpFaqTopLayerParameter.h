#pragma once
// The FAQ top (SCENE_HELP_FAQ_TOP): whether it shows the global menu and the status bar.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class HelpFaqTopLayerParameter : public SceneParameter {
public:
    explicit HelpFaqTopLayerParameter(bool visibleMenu = true) : isVisibleMenu(visibleMenu) {}
    bool isVisibleMenu = true;
};
