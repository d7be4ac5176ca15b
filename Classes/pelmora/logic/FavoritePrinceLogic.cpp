#include "Classes/pelmora/logic/FavoritePrinceLogic.h"

#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"

std::vector<std::pair<std::int64_t, std::int64_t>> FavoritePrinceLogic::getMainCardIdAndDispCardIdList() {
    std::vector<std::pair<std::int64_t, std::int64_t>> list;
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    if (it == end) return list;
    for (const TUserFavoritePrinceCard& f : it->second.cardJson) {
        const TUserCard& card = TUserCardDao::selectById(f.userCardId);
        list.emplace_back(card.cardId, CardStyleLogic::getDispCardId(card));
    }
    return list;
}

bool FavoritePrinceLogic::isFavoritePrince(std::int64_t userCardId) {
    // Only the first set counts, as for the display list.
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    if (it == end) return false;
    for (const TUserFavoritePrinceCard& f : it->second.cardJson)
        if (f.userCardId == userCardId) return true;
    return false;
}
