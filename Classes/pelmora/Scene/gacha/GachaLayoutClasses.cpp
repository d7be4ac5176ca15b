// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchange.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellResultOk.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "GachaLayer", GachaLayer),
    ROW(BaseNode, "GachaPrinceNormal", GachaPrinceNormal),
    ROW(BaseNode, "GachaPrinceAnimationHeader", GachaPrinceAnimationHeader),
    ROW(BaseNode, "GachaMemory", GachaMemory),
    ROW(BaseNode, "GachaFriendNormal", GachaFriendNormal),
    ROW(BaseNode, "GachaEventCountComplete", GachaEventCountComplete),
    ROW(BaseNode, "GachaSubInfoTab", GachaSubInfoTab),
    ROW(BaseNode, "GachaResultLayer", GachaResultLayer),
    ROW(BaseNode, "GachaExchangeLayer", GachaExchangeLayer),
    ROW(BaseNode, "GachaCellChara", GachaCellChara),
    ROW(BaseNode, "GachaCellItem", GachaCellItem),
    ROW(BaseNode, "GachaPrinceInfo", GachaPrinceInfo),
    ROW(BaseNode, "GachaMemoryInfo", GachaMemoryInfo),
    ROW(BaseNode, "GachaStyleInfo", GachaStyleInfo),
    ROW(BaseNode, "GachaPopupConfirm", GachaPopupConfirm),
    ROW(BaseNode, "GachaPopupWarning", GachaPopupWarning),
    ROW(BaseNode, "GachaCellExchange", GachaCellExchange),
    ROW(BaseNode, "GachaPrinceLayer", GachaPrinceLayer),
    ROW(BaseNode, "GachaCellResultOk", GachaCellResultOk),
    ROW(BaseNode, "GachaAnimLayer", GachaAnimLayer),
    ROW(BaseNode, "GachaPopupRules", GachaPopupRules),
    ROW(BaseNode, "GachaCellRuleTitle", GachaCellRuleTitle),
    ROW(BaseNode, "GachaCellRuleRarity", GachaCellRuleRarity),
    ROW(BaseNode, "GachaCellRulePrince", GachaCellRulePrince),
    ROW(BaseNode, "GachaCellRuleButton", GachaCellRuleButton),
    ROW(BaseNode, "GachaCellRuleNortice", GachaCellRuleNortice),
    ROW(BaseNode, "GachaCellRuleRateRarity", GachaCellRuleRateRarity),
    ROW(BaseNode, "GachaCellRuleItemNum", GachaCellRuleItemNum),
    ROW(BaseNode, "GachaCellRuleRateNum", GachaCellRuleRateNum),
    ROW(BaseNode, "GachaCellRarity", GachaCellRarity),
    ROW(BaseNode, "GachaPopupBase", GachaPopupBase),
    ROW(BaseNode, "GachaStoryPopup", GachaStoryPopup),
    ROW(BaseNode, "GachaCellExchangeStory", GachaCellExchangeStory),
    ROW(BaseNode, "MemoryResultStar", MemoryResultStar),
    ROW(BaseNode, "GachaBtnContent", GachaBtnContent),
    ROW(BaseNode, "RingExchangePopup", RingExchangePopup),
    ROW(BaseNode, "GachaSelectLayer", GachaSelectLayer),
    ROW(BaseNode, "GachaSelectButton", GachaSelectButton),
    ROW(BaseNode, "GachaSelectRingAnim", GachaSelectRingAnim),
    ROW(BaseNode, "GachaSelectBigCrystal", GachaSelectBigCrystal),
    ROW(BaseNode, "GachaDreamAnim", GachaDreamAnim),
    ROW(BaseNode, "GachaDreamAnimLayer", GachaDreamAnimLayer),
    ROW(BaseNode, "PickupPrinceSelectLayer", PickupPrinceSelectLayer),
    ROW(BaseNode, "PickupResultPrinceSelectLayer", PickupResultPrinceSelectLayer),
    ROW(BaseNode, "PickupCustomGachaPopup", PickupCustomGachaPopup),
    ROW(BaseNode, "PickupPrinceConfirmPopup", PickupPrinceConfirmPopup),
    ROW(BaseNode, "PickupPrinceCell", PickupPrinceCell),
    ROW(BaseNode, "StampAchivementDetailPopup", StampAchivementDetailPopup),
    ROW(BaseNode, "GachaStampCardItem", GachaStampCardItem),
    ROW(BaseNode, "GachaStampCard", GachaStampCard),
    ROW(BaseNode, "GachaStampCardListItem", GachaStampCardListItem),
    ROW(BaseNode, "GachaStampCardListPopup", GachaStampCardListPopup),
    ROW(BaseNode, "GachaPopupStampCard", GachaPopupStampCard),
    ROW(BaseNode, "GachaStampCardCheckBanner", GachaStampCardCheckBanner),
    ROW(BaseNode, "DreamPrinceSelectLayer", DreamPrinceSelectLayer),
    ROW(BaseNode, "Dream10ConfirmPopup", Dream10ConfirmPopup),
    ROW(BaseNode, "GachaPrinceSimpleDetailPopup", GachaPrinceSimpleDetailPopup),
};
// clang-format on

} // namespace

// The way to the rows from outside, since kRows sits in an unnamed namespace. The result is a
// view, not a copy: it points at an array with static storage, so it stays valid after the call
// and each call gives the same rows in the same order. A new layout class needs its header
// included above and a row in the table; this function stays as it is. The quoted name and the
// class are separate arguments of a row, so renaming the class leaves the string unchanged.
std::span<const LayoutClassRow> gachaLayoutClasses() {
    // The span takes its length from the array's type, so there is no count to keep in step: an
    // added row is included on the next build, and the comma after the last row adds no empty one.
    // The elements are const, so a caller can read the rows but not change them through the span.
    // Turning kRows into a local, non-static array would leave callers with a dangling view.
    return kRows;
}
