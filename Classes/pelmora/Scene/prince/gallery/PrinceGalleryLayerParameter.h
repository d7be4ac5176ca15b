#pragma once
// How a prince's stills gallery (SCENE_PRINCE_GALLERY) is opened: the prince whose stills are shown.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class PrinceGalleryLayerParameter : public SceneParameter {
public:
    PrinceGalleryLayerParameter() = default;
    explicit PrinceGalleryLayerParameter(std::int64_t card) : cardId(card) {}
    std::int64_t cardId = 0;
};
