#pragma once
// One player of the friend list, with the leader card the player shows.
#include <cstdint>
#include <string>

#include "Classes/pelmora/data/card/TUserCard.h"

class FriendData {
public:
    std::int64_t accountId = 0;
    std::string nickName;
    int rank = 0;
    std::string lastPlayTime; // "%Y-%m-%d %H:%M:%S"
    TUserCard card;           // the leader card
};
