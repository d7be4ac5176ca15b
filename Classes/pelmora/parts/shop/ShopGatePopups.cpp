/*
 * Fills the gate's popups from settings, account and limit data, and turns their button taps into
 * callbacks. A popup is read from its layout, its named nodes are bound, its texts are written on
 * entering or by the opener, and a handler table links the layout's selector names to methods.
 * Sounds and closing are left to the callbacks, so a handler without one leaves its popup open.
 * The contracts at the end list the nodes that five of the popups keep; setText and getObject use
 * the same strings, so a renamed node has to change in both places.
 */
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"

#include <ctime>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/logic/PaymentLimitLogic.h"
#include "Classes/pelmora/logic/PaymentSalesLogic.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/StringUtils.h"

// ---- the birth registration

ShopBirthYearMonthRegisterPopup* ShopBirthYearMonthRegisterPopup::create() {
    return engine::createAutoreleased<ShopBirthYearMonthRegisterPopup>();
}

ShopBirthYearMonthRegisterPopup* ShopBirthYearMonthRegisterPopup::createFromFile() {
    return readFrom<ShopBirthYearMonthRegisterPopup>(kLayout);
}

// The table's strings are the selector names written in the layout. A name it does not hold goes
// on to the popup base, so the frame's own buttons keep working. The next four popups resolve
// their buttons in the same way.
engine::SEL_CCControlHandler
ShopBirthYearMonthRegisterPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ShopBirthYearMonthRegisterPopup> kButtons[] = {
        {"onClickedOkButton", &ShopBirthYearMonthRegisterPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopBirthYearMonthRegisterPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ShopBirthYearMonthRegisterPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // Four digits for the year and two for the month are all the six-digit birth has room for.
    const std::pair<const char*, int> fields[] = {{"_yearEditField", 4}, {"_monthEditField", 2}};
    for (const auto& [name, length] : fields) {
        auto* box = dynamic_cast<engine::EditBox*>(getObject(name));
        // A layout without one of the fields still opens; the missing field later reads as empty
        // and the input is refused.
        if (!box) continue;
        box->setDelegate(this);
        box->setFontSize(14);
        box->setFontColor(engine::Color3B(0, 0, 0));
        box->setInputMode(engine::EditBox::InputMode::PHONE_NUMBER);
        box->setInputFlag(engine::EditBox::InputFlag::INITIAL_CAPS_SENTENCE);
        box->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
        box->setMaxLength(length);
    }
    // The first two bands of the age-limit table, each with its own monthly limit in the same
    // text.
    setText("_minAgeBandLabel", bandText("02493", 0));
    setText("_midAgeBandLabel", bandText("02493", 1));
}

// Checks the input and stores it only when every test has passed, so a refused input leaves the
// earlier year, month and birth as they were. The time is a parameter, so the result depends on
// the arguments and the device's time zone alone. With `now` in June 2024, 2024 and 5 are
// accepted, 2024 and 6 refused, and 2023 and 12 accepted.
bool ShopBirthYearMonthRegisterPopup::isValidateInputText(const std::string& yearText,
                                                          const std::string& monthText, long long now) {
    const std::time_t t = static_cast<std::time_t>(now);
    // localtime_r writes into this local struct instead of a buffer shared by the whole process.
    // The month changes at local midnight, not at UTC midnight.
    std::tm local{};
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 5 stand for June 2024.
    const int thisYear = local.tm_year + 1900;
    const int thisMonth = local.tm_mon + 1;
    // Read clamped to the int range: narrowed as typed, a long text would wrap ("4294969296"
    // would pass as 2000).
    const int year = yearText.empty() ? 0 : gamedata::parseTextInt(yearText.c_str());
    // An empty year has become 0 and fails the lower bound; an empty month is refused here, before
    // it is parsed.
    if (year < 1900 || year > thisYear || monthText.empty()) return false;
    const int month = gamedata::parseTextInt(monthText.c_str());
    if (month < 1 || month > 12) return false;
    // The birth month counts as not yet passed: this month and later are refused.
    if (year == thisYear && month >= thisMonth) return false;
    _year = year;
    _month = month;
    // Padding with zeros keeps the length at six: 1990 and 3 give "199003". Without it the month
    // could not be cut off at a fixed place.
    _birth = engine::StringUtils::format("%04d%02d", year, month);
    return true;
}

// Validates against the synced time, not the device clock. The values are stored before `_onOk`
// runs, because that callback reads the year, month and birth back from this popup.
void ShopBirthYearMonthRegisterPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    auto* yearBox = dynamic_cast<engine::EditBox*>(getObject("_yearEditField"));
    auto* monthBox = dynamic_cast<engine::EditBox*>(getObject("_monthEditField"));
    const std::string year = yearBox ? yearBox->getText() : "";
    const std::string month = monthBox ? monthBox->getText() : "";
    if (isValidateInputText(year, month, TimeSyncLogic::getInstance()->getSyncedUnixTime())) {
        run(_onOk);
        return;
    }
    // Both fields are emptied even if only one was wrong, so the player types the whole birth
    // again after the message.
    if (yearBox) yearBox->setText("");
    if (monthBox) monthBox->setText("");
    run(_onInvalid);
}

// Nothing is stored or closed here; the callback set by openBirthRegistration closes the popup and
// shows the message.
void ShopBirthYearMonthRegisterPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    run(_onCancel);
}

// ---- its confirmation

ShopBirthConfirmationPopup* ShopBirthConfirmationPopup::create() {
    return engine::createAutoreleased<ShopBirthConfirmationPopup>();
}

ShopBirthConfirmationPopup* ShopBirthConfirmationPopup::createFromFile() {
    return readFrom<ShopBirthConfirmationPopup>(kLayout);
}

void ShopBirthConfirmationPopup::onEnter() {
    PelmoraPopupBase::onEnter();
}

engine::SEL_CCControlHandler ShopBirthConfirmationPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                       const char* name) {
    static constexpr handlertable::Button<ShopBirthConfirmationPopup> kButtons[] = {
        {"onClickedOkButton", &ShopBirthConfirmationPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopBirthConfirmationPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// Called before the popup is added to its parent, so it relies on the labels having been bound
// while the layout was read. The month is padded with a space for display, " 3" for March, whereas
// the birth that is sent carries "03".
void ShopBirthConfirmationPopup::setInputData(int year, int month) {
    setText("_yearLabel", engine::StringUtils::format("%4d", year));
    setText("_monthLabel", engine::StringUtils::format("%2d", month));
}

// ---- the refusal over the limit

ShopUnablePaymentPopup* ShopUnablePaymentPopup::create() {
    return engine::createAutoreleased<ShopUnablePaymentPopup>();
}

ShopUnablePaymentPopup* ShopUnablePaymentPopup::createFromFile() {
    return readFrom<ShopUnablePaymentPopup>(kLayout);
}

engine::SEL_CCControlHandler ShopUnablePaymentPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<ShopUnablePaymentPopup> kButtons[] = {
        {"onClickedOkButton", &ShopUnablePaymentPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopUnablePaymentPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The limit is fetched anew on entering, so it is the one in force when the refusal appears. The
// amount left is not known here and comes through setRemainAmountLabel.
void ShopUnablePaymentPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    setText("_limitAmountLabel", withCommas(PaymentSalesLogic::getPaymentLimitAmount()));
}

// The int widens to the long long of withCommas, so no amount is cut.
void ShopUnablePaymentPopup::setRemainAmountLabel(int amount) {
    setText("_remainAmountLabel", withCommas(amount));
}

// ---- the table of limits

ShopCreditLimitPopup* ShopCreditLimitPopup::create() {
    return engine::createAutoreleased<ShopCreditLimitPopup>();
}

ShopCreditLimitPopup* ShopCreditLimitPopup::createFromFile() {
    return readFrom<ShopCreditLimitPopup>(kLayout);
}

engine::SEL_CCControlHandler ShopCreditLimitPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    // This popup only informs, so cancel is its one button and there is no OK to resolve.
    static constexpr handlertable::Button<ShopCreditLimitPopup> kButtons[] = {
        {"onClickedCancelButton", &ShopCreditLimitPopup::onClickedCancelButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The band texts are written before the birth is looked at, so a player without a registered birth
// still sees the limits.
void ShopCreditLimitPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    setText("_minAgeBandLabel", bandText("02516", 0));
    setText("_midAgeBandLabel", bandText("02516", 1));
    // The birth comes from the stored account, not from the registration popup, so the table can
    // also be shown when no registration has taken place in this session.
    const std::string birth = TMyAccountDao::selectMyTAccount().birthYearMonth;
    // Fewer than the year's four digits: nothing to show.
    if (birth.size() < 4) return;
    // "199003" is cut into "1990" and "03". Passing them through an int drops the leading zero, so
    // the month is shown as 3.
    setText("_yearLabel", std::to_string(gamedata::parseTextInt(birth.substr(0, 4).c_str())));
    // substr throws when it starts past the end, which the length check above rules out. With
    // exactly four characters it starts at the end and yields an empty text.
    setText("_monthLabel", std::to_string(gamedata::parseTextInt(birth.substr(4).c_str())));
}

// ---- the spending alert

ShopPaymentAlertPopup* ShopPaymentAlertPopup::create() {
    return engine::createAutoreleased<ShopPaymentAlertPopup>();
}

ShopPaymentAlertPopup* ShopPaymentAlertPopup::createFromFile() {
    return readFrom<ShopPaymentAlertPopup>(kLayout);
}

engine::SEL_CCControlHandler ShopPaymentAlertPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    // Check and OK are the only buttons; there is no cancel selector, and invokeCancelButton is
    // called from code instead.
    static constexpr handlertable::Button<ShopPaymentAlertPopup> kButtons[] = {
        {"onClickedCheckButton", &ShopPaymentAlertPopup::onClickedCheckButton},
        {"onClickedOkButton", &ShopPaymentAlertPopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void ShopPaymentAlertPopup::onEnter() {
    PelmoraPopupBase::onEnter();
    // The threshold is only displayed here. Whether a purchase passes it was decided in
    // openAlertOr before the popup was created.
    const int threshold = PelmoraAppConfig::getAsInt(APP_CONFIG_PAYMENT_LIMIT_ALERT_THRESHOLD, 0);
    setText("_limitAmountLabel", PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02525"),
                                                       withCommas(threshold)));
    // The mark is the inverse of the setting: visible means the alert is turned off. openAlertOr
    // opens the popup only while the setting is on, so it starts unmarked there.
    setNodeVisible("_checkSprite", !PaymentLimitLogic::isShowAlertPopup());
}

// Expects the month's total with the new purchase already added; openAlertOr passes the clamped
// sum.
void ShopPaymentAlertPopup::setTotalAmountLabel(int amount) {
    setText("_totalAmountLabel", withCommas(amount));
}

// The sprite's visibility is the only record of the mark. A first tap shows it and sets the alert
// setting to false; a second hides it and sets true again. The setting changes with each tap and
// does not wait for the OK.
void ShopPaymentAlertPopup::onClickedCheckButton(engine::Ref*, unsigned int) {
    const bool marked = !getNodeVisible("_checkSprite");
    setNodeVisible("_checkSprite", marked);
    PaymentLimitLogic::changeAlertPopupSetting(!marked, true);
    run(_onCheck);
}

// Puts the setting back on whether or not the mark was made. It neither closes the popup nor runs
// a callback; closeOnBackKey does the rest.
void ShopPaymentAlertPopup::invokeCancelButton() {
    PaymentLimitLogic::changeAlertPopupSetting(true, true);
}

// ---- the age confirmation

ShopAgeLimitConfirmPopup* ShopAgeLimitConfirmPopup::create() {
    return engine::createAutoreleased<ShopAgeLimitConfirmPopup>();
}

ShopAgeLimitConfirmPopup* ShopAgeLimitConfirmPopup::createPopup() {
    return readFrom<ShopAgeLimitConfirmPopup>(kLayout);
}

// Leaves out the listed-member step of ShopGatePopup, as this popup has no contract in the list
// below; a name the popup base does not take is refused.
bool ShopAgeLimitConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    return PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// Unlike the other popups there is no way on to the base: a selector outside these three resolves
// to null.
engine::SEL_CCControlHandler ShopAgeLimitConfirmPopup::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char* name) {
    static constexpr handlertable::Button<ShopAgeLimitConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &ShopAgeLimitConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &ShopAgeLimitConfirmPopup::onClickedCancelButton},
        {"onClickedInfoButton", &ShopAgeLimitConfirmPopup::onClickedInfoButton},
    };
    return handlertable::find(kButtons, name);
}

// Climbs to the topmost ancestor and attaches the popup there, so it does not move or disappear
// with a single view below the root. With a null node it stays unattached. openAgeConfirmation
// names and opens it beforehand, and findUnderTop can then reach it from any node of the tree.
void ShopAgeLimitConfirmPopup::show(engine::Node* node) {
    if (!node) return;
    while (node->getParent())
        node = node->getParent();
    node->addChild(this);
}

// --- members ---

// Only the listed names are a popup's own; the frame's go to the popup base.

static const layoutmembers::Contract* membersOfShopBirthYearMonthRegisterPopup() {
    // Each entry ties a layout name to the node class expected under it. The array is static, so
    // the contract can go on referring to it after this function returns.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_minAgeBandLabel", engine::Label),
        LAYOUT_MEMBER("_midAgeBandLabel", engine::Label),
        LAYOUT_MEMBER("_yearEditField", engine::EditBox),
        LAYOUT_MEMBER("_monthEditField", engine::EditBox),
    };
    // Built on the first call and then shared; every later call returns the same pointer.
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/shop/ShopBirthYearMonthRegisterPopup", kMembers, true);
    return &kContract;
}
// The constant is there for its initialiser, which registers the contract during static
// initialisation. Nothing reads the value, hence maybe_unused, but removing the line would drop
// the registration. The four contracts below follow the same pattern.
[[maybe_unused]] const bool kShopBirthYearMonthRegisterPopupRegistered =
    registerMemberContract<ShopBirthYearMonthRegisterPopup>(&membersOfShopBirthYearMonthRegisterPopup);

static const layoutmembers::Contract* membersOfShopBirthConfirmationPopup() {
    // The two labels setInputData writes; the confirmation has no input fields of its own.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_yearLabel", engine::Label),
        LAYOUT_MEMBER("_monthLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopBirthConfirmationPopup",
                                                   kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopBirthConfirmationPopupRegistered =
    registerMemberContract<ShopBirthConfirmationPopup>(&membersOfShopBirthConfirmationPopup);

static const layoutmembers::Contract* membersOfShopUnablePaymentPopup() {
    // One label is written on entering, the other by the opener through setRemainAmountLabel.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_limitAmountLabel", engine::Label),
        LAYOUT_MEMBER("_remainAmountLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopUnablePaymentPopup",
                                                   kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopUnablePaymentPopupRegistered =
    registerMemberContract<ShopUnablePaymentPopup>(&membersOfShopUnablePaymentPopup);

static const layoutmembers::Contract* membersOfShopCreditLimitPopup() {
    // Some names also occur in the registration's and the confirmation's contracts. They do not
    // clash, because each contract is registered for its own class.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_minAgeBandLabel", engine::Label),
        LAYOUT_MEMBER("_midAgeBandLabel", engine::Label),
        LAYOUT_MEMBER("_yearLabel", engine::Label),
        LAYOUT_MEMBER("_monthLabel", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopCreditLimitPopup",
                                                   kMembers, true);
    return &kContract;
}
[[maybe_unused]] const bool kShopCreditLimitPopupRegistered =
    registerMemberContract<ShopCreditLimitPopup>(&membersOfShopCreditLimitPopup);

static const layoutmembers::Contract* membersOfShopPaymentAlertPopup() {
    // The check mark is listed as a Sprite beside the labels because onEnter and the check button
    // look it up by name to read or change its visibility.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_limitAmountLabel", engine::Label),
        LAYOUT_MEMBER("_totalAmountLabel", engine::Label),
        LAYOUT_MEMBER("_checkSprite", engine::Sprite),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/shop/ShopPaymentAlertPopup",
                                                   kMembers, true);
    return &kContract;
}
// Registered under the class itself, so the template argument and the function passed must name
// the same popup.
[[maybe_unused]] const bool kShopPaymentAlertPopupRegistered =
    registerMemberContract<ShopPaymentAlertPopup>(&membersOfShopPaymentAlertPopup);
