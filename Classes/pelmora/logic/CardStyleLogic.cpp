/*
 * Decides which card id to show and collects the ids of one card family from the evolution and
 * alternative card tables. The family search steps back to the base form first, then to the main
 * card of its group, and gathers the alternatives and their evolutions from there. The release
 * popup is reached only through a hook, which must be set before showStyleReleasePopup can return
 * true.
 */
#include "Classes/pelmora/logic/CardStyleLogic.h"

#include <utility>

#include "Classes/pelmora/data/card/MAlternativeCard.h"
#include "Classes/pelmora/data/card/MAlternativeCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolution.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"

std::int64_t CardStyleLogic::getDispCardId(const TUserCard& card) {
    return card.princeStyleId != 0 ? card.princeStyleId : card.cardId;
}

std::int64_t CardStyleLogic::getDispCardId(std::int64_t userCardId) {
    return getDispCardId(TUserCardDao::selectById(userCardId));
}

int CardStyleLogic::getStyleType(std::int64_t cardId) {
    if (cardId < 10000) return 0;
    if (cardId < 20000) return 1;
    if (cardId < 30000) return 2;
    return 3;
}

namespace {
// Follows a single evolution step from cardId; the set absorbs ids that are found twice.
void insertEvolutions(std::set<long>& ids, std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.cardId == cardId) ids.insert(static_cast<long>(it->second.evoAfterCardId));
}
} // namespace

std::set<long> CardStyleLogic::getRelatedCardIdSet(std::int64_t cardId) {
    std::set<long> ids;
    // A card that no evolution row leads to is its own base.
    std::int64_t base = cardId;
    {
        auto [it, end] = MCardEvolutionDao::selectAll();
        for (; it != end; ++it)
            if (it->second.evoAfterCardId == cardId) {
                base = it->second.cardId;
                break;
            }
    }
    ids.insert(static_cast<long>(base));
    insertEvolutions(ids, base);
    // A base without a main card is taken as the main card itself. If base 5 names main card 3,
    // the group becomes 3 and the scan below collects the rows whose mainCardId is 3.
    std::int64_t group = base;
    const std::int64_t main = MAlternativeCardDao::selectById(base).mainCardId;
    if (main != 0) {
        ids.insert(static_cast<long>(main));
        group = main;
    }
    auto [it, end] = MAlternativeCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.mainCardId == group) {
            ids.insert(static_cast<long>(it->second.cardId));
            insertEvolutions(ids, it->second.cardId);
        }
    return ids;
}

namespace {
CardStyleLogic::StyleReleasePopupHook& releasePopupHook() {
    // A static inside the function is built on first use, so the hook can be set even while other
    // globals are still being initialised.
    static CardStyleLogic::StyleReleasePopupHook hook;
    return hook;
}
} // namespace

void CardStyleLogic::setStyleReleasePopupHook(StyleReleasePopupHook hook) {
    releasePopupHook() = std::move(hook);
}

bool CardStyleLogic::showStyleReleasePopup(PelmoraCoreLayer* layer, const std::function<void()>& onClose) {
    // Calling an empty std::function throws, so an unset hook is answered with false here.
    if (!layer || !releasePopupHook()) return false;
    return releasePopupHook()(layer, onClose);
}
