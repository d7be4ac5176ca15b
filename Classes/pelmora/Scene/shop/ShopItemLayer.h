#pragma once
// The item shop (SCENE_SHOP_ITEM): the units sold for coins, one cell each, bought one at a time
// through a detail popup, a coin check, a confirmation and "sales/shop/buy/item"; the popup
// after a purchase leads on to the present box.
#include <string>
#include <vector>

#include "Classes/pelmora/data/MShopItemUnit.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/shop/PaidBalanceReload.h"
#include "engine/ui/TableView.h"

class ConfigShopBuyItem;
class PelmoraTableView;
class ShopListCell;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class ShopItemLayer : public PelmoraCoreLayer,
                      public PartsBaseObj,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/shop/ShopItemPage";
    static constexpr const char* kAfterPurchaseLayout = "ccbi/parts/shop/ShopAfterPurchasePopup";
    static constexpr const char* kRemindName = "pelmora-popup-CommonRemindPopup";
    static constexpr const char* kAfterPurchaseName = "ShopAfterPurchasePopup";
    static constexpr int kItemTag = 100;
    static ShopItemLayer* create();
    ShopItemLayer() = default;
    ~ShopItemLayer() override;
    const char* getTypeName() const override { return "ShopItemLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // The units of every shop but shop 2, by sort number.
    virtual void setShowItemList();
    void createTableView();
    void showList();
    void hideList();
    // The buy steps of the unit at a position of the list.
    void buyItem(std::size_t index);

protected:
    void leave(int sceneType);
    // Drops the cell's part from the live cells.
    void forgetCell(engine::TableViewCell* cell);

    std::string _boughtName;
    engine::RefPtr<ConfigShopBuyItem> _buyRequest;
    PelmoraTableView* _tableView = nullptr;       // child of node_scroll
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_scroll
    std::vector<ShopListCell*> _liveCells;        // children of the table's cells
    std::vector<MShopItemUnit> _units;
    int _nextScene = SCENE_SHOP_TOP;
    bool _purchaseBusy = false;
    PaidBalanceReload _paidReload;

private:
    friend struct testsupport::TestAccess;
    void confirmPurchase(std::size_t index);
    void sendPurchase(std::size_t index);
};
