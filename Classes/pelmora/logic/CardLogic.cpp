/*
 * Answers membership, card-kind and level questions about a card from the deck, account and master
 * tables, without changing them. Overloads funnel into shared implementations: the deck checks end
 * in the slot scan by userCardId, the prince checks in the master lookup by cardId. A userCardId
 * names an owned copy and a cardId its master row, so the two must not be swapped, though both are
 * 64-bit integers and the compiler won't object.
 */
#include "Classes/pelmora/logic/CardLogic.h"

#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/zelklib/utils/Saturate.h"

bool CardLogic::isBattleMember(std::int64_t userCardId, const std::vector<TUserDeckCard>& slots) {
    for (const TUserDeckCard& slot : slots)
        if (slot.userCardId == userCardId) return true;
    return false;
}

bool CardLogic::isBattleMember(const TUserCard& card, const std::vector<TUserDeckCard>& slots) {
    return isBattleMember(card.userCardId, slots);
}

bool CardLogic::isBattleMember(std::int64_t userCardId, const TUserDeck& deck) {
    return isBattleMember(userCardId, deck.deckCardList);
}

bool CardLogic::isBattleMember(const TUserCard& card, const TUserDeck& deck) {
    return isBattleMember(card.userCardId, deck.deckCardList);
}

bool CardLogic::isBattleMember(std::int64_t userCardId) {
    // Decks are scanned until the first that holds the card; with no decks the answer is false.
    auto [it, end] = TUserDeckDao::selectAll();
    for (; it != end; ++it)
        if (isBattleMember(userCardId, it->second)) return true;
    return false;
}

bool CardLogic::isBattleMember(const TUserCard& card) {
    return isBattleMember(card.userCardId);
}

bool CardLogic::isProfilePrince(std::int64_t userCardId) {
    return userCardId == TMyAccountDao::selectMyTAccount().profileUserCardId;
}

bool CardLogic::isProfilePrince(const TUserCard& card) {
    return isProfilePrince(card.userCardId);
}

bool CardLogic::isPrinceCardByCardId(std::int64_t cardId) {
    return MCardDao::selectById(cardId).deckAssignType == 1;
}

bool CardLogic::isPrinceCard(const TUserCard& card) {
    return isPrinceCardByCardId(card.cardId);
}

bool CardLogic::isPrinceCard(std::int64_t userCardId) {
    return isPrinceCardByCardId(TUserCardDao::selectById(userCardId).cardId);
}

int CardLogic::getMaxCardLevel(const TUserCard& card) {
    const MCard& master = MCardDao::selectById(card.cardId);
    return master.deckAssignType == 1 ? card.maxCardLevel : master.maxCardLevel;
}

int CardLogic::calcMaxLevelWithLimitBreakCount(std::int64_t cardId, int limitBreakCount) {
    if (!MCardDao::isById(cardId)) return 0;
    const MCard& master = MCardDao::selectById(cardId);
    // With a master cap of 50 and 5 levels per break, 3 breaks give 65.
    return saturate::add(master.maxCardLevel,
                         saturate::mul<std::int64_t>(limitBreakCount, master.limitBreakLevelUpCount));
}

int CardLogic::statAtLevel(int base, int max, int maxLevel, int level) {
    // A master row without levels (max level 0 or below) grows by nothing: its step count below
    // zero would make the status fall with each level, past zero.
    if (maxLevel <= 1) return base;
    // The division comes first and drops its remainder: from 100 to 600 over 50 levels the step is
    // 500 / 49 = 10, so level 10 gives 190 and level 50 gives 590. Widening before the subtraction
    // matters, as max - base can exceed an int.
    const std::int64_t step =
        (static_cast<std::int64_t>(max) - base) / (static_cast<std::int64_t>(maxLevel) - 1);
    return saturate::add(base, saturate::mul<std::int64_t>(step, static_cast<std::int64_t>(level) - 1));
}

bool CardLogic::isCardLevelPossibleForEvo(const TUserCard& card) {
    bool evolves = false;
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(card.cardId)) {
        (void)row;
        evolves = true;
        break;
    }
    // Compared with the master cap, not the copy's own maxCardLevel, so a copy whose cap was
    // raised by breaks qualifies from the unraised cap on.
    return evolves && card.cardLevel >= MCardDao::selectById(card.cardId).maxCardLevel;
}

bool CardLogic::isCardLevelPossibleForEvo(std::int64_t userCardId) {
    return TUserCardDao::isById(userCardId) &&
           isCardLevelPossibleForEvo(TUserCardDao::selectById(userCardId));
}

bool CardLogic::isCardLevelPossibleForLastStory(const TUserCard& card) {
    bool evolved = false;
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByEvolutionedCardId(card.cardId)) {
        (void)row;
        evolved = true;
        break;
    }
    if (!evolved) return false;
    const std::vector<MCardStory> stories = MCardStoryCustomDao::selectByCardIdWithoutSecret(card.cardId);
    // The empty test must stay first, because back() on an empty vector is undefined. The last row
    // in query order is taken as the last story.
    return !stories.empty() && card.cardLevel >= stories.back().param;
}

bool CardLogic::isCardLevelPossibleForLastStory(std::int64_t userCardId) {
    return TUserCardDao::isById(userCardId) &&
           isCardLevelPossibleForLastStory(TUserCardDao::selectById(userCardId));
}
