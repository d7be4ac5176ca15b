#pragma once
// The arguments of the facility investment screen (133) and of its record screen (134).
#include "Classes/zelklib/scene/SceneBuildInfo.h"

class FacilityInvestLayerParameter : public SceneParameter {
public:
    FacilityInvestLayerParameter() = default;
    explicit FacilityInvestLayerParameter(int facilityId) : facilityId(facilityId) {}
    int facilityId = 0;
};

class FacilityInvestRecordLayerParameter : public SceneParameter {
public:
    FacilityInvestRecordLayerParameter() = default;
    explicit FacilityInvestRecordLayerParameter(int initialTab) : initialTab(initialTab) {}
    int initialTab = 0; // 0 the investment history, 1 the ranking
};
