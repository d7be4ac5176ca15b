#pragma once
// The guild's facilities (132), one row each as the last guild state holds them: a row's
// information popup, its investment screen, and the investment record. Sends nothing.
#include "Classes/pelmora/Scene/guild/basis/GuildListScreenBase.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

namespace testsupport {
struct TestAccess;
}

class FacilityListLayer : public GuildListScreenBase<FacilityListLayer> {
public:
    static constexpr const char* kLayout = "ccbi/scene/guild/basis/FacilityListLayer";
    static constexpr const char* kSourcePath = "Classes/pelmora/Scene/guild/basis/FacilityListLayer";
    static constexpr const char* kListAreaName = "_listArea";

    FacilityListLayer();
    ~FacilityListLayer() override;
    static FacilityListLayer* create();
    const char* getTypeName() const override { return "FacilityListLayer"; }

    void onEnter() override;
    // It sends nothing of its own: its ways out never wait.
    bool waitsForRequests() const { return false; }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void showFacilityInfoPopup(const TGuildFacility& facility);
    void moveFacilityInvestScene(int facilityId);
    void onClickedHistoryButton(engine::Ref* sender, unsigned int event);
    void keyBackClicked(engine::Event* event) override;

private:
    friend GuildListScreenBase;
    friend struct testsupport::TestAccess;
    void slideListsOut();
    void slideListsIn();

    engine::RefPtr<engine::Node> _listArea;
    engine::RefPtr<ListboxView<TGuildFacility>> _list;
};
