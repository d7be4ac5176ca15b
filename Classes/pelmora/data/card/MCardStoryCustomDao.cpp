/*
 * Searches card stories in two ways: sorted copies for display lists, and filtered views for
 * matches on type or story id. The list without secret stories starts from the full sorted list,
 * so both share one order.
 */
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"

#include <algorithm>

std::vector<MCardStory> MCardStoryCustomDao::selectByCardId(std::int64_t cardId) {
    std::vector<MCardStory> list;
    auto [it, end] = MCardStoryDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) list.push_back(it->second);
    // The rows were collected in key order, and a stable sort keeps that order for ties:
    // cardStorySeqNo 1, 2, 3 with seqNo 2, 1, 2 come out as 2, 1, 3.
    std::stable_sort(list.begin(), list.end(),
                     [](const MCardStory& a, const MCardStory& b) { return a.seqNo < b.seqNo; });
    return list;
}

std::vector<MCardStory> MCardStoryCustomDao::selectByCardIdWithoutSecret(std::int64_t cardId) {
    std::vector<MCardStory> list = selectByCardId(cardId);
    // remove_if keeps the remaining stories in order and erase cuts off the tail; sub types 0, 3,
    // 5, 6 leave 0 and 6.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const MCardStory& s) {
                                  const int sub = static_cast<int>(s.cardStorySubType);
                                  return sub >= 3 && sub <= 5;
                              }),
               list.end());
    return list;
}

MCardStoryCustomDao::View MCardStoryCustomDao::selectByStoryType(std::int64_t cardId, int cardStoryType,
                                                                 int cardStorySubType) {
    return collectionOf<MCardStoryDao>().filter(
        [cardId, cardStoryType, cardStorySubType](const MCardStory& r) {
            return r.cardId == cardId && r.cardStoryType == cardStoryType &&
                   r.cardStorySubType == cardStorySubType;
        });
}

MCardStoryCustomDao::View MCardStoryCustomDao::selectByStoryId(std::int64_t cardId, std::int64_t storyId) {
    return collectionOf<MCardStoryDao>().filter([cardId, storyId](const MCardStory& r) {
        return r.cardId == cardId && r.cardStoryTypeParam == storyId;
    });
}
