// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/CN/shop/PelmoraPurchaseLoading.h"
#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/CN/shop/ShopMonthCardLayer.h"
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"
#include "Classes/CN/shop/ShopPrinceFundPageLayer.h"
#include "Classes/CN/shop/ShopVipCardLayer.h"
#include "Classes/CN/shop/ShopVipCardPageLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "ShopMonthCardLayer", ShopMonthCardLayer),
    ROW(BaseNode, "PelmoraPurchaseLoading", PelmoraPurchaseLoading),
    ROW(BaseNode, "ShopVipCardLayer", ShopVipCardLayer),
    ROW(BaseNode, "ShopVipCardPageLayer", ShopVipCardPageLayer),
    ROW(BaseNode, "ShopPrinceFundPageLayer", ShopPrinceFundPageLayer),
    ROW(BaseNode, "ShopPrinceFundPageCell", ShopPrinceFundPageCell),
    ROW(BaseNode, "PrincesFoundPopup", PrincesFoundPopup),
    ROW(BaseNode, "PrinceFoundIsPurchase", PrinceFoundIsPurchase),
};
// clang-format on

} // namespace

// Hands out a view of the static table above, so nothing is copied and the rows live as long as
// the program.
std::span<const LayoutClassRow> cnShopLayoutClasses() {
    // The two fund popups are listed under names spelled "Found", while their header and the page
    // classes say "Fund"; a search for one spelling misses the other. The strings are data the
    // compiler does not check, so a typing slip in one still builds.
    return kRows;
}
