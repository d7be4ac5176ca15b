// The deck sums with a supporter: they read the supporter request's card, bond and piece, so
// they are built with the requests.
#include "Classes/pelmora/Config/ConfigSupporter.h"
#include "Classes/pelmora/hideout/DearnessBonusWork.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"

DeckTotalStatus DeckStatusLogic::calcTotalStatus(const TUserDeck& deck, const ConfigSupporter& supporter) {
    return calcTotalStatusWithSupport(
        deck, supporter.supportCardDto,
        DearnessBonusWork::getDearnessBonus(supporter.dearnessLevel, supporter.isLove),
        supporter.supportMemoryPiece);
}

DeckTotalStatus DeckStatusLogic::calcTotalStatusEffect(const TUserDeck& deck,
                                                       const ConfigSupporter& supporter,
                                                       std::int64_t questGroupId) {
    return calcTotalStatusEffectWithSupport(deck, supporter.supportCardDto, supporter.supportMemoryPiece,
                                            questGroupId);
}
