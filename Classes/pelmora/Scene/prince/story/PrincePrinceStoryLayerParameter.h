#pragma once
// How the story pages (SCENE_PRINCE_PRINCE_STORY) are opened: back from a prince's story detail they keep
// the saved search and page.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrincePrinceStoryLayerParameter : public SceneParameter {
public:
    bool returnFromDetail = false;
};
