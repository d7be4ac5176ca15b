#pragma once
// The rows of the welcome party replies: a party as the list shows it, a celebration or
// comment left on one, and the friend coins paid out to the host when the list is read.
#include <cstdint>
#include <string>

#include "engine/base/Value.h"

struct WelcomePartyDto {
    std::int64_t accountId = 0;
    std::int64_t welcomePartyId = 0;
    std::int64_t cardId = 0;
    std::int64_t remainTime = 0; // seconds; the reply gives minutes; negative once over
    std::string nickname;
    std::string partyMessage;
    bool partyNewFlg = false;
    int joinNum = 0;
    int celebrationNum = 0;
    int partyType = 0; // 0: the player hosts it; any other: invited
    int joinType = 0;  // 0: nothing yet, 1: celebrated, 2: commented
    bool partyViewFlg = false;

    static WelcomePartyDto fromMap(const engine::ValueMap& map);
    // Open for celebration: still running and not joined.
    bool isOpen() const { return remainTime > 0 && joinType == 0; }
};

struct PartyCommentDto {
    std::int64_t welcomePartyCommentId = 0;
    std::int64_t welcomePartyId = 0;
    std::int64_t joinAccountId = 0;
    std::int64_t leaderCardId = 0;
    std::int64_t profileCardId = 0;
    std::int64_t princeStyleId = 0;
    std::int64_t remainTime = 0; // the party's, copied in by the detail screen
    std::string partyComment;
    std::string nickname;
    std::string commentAddDate;
    bool newFlg = false;
    int joinType = 0; // 1: a celebration; any other: a comment
    bool isRetiredAccount = false;

    static PartyCommentDto fromMap(const engine::ValueMap& map);
};

struct WelcomePartyGetFriendCoinDto {
    int totalFriendCoin = 0;
    int unpaidCommentCount = 0;
    int unpaidCelebrationCount = 0;
};

namespace welcomeparty {
// The reply's "status", else the code the request layer took (a reply without one is a success).
int resultCodeOf(const engine::ValueMap& reply, int layerCode);
// Adds friend coins to the signed-in player's row, kept within the field.
void creditFriendCoins(long long coins);
} // namespace welcomeparty
