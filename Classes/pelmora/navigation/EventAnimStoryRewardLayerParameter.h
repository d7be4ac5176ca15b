#pragma once
// What the story reward screen (scene 146) may be opened with: one flag it keeps.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class EventAnimStoryRewardLayerParameter : public SceneParameter {
public:
    bool flag = false;
};
