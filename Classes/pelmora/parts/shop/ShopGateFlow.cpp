/*
 * Opens the gate's popups over a coin view and takes them down again on the back key. Each open
 * function reads a popup from its layout, gives it lambdas that play the sound and lead to the
 * next step, and adds it under a fixed node name. closeOnBackKey keeps no pointers and finds the
 * popups by those same names, so a name has to match on both sides. Nothing is stored here: the
 * host, the texts and the birth travel inside the captured lambdas until the caller's function
 * gets them.
 */
#include "Classes/pelmora/parts/shop/ShopGateFlow.h"

#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace shopgate {

// A null request, or one that is no ConfigBase, leaves the cast null and counts as not refused.
bool isRefusal(engine::Ref* request) {
    auto* reply = dynamic_cast<ConfigBase*>(request);
    return reply && reply->getResultCode() != 0;
}

bool gateOn() {
    return PelmoraAppConfig::getAsBool(APP_CONFIG_PAYMENT_LIMIT_FUNC_ENABLE, false);
}
namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The name is what closeOnBackKey searches for later, so a popup added without it could not be
// closed by the key. A centred popup of 400 by 300 is placed at (-200, -150). Without a parent the
// popup is neither opened nor added.
void add(const Host& host, PelmoraPopupBase* popup, const char* name, int zOrder) {
    if (!popup || !host.parent) return;
    popup->setName(name);
    if (host.centred)
        popup->setPosition(
            engine::Vec2(-popup->getContentSize().width / 2, -popup->getContentSize().height / 2));
    popup->open();
    host.parent->addChild(popup, zOrder);
}

void closeSound(PelmoraPopupBase* popup) {
    playSE("11002");
    popup->close();
}

} // namespace

void openBirthRegistration(const Host& host, const char* invalidText, const char* cancelText,
                           std::function<void()> cancelled, std::function<void(const std::string&)> send,
                           bool closeOnSend) {
    ShopBirthYearMonthRegisterPopup* regist = ShopBirthYearMonthRegisterPopup::createFromFile();
    if (!regist) return;
    // The lambdas outlive this call, so they hold the host by value. The registration stays open
    // under its confirmation; cancelling there closes only the confirmation and leads back to the
    // typed input.
    regist->setCallbackOnOk([host, regist, send, closeOnSend] {
        playSE("11001");
        ShopBirthConfirmationPopup* confirm = ShopBirthConfirmationPopup::createFromFile();
        if (!confirm) return;
        confirm->setInputData(regist->getYear(), regist->getMonth());
        confirm->setCallbackOnCancel([confirm] { closeSound(confirm); });
        // Taken when the confirmation is built, together with the year and month it displays, so
        // the OK sends exactly what the player was shown, such as "199003" for March 1990.
        const std::string birth = regist->getInputBirth();
        confirm->setCallbackOnOk([confirm, regist, birth, send, closeOnSend] {
            confirm->close();
            playSE("11001");
            if (send) send(birth);
            // With `closeOnSend` off the registration is still open after sending, and closing it
            // is left to the caller.
            if (closeOnSend) regist->close();
        });
        add(host, confirm, kBirthConfirmName, kPopupZOrder);
    });
    const std::string invalid = CCINIParserManager::getInstance()->getCNLang(invalidText);
    regist->setCallbackInvalidInput([host, invalid] {
        if (host.message) host.message(invalid, nullptr);
    });
    const std::string cancel = CCINIParserManager::getInstance()->getCNLang(cancelText);
    // The registration closes before the message appears. `cancelled` is only handed to the
    // message, so it runs through the message's OK and not directly from here.
    regist->setCallbackOnCancel([host, regist, cancel, cancelled] {
        closeSound(regist);
        if (host.message) host.message(cancel, cancelled);
    });
    // One z-order below the confirmation, which therefore covers it.
    add(host, regist, kBirthRegisterName, kBirthRegisterZOrder);
}

void openRefusal(const Host& host, int remaining, bool closeOnDetail) {
    ShopUnablePaymentPopup* refusal = ShopUnablePaymentPopup::createFromFile();
    if (!refusal) return;
    refusal->setCallbackOnCancel([refusal] { closeSound(refusal); });
    // With `closeOnDetail` off the refusal remains under the limits, and closing the limits
    // returns to it.
    refusal->setCallbackOnDetail([host, refusal, closeOnDetail] {
        playSE("11001");
        if (closeOnDetail) refusal->close();
        ShopCreditLimitPopup* limits = ShopCreditLimitPopup::createFromFile();
        if (!limits) return;
        limits->setCallbackOnCancel([limits] { closeSound(limits); });
        add(host, limits, kCreditLimitName, kPopupZOrder);
    });
    add(host, refusal, kUnablePaymentName, kPopupZOrder);
    // The popup fills in the limit itself when it enters; only the amount left has to come from
    // the caller.
    refusal->setRemainAmountLabel(remaining);
}

void openAlertOr(const Host& host, bool gateOn, int month, int amount, std::function<void()> next,
                 const std::function<void()>& withoutAlert, const std::function<void()>& beforeAlert) {
    // A null alert stands for all the cases without one: switch off, alert turned off by the
    // player, step not passed, or layout not read. Each of them goes straight on to `next`.
    ShopPaymentAlertPopup* alert = nullptr;
    // `gateOn` is the caller's value here; the parameter hides the function of the same name.
    if (gateOn && PaymentLimitLogic::isShowAlertPopup() && PaymentLimitLogic::isAboveThreshold(month, amount))
        alert = ShopPaymentAlertPopup::createFromFile();
    if (!alert) {
        if (next) next();
        if (withoutAlert) withoutAlert();
        return;
    }
    if (beforeAlert) beforeAlert();
    alert->setTotalAmountLabel(saturate::add(month, amount)); // the reply's month may sit near INT_MAX
    // Only the OK is wired, since the alert has no cancel button among its handlers; cancelling
    // comes from closeOnBackKey.
    alert->setCallbackOnOk([alert, next] {
        playSE("11001");
        alert->close();
        if (next) next();
    });
    add(host, alert, kPaymentAlertName, host.alertZOrder);
}

void openAgeConfirmation(engine::Node* view, std::function<void(AgeCheckStatusType)> send,
                         std::function<void(ShopAgeLimitConfirmPopup*)> detail) {
    ShopAgeLimitConfirmPopup* popup = ShopAgeLimitConfirmPopup::createPopup();
    if (!popup || !view) return;
    popup->setName(kAgeLimitConfirmName);
    // Builds the callback for either answer. The popup arrives as the argument `shown`, so it need
    // not be captured, and `cue` may be kept as a pointer because both callers pass string
    // literals.
    const auto answer = [send](AgeCheckStatusType value, const char* cue) {
        return [send, value, cue](ShopAgeLimitConfirmPopup* shown) {
            playSE(cue);
            if (send) send(value);
            shown->close();
        };
    };
    popup->setCallbackOnSelect(answer(AGE_CHECK_STATUS_CONFIRMED, "11001"));
    popup->setCallbackOnClose(answer(AGE_CHECK_STATUS_DECLINED, "11002"));
    // The detail leaves the popup open, as the question has not been answered yet.
    popup->setCallbackOnDetail([detail](ShopAgeLimitConfirmPopup* shown) {
        playSE("11002");
        if (detail) detail(shown);
    });
    popup->open();
    popup->show(view);
}

// Walks the tree with a stack of its own, so deep trees cost no recursion. Children are compared
// when their parent is taken from the stack, so the topmost node itself is never a match. If
// several nodes share the name, the first one met wins, which need not be the first in drawing
// order.
engine::Node* findUnderTop(engine::Node* from, const char* name) {
    if (!from || !name) return nullptr;
    engine::Node* top = from;
    while (top->getParent())
        top = top->getParent();
    std::vector<engine::Node*> pending{top};
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        for (engine::Node* child : node->getChildren()) {
            if (child->getName() == name) return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

bool pressMessageUnderTop(engine::Node* from) {
    auto* message =
        dynamic_cast<CommonSingleButtonPopup*>(findUnderTop(from, CommonSingleButtonPopup::kNodeName));
    if (!message) return false;
    message->invokeClickOkButton();
    return true;
}

// One press deals with one popup at most, and true means the key has been used up. The order of
// the checks follows the stacking: what opens on top of another popup is asked first.
bool closeOnBackKey(PelmoraCoreLayer* view, const std::function<void()>& afterAlert, bool wholeTree) {
    if (!view) return false;
    if (PelmoraPopupBase* current = view->getCurrentPopup(); current && current->isOpen()) {
        current->execSingleButtonPressed();
        return true;
    }
    // A view without a parent serves as its own root, so the lookups below still have a node to
    // ask.
    engine::Node* root = view->getParent() ? view->getParent() : view;
    engine::Node* ageNode =
        wholeTree ? findUnderTop(view, kAgeLimitConfirmName) : root->getChildByName(kAgeLimitConfirmName);
    if (auto* age = dynamic_cast<PelmoraPopupBase*>(ageNode)) {
        // While it closes it has been answered (its answer may be buying) or gone back already:
        // the key is taken and leaves nothing.
        if (age->getState() != PelmoraPopupBase::kOpen) return true;
        // Going back sends no answer, unlike the popup's own two buttons, so the question stays
        // open on the server's side.
        closeSound(age);
        ApplicationManager::getInstance()->changePreviousScene();
        return true;
    }
    if (wholeTree ? pressMessageUnderTop(view) : CommonSingleButtonPopup::pressOkOf(root)) return true;
    // The limits open from the refusal and may lie over it, so they go first; a second press then
    // closes the refusal.
    for (const char* name : {kCreditLimitName, kUnablePaymentName}) {
        if (auto* popup = dynamic_cast<PelmoraPopupBase*>(view->getChildByName(name))) {
            closeSound(popup);
            return true;
        }
    }
    if (auto* alert = dynamic_cast<ShopPaymentAlertPopup*>(view->getChildByName(kPaymentAlertName))) {
        playSE("11002");
        // Cancelling switches the alert setting back on before the popup closes, so a mark made in
        // it does not outlast an abandoned purchase.
        alert->invokeCancelButton();
        alert->close();
        if (afterAlert) afterAlert();
        return true;
    }
    // Asked before the registration, which is still open beneath. The sound and the closing belong
    // to the cancel callbacks set in openBirthRegistration, so neither is repeated here.
    if (auto* confirm = dynamic_cast<ShopBirthConfirmationPopup*>(view->getChildByName(kBirthConfirmName))) {
        confirm->invokeCancelCallback();
        return true;
    }
    if (auto* regist =
            dynamic_cast<ShopBirthYearMonthRegisterPopup*>(view->getChildByName(kBirthRegisterName))) {
        regist->invokeCancelCallback();
        return true;
    }
    return false;
}

} // namespace shopgate
