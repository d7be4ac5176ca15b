#pragma once
// The arguments of the memory-piece first-get screen (236), given by the present box: the
// new pieces in the order they are shown, the box's receive mode, the scene opened at the
// end and the scene the present box returns to.
#include <cstdint>
#include <vector>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MemopiFirstGetLayerParameter : public SceneParameter {
public:
    std::vector<std::int64_t> memoryPieceIds;
    int receiveMode = 0;
    int nextSceneType = 0;
    int presentReturnSceneType = 0;
};
