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
    // How the draw animation was reached; decides where its screens lead afterwards.
    enum GachaAnimMode : int {
        GACHA_ANIM_MODE_NONE = 0,
        GACHA_ANIM_MODE_QUEST_RESULT = 6, // back to the quest's return scene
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
    void setGachaAnimeIndex(int index) { _gachaAnimeIndex = index; }
    int getGachaAnimeIndex() const { return _gachaAnimeIndex; }
    void setGachaAnimMode(GachaAnimMode mode) { _gachaAnimMode = mode; }
    GachaAnimMode getGachaAnimMode() const { return _gachaAnimMode; }
    // The welcome-party entries prepared from the last drops; empty when there is no party.
    void setPartyList(const engine::ValueVector& entries) { _partyList = entries; }
    const engine::ValueVector& getPartyList() const { return _partyList; }
    // The entries of the last draw, one map per card.
    engine::ValueVector& getResultList() { return _resultList; }
    bool getIsSendPresentBox() const { return _isSendPresentBox; }
    bool getHasNewCard() const { return _hasNewCard; }

private:
    GachaMode gachaMode = GACHA_MODE_PRINCE;
    long returnGachaId = 0;
    engine::ValueVector _gachaAnimData;
    engine::ValueVector _partyList;
    engine::ValueVector _resultList;
    int _gachaAnimeIndex = 0;
    GachaAnimMode _gachaAnimMode = GACHA_ANIM_MODE_NONE;
    bool _isSendPresentBox = false;
    bool _hasNewCard = false;
};
