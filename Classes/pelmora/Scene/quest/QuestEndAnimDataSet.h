#pragma once
// Fabricates one gacha draw entry for a card, so the draw animation can show a card the
// player was given outside a draw.
#include "engine/base/Value.h"

class QuestEndAnimDataSet {
public:
    virtual ~QuestEndAnimDataSet() = default;
    // Appends the entry to the gacha state's draw result list; the second value is unused.
    void setAnimData(int cardId, int, bool newFlg, bool sendPresentBoxFlg);

private:
    engine::ValueMap _map;
    engine::ValueVector _list;
    engine::ValueMap _map2;
};
