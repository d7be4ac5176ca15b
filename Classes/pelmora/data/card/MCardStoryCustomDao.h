#pragma once
// Searches of the card story table by columns other than its keys.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/MCardStory.h"

class MCardStoryCustomDao {
public:
    // Copies of the card's stories, secret ones included, by seqNo; equal seqNo keep
    // key order.
    static std::vector<MCardStory> selectByCardId(std::int64_t cardId);
    // The same without the secret stories (love and sweet stories, sub types 3 to 5).
    static std::vector<MCardStory> selectByCardIdWithoutSecret(std::int64_t cardId);
};
