#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"

#include <algorithm>

#include "Classes/pelmora/data/card/MCardStoryDao.h"

std::vector<MCardStory> MCardStoryCustomDao::selectByCardId(std::int64_t cardId) {
    std::vector<MCardStory> list;
    auto [it, end] = MCardStoryDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) list.push_back(it->second);
    std::stable_sort(list.begin(), list.end(),
                     [](const MCardStory& a, const MCardStory& b) { return a.seqNo < b.seqNo; });
    return list;
}
