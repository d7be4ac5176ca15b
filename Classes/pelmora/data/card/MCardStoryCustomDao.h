#pragma once
// Searches of the card story table by columns other than its keys.
#include <cstdint>
#include <vector>

#include "Classes/pelmora/data/card/MCardStory.h"
#include "Classes/pelmora/data/card/MCardStoryDao.h"
#include "Classes/zelklib/data/CollectionFilter.h"

class MCardStoryCustomDao {
public:
    // Copies of the card's stories, secret ones included, by seqNo; equal seqNo keep
    // key order.
    static std::vector<MCardStory> selectByCardId(std::int64_t cardId);
    // The same without the secret stories (love and sweet stories, sub types 3 to 5).
    static std::vector<MCardStory> selectByCardIdWithoutSecret(std::int64_t cardId);

    // Views in key order.
    using View = CollectionFilter<MCardStoryDao::const_iterator>;
    // The card's stories of one type and sub type.
    static View selectByStoryType(std::int64_t cardId, int cardStoryType, int cardStorySubType);
    // The card's stories that link the story header storyId.
    static View selectByStoryId(std::int64_t cardId, std::int64_t storyId);
};
