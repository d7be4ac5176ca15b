#pragma once
// The guild's investment record (134) on two tabs: every investment, and the members ranked
// by their total. Both lists come from the last guild state, each built the first time its
// tab shows; the screen sends nothing.
#include <vector>

#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/data/guild/FacilityInvestHistoryDao.h"
#include "Classes/pelmora/data/guild/FacilityInvestRankingDto.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

class FacilityInvestRecordLayerParameter;
namespace engine {
class ControlButton;
class Label;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class FacilityInvestRecordLayer : public GuildListScreenBase<FacilityInvestRecordLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/FacilityInvestRecordLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer";
    static constexpr const char* kListAreaName = "_historyListArea";

    FacilityInvestRecordLayer();
    ~FacilityInvestRecordLayer() override;
    static FacilityInvestRecordLayer* create();
    const char* getTypeName() const override { return "FacilityInvestRecordLayer"; }

    void setSceneParameter(FacilityInvestRecordLayerParameter* parameter);
    void onEnter() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void onClickedHistoryButton(engine::Ref* sender, unsigned int event);
    void showHistory(bool animate);
    void showRanking(bool animate);
    // The members with a positive total, largest first (equal totals in store order), ranked
    // 1 plus the number of larger totals.
    static std::vector<FacilityInvestRankingDto> createRankingList();

    engine::Label* getInfoLabel() const { return _labelInfo.get(); }

private:
    friend GuildListScreenBase;
    friend struct testsupport::TestAccess;
    void onClickedRankingButton(engine::Ref* sender, unsigned int event);
    // The record sends nothing of its own: its ways out never wait.
    bool waitsForRequests() const { return false; }
    void slideListsOut();
    void slideListsIn();

    bool _hasHistoryRows = false;
    bool _hasRankingRows = false;
    engine::RefPtr<engine::Node> _headerArea;
    engine::RefPtr<engine::Node> _listArea; // "_historyListArea"
    engine::RefPtr<engine::ControlButton> _historyButton;
    engine::RefPtr<engine::ControlButton> _rankingButton;
    engine::RefPtr<engine::Label> _labelInfo;                      // "label_info"
    ListboxView<FacilityInvestHistory>* _historyList = nullptr;    // a child of the list area
    ListboxView<FacilityInvestRankingDto>* _rankingList = nullptr; // a child of the list area
    int _initialTab = 0;
};
