// The sort state from the popup's choices. It reads the popup, so it is built with the
// parts rather than with the state.
#include "Classes/pelmora/logic/ConfigSortMemopi.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"

ConfigSortMemopi ConfigSortMemopi::createConfigSortMemopiByMemopiSortPopup(const MemopiSortPopup* popup) {
    ConfigSortMemopi state(SortType::Level, false, false);
    if (!popup) return state;
    state.setSortType(popup->getMemopiSortType());
    state.setSortRarityType(popup->getMemopiRarityFilter());
    state.setSortCategoryType(popup->getMemopiCategory());
    state.setSkillFilterType(popup->getMemopiSkillFilterType());
    state.setSkillStatusAttr(popup->getSkillStatusAttr());
    state.setSkillChangeGuardReduce(popup->getSkillChangeGuardReduce());
    state.setSkillProbGuardReduce(popup->getSkillProbGuardReduce());
    state.setSkillDamageCutAttr(popup->getSkillDamageCutAttr());
    state.setInputSkillText(popup->getInputSkillText());
    state.setEventId(popup->getSelectEventId());
    state.relationShipCardId = popup->getRelationShipCardId();
    state.setSelectAsc(popup->isSelectAsc());
    state.setSelectHighPriorityMembar(popup->isSelectHighPriorityMembar());
    state.setSelectGrowLimit(popup->isSelectGrowLimit());
    return state;
}
