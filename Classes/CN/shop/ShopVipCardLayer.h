#pragma once
// The VIP card list (SCENE_SHOP_VIP_CARD_LAYER): the cards on offer from "/sales/qoroVip/info" with their
// banners, then the month card. A card's cell opens its page; the list itself buys nothing.
#include <string>
#include <vector>

#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

class ConfigSaleVipCardStatus;
class PelmoraTableView;
class ShopImageLoader;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class ShopVipCardLayer : public PelmoraCoreLayer,
                         public PartsBaseObj,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate,
                         public ShopCoinBase {
public:
    static constexpr const char* kLayout = "ccbi/cn/scene/shop/ShopVipCardLayer";
    static constexpr int kGrayCoverZOrder = 2147483643;
    static constexpr int kGrayCoverTag = 255;
    static constexpr int kCellTag = 900;

    static ShopVipCardLayer* createWithSpriteBuilderFile(const char* file);
    ShopVipCardLayer();
    ~ShopVipCardLayer() override;
    const char* getTypeName() const override { return "ShopVipCardLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return {320, 160}; }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // What the purchase manager calls.
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    void setBuyButtonEnabled(bool enabled) override;
    void setGrayedOut(bool grey) override;
    void showLoading() override;
    void hideLoading() override;

    void onClickedMinorInfoButton(engine::Ref* sender, unsigned int event);
    // The card entries from the reply, then the month card; the banners to fetch.
    void buildList(const engine::ValueVector& cards);
    void showList();
    void hideList();

    // --- read by tests ---
    PelmoraTableView* getTableView() const { return _tableView; }
    bool isGrayedOut() const { return _grayedOut; }

private:
    void createTableView();
    void onImagesReady();

    PelmoraTableView* _tableView = nullptr;       // child of "node_scroll"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_scroll"
    std::vector<MPaymentItem> _cardEntries;
    std::vector<MPaymentItem> _monthCardItems;
    std::vector<std::string> _bannerNames;
    int _nextSceneType = SCENE_LAST;
    engine::RefPtr<ConfigSaleVipCardStatus> _status;
    ShopImageLoader* _imageLoader = nullptr; // owned; fetches the banners
    std::function<void()> _minorInfoCallback;
    bool _entered = false;
    bool _grayedOut = false;

    friend struct testsupport::TestAccess;
    // A card's cell tapped: its page, or the month card screen for the month card.
    void openCard(std::size_t index);
};
