// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"
#include "Classes/pelmora/Scene/help/HelpListLayer.h"
#include "Classes/pelmora/Scene/help/HelpPage.h"
#include "Classes/pelmora/Scene/help/HelpWebView.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxListLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxPostLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/help/HelpFaqInformation.h"
#include "Classes/pelmora/parts/help/HelpMenuListItem.h"
#include "Classes/pelmora/parts/help/SuggestionboxCategoryParts.h"
#include "Classes/pelmora/parts/help/SuggestionboxParts.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "HelpListLayer", HelpListLayer),
    ROW(BaseNode, "HelpMenuListItem", HelpMenuListItem),
    ROW(BaseNode, "HelpPage", HelpPage),
    ROW(BaseNode, "HelpWebView", HelpWebView),
    ROW(BaseNode, "SuggestionboxListLayer", SuggestionboxListLayer),
    ROW(BaseNode, "SuggestionboxCellNode", SuggestionboxCellNode),
    ROW(BaseNode, "SuggestionboxDetailPopup", SuggestionboxDetailPopup),
    ROW(BaseNode, "SuggestionboxPostLayer", SuggestionboxPostLayer),
    ROW(BaseNode, "SuggestionboxCategoryPopup", SuggestionboxCategoryPopup),
    ROW(BaseNode, "SuggestionboxCategoryCellNode", SuggestionboxCategoryCellNode),
    ROW(BaseNode, "HelpFaqTopLayer", HelpFaqTopLayer),
    ROW(BaseNode, "HelpFaqInformation", HelpFaqInformation),
    ROW(BaseNode, "PolicyOfExternalSendLayer", PolicyOfExternalSendLayer),
};
// clang-format on

} // namespace

// Hands out a view of the table, not a copy. The rows have static storage, so the span stays valid
// as long as the program runs and the caller has nothing to free. Its length comes from the array
// itself, thirteen rows at present, so a row added above is picked up without a count to keep in
// step. Each row ties a class name used by the layouts to the class that stands for it; a renamed
// class therefore needs its string checked against the layouts too.
std::span<const LayoutClassRow> helpLayoutClasses() {
    return kRows;
}
