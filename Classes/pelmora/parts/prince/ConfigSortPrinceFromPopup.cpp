// The sort state from the popup's choices. It reads the popup, so it is built with the
// parts rather than with the state.
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"

// Copies the choices of a sort popup, one by one, into a ConfigSortPrince returned by value: the
// sort type, the filter lists, the ids, the search texts and the flags. The popup is read and not
// changed, so later changes in it reach the sort state through another call. A choice added to the
// popup needs its own line here to take effect.
ConfigSortPrince ConfigSortPrince::createConfigSortPrinceByPrinceSortPopup(const PrinceSortPopup* popup) {
    ConfigSortPrince state(SortType::Level, false, false);
    // Without a popup the result is the plain state built above: sorted by level, both flags
    // false.
    if (!popup) return state;
    state.setSortType(popup->getPrinceSortType());
    state.setPrinceSortRareType(popup->getPrinceSortRareType());
    state.setPrinceSortAttrType(popup->getSelectCardAttrList());
    state.setPrinceSortCardType(popup->getSelectCardTypeNList());
    state.setPrinceSortSkillType(popup->getSelectBattleSkillList());
    state.setPrinceEvolutionType(popup->getSelectPrinceEvolutionTypeList());
    state.setPrinceSortLeaderSkillType(popup->getSelectLeaderSkillFilterTypeList());
    state.princeBaseCardId = popup->getPrinceBaseCardId();
    state.setSelectEventId(popup->getSelectEventId());
    state.setSelectCountryName(popup->getSelectCountryName());
    state.setInputBattleSkillText(popup->getInputBattleSkillText());
    state.setInputLeaderSkillText(popup->getInputLeaderSkillText());
    state.setSelectAsc(popup->isSelectAsc());
    state.setSelectHighPriorityMembar(popup->isSelectHighPriorityMembar());
    state.setSelectGrowLimit(popup->isSelectGrowLimit());
    state.setWarehouseId(popup->getWarehouseId());
    return state;
}
