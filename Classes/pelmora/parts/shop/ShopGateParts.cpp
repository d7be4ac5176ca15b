/*
 * Gives two layout parts their button behaviour. The minor-user part gets its releases through
 * btnEvent, while the policy row resolves the layout's selector names to its own handlers. One
 * list of names decides both which nodes the row keeps and which buttons are switched together, so
 * a button added to the list takes part in both.
 */
#include "Classes/pelmora/parts/shop/ShopGateParts.h"

#include <cstring>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kPolicyButtons[] = {"_btnUserPolicy", "_btnCommercialTransaction",
                                          "_btnFundSettlement"};

// A layout may give no name; the check keeps null away from strcmp and counts it as no match.
bool is(const char* name, const char* wanted) {
    return name && std::strcmp(name, wanted) == 0;
}
} // namespace

// ---- the minor-user information

ShopCoinYoungUserInfo* ShopCoinYoungUserInfo::create() {
    return engine::createAutoreleased<ShopCoinYoungUserInfo>();
}

void ShopCoinYoungUserInfo::onEnter() {
    PartsBase::onEnter();
}

engine::ControlButton* ShopCoinYoungUserInfo::getButton() const {
    return getObjectAs<engine::ControlButton>("_btnMinorInfo");
}

void ShopCoinYoungUserInfo::btnEvent(engine::Ref* sender, unsigned int event) {
    // A release during a page change is ignored, so the callback cannot run in the middle of it.
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    if (button == getButton() && _callback) _callback();
    // Hiding comes after the callback, which therefore still finds the part shown.
    hide(0.0f);
}

// ---- the policy buttons

ShopUserPolicyInformation* ShopUserPolicyInformation::create() {
    return engine::createAutoreleased<ShopUserPolicyInformation>();
}

bool ShopUserPolicyInformation::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // A listed name on a node that is no ControlButton is reported and refused, so
    // setButtonsEnabled never meets a node of another type under these names.
    for (const char* member : kPolicyButtons) {
        if (!is(name, member)) continue;
        if (!dynamic_cast<engine::ControlButton*>(node)) {
            layoutmembers::reportAssertion("Classes/pelmora/parts/shop/ShopGateParts", __LINE__);
            return false;
        }
        return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
    }
    // Only the three buttons are kept.
    (void)target;
    return false;
}

engine::SEL_CCControlHandler ShopUserPolicyInformation::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<ShopUserPolicyInformation> kButtons[] = {
        {"onClickedBtnUserPolicy", &ShopUserPolicyInformation::onClickedBtnUserPolicy},
        {"onClickedBtnCommercialTransaction", &ShopUserPolicyInformation::onClickedBtnCommercialTransaction},
        {"onClickedBtnFundSettlement", &ShopUserPolicyInformation::onClickedBtnFundSettlement},
    };
    // Only names missing from the table reach the base, so the row's own handlers take precedence.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void ShopUserPolicyInformation::setButtonsEnabled(bool enable) {
    for (const char* member : kPolicyButtons)
        setBtnEnable(member, enable);
}
