/*
 * Declares one object that is at once the coin table's data source and delegate, the shop logic
 * and the listener for connection events, so table calls, replies and purchase results all land on
 * the same members. Replies arrive through eventConnectionEnd and eventConnectionError, purchase
 * results through the finish, cancel and fail overrides. The host takes part only through the
 * setCallback methods, so it has to set each callback before the event it serves. The listed rows
 * sit in _rows, while the status, profile and age check data are held in counted references.
 */
#pragma once
// The coin list over another screen (the battle's continue): the coin shop's lists and its
// purchase in a modal popup. It never changes scene: every way out ends in the host's back
// callback, and the host closes it.
#include <functional>
#include <string>

#include "Classes/pelmora/data/AgeCheckStatusType.h"
#include "Classes/pelmora/logic/ShopCoinBase.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/shop/ShopCoinRows.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/zelklib/network/INetworkManager.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

// Names alone are enough here, because this header uses these classes just through pointers,
// references and RefPtr; a source file that calls their methods needs their own headers.
class Caption;
class ConfigPaymentAmountStatus;
class ConfigProfile;
class ConfigShopAgeCheckRegist;
class PelmoraTableView;
class ShopImageLoader;
class SpriteBuilderScrollBar;

class ShopCoinListPopup : public PelmoraPopupBase,
                          public PartsBaseObj,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate,
                          public ShopCoinBase,
                          public INetworkManager {
public:
    static constexpr const char* kLayout = "ccbi/parts/shop/ShopCoinListPopup2";
    // Among siblings the higher order is drawn in front. The pack popup has the largest 32-bit
    // int, the message comes one below it and the grey cover three below the message, so nothing
    // can be placed above the pack popup by a larger number.
    static constexpr int kMessageZOrder = 2147483646;
    static constexpr int kPackPopupZOrder = 2147483647;
    static constexpr int kGrayCoverZOrder = 2147483643;
    static constexpr int kGrayCoverTag = 255;

    static ShopCoinListPopup* create();
    static ShopCoinListPopup* createPopup();
    // Constructor and destructor have no body here: the RefPtr members point to classes that are
    // only declared above, and releasing those objects needs their full definitions.
    ShopCoinListPopup();
    ~ShopCoinListPopup() override;
    const char* getTypeName() const override { return "ShopCoinListPopup"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Table view.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // A touch on a cell as such does nothing.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Caption notifications: the popup has no caption, so they do nothing.
    virtual void pressedBack(Caption*) {}
    virtual void notifyCaptionStartComplete(Caption*) {}
    virtual void notifyCaptionEndComplete(Caption*) {}

    // Requests.
    void eventConnectionStart(std::string) override {}
    // The path tells which request has ended. birthReply and statusReply take the same pair of
    // path and request, so a reply can be passed on to them unchanged.
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void birthReply(const std::string& apiPath, engine::Ref* request);
    void statusReply(const std::string& apiPath, engine::Ref* request);
    void eventConnectionUpdateApplication() override {}
    void eventConnectionReview() override {}
    void eventConnectionUpdateResource() override {}
    void eventConnectionUpdateMaster(bool) override {}
    void eventConnectionRetryNotify(engine::Ref*, bool) override {}

    // What the purchase manager calls.
    void createSinglePopup(const char* message, std::function<void(CommonSingleButtonPopup*)> onOk) override;
    // Enabling and greying are two separate states, as they are in ShopCoinMenuItem: there a
    // greyed button that is still enabled goes on reporting taps.
    void setBuyButtonEnabled(bool enable) override;
    void setGrayedOut(bool grey) override;
    void finishPurchase(const char* message) override;
    void finishCoinPackBuy(const ConfigSalesPurchasePut* put) override;
    void cancelPurchase(const char* message) override;
    void failPurchase(const char* message) override;
    void showLoading() override;
    void hideLoading() override;
    void sendPurchaseAgain(const char* message) override;
    void cancelSendPurchaseAgain(const char* message) override;
    void showPutting() override;
    void hidePutting() override;

    virtual void keyBackClicked(engine::Event* event);
    void onClickedBackButton(engine::Ref* sender, unsigned int event);
    void onClickedMinorInfoButton(engine::Ref* sender, unsigned int event);

    // Each setter replaces the function set before. A function that was never set stays empty, and
    // calling an empty std::function throws, so test it before the call.
    void setCallbackOnBack(std::function<void(ShopCoinListPopup*)> f) { _onBack = std::move(f); }
    void setCallbackMinorInfoBtn(std::function<void()> f) { _onMinorInfo = std::move(f); }
    void setCallbackOnPurchaseStart(std::function<void()> f) { _onPurchaseStart = std::move(f); }
    void setCallbackOnPurchaseEnd(std::function<void()> f) { _onPurchaseEnd = std::move(f); }
    void setCallbackLoading(std::function<void(bool)> f) { _onLoading = std::move(f); }

    void sendSalesShopStatus();
    // The age confirmation over the popup; nothing opens it yet.
    void showShopAgeLimitConfirmPopup();
    void sendAgeCheckRegister(AgeCheckStatusType ageCheckStatusType);
    void showWebViewPopup();
    void setShowItemList();
    void createTableView(bool keepAmountStrip);
    // With a limit (not 0): the month's total plus the price passes it.
    bool isPaymentItemLimitOver(const MPaymentItem& item) const;
    // The grayedOut argument is the caller's value for this one purchase; it is separate from the
    // popup's own _grayedOut.
    void buyItem(int kind, std::int64_t position, bool grayedOut);

    bool isGrayedOut() const { return _grayedOut; }
    // Gives a reference to the popup's own rows, not a copy: it ends with the popup and shows
    // later changes to the rows.
    const ShopCoinRows& getRows() const { return _rows; }

private:
    void onStatusReply();
    void onImagesReady();
    void sendProfileUpdateYearMonth(const std::string& birth);
    void onBirthRegistered();
    shopgate::Host gateHost();
    // A message over the popup whose OK sounds, closes it and then runs `then`.
    void message(const std::string& text, std::function<void()> then);
    void endPurchase();
    void back();

    ShopCoinRows _rows;
    bool _grayedOut = false;
    // These three references keep their objects alive until they are replaced or the popup is
    // destroyed.
    engine::RefPtr<ConfigPaymentAmountStatus> _status;
    engine::RefPtr<ConfigProfile> _profile;
    engine::RefPtr<ConfigShopAgeCheckRegist> _ageCheck;
    // A plain pointer that holds no reference: its parent keeps the table alive, so the pointer
    // must be cleared or replaced when the table is taken out of node_scroll. The same goes for
    // _scrollBar.
    PelmoraTableView* _tableView = nullptr;       // child of node_scroll
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_scroll
    std::function<void(ShopCoinListPopup*)> _onBack;
    std::function<void()> _onMinorInfo, _onPurchaseStart, _onPurchaseEnd;
    std::function<void(bool)> _onLoading;
    // Being a plain pointer, it frees nothing by itself; the popup has to release the loader
    // explicitly.
    ShopImageLoader* _imageLoader = nullptr; // owned; fetches the sale and pack pictures
};
