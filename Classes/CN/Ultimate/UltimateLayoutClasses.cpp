// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/CN/Ultimate/EditionRuleParts.h"
#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/CN/Ultimate/ScoreModeResultLayer_Ultimate.h"
#include "Classes/CN/Ultimate/ScoreModeSelectLayer_Ultimate.h"
#include "Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate.h"
#include "Classes/CN/Ultimate/UltimateExchangeLayer.h"
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "RingExchangePopup2", RingExchangePopupZaDu),
    ROW(BaseNode, "GachaCellExchangeZaDu", GachaCellExchangeZaDu),
    ROW(BaseNode, "GachaPopupConfirmZaDu", GachaPopupConfirmZaDu),
    ROW(BaseNode, "GachaCellExchangeStoryZaDu", GachaCellExchangeStoryZaDu),
    ROW(BaseNode, "QuestSupporterList_Ultimate2", QuestSupporterList_Ultimate2),
    ROW(BaseNode, "ScoreModeResultLayer_Ultimate", ScoreModeResultLayer_Ultimate),
    ROW(BaseNode, "ScoreModeSelectLayer_Ultimate", ScoreModeSelectLayer_Ultimate),
    ROW(BaseNode, "ScoreModeTopLayer_Ultimate", ScoreModeTopLayer_Ultimate),
    ROW(BaseNode, "RulePopup", RulePopup),
    ROW(BaseNode, "UltimateExchangeLayer", UltimateExchangeLayer),
    ROW(BaseNode, "UltimateSerialGotItemPopup", UltimateSerialGotItemPopup),
    ROW(BaseNode, "UltimateSerialPopupItem", UltimateSerialPopupItem),
};
// clang-format on

} // namespace

// The span points straight at kRows, which has static storage, so the caller may keep it for the
// whole run. Its length is taken from the array, so adding a row needs no count changed elsewhere.
// kRows sits in an unnamed namespace, which lets the other class lists use the same name without a
// clash at link time.
std::span<const LayoutClassRow> ultimateLayoutClasses() {
    // The quoted name in a row is separate from the class beside it: "RingExchangePopup2" goes
    // with RingExchangePopupZaDu. Renaming a class must therefore leave its string alone.
    return kRows;
}
