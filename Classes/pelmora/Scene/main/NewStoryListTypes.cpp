/*
 * Holds the search and sort settings of the story list and moves them between the screen and the
 * saved options. A parameter starts from createDefault or is filled by loadCardStorySetting, and
 * saveCardStorySetting writes it back. Conditions are saved by label alone, so loading has to look
 * each label up again in the player's story status list.
 */
#include "Classes/pelmora/Scene/main/NewStoryListTypes.h"

#include "Classes/pelmora/data/card/TUserCardStoryStatusInfo.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

namespace {
// Two conditions count as equal when both texts match; whatever else a condition holds is not
// compared.
bool sameText(const CardStorySelectCondition& a, const CardStorySelectCondition& b) {
    return a.label == b.label && a.subLabel == b.subLabel;
}
} // namespace

CardStorySearchParameter CardStorySearchParameter::createDefault() {
    CardStorySearchParameter p;
    // Only the three conditions are set here; the sort fields keep the values the class gives
    // them.
    p.princeCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultPrinceName);
    p.actorCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultActorName);
    p.eventCondition = CardSelectLogic::createStoryDefaultCondition(kStoryDefaultEventName);
    return p;
}

bool CardStorySearchParameter::isSameSetting(const CardStorySearchParameter& other) const {
    return sameText(princeCondition, other.princeCondition) &&
           sameText(actorCondition, other.actorCondition) && sameText(eventCondition, other.eventCondition) &&
           sortType == other.sortType && conditionType == other.conditionType &&
           descendOrder == other.descendOrder;
}

// Looks at labels but not at subLabel, so it is looser than isSameSetting against a default
// parameter: a default label with a different subLabel still passes here.
bool CardStorySearchParameter::isDefault() const {
    return princeCondition.label == kStoryDefaultPrinceName &&
           actorCondition.label == kStoryDefaultActorName && eventCondition.label == kStoryDefaultEventName &&
           sortType == 0 && conditionType == 0 && descendOrder == 0;
}

// With null options the parameter stays as it was.
void CardStorySearchParameter::loadCardStorySetting(PelmoraOptionManager* options,
                                                    const std::vector<TUserCardStoryStatusInfo>& statusList) {
    if (!options) return;
    // An empty filter, so the three lookups are given no other chosen condition to narrow the
    // status list.
    const StoryEntryFilter none;
    princeCondition = CardSelectLogic::findSelectedPrinceNameConditionByStoryStautsInfo(
        statusList, options->getCardStoryPrinceSetting(), none);
    actorCondition = CardSelectLogic::findSelectedCvNameConditionByStoryStautsInfo(
        statusList, options->getCardStoryActorSetting(), none);
    eventCondition = CardSelectLogic::findSelectedEventNameConditionByStoryStautsInfo(
        statusList, options->getCardStoryEventSetting(), none);
    sortType = options->getCardStorySortTypeSetting();
    conditionType = options->getCardStoryConditionTypeValSetting();
    descendOrder = options->getCardStoryDescendOrderValSetting();
}

void CardStorySearchParameter::saveCardStorySetting(PelmoraOptionManager* options) const {
    if (!options) return;
    options->setCardStoryPrinceSetting(princeCondition.label, false);
    options->setCardStoryActorSetting(actorCondition.label, false);
    options->setCardStoryEventSetting(eventCondition.label, false);
    options->setCardStorySortTypeSetting(sortType, false);
    options->setCardStoryConditionTypeValSetting(conditionType, false);
    options->setCardStoryDescendOrderSetting(descendOrder, false);
}
