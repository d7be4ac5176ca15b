// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"
#include "Classes/pelmora/parts/present/PresentUpperLimitPopup.h"

// The classes' inline constructors hold these in RefPtr members; their headers only
// declare them.
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PresentTopLayer", PresentTopLayer),
    ROW(BaseNode, "PresentHistoryLayer", PresentHistoryLayer),
    ROW(BaseNode, "PresentListItem", PresentListItem),
    ROW(BaseNode, "PresentDetailPopup", PresentDetailPopup),
    ROW(BaseNode, "PresentDetail", PresentDetail),
    ROW(BaseNode, "PresentReceiveTogetherPopup", PresentReceiveTogetherPopup),
    ROW(BaseNode, "PresentReceiveTogetherConfirmPopup", PresentReceiveTogetherConfirmPopup),
    ROW(BaseNode, "PresentReceiveGuidePopup", PresentReceiveGuidePopup),
    ROW(BaseNode, "PresentUpperLimitPopup", PresentUpperLimitPopup),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> presentLayoutClasses() {
    return kRows;
}
