#include "Classes/pelmora/hideout/HideoutWork.h"

#include "Classes/pelmora/Config/ConfigMypage.h"

namespace {
bool s_dateTodayFlg = false;
bool s_dateReserveFlg = false;
} // namespace

std::int64_t HideoutWork::getTargetCharacterClothesId(const std::string&) {
    return 0;
}

void HideoutWork::setDateTodayFlg(bool flag) {
    s_dateTodayFlg = flag;
}
bool HideoutWork::getDateTodayFlg() {
    return s_dateTodayFlg || ConfigMypage::getInstance()->getDateTodayFlg();
}
void HideoutWork::setDateReserveFlg(bool flag) {
    s_dateReserveFlg = flag;
}
bool HideoutWork::getDateReserveFlg() {
    return s_dateReserveFlg || ConfigMypage::getInstance()->getDateReserveFlg();
}
