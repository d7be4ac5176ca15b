#pragma once
// Moving princes between the card box (tab A) and the warehouse boxes (tab B): select on
// either tab, pick a box in the box list, and the screen sends the put-in, move or take-out
// request; all input waits while one is on its way.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/prince/warehouse/WarehouseSceneLayer.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"

class MemberReplaceLayerParameter;
class PrinceBookItem;
class PrinceSortPopup;
class PrinceTableView;
class PrinceWarehouseSlideView;
class TUserCard;

namespace testsupport {
struct TestAccess;
}

class MemberReplaceLayer : public WarehouseSceneLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/warehouse/MenberReplace2";
    static ConfigSortPrince g_configSortAll;
    static ConfigSortPrince g_configSortWarehouse;

    static MemberReplaceLayer* create();
    MemberReplaceLayer();
    ~MemberReplaceLayer() override;
    const char* getTypeName() const override { return "MemberReplaceLayer"; }

    void onEnter() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setSceneParameter(MemberReplaceLayerParameter* parameter);
    PrinceTableView* getActivePrinceTableView() const;
    void updateTableContents();
    void updateTabBInfo(int houseId);
    void updateWarehouseDisplay(int previousHouseId, int currentHouseId);
    void updateButtonActive();
    void setSortButtonColorByFiltering();
    void changeTab(int tab);
    void saveScrollPosition() override;
    void restoreScrollPosition();
    void saveWareHouseScrollPosition(int houseId);
    void restoreWareHouseScrollPosition(int houseId);
    void requestWarehousePutIn(int index);
    void requestWarehouseMove(int fromIndex, int toIndex);
    void requestWarehouseTakeOut();
    void openCapacityOverPopup();
    void onAfterConnection();
    void onClickedPrinceBookItem(PrinceBookItem* item);
    void onLongClickedPrinceBookItem(PrinceBookItem* item);

    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedClearButton(engine::Ref* sender, unsigned int event);
    void onClickedTabAButton(engine::Ref* sender, unsigned int event);
    void onClickedTabBButton(engine::Ref* sender, unsigned int event);

    bool isBusy() const { return getIsMovePage(); }
    int getCurrentTab() const { return _currentTab; }
    int getCurrentHouseId() const { return _currentHouseId; }

private:
    friend struct testsupport::TestAccess;
    // The tab A rule for a tap: protected princes never, the box capacity at most.
    bool isSelectableOnTabA(const TUserCard& card) const;
    void onClickedReplaceButton(engine::Ref* sender, unsigned int event);
    void onClickedAllSelectButton(engine::Ref* sender, unsigned int event);
    // The start of a move of the selection into box `target` (from 1): false when nothing is
    // selected, the screen is busy, or the box has no room (the capacity popup shows).
    bool startMoveInto(int target, std::vector<TUserCard>& selection);
    void refreshCurrentBox();
    void reloadSort(ConfigSortPrince& state, int warehouseId);
    bool onSortChanged(const PrinceSortPopup* popup);
    void openBoxList(int dispType);

    int _currentTab = 0;
    int _currentHouseId = 0;
    PrinceTableView* _tabATable = nullptr;                  // a child of "_princeListArea"
    PrinceWarehouseSlideView* _slideView = nullptr;         // the layout's "_slideView"
    engine::Node* _houseGuideRoot = nullptr;                // the layout's, may be null
    MemberReplaceLayerParameter* _sceneParameter = nullptr; // the scene history owns it
};
