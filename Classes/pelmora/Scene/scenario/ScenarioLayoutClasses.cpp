// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(Named, "ScenarioTopLayer", ScenarioTopLayerLoader),
    ROW(BaseNode, "ScenarioSecondLayer", ScenarioSecondLayer),
    ROW(Named, "ScenarioLayer", ScenarioLayerLoader),
    ROW(Named, "ScenarioChoicesPopup", ScenarioChoicesPopupLoader),
    ROW(Named, "ScenarioLogPlayGlayScale", ScenarioGlayScaleBtnLoader),
    ROW(Named, "ScenarioChoiceConfirmation", ScenarioChoiceConfirmationLoader),
    ROW(BaseNode, "ScenarioLogListItem", ScenarioLogListItem),
    ROW(BaseNode, "ScenarioLogPrinceNode", ScenarioLogPrinceNode),
    ROW(BaseNode, "ScenarioPrinceChoice", ScenarioPrinceChoice),
    ROW(BaseNode, "ScenarioPrinceChoiceRarityLabel", ScenarioPrinceChoiceRarityLabel),
    ROW(BaseNode, "ScenarioPrinceChoiceCell", ScenarioPrinceChoiceCell),
    ROW(BaseNode, "ScenarioPrinceChoiceConfirmPopup", ScenarioPrinceChoiceConfirmPopup),
    ROW(BaseNode, "ScenarioMemoryPlayConfirmPopup", ScenarioMemoryPlayConfirmPopup),
};
// clang-format on

} // namespace

// Hands out a view of the rows, not a copy. The array has static storage, so the span stays valid
// until the program ends, and a caller may hold on to it. Its rows are const and cannot be changed
// through the span. The array lies in an unnamed namespace, so other source files reach the rows
// through this function. Their order is the array's order: a class appended at the end keeps the
// order in which the classes joined.
std::span<const LayoutClassRow> scenarioLayoutClasses() {
    // The span takes its length from the array type, 13 rows here, so adding a row needs no
    // separate count.
    return kRows;
}
