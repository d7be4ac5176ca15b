#pragma once
// How the still viewer (SCENE_PRINCE_GALLERY_DETAIL) is opened: the prince whose gallery was open (0 from the
// archive's still search), the still shown first and the stills paged through, in order.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceGalleryDetailLayerParameter : public SceneParameter {
public:
    std::int64_t cardId = 0;
    int stillId = 0;
    std::vector<int> stillIds;
};
