// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinConfirmPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/parts/shop/ShopGateParts.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "Classes/pelmora/parts/shop/ShopTopListItems.h"
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "ShopTopLayer", ShopTopLayer),
    ROW(BaseNode, "ShopTopMenuButtonItem", ShopTopMenuButtonItem),
    ROW(BaseNode, "ShopTopBannerItem", ShopTopBannerItem),
    ROW(BaseNode, "ShopCoinLayer", ShopCoinLayer),
    ROW(BaseNode, "ShopCoinMenuItem", ShopCoinMenuItem),
    ROW(BaseNode, "ShopItemLayer", ShopItemLayer),
    ROW(BaseNode, "ShopItemMenuItem", ShopItemMenuItem),
    ROW(BaseNode, "ShopAgeLimitConfirmPopup", ShopAgeLimitConfirmPopup),
    ROW(BaseNode, "ShopUserPolicyInformation", ShopUserPolicyInformation),
    ROW(BaseNode, "ShopTendingPopup", ShopTendingPopup),
    ROW(BaseNode, "ShopUseCoinPopup", ShopUseCoinPopup),
    ROW(BaseNode, "ShopUseCoinStaminaRecoverPopup", ShopUseCoinStaminaRecoverPopup),
    ROW(BaseNode, "ShopCoinListPopup", ShopCoinListPopup),
    ROW(BaseNode, "ShopBirthYearMonthRegisterPopup", ShopBirthYearMonthRegisterPopup),
    ROW(BaseNode, "ShopBirthConfirmationPopup", ShopBirthConfirmationPopup),
    ROW(BaseNode, "ShopUnablePaymentPopup", ShopUnablePaymentPopup),
    ROW(BaseNode, "ShopCreditLimitPopup", ShopCreditLimitPopup),
    ROW(BaseNode, "ShopPaymentAlertPopup", ShopPaymentAlertPopup),
    ROW(BaseNode, "ShopCoinSaleInfo", ShopCoinSaleInfo),
    ROW(BaseNode, "ShopCoinYoungUserInfo", ShopCoinYoungUserInfo),
    ROW(BaseNode, "ShopCoinSaleBeginnerInfo", ShopCoinSaleBeginnerInfo),
    ROW(BaseNode, "ShopCoinTitleInfo", ShopCoinTitleInfo),
    ROW(BaseNode, "ShopLimitedItemLayer", ShopLimitedItemLayer),
    ROW(BaseNode, "ShopLimitedItemMenuItem", ShopLimitedItemMenuItem),
    ROW(BaseNode, "ShopLimitedItemNormalCell", ShopLimitedItemNormalCell),
    ROW(BaseNode, "ShopUnableBuyItemPopup", ShopUnableBuyItemPopup),
    ROW(BaseNode, "ShopLimitedItemBeginnerCell", ShopLimitedItemBeginnerCell),
    ROW(BaseNode, "ShopLimitedItemConfirmPopup", ShopLimitedItemConfirmPopup),
    ROW(BaseNode, "ShopCoinPackItemCell", ShopCoinPackItemCell),
    ROW(BaseNode, "ShopCoinPackBuyPopup", ShopCoinPackBuyPopup),
    ROW(BaseNode, "ShopCoinPackBuyConfirmPopup", ShopCoinPackBuyConfirmPopup),
    ROW(BaseNode, "ShopCoinPackBuyItems", ShopCoinPackBuyItems),
    ROW(BaseNode, "ShopCoinPackBuyMissionPassInfo", ShopCoinPackBuyMissionPassInfo),
    ROW(BaseNode, "ShopCoinConfirmBuyPopup", ShopCoinConfirmBuyPopup),
    ROW(BaseNode, "ConfirmExpandCardLimitPopup", ConfirmExpandCardLimitPopup),
    ROW(BaseNode, "ShopUseCoinLimitPopup", ShopUseCoinLimitPopup),
};
// clang-format on

} // namespace

// Lets code elsewhere read the rows, which sit in an unnamed namespace and cannot be named from
// another source file. A row pairs a quoted layout class name with a C++ class, and in each row
// here the two are spelled alike. Renaming a class in code leaves the quoted name as it was, so
// look at both together. The class has to be declared by one of the includes above, so a new
// layout class takes an include as well as a row. Add the row at the end, since the rows stand in
// joining order.
std::span<const LayoutClassRow> shopLayoutClasses() {
    // The array converts to a span that holds its address and its length, so the count follows the
    // initializer and no number has to be kept in step when a row is added or removed. Nothing is
    // copied: the span points at kRows, which has static storage and lives until the program ends,
    // so a caller may keep the result. The element type is const, so callers can read the rows but
    // not change or reorder them.
    return kRows;
}
