#pragma once
// How the story pages (scene 91) are opened: back from a prince's story detail they keep
// the saved search and page.
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrincePrinceStoryLayerParameter : public SceneParameter {
public:
    bool returnFromDetail = false;
};
