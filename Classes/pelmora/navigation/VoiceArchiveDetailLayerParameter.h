#pragma once
// How the voice archive (212) is opened: a card or a prince style, by id.
#include <cstdint>

#include "Classes/pelmora/navigation/ArchivePrinceDetailParameter.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class VoiceArchiveDetailLayerParameter : public SceneParameter {
public:
    VoiceArchiveDetailLayerParameter() = default;
    VoiceArchiveDetailLayerParameter(ArchiveType type, std::int64_t id) : archiveType(type), id(id) {}

    ArchiveType archiveType = ArchiveType::Card;
    std::int64_t id = 0;
};
