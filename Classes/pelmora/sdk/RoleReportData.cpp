#include "Classes/pelmora/sdk/RoleReportData.h"

RoleAccountValues RoleReportData::accountValues(long) {
    return {};
}

int RoleReportData::gameServerId() {
    return 1;
}

int64_t RoleReportData::lastServerTimeMs() {
    return 0;
}
