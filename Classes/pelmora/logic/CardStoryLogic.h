#pragma once
// Rules over a card's story line: its last story, and the episodes a user card has
// opened or finished.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"

class CardStoryLogic {
public:
    // Only a card that is the result of an evolution has a last story: the episode whose
    // number is the count of its stories that are not secret ones (sub types 3-5).
    static bool isLastCardStory(std::int64_t cardId, int seqNo);
    // The user card's status rows with playStatus 2 or more, by card id and then episode number.
    static std::vector<TUserCardStoryStatus> getFinishedCardStoryList(std::int64_t userCardId);
    // All of the user card's status rows, in the same order.
    static std::vector<TUserCardStoryStatus> getAvailableCardStoryList(std::int64_t userCardId);
};
