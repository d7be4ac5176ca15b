// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "JewelExchangeLayer", JewelExchangeLayer),
    ROW(BaseNode, "JewelDetailPopup", JewelDetailPopup),
    ROW(BaseNode, "JewelRewardPopup", JewelRewardPopup),
    ROW(BaseNode, "ReleaseConfirmationPopup", ReleaseConfirmationPopup),
    ROW(BaseNode, "JewelBar", JewelBar),
    ROW(BaseNode, "JewelBarItem", JewelBarItem),
    ROW(BaseNode, "JewelNecessary", JewelNecessary),
    ROW(BaseNode, "JewelExchangeItemCell", JewelExchangeItemCell),
    ROW(BaseNode, "JewelExchangeRingCell", JewelExchangeRingCell),
    ROW(BaseNode, "JewelExchangeMemopiCell", JewelExchangeMemopiCell),
    ROW(BaseNode, "JewelExchangeStyleCell", JewelExchangeStyleCell),
    ROW(BaseNode, "JewelExchangeOtherCell", JewelExchangeOtherCell),
    ROW(BaseNode, "JewelExchangeTab", JewelExchangeTab),
    ROW(BaseNode, "JewelExchangeResultPopup", JewelExchangeResultPopup),
    ROW(BaseNode, "JewelConsumptionItem", JewelConsumptionItem),
    ROW(BaseNode, "JewelExchangeSetInfoPopup", JewelExchangeSetInfoPopup),
    ROW(BaseNode, "JewelExchangeSetContentCell", JewelExchangeSetContentCell),
    ROW(BaseNode, "JewelExchangeSetResultPopup", JewelExchangeSetResultPopup),
    ROW(BaseNode, "JewelExchangeNewPrizePopup", JewelExchangeNewPrizePopup),
};
// clang-format on

} // namespace

// Hands out a view of kRows without copying it; the array has static storage, so the span stays
// valid for the whole run. Its length comes from the array itself: a new row needs no count
// changed, only its ROW line and the include that declares the class. Each row pairs the class
// name as a string with the C++ type, and the compiler does not check that the two agree, so a
// rename has to touch both. The rows' order is part of the table, so a new class goes at the end
// and not into alphabetical place.
std::span<const LayoutClassRow> jewelExchangeLayoutClasses() {
    return kRows;
}
