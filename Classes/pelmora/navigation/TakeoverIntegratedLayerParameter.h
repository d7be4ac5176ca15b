#pragma once
// The account transfer screens: whether they were opened from a screen that shows the global
// menu and the status bar (the restore entrance's help hides them).
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class TakeoverIntegratedLayerParameter : public SceneParameter {
public:
    explicit TakeoverIntegratedLayerParameter(bool visibleMenu = true) : isVisibleMenu(visibleMenu) {}
    bool isVisibleMenu = true;
};
