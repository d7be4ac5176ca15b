#include "Classes/pelmora/logic/CardLogic.h"

#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"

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
