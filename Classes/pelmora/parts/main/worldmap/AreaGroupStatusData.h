#pragma once
// What the country map shows of one country: its counts, marks and badge gauge.
#include <cstdint>
#include <string>

struct AreaGroupStatusData {
    std::int64_t areaGroupId = 0;
    std::string name; // not filled by the country map
    int newQuestGroupCount = 0;
    int clearedQuestGroupCount = 0;
    bool hasNextMark = false;
    bool isOpened = false;
    bool isActive = false;
    bool isReleased = false;
    int ownBadgeCount = 0;
    int totalBadgeCount = 0;
    bool isReleasePending = false; // opened since the last visit, its release still due
};
