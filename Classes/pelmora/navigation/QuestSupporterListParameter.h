#pragma once
// The arguments of the supporter choice: the screen it came from and the kind of quest.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class QuestSupporterListParameter : public SceneParameter {
public:
    int previousSceneId = 0;
    bool isScoreMode = false;
    bool isPrinceStory = false;
    bool isRankingEvent = false;
    bool isPuzzleMission = false;
};
