#pragma once
// A facility's name with its level over the highest level, or the out-of-period mark when
// it cannot be invested in now. Judged when filled.
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

namespace engine {
class Label;
}

class FacilityNameLevelNode : public CoreCCBNode {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode";
    static FacilityNameLevelNode* create();
    ~FacilityNameLevelNode() override;
    const char* getTypeName() const override { return "FacilityNameLevelNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setFacility(const TGuildFacility& facility);

    // Whether the synchronised time is in the facility's invest period [start, end).
    static bool isInvestOpen(int facilityId);
    static int maxLevelOf(int facilityId);

private:
    engine::Label* _facilityNameLabel = nullptr;  // retained
    engine::Label* _facilityLevelLabel = nullptr; // retained
    engine::Node* _facilityLevelNode = nullptr;   // retained
    engine::Node* _facilityOutdateNode = nullptr; // retained
};
