#pragma once
// The gacha state object; here its modes, the tabs of the gacha top, and what the gacha
// top is opened with.

class ConfigGacha {
public:
    enum GachaMode : int {
        GACHA_MODE_PRINCE = 0,
        GACHA_MODE_MEMORY_PIECE = 1,
        GACHA_MODE_EVENT = 2,
        GACHA_MODE_FRIEND_POINT = 3,
    };

    static ConfigGacha* getInstance();
    static void destroyInstance();

    void setGachaMode(GachaMode mode) { gachaMode = mode; }
    GachaMode getGachaMode() const { return gachaMode; }
    void setReturnGachaId(long id) { returnGachaId = id; }
    long getReturnGachaId() const { return returnGachaId; }

private:
    ConfigGacha() = default;
    GachaMode gachaMode = GACHA_MODE_PRINCE;
    long returnGachaId = 0;
};
