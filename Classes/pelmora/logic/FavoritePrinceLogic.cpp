/*
 * Chooses which card represents the player and which card is drawn for each favourite prince. The
 * profile choice comes before the leader, and a twinkle card without a style is traced back
 * through the evolution table to its sun or moon form. The favourite functions read the first
 * stored set only.
 */
#include "Classes/pelmora/logic/FavoritePrinceLogic.h"

#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserFavoritePrinceDao.h"
#include "Classes/pelmora/data/deck/TUserDeckCard.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/zelklib/platform/PlatformUtils.h"

namespace {

// Returns the first row in table order that evolves into the card, or null when the card is not
// the result of any evolution.
const MCardEvolution* firstEvolutionInto(std::int64_t cardId) {
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it)
        if (it->second.evoAfterCardId == cardId) return &it->second;
    return nullptr;
}

// A twinkle prince shows the sun or moon form it came through, by its larger balance point.
std::int64_t twinklePredecessor(const TUserCard& card) {
    // The card itself remains the answer when no row fits or the two balance points are equal.
    std::int64_t result = card.cardId;
    auto [it, end] = MCardEvolutionDao::selectAll();
    for (; it != end; ++it) {
        const MCardEvolution& r = it->second;
        if (r.evoAfterCardId != card.cardId) continue;
        // This row goes one step further back: it produced the candidate form, and its character
        // type tells whether that form is sun or moon. With 30 sun and 20 moon points, the
        // candidate reached by a Sun row is taken.
        const MCardEvolution* d = firstEvolutionInto(r.cardId);
        if (!d) continue;
        if ((d->characterType == CharacterType::Sun && card.characterSun > card.characterMoon) ||
            (d->characterType == CharacterType::Moon && card.characterMoon > card.characterSun))
            result = r.cardId;
    }
    return result;
}

const TAccount& ownAccount() {
    return TAccountDao::selectById(PlatformUtils::getAccountId<long long>());
}

} // namespace

std::int64_t FavoritePrinceLogic::getDispCardId(const TAccount& account) {
    // An id of 0 means that no profile prince is chosen.
    return account.profileCardId != 0 ? account.profileCardId : account.leaderCardId;
}

std::int64_t FavoritePrinceLogic::getDispCardId() {
    return getDispCardId(ownAccount());
}

std::int64_t FavoritePrinceLogic::getDispUserCardId(const TAccount& account) {
    // Follows the same rule as getDispCardId, but tests the user card id on its own.
    return account.profileUserCardId != 0 ? account.profileUserCardId : account.leaderUserCardId;
}

std::int64_t FavoritePrinceLogic::getDispUserCardId() {
    return getDispUserCardId(ownAccount());
}

std::int64_t FavoritePrinceLogic::getDispCardIdForChibi(const TAccount& account) {
    const TUserCard& card = TUserCardDao::selectById(getDispUserCardId(account));
    std::int64_t result = CardStyleLogic::getDispCardId(card);
    // A result equal to the card's own id means the style shows no other card; only then is the
    // earlier form looked up, so a style takes precedence.
    if (CharacterTypeUtil::getType(card.cardId) == CharacterType::Twinkle && result == card.cardId)
        result = twinklePredecessor(card);
    return result;
}

std::vector<std::pair<std::int64_t, std::int64_t>> FavoritePrinceLogic::getMainCardIdAndDispCardIdList() {
    std::vector<std::pair<std::int64_t, std::int64_t>> list;
    auto [it, end] = TUserFavoritePrinceDao::selectAll();
    // Without a stored set there is no row to read, so the iterator must not be followed.
    if (it == end) return list;
    for (const TUserFavoritePrinceCard& f : it->second.cardJson) {
        const TUserCard& card = TUserCardDao::selectById(f.userCardId);
        std::int64_t disp = CardStyleLogic::getDispCardId(card);
        // Here the lack of a style is read from the user card itself, not from the displayed id as
        // in getDispCardIdForChibi.
        if (CharacterTypeUtil::getType(f.cardId) == CharacterType::Twinkle && card.princeStyleId == 0)
            disp = twinklePredecessor(card);
        list.emplace_back(CardSelectLogic::getMainCardId(card.cardId), disp);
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

// Slot and user card id come from the deck card; card id and style are read from the user card at
// the time of the call, so the result does not follow later changes to it.
TUserFavoritePrinceCard FavoritePrinceLogic::convertDeckCardToFavoriteCard(const TUserDeckCard& deckCard) {
    const TUserCard& card = TUserCardDao::selectById(deckCard.userCardId);
    TUserFavoritePrinceCard f;
    f.slotNo = deckCard.slotNo;
    f.userCardId = deckCard.userCardId;
    f.cardId = card.cardId;
    f.princeStyleId = card.princeStyleId;
    return f;
}
