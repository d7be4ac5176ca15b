#pragma once
// One supporter another player lends for a quest: the player's state towards the
// prince, the support card and the memory piece equipped with it.
#include <cjson/cJSON.h>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "engine/base/Value.h"

class ConfigSupporter {
public:
    // One supporter object of the reply: "supportUserDto", "supportCardDto" and
    // "supportMemoryPiece"; a missing part leaves its fields at their defaults.
    void setup(const cJSON* object);
    // The same from a reply map. The friend flag is kept.
    void setup(const engine::ValueMap& map);

    // The lender is a friend: the after-quest friend request offer is skipped. Not
    // changed by setup.
    bool isFriend = false;

    bool isLeaderLimitBreakMax = false;
    bool isLove = false;
    int dearnessLevel = 0;
    TUserCard supportCardDto;
    TUserMemoryPiece supportMemoryPiece; // a piece id without a master row: none
};
