#pragma once
// What the hideout room (SCENE_HIDEOUT) is entered with: the prince's entrance action. The room
// reads both flags once and clears them.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class HideoutLayerParameter : public SceneParameter {
public:
    HideoutLayerParameter() = default;
    HideoutLayerParameter(bool princeChanged, bool dateEnd)
        : playPrinceChangedAction(princeChanged), playDateEndAction(dateEnd) {}

    bool playPrinceChangedAction = false;
    bool playDateEndAction = false;
};
