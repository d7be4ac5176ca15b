#pragma once
// One member of the guild's investment ranking: the rank's mark (a medal for the first three,
// the number below them), the member's total, and a mark on the player's own row.
#include "Classes/pelmora/data/guild/FacilityInvestRankingDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRecordCellBase.h"

class PartsBase;
namespace engine {
class Sprite;
}

class FacilityInvestRankingCellNode : public FacilityInvestRecordCellBase,
                                      public ListboxCell<FacilityInvestRankingDto> {
public:
    static constexpr const char* kLayout = "ccbi/parts/guild/basis/FacilityInvestRankingCellNode";
    static constexpr const char* kSourcePath =
        "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode";

    FacilityInvestRankingCellNode() : FacilityInvestRecordCellBase(kSourcePath) {}
    ~FacilityInvestRankingCellNode() override;
    static FacilityInvestRankingCellNode* create();
    // Null when the file gives another kind of node.
    static FacilityInvestRankingCellNode* createFromFile();
    const char* getTypeName() const override { return "FacilityInvestRankingCellNode"; }

    void onExit() override;
    void setDispData(const FacilityInvestRankingDto& row) override;

private:
    bool assignOwnMember(const std::string& name, engine::Node* node) override;

    PartsBase* _myRankEffectNode = nullptr;  // retained
    engine::Sprite* _rankingImage = nullptr; // retained
    engine::Label* _rankingLabel = nullptr;  // retained
};
