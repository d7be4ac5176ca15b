// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "MemopiModeSearchPopup", MemopiModeSearchPopup),
    ROW(BaseNode, "MemopiDetailLayer", MemopiDetailLayer),
    ROW(BaseNode, "MemopiSortPopup", MemopiSortPopup),
    ROW(BaseNode, "MemopiSortPopupFilterCellNode", MemopiSortPopupFilterCellNode),
    ROW(BaseNode, "MemopiScenarioTopLayer", MemopiScenarioTopLayer),
    ROW(BaseNode, "MemopiScenarioLayer", MemopiScenarioLayer),
    ROW(BaseNode, "MemopiFirstGetLayer", MemopiFirstGetLayer),
    ROW(BaseNode, "MemopiModeLayer", MemopiModeLayer),
};
// clang-format on

} // namespace

// Returns a view of the table, not a copy. kRows has static storage, so the span stays valid after
// the call, and its length comes from the array itself: a new ROW is included without a count to
// keep in step. The elements are const, so callers can read the rows but not change them. In each
// row the quoted layout name matches the spelling of its C++ class.
std::span<const LayoutClassRow> memopiLayoutClasses() {
    return kRows;
}
