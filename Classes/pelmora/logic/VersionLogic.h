#pragma once
// The master-data versions of the master version table.
#include <string>
#include <vector>

struct MasterVersionEntry {
    int versionId = 0;
    std::string versionName;
    int versionCode = 0;
};

class VersionLogic {
public:
    // One entry per row of the master version table, in key order.
    static std::vector<MasterVersionEntry> getMasterVersionList();
};
