#pragma once
// The limited-item shop (SCENE_SHOP_LIMITED_ITEM): the limited units of the shop list in a beginner and a
// normal section, each bought once per purchase under its conditions; a coin shortage leads to
// the coin shop, a purchase on to the present box.
#include <vector>

#include "Classes/pelmora/Config/ConfigSalesShopList.h"
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"

class ShopLimitedItemLayer : public ShopItemLayer {
public:
    static constexpr const char* kLayout = "ccbi/scene/shop/ShopLimitedItemPage2";
    static constexpr const char* kConfirmName = "pelmora-popup-ShopLimitedItemConfirmPopup";
    static constexpr const char* kUnableName = "pelmora-popup-ShopUnableBuyItemPopup";
    static constexpr const char* kChangeShopCoinName = "change-shop-coin";
    static constexpr int kCellTag = 101;
    static ShopLimitedItemLayer* create();
    ~ShopLimitedItemLayer() override;
    const char* getTypeName() const override { return "ShopLimitedItemLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    void setShowItemList() override;
    bool isTitle(ssize_t row) const;
    std::size_t getIndex(ssize_t row) const;
    void buyLimitedItem(std::size_t index);

    const std::vector<ConfigSalesShopList::ShopLimitedItemInfo>& getItemList() const { return itemList; }

    std::vector<ConfigSalesShopList::ShopLimitedItemInfo> itemList;
    int limitItemIndex = -1;
    int limitRemainedCount = 0;
    bool isReadyToShow = false;
    bool isBuying = false;
    int extraRowCount = 1;
    bool hasBeginnerSection = false;

private:
    void confirmLimitedItem(std::size_t index, long long coins, bool bothCoins);
    void sendLimitedPurchase(std::size_t index);
    void showCoins();
    void reenter();

    // Replies, one member per request path.
    void listReply();
    void shopBuyItemReply();
};
