#pragma once
// The gacha state object; here only its modes, the tabs of the gacha top.

class ConfigGacha {
public:
    enum GachaMode : int {
        GACHA_MODE_PRINCE = 0,
        GACHA_MODE_MEMORY_PIECE = 1,
        GACHA_MODE_EVENT = 2,
        GACHA_MODE_FRIEND_POINT = 3,
    };
};
