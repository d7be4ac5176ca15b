#include "Classes/pelmora/hideout/HideoutWork.h"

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
    return s_dateTodayFlg;
}
void HideoutWork::setDateReserveFlg(bool flag) {
    s_dateReserveFlg = flag;
}
bool HideoutWork::getDateReserveFlg() {
    return s_dateReserveFlg;
}
