#pragma once
// A facility level-up a guild reply reports; held by the request for the level-up popups.
#include <vector>

#include "engine/base/Value.h"

class FacilityLevelupStatus {
public:
    virtual ~FacilityLevelupStatus() = default;

    int facilityId = 0;
    int beforeLevel = 0;
    int afterLevel = 0;

    void setup(const engine::ValueMap& map);
    // One record per map of the list, in order; other values are skipped.
    static std::vector<FacilityLevelupStatus> listOf(const engine::ValueVector& values);
};
