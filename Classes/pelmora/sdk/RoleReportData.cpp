#include "Classes/pelmora/sdk/RoleReportData.h"

#include "Classes/pelmora/Config/ConfigLogin.h"
#include "Classes/pelmora/logic/TimeSyncLogic.h"

// The account and coin tables are not linked in yet: their empty records answer.
RoleAccountValues RoleReportData::accountValues(long) {
    return {};
}

int RoleReportData::gameServerId() {
    return ConfigLogin::getInstance()->_gameServerId;
}

int64_t RoleReportData::lastServerTimeMs() {
    return TimeSyncLogic::getInstance()->getLastServerTime();
}
