// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPanels.h"
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "TakeoverIntegratedLayer", TakeoverIntegratedLayer),
    ROW(BaseNode, "TakeoverTopNode", TakeoverTopNode),
    ROW(BaseNode, "TakeoverGuideText", TakeoverGuideText),
    ROW(BaseNode, "TakeoverIssueNode", TakeoverIssueNode),
    ROW(BaseNode, "TakeoverIssuedNode", TakeoverIssuedNode),
    ROW(BaseNode, "TakeoverConfirmText", TakeoverConfirmText),
    ROW(BaseNode, "TakeoverConfirmNode", TakeoverConfirmNode),
    ROW(BaseNode, "IssuedPasswordPopup", IssuedPasswordPopup),
    ROW(BaseNode, "TakeoverPassConfigNode", TakeoverPassConfigNode),
    ROW(BaseNode, "TakeoverInputErrorPopup", TakeoverInputErrorPopup),
    PENDING("TakeoverAISupportLayer"),
};
// clang-format on

} // namespace

// Returns a view of the table above, not a copy. The array has static storage, so the span stays
// valid for the whole run and its rows keep the order written there.
std::span<const LayoutClassRow> takeoverLayoutClasses() {
    // The span takes its length from the array, here ten ROW entries and one PENDING, so a row
    // added to the table is handed out without a count to update. The unnamed namespace keeps this
    // kRows apart from the same name in other layout class files.
    return kRows;
}
