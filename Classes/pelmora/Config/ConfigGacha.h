#pragma once
// The gacha state object: its modes, the tabs of the gacha top, what the gacha top is opened
// with, and what other screens hand it: received objects for the player's tables and the
// cards the draw animation shows.
#include "engine/base/Value.h"

class ConfigGacha {
public:
    enum GachaMode : int {
        GACHA_MODE_PRINCE = 0,
        GACHA_MODE_MEMORY_PIECE = 1,
        GACHA_MODE_EVENT = 2,
        GACHA_MODE_FRIEND_POINT = 3,
    };

    static ConfigGacha* getInstance();
    // Tests: drops the instance.
    static void destroyInstance();

    void setGachaMode(GachaMode mode) { gachaMode = mode; }
    GachaMode getGachaMode() const { return gachaMode; }
    void setReturnGachaId(long id) { returnGachaId = id; }
    long getReturnGachaId() const { return returnGachaId; }

    // Stores received cards and items in the player's tables. Takes received-object
    // entries ("objectType", "tUserCard", "itemId", "count", "sendPresentBoxFlg") or
    // battle drops ("o", "i", "c", "card"); entries sent to the present box are only noted.
    void updateUserItem(const engine::ValueVector& entries);
    void setGachaAnimData(const engine::ValueVector& cards) { _gachaAnimData = cards; }
    const engine::ValueVector& getGachaAnimData() const { return _gachaAnimData; }
    bool getIsSendPresentBox() const { return _isSendPresentBox; }
    bool getHasNewCard() const { return _hasNewCard; }

private:
    GachaMode gachaMode = GACHA_MODE_PRINCE;
    long returnGachaId = 0;
    engine::ValueVector _gachaAnimData;
    bool _isSendPresentBox = false;
    bool _hasNewCard = false;
};
