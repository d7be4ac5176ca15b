#pragma once
// The gacha modes, which banners and other rules name before any draw request exists;
// ConfigGacha carries them as its own.
struct GachaKinds {
    enum GachaMode : int {
        GACHA_MODE_PRINCE = 0,
        GACHA_MODE_MEMORY_PIECE = 1,
        GACHA_MODE_EVENT = 2,
        GACHA_MODE_FRIEND_POINT = 3,
    };
};
