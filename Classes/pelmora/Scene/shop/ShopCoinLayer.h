#pragma once
// The coin shop (SCENE_SHOP_COIN): coin packs, the beginner sale and the normal coin items for
// real money, behind the monthly spending status. A buy tap greys the screen and hands the
// item to the purchase manager, which reports back through ShopCoinBase; a finished
// purchase rebuilds the screen.
#include <map>
#include <memory>
#include <string>

#include "Classes/pelmora/data/AgeCheckStatusType.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/zelklib/scene/SceneBuildInfo.h"
#include "engine/ui/TableView.h"

class ConfigPaymentAmountStatus;
class ConfigProfile;
class ConfigShopAgeCheckRegist;
class ShopAgeLimitConfirmPopup;
class InformationPopup;
class MPack;
class PelmoraTableView;
class ShopImageLoader;
class SpriteBuilderScrollBar;

// A banner or notice link's parameter, kept without use.
class ShopCoinLayerParameter : public SceneParameter {
public:
    explicit ShopCoinLayerParameter(int value = 0) : value(value) {}
    int value = 0;
};

class ShopCoinLayer : public PelmoraCoreLayer,
                      public PartsBaseObj,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate,
                      public ShopCoinBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/shop/ShopCoinPage";
    static constexpr int kMessageZOrder = 2147483647;
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kGrayCoverZOrder = 2147483643;
    static constexpr int kGrayCoverTag = 255;

    static ShopCoinLayer* create();
    static ShopCoinLayer* createWithSpriteBuilderFile(const char* file);
    ShopCoinLayer();
    ~ShopCoinLayer() override;
    const char* getTypeName() const override { return "ShopCoinLayer"; }

    void setSceneParameter(ShopCoinLayerParameter* parameter);

    void onEnter() override;
    // Off the scene (its scene fading out) the screen stays alive a while: the purchase manager
    // must no longer report to it, or a late answer would change scene again or open a popup
    // over the next screen.
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override { return true; }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void pressedBack(Caption* caption) override;
    void sceneChangeDropped(int sceneType) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // Table view.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // What the purchase manager calls.
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    void setBuyButtonEnabled(bool enable) override;
    void setGrayedOut(bool grey) override;
    void finishPurchase(const char* message) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;
    void finishCoinPackBuy(const ConfigSalesPurchasePut* put) override;
    void showLoading() override;
    void hideLoading() override;
    void sendPurchaseAgain(const char* message) override;
    void cancelSendPurchaseAgain(const char* message) override;
    void showPutting() override;
    void hidePutting() override;

    void onClickedMinorInfoButton(engine::Ref* sender, unsigned int event);
    void setCallbackMinorInfoBtn(std::function<void()> callback) { _minorInfoCallback = std::move(callback); }

    void setShowItemList();
    // The sale information of the list: nothing to build on this screen.
    void createSaleInfoinformation() {}
    void createTableView();
    void showList();
    void hideList();
    void setUpMinorUserNode();
    // A buy tap on the item at a position of one of the lists (by row kind).
    void buyItem(int rowKind, std::int64_t position, bool grayedOut);

    // The spending-limit gate's popups.
    void showBirthRegisterPopup();
    void showUnablePaymentPopup(bool closeOnDetail);
    // The age confirmation; nothing of the screen's own opens it.
    void showShopAgeLimitConfirmPopup();
    void changeHelpScene(ShopAgeLimitConfirmPopup* popup);
    void AgeCheckRegisterCallback(AgeCheckStatusType ageCheckStatusType);

private:
    // The alert after a purchase when it is due; then (or at once) `next`.
    void showPaymentAlertOr(int amount, std::function<void()> next,
                            const std::function<void()>& closeMessage);
    void onStatusReply();
    void onBirthRegistered();
    void birthReply(const std::string& apiPath, engine::Ref* request);
    void statusReply(const std::string& apiPath, engine::Ref* request);
    void showNextScenePopup(const MPack& pack);
    void showPackIntro(int informationId);
    shopgate::Host gateHost();
    void sendBirth(const std::string& birth);
    void onImagesReady();
    void leave(int sceneType);
    void rebuild();
    void message(const char* textKey);
    bool isLimitOver(const MPaymentItem& item) const;

    int _parameterValue = 0;
    ShopCoinRows _rows;
    bool _statusRequested = false;
    bool _grayedOut = false;
    int _nextSceneType = SCENE_LAST;
    engine::RefPtr<ConfigPaymentAmountStatus> _status;
    engine::RefPtr<ConfigProfile> _profile;
    engine::RefPtr<ConfigShopAgeCheckRegist> _ageCheck;
    PelmoraTableView* _tableView = nullptr;       // child of node_scroll
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_scroll
    std::function<void()> _minorInfoCallback;
    ShopImageLoader* _imageLoader = nullptr;       // owned; fetches the sale and pack pictures
    InformationPopup* _informationPopup = nullptr; // child of the layer, kept once made
};
