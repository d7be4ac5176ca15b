#pragma once
// The screen of one warehouse box: its princes in a sortable list, the count against the
// box capacity, the box list over it and the way to the member replace screen.
#include <functional>

#include "Classes/pelmora/Scene/prince/warehouse/WarehouseSceneLayer.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/data/card/TUserCardWarehouse.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class PrinceBookItem;
class PrinceTableView;
class PrinceWarehouseLayerParameter;

namespace testsupport {
struct TestAccess;
}

class PrinceWarehouseLayer : public WarehouseSceneLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/warehouse/PrinceWarehouseLayer";
    static inline const std::string& kDetailPopupName = names::PrinceListAllLayer::PRINCE_SIMPLE_DETAIL_POPUP;
    static inline const std::string& kSkillPopupName = names::PrinceListAllLayer::PRINCE_SKILL_POPUP;
    // The sort of every box's screen, for the whole run.
    static ConfigSortPrince g_configSort;

    static PrinceWarehouseLayer* create();
    PrinceWarehouseLayer();
    ~PrinceWarehouseLayer() override;
    const char* getTypeName() const override { return "PrinceWarehouseLayer"; }

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setSceneParameter(PrinceWarehouseLayerParameter* parameter);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedMemberChangeButton(engine::Ref* sender, unsigned int event);
    void onClickedPrinceBookItem(PrinceBookItem* item);
    void updateCardCount();
    void setSortButtonColorByFiltering();
    void setupScrollBar();
    void saveScrollPosition() override;

private:
    friend struct testsupport::TestAccess;
    PrinceTableView* _princeTableView = nullptr; // a child of "_princeListArea"
    TUserCardWarehouse _box;
    PrinceWarehouseLayerParameter* _sceneParameter = nullptr; // the scene history owns it
};
