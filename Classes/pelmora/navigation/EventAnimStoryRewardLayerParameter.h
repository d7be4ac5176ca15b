#pragma once
// What the story reward screen (SCENE_EVENT_ANIM_STORY_REWARD) may be opened with: one flag it keeps.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class EventAnimStoryRewardLayerParameter : public SceneParameter {
public:
    bool flag = false;
};
