// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/mission/MissionPassLayer.h"
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/pelmora/parts/mission/MissionListCell.h"
#include "Classes/pelmora/parts/mission/MissionPassCell.h"
#include "Classes/pelmora/parts/mission/MissionPassItem.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "MissionTopLayer", MissionTopLayer),
    ROW(BaseNode, "MissionListCell", MissionListCell),
    ROW(BaseNode, "MissionGroupListCell", MissionGroupListCell),
    ROW(BaseNode, "MissionClearPopup", MissionClearPopup),
    ROW(BaseNode, "MissionHowToPlayPopup", MissionHowToPlayPopup),
    ROW(BaseNode, "MissionClearMessagePopup", MissionClearMessagePopup),
    ROW(BaseNode, "MissionPassLayer", MissionPassLayer),
    ROW(BaseNode, "MissionPassCell", MissionPassCell),
    ROW(BaseNode, "MissionPassItem", MissionPassItem),
};
// clang-format on

} // namespace

// Returns a view of kRows, not a copy. The array has static storage duration, so the span stays
// valid for the rest of the run and the caller owns nothing. Its length is taken from the array
// type: a class added as a further row in kRows is handed out without a change here, and removing
// a row shortens the span in the same way. The rows come out in the order they are written.
std::span<const LayoutClassRow> missionLayoutClasses() {
    return kRows;
}
