#pragma once
// Whether a deck, or one deck card, meets a puzzle mission's party limitation.
#include <cstdint>
#include <vector>

class MPuzzleMission;
class TUserDeck;
class TUserDeckCard;

class PuzzleMissionLimitationLogic {
public:
    PuzzleMissionLimitationLogic() = delete;
    // Limitations on the leader: attributes 1-5 and leader skills.
    static bool isLeaderLimitation(int puzzleMissionId);
    static bool isMatchLimitation(const MPuzzleMission& mission, const TUserDeckCard& card);
    static bool isMatchLimitation(int puzzleMissionId, const TUserDeckCard& card);
    // Appends the card ids of the cards that break the limitation (the list is not cleared).
    static bool isMatchLimitation(int puzzleMissionId, const TUserDeck& deck,
                                  std::vector<std::int64_t>& offending);
};
