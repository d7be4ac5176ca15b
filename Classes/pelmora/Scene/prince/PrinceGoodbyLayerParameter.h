#pragma once
// The farewell screen's argument: where its back button returns, how far its list was
// scrolled, and whether it sends the material merge before building the list.
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceGoodbyLayerParameter : public SceneParameter {
public:
    PelmoraSceneType returnSceneType = SCENE_PRINCE_TOP;
    float scrollOffsetY = 0;
    bool isMergeOnEnter = false;

    // A fresh one for going back to the farewell screen: its history entry's return and
    // scroll (the prince top and 0 without one), no merge.
    static PrinceGoodbyLayerParameter* createForReturn();
};
