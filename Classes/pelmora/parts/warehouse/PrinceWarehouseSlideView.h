#pragma once
// The warehouse boxes as horizontal pages, one per box the player may own, each with the
// prince list of its box under an overlay (add a box, or the box is empty). Pages turn by
// flick or by the arrows; what a tap or a page change means is the host's.
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"

namespace engine {
class ControlButton;
}
class PrinceBookItem;
class PrinceTableView;
class SwipeLeft;
class SwipeRight;
class TUserCard;
namespace testsupport {
struct TestAccess;
}

// The page view of the boxes: each touch keeps to the axis it first moves along, and the
// pages turn only on release.
class PrinceWarehouseImprovedPageView : public ImprovedPageView {
public:
    static PrinceWarehouseImprovedPageView* create();
    const char* getTypeName() const override { return "PrinceWarehouseImprovedPageView"; }
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void handleMoveLogic(engine::Touch* touch) override;

private:
    friend struct testsupport::TestAccess;
    bool _decided = false;
    engine::Vec2 _touchStart;
    bool _verticalLock = false;
};

// The overlay of one page.
class PrinceWarehouseSlideViewDispInfo : public PartsBase {
public:
    static constexpr const char* kLayout =
        "ccbi/parts/prince/warehouse/PrinceWarehouseSlideViewDispInfo.ccbi";
    using Callback = std::function<void()>;

    static PrinceWarehouseSlideViewDispInfo* create();
    static PrinceWarehouseSlideViewDispInfo* createFromFile();
    ~PrinceWarehouseSlideViewDispInfo() override;
    const char* getTypeName() const override { return "PrinceWarehouseSlideViewDispInfo"; }
    void onEnter() override;
    void onExit() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setDispInfo(bool exists, bool empty);
    void onClickedAddButton(engine::Ref* sender, unsigned int event);
    virtual Callback getCallbackOnAddHouse() const { return _onAddHouse; }
    virtual void setCallbackOnAddHouse(Callback f) { _onAddHouse = std::move(f); }

private:
    bool _moved = false;
    engine::Vec2 _touchStart;
    Callback _onAddHouse;
};

class PrinceWarehouseSlideView : public PartsBase {
public:
    static constexpr int kPageViewTag = 400;
    static constexpr int kTableTag = 500;
    using ItemCallback = std::function<void(PrinceBookItem*)>;
    using DisplayCallback = std::function<void(PrinceTableView*, PrinceBookItem*, const TUserCard&)>;
    using HouseCallback = std::function<void(int, int)>;
    using Callback = std::function<void()>;

    static PrinceWarehouseSlideView* create();
    PrinceWarehouseSlideView();
    ~PrinceWarehouseSlideView() override;
    const char* getTypeName() const override { return "PrinceWarehouseSlideView"; }
    void onEnter() override;
    // It resolves no button selectors of its own, nor the base's.
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void initParts();
    // Refills a box's list under the sort; a sort that leaves no prince falls back and is saved.
    void updateTableContents(int houseId, ConfigSortPrince& sortConfig, ConfigSortPrince fallbackConfig);
    void updateDispInfo(int houseId);
    void scrollToHouse(int houseId);
    void updateCurrentHouseId();
    void setArrowBtn();
    // Null for a house id outside the pages.
    PrinceTableView* getWarehouseTableView(int houseId) const;
    void saveScrollPosition(int houseId);
    void restoreScrollPosition(int houseId);
    void setLayerTouchEnable(bool enable) { _layerTouchEnable = enable; }
    bool isLayerTouchEnable() const { return _layerTouchEnable; }
    int getCurrentHouseId() const { return _currentHouseId; }
    PrinceWarehouseImprovedPageView* getPageView() const { return _pageView; }

    virtual ItemCallback getCallbackOnClick() const { return _onClick; }
    virtual void setCallbackOnClick(ItemCallback f) { _onClick = std::move(f); }
    virtual ItemCallback getCallbackOnLongClick() const { return _onLongClick; }
    virtual void setCallbackOnLongClick(ItemCallback f) { _onLongClick = std::move(f); }
    virtual DisplayCallback getCallbackOnDisplayItem() const { return _onDisplayItem; }
    virtual void setCallbackOnDisplayItem(DisplayCallback f) { _onDisplayItem = std::move(f); }
    virtual HouseCallback getCallbackOnWillChangeHouse() const { return _onWillChangeHouse; }
    virtual void setCallbackOnWillChangeHouse(HouseCallback f) { _onWillChangeHouse = std::move(f); }
    virtual HouseCallback getCallbackOnChangedHouse() const { return _onChangedHouse; }
    virtual void setCallbackOnChangedHouse(HouseCallback f) { _onChangedHouse = std::move(f); }
    virtual Callback getCallbackOnAddHouse() const { return _onAddHouse; }
    virtual void setCallbackOnAddHouse(Callback f) { _onAddHouse = std::move(f); }
    virtual Callback getCallbackOnResetSort() const { return _onResetSort; }
    virtual void setCallbackOnResetSort(Callback f) { _onResetSort = std::move(f); }

    // The item display rule of the box lists: selection badge, protected kinds, the mask of a
    // full selection.
    static void showItemStatus(PrinceTableView* table, PrinceBookItem* item, const TUserCard& card,
                               ImprovedPageView* pageView, bool inPageView);

    // The page view's notices.
    void onPageIndexChanged();
    void onPageTurned();

private:
    friend struct testsupport::TestAccess;
    PrinceWarehouseSlideViewDispInfo* getDispInfo(int houseId) const;
    bool isHouse(int houseId) const { return houseId >= 1 && houseId <= static_cast<int>(_tables.size()); }

    PrinceWarehouseImprovedPageView* _pageView = nullptr; // a child of the scroll node
    int _currentHouseId = 0;
    int _previousHouseId = 0;
    bool _layerTouchEnable = true;
    std::vector<PrinceTableView*> _tables; // children of the pages
    std::vector<float> _scrollPositions;
    std::vector<PrinceWarehouseSlideViewDispInfo*> _dispInfos; // children of the pages

public:
    // Given by the host before initParts.
    engine::Size pageSize;

private:
    ItemCallback _onClick;
    ItemCallback _onLongClick;
    DisplayCallback _onDisplayItem;
    HouseCallback _onWillChangeHouse;
    HouseCallback _onChangedHouse;
    Callback _onAddHouse;
    Callback _onResetSort;
};
