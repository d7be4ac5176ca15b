#pragma once
// What a player does in the spending gate's birth registration: the year and month typed into
// the registration open under `host`, its OK, and the confirmation's OK.
#include <gtest/gtest.h>

#include "Classes/pelmora/parts/shop/ShopGateFlow.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "engine/ui/EditBox.h"

namespace shopgatesteps {

inline void registerBirth(engine::Node* host, const char* yearText, const char* monthText) {
    auto* regist =
        dynamic_cast<ShopBirthYearMonthRegisterPopup*>(host->getChildByName(shopgate::kBirthRegisterName));
    ASSERT_NE(regist, nullptr);
    auto* year = dynamic_cast<engine::EditBox*>(regist->getObject("_yearEditField"));
    auto* month = dynamic_cast<engine::EditBox*>(regist->getObject("_monthEditField"));
    ASSERT_TRUE(year && month);
    year->setText(yearText);
    month->setText(monthText);
    regist->onClickedOkButton(nullptr, 0);
    auto* confirm =
        dynamic_cast<ShopBirthConfirmationPopup*>(host->getChildByName(shopgate::kBirthConfirmName));
    ASSERT_NE(confirm, nullptr);
    confirm->onClickedOkButton(nullptr, 0);
}

} // namespace shopgatesteps
