#include "Classes/pelmora/logic/InformationLogic.h"

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"

bool InformationLogic::needNewBadge(std::int64_t displayDate) {
    const std::string closed = PelmoraOptionManager::getInstance()->getInformationOpenTime();
    return displayDate >= DateUtil::timeValueOf(closed);
}
