#pragma once
// The arguments of the quest list: the screen it came from and its first page.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class QuestListLayerParameter : public SceneParameter {
public:
    QuestListLayerParameter() = default;
    QuestListLayerParameter(int beforeScene, int page, bool flag)
        : beforeSceneId(beforeScene), pageState(page), keepFlag(flag) {}
    int beforeSceneId = 0; // 0 keeps the remembered previous screen
    int pageState = 0;     // 0 the quest page, 1 the supporter page
    bool keepFlag = false;
};
