#pragma once
// One investment of the guild's history: who, how much, into which facility and when.
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRecordCellBase.h"

class FacilityInvestHistoryCellNode : public FacilityInvestRecordCellBase,
                                      public ListboxCell<FacilityInvestHistory> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityInvestHistoryCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode";

    FacilityInvestHistoryCellNode() : FacilityInvestRecordCellBase(kSourcePath) {}
    ~FacilityInvestHistoryCellNode() override;
    static FacilityInvestHistoryCellNode* create();
    // Null when the file gives another kind of node.
    static FacilityInvestHistoryCellNode* createFromFile();
    const char* getTypeName() const override { return "FacilityInvestHistoryCellNode"; }

    void setDispData(const FacilityInvestHistory& history) override;

private:
    bool assignOwnMember(const std::string& name, engine::Node* node) override;

    engine::Label* _facilityNameLabel = nullptr; // retained
    engine::Label* _investDateLabel = nullptr;   // retained
};
