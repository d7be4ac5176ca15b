#pragma once
// One entry of the studio's stamp catalogue: the stamp, its small picture, the time it is
// still offered (0: no limit) and whether the player still has to unlock it.
#include <cstdint>
#include <string>

struct FavoritePrinceStudioStampItemData {
    int stampId = 0;
    std::string imagePath;
    std::int64_t remainSeconds = 0;
    bool isLocked = false;
};
