#pragma once
// How the story archive (213) is opened: the prince (card) whose stories are archived.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class StoryArchiveLayerParameter : public SceneParameter {
public:
    StoryArchiveLayerParameter() = default;
    explicit StoryArchiveLayerParameter(std::int64_t cardId) : cardId(cardId) {}

    std::int64_t cardId = 0;
};
