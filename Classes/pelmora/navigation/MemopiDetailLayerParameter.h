#pragma once
// The memory-piece detail screen's argument: a piece the player holds (by its user row) or a
// piece by master id, with two flags; the second says the player does not hold the piece.
// Openers create it and hand it over with the scene change.
#include <cstdint>

#include "Classes/zelklib/scene/SceneBuildInfo.h"

class MemopiDetailLayerParameter : public SceneParameter {
public:
    static MemopiDetailLayerParameter* createParameterByUserMemoryPiece(std::int64_t userMemoryPieceId,
                                                                        bool flag, bool notOwned) {
        auto* parameter = new MemopiDetailLayerParameter();
        parameter->userMemoryPieceId = userMemoryPieceId;
        parameter->flag = flag;
        parameter->notOwned = notOwned;
        return parameter;
    }
    static MemopiDetailLayerParameter* createParameterByMemoryPiece(std::int64_t memoryPieceId, bool flag,
                                                                    bool notOwned) {
        auto* parameter = new MemopiDetailLayerParameter();
        parameter->memoryPieceId = memoryPieceId;
        parameter->flag = flag;
        parameter->notOwned = notOwned;
        return parameter;
    }

    std::int64_t memoryPieceId = 0;
    std::int64_t userMemoryPieceId = 0;
    bool flag = false;
    bool notOwned = false;
};
