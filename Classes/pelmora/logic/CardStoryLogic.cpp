/*
 * Finds a card's last story by counting in the story table, and picks a user card's rows out of
 * the whole status table. The finished list is the available list with rows removed, so both share
 * one filter and one order.
 */
#include "Classes/pelmora/logic/CardStoryLogic.h"

#include <algorithm>

#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardStoryStatusDao.h"

bool CardStoryLogic::isLastCardStory(std::int64_t cardId, int seqNo) {
    if (MCardEvolutionCustomDao::selectByEvolutionedCardId(cardId).count() == 0) return false;
    // Stories of sub types 1, 2, 4 and 1 give a count of 3, so only seqNo 3 is the last story.
    int count = 0;
    for (const MCardStory& story : MCardStoryCustomDao::selectByCardId(cardId))
        if (story.cardStorySubType < 3 || story.cardStorySubType > 5) ++count;
    return count == seqNo;
}

std::vector<TUserCardStoryStatus> CardStoryLogic::getAvailableCardStoryList(std::int64_t userCardId) {
    std::vector<TUserCardStoryStatus> rows;
    auto [begin, end] = TUserCardStoryStatusDao::selectAll();
    for (auto it = begin; it != end; ++it)
        if (it->second.userCardId == userCardId) rows.push_back(it->second);
    // Rows equal in both card id and episode number keep their table order.
    std::stable_sort(
        rows.begin(), rows.end(), [](const TUserCardStoryStatus& a, const TUserCardStoryStatus& b) {
            return a.cardId != b.cardId ? a.cardId < b.cardId : a.cardStorySeqNo < b.cardStorySeqNo;
        });
    return rows;
}

std::vector<TUserCardStoryStatus> CardStoryLogic::getFinishedCardStoryList(std::int64_t userCardId) {
    std::vector<TUserCardStoryStatus> rows = getAvailableCardStoryList(userCardId);
    // remove_if moves the kept rows forward without reordering them, so the sort still holds;
    // erase then cuts off the leftover tail.
    rows.erase(std::remove_if(rows.begin(), rows.end(),
                              [](const TUserCardStoryStatus& r) { return r.playStatus < 2; }),
               rows.end());
    return rows;
}
