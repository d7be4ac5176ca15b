/*
 * Builds the detail argument from either kind of id and resolves it to a master piece id on
 * request. Each factory sets one id and leaves the other 0, and getMemoryPieceId tries the
 * player's record first.
 */
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"

#include "Classes/pelmora/data/memopi/TUserMemoryPieceDao.h"

MemopiDetailLayerParameter*
MemopiDetailLayerParameter::createParameterByMemoryPiece(std::int64_t memoryPieceId, bool okMode,
                                                         bool storyHidden) {
    auto* parameter = new MemopiDetailLayerParameter();
    parameter->memoryPieceId = memoryPieceId;
    parameter->okMode = okMode;
    parameter->storyHidden = storyHidden;
    return parameter;
}

MemopiDetailLayerParameter*
MemopiDetailLayerParameter::createParameterByUserMemoryPiece(std::int64_t userMemoryPieceId, bool okMode,
                                                             bool storyHidden) {
    auto* parameter = new MemopiDetailLayerParameter();
    parameter->userMemoryPieceId = userMemoryPieceId;
    parameter->okMode = okMode;
    parameter->storyHidden = storyHidden;
    return parameter;
}

// The record is looked up on each call, not stored. If userMemoryPieceId is 7 and no such record
// exists, the result is memoryPieceId, which is 0 when createParameterByUserMemoryPiece built the
// object and nothing set it since.
std::int64_t MemopiDetailLayerParameter::getMemoryPieceId() const {
    if (TUserMemoryPieceDao::isById(userMemoryPieceId))
        return TUserMemoryPieceDao::selectById(userMemoryPieceId).memoryPieceId;
    return memoryPieceId;
}
