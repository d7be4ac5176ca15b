/*
 * Compares a notice's display date with the stored closing time; a notice dated exactly then still
 * counts as new.
 */
#include "Classes/pelmora/logic/InformationLogic.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

bool InformationLogic::needNewBadge(const InformationListItemDto& item) {
    const std::string closed = PelmoraOptionManager::getInstance()->getInformationOpenTime();
    return item.displayDate >= DateUtil::timeValueOf(closed);
}
