// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "Classes/pelmora/parts/serial/SerialListItem.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "SerialTopLayer", SerialTopLayer),
    ROW(BaseNode, "SerialInputLayer", SerialInputLayer),
    ROW(BaseNode, "SerialListItem", SerialListItem),
    ROW(BaseNode, "SerialGotItemPopup", SerialGotItemPopup),
    ROW(BaseNode, "SerialPopupItem", SerialPopupItem),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> serialLayoutClasses() {
    return kRows;
}
