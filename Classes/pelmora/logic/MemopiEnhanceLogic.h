#pragma once
// Memory-piece training rules (the ones read so far).
#include <cstdint>
#include <vector>

class MemopiEnhanceLogic {
public:
    MemopiEnhanceLogic() = delete;
    // How often the id is among the chosen materials.
    static int getSameMaterialCount(std::int64_t userMemoryPieceId,
                                    const std::vector<std::int64_t>& materialIds);
};
