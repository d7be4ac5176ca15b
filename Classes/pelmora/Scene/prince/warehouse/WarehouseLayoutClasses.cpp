// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseButton.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PresentReceiveDirectWarehousePopup", PresentReceiveDirectWarehousePopup),
    ROW(BaseNode, "PrinceWarehouseButton", PrinceWarehouseButton),
    ROW(BaseNode, "PrinceWarehouseLayer", PrinceWarehouseLayer),
    ROW(BaseNode, "MemberReplaceLayer", MemberReplaceLayer),
    ROW(BaseNode, "PrinceWarehousePopup", PrinceWarehousePopup),
    ROW(BaseNode, "PrinceWarehouseItem", PrinceWarehouseItem),
    ROW(BaseNode, "PrinceWarehouseNameEditPopup", PrinceWarehouseNameEditPopup),
    ROW(BaseNode, "PrinceWarehouseAddPopup", PrinceWarehouseAddPopup),
    ROW(BaseNode, "PrinceWarehouseAddedPopup", PrinceWarehouseAddedPopup),
    ROW(BaseNode, "PrinceWarehouseAddedPresentGetPopup", PrinceWarehouseAddedPresentGetPopup),
    ROW(BaseNode, "PrinceWarehouseSlideView", PrinceWarehouseSlideView),
    ROW(BaseNode, "PrinceWarehouseSlideViewDispInfo", PrinceWarehouseSlideViewDispInfo),
};
// clang-format on

} // namespace

// Gives the layout classes of this folder as a view of kRows, without copying a row. The span
// takes both its pointer and its length from the array, twelve rows at present, so a row added to
// or removed from kRows needs no count changed here. Callers meet the rows in array order.
std::span<const LayoutClassRow> warehouseLayoutClasses() {
    // The span owns nothing. It stays valid after the return because kRows is at namespace scope
    // and lives as long as the program; an array local to this function would leave it dangling.
    return kRows;
}
