#include "Classes/pelmora/logic/MemopiEnhanceLogic.h"

#include <algorithm>

int MemopiEnhanceLogic::getSameMaterialCount(std::int64_t userMemoryPieceId,
                                             const std::vector<std::int64_t>& materialIds) {
    return static_cast<int>(std::count(materialIds.begin(), materialIds.end(), userMemoryPieceId));
}
