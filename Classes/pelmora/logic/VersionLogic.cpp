/*
 * Copies the id, name and code of each master version row into a plain list, which stays empty for
 * an empty table.
 */
#include "Classes/pelmora/logic/VersionLogic.h"

#include "Classes/pelmora/data/MMasterVersionDao.h"

std::vector<MasterVersionEntry> VersionLogic::getMasterVersionList() {
    std::vector<MasterVersionEntry> list;
    auto [it, end] = MMasterVersionDao::selectAll();
    for (; it != end; ++it)
        list.push_back({it->second.versionId, it->second.versionName, it->second.versionCode});
    return list;
}
