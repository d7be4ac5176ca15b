#pragma once
// The gate's popups as the coin shop and the coin list open them: the birth registration
// with its confirmation, the refusal over the month's limit with the table of limits, and the
// spending alert. The views differ in where their popups go and how they show a message.
#include <functional>
#include <string>

#include "Classes/pelmora/data/AgeCheckStatusType.h"

class PelmoraCoreLayer;
class ShopAgeLimitConfirmPopup;
namespace engine {
class Node;
class Ref;
} // namespace engine

namespace shopgate {

constexpr const char* kBirthRegisterName = "pelmora-popup-ShopBirthYearMonthRegisterPopup";
constexpr const char* kBirthConfirmName = "pelmora-popup-ShopBirthConfirmationPopup";
constexpr const char* kUnablePaymentName = "pelmora-popup-ShopUnablePaymentPopup";
constexpr const char* kCreditLimitName = "pelmora-popup-ShopCreditLimitPopup";
constexpr const char* kPaymentAlertName = "pelmora-popup-ShopPaymentAlertPopup";
constexpr const char* kAgeLimitConfirmName = "pelmora-popup-ShopAgeLimitConfirmPopup";
constexpr int kPopupZOrder = 2147483646;
constexpr int kBirthRegisterZOrder = 2147483645;

// A reply the server refused (a request's result code other than 0).
bool isRefusal(engine::Ref* request);

// The spending limit's switch ("payment_limit_func_enable"), read each time it is asked.
bool gateOn();
// A refused registration or status changed nothing: a birth the server did not take is never
// kept on the device. The refusal goes to the view's error road; true then.
template <class View> bool refused(View& view, const std::string& apiPath, engine::Ref* request) {
    if (!isRefusal(request)) return false;
    view.eventConnectionError(apiPath, request);
    return true;
}

struct Host {
    engine::Node* parent; // the popups are its children
    bool centred;         // placed at minus half their size (over a popup)
    // A one-button message of the view whose OK then runs `then`.
    std::function<void(const std::string& text, std::function<void()> then)> message;
    // Where the spending alert goes among the parent's children.
    int alertZOrder = kPopupZOrder;
};

// The registration: a valid input is confirmed, then `send` gets the six-digit birth;
// `cancelText`'s message ends in `cancelled`; an invalid input shows `invalidText`. The
// confirmation OK closes the registration too when `closeOnSend` is set.
void openBirthRegistration(const Host& host, const char* invalidText, const char* cancelText,
                           std::function<void()> cancelled, std::function<void(const std::string&)> send,
                           bool closeOnSend);
// The refusal with the amount left; its detail opens the limits, closing the refusal first when
// asked.
void openRefusal(const Host& host, int remaining, bool closeOnDetail);
// The alert when the purchase takes the month's total past the next step (switch on, alert on);
// its OK, or no alert at all, runs `next`; `withoutAlert` runs after it only when no alert opens,
// `beforeAlert` just before an alert opens.
void openAlertOr(const Host& host, bool gateOn, int month, int amount, std::function<void()> next,
                 const std::function<void()>& withoutAlert = nullptr,
                 const std::function<void()>& beforeAlert = nullptr);

// The age confirmation at the root of the view's tree: yes sends the answer confirmed, no the
// answer declined (`send` registers it without waiting), and both close it; its detail goes to
// `detail`.
void openAgeConfirmation(engine::Node* view, std::function<void(AgeCheckStatusType answer)> send,
                         std::function<void(ShopAgeLimitConfirmPopup*)> detail);

// The back key over a coin-selling view's popups, the first that is open: the view's own popup,
// the age confirmation (then back), the one-button message, the refusals, the alert (cancelled,
// then `afterAlert`), the birth confirmation and registration. The age confirmation and the
// message are children of the view's parent, or with `wholeTree` anywhere in the view's tree.
// False when none is open.
bool closeOnBackKey(PelmoraCoreLayer* view, const std::function<void()>& afterAlert, bool wholeTree = false);
// The node of that name anywhere under the topmost ancestor of `from`.
engine::Node* findUnderTop(engine::Node* from, const char* name);
// Presses the one-button message found anywhere under the topmost ancestor; false when none.
bool pressMessageUnderTop(engine::Node* from);

} // namespace shopgate
