#pragma once
// Keeps a bulk deck editor's unsaved decks while the player visits another screen.
// Never sent; a ConfigBase for its reference counting only.
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/zelklib/network/ConfigBase.h"

class ConfigDeckSaveTemporary : public ConfigBase {
public:
    static ConfigDeckSaveTemporary* getInstance();
    static void destroyInstance();

    void setDeckData(const std::vector<TUserDeck>& decks) {
        deckData = decks;
        needReadData = true;
    }
    // Reading the decks back consumes the saved state.
    std::vector<TUserDeck> getDeckData() {
        needReadData = false;
        deckChangeFlag = false;
        return deckData;
    }
    void setDeckBaseStatusData(const std::vector<DeckTotalStatus>& data) { deckBaseStatusData = data; }
    std::vector<DeckTotalStatus> getDeckBaseStatusData() const { return deckBaseStatusData; }
    void setNeedReadData(bool v) { needReadData = v; }
    bool isNeedReadData() const { return needReadData; }
    void setDeckChangeFlag(bool v) { deckChangeFlag = v; }
    bool isDeckChage() const { return deckChangeFlag; }

    int deckNo = 1;
    std::vector<TUserDeck> deckData;
    std::vector<DeckTotalStatus> deckBaseStatusData;
    bool needReadData = false;
    bool deckChangeFlag = false;
};

// Keeps the supporter editor's seven attribute slots while it is left.
class ConfigSupportDeckSaveTemporary : public ConfigBase {
public:
    static ConfigSupportDeckSaveTemporary* getInstance();
    static void destroyInstance();

    std::vector<std::int64_t> userCardIds;
    std::vector<std::int64_t> userMemoryPieceIds;
    bool isSaved = false;
};
