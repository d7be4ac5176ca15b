// The coin shop's part of the spending-limit gate: the birth registration before any list,
// the refusal over the month's limit and the alert after a purchase.
#include "Classes/pelmora/Config/ConfigHelp.h"
#include "Classes/pelmora/Config/ConfigPaymentAmountStatus.h"
#include "Classes/pelmora/Config/ConfigProfile.h"
#include "Classes/pelmora/Config/ConfigShopAgeCheckRegist.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/shop/ShopCells.h"
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/actions/ActionInstant.h"

namespace {
std::string text(const char* key) {
    return CCINIParserManager::getInstance()->getCNLang(key);
}
} // namespace

// Lets the shared gate flow show a one-button message on this layer. The button's action calls
// hidePopup first and `then` second, so a follow-up that opens another popup or rebuilds the
// screen starts after the message was told to go. The closures hold a plain `this`, so a host must
// not be used once the layer is gone.
shopgate::Host ShopCoinLayer::gateHost() {
    return {this, false, [this](const std::string& body, std::function<void()> then) {
                viewSingleButtonPopup(body, text("10001"), engine::CallFunc::create([this, then] {
                                          shopcell::playSE("11001");
                                          hidePopup(false);
                                          // An empty `then` is allowed: the button then only
                                          // closes the message.
                                          if (then) then();
                                      }),
                                      "");
            }};
}

// Hands over two ways out: one goes back to the previous scene, the other passes the entered birth
// to sendBirth.
void ShopCoinLayer::showBirthRegisterPopup() {
    shopgate::openBirthRegistration(
        gateHost(), "01391", "01390", [] { ApplicationManager::getInstance()->changePreviousScene(); },
        [this](const std::string& birth) { sendBirth(birth); }, false);
}

// The loading cover raised here stays up until the reply is handled; onBirthRegistered takes it
// down on success.
void ShopCoinLayer::sendBirth(const std::string& birth) {
    showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 0), 0.2f, 0.2f);
    if (!_profile) {
        auto* profile = new ConfigProfile();
        _profile = profile; // retained here; the creation's own reference goes
        profile->release();
        // Needed only at creation, because the same request object is kept and used again for a
        // further try.
        _profile->setDelegate(this);
    }
    _profile->setBirthYearMonth(birth);
    _profile->setUpdateType(ConfigProfile::UPDATE_BIRTH_YEAR_MONTH);
    _profile->sendTo(ConfigProfile::API_BIRTH_YEAR_MONTH);
}

// Reads the whole account row, changes one field and writes it back, so the other columns keep
// their values. The rebuild waits until the player closes the message.
void ShopCoinLayer::onBirthRegistered() {
    hideLoadingConnect();
    TAccount account = TMyAccountDao::selectMyTAccount();
    // The value comes from the request object that sendBirth filled; with no request an empty
    // string is stored.
    account.birthYearMonth = _profile ? _profile->birthYearMonth : "";
    TAccountDao::updateEntity(account);
    PaymentLimitLogic::changeAlertPopupSetting(true, true);
    gateHost().message(text("01392"), [this] { rebuild(); });
}

void ShopCoinLayer::showUnablePaymentPopup(bool closeOnDetail) {
    const int month = _status ? _status->getThisMonthPaymentAmount() : 0;
    // Passes what is left of the month: a limit of 5000 with 3000 spent gives 2000. With no status
    // held the month counts as 0, so the full limit is passed.
    shopgate::openRefusal(gateHost(), saturate::sub(PaymentSalesLogic::getPaymentLimitAmount(), month),
                          closeOnDetail);
}

void ShopCoinLayer::showPaymentAlertOr(int amount, std::function<void()> next,
                                       const std::function<void()>& closeMessage) {
    // The message closes before an alert opens, or after `next` when none does.
    shopgate::openAlertOr(gateHost(), shopgate::gateOn(), _status ? _status->getThisMonthPaymentAmount() : 0,
                          amount, std::move(next), closeMessage, closeMessage);
}

// ---- the age confirmation

void ShopCoinLayer::showShopAgeLimitConfirmPopup() {
    shopgate::openAgeConfirmation(
        this, [this](AgeCheckStatusType answer) { AgeCheckRegisterCallback(answer); },
        [this](ShopAgeLimitConfirmPopup* popup) { changeHelpScene(popup); });
}

void ShopCoinLayer::AgeCheckRegisterCallback(AgeCheckStatusType ageCheckStatusType) {
    // Sent without a delegate: the screen neither waits for nor reads the reply.
    _ageCheck = ConfigShopAgeCheckRegist::create();
    // The member holds the request beyond this call, and a second answer replaces it with a new
    // one.
    _ageCheck->ageCheckStatusType = ageCheckStatusType;
    _ageCheck->sendTo(reqpath::ConfigShopAgeCheckRegist::regist, false, false);
}

void ShopCoinLayer::changeHelpScene(ShopAgeLimitConfirmPopup* popup) {
    if (popup) popup->close();
    // The page is chosen on the shared ConfigHelp before the change, because the SceneBuildInfo
    // below carries no parameter.
    ConfigHelp::getInstance()->setHelpConfig("1-15-11", SCENE_SHOP_COIN);
    ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(SCENE_HELP_WEB, nullptr));
}
