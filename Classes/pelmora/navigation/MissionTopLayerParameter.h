#pragma once
// The mission screen's argument: the list it opens on (0 daily and weekly, 1 event, 2 normal),
// or 4 to leave the choice to the screen.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MissionTopLayerParameter : public SceneParameter {
public:
    static constexpr int kListUnchosen = 4;
    MissionTopLayerParameter() = default;
    explicit MissionTopLayerParameter(int listType) : listType(listType) {}

    int listType = kListUnchosen;
};
