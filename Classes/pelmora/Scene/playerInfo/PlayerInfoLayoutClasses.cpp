// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/playerInfo/DrumControlItemList.h"
#include "Classes/pelmora/parts/playerInfo/DrumControlPicker.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "PlayerInfoLayer", PlayerInfoLayer),
    ROW(BaseNode, "PlayerInfoPartsView", PlayerInfoPartsView),
    ROW(BaseNode, "CommonEditPopup", CommonEditPopup),
    ROW(BaseNode, "PlayerInfoBirthdaySetPopup", PlayerInfoBirthdaySetPopup),
    ROW(BaseNode, "DrumControlPicker", DrumControlPicker),
    ROW(BaseNode, "DrumControlItemList", DrumControlItemList),
    ROW(BaseNode, "CommonSingleButtonPopup", CommonSingleButtonPopup),
};
// clang-format on

} // namespace

// The span is a view onto the file's constant row table, not a copy, and that table has static
// storage, so the view stays valid for the rest of the run. Its length comes from the array type,
// so a row added above is included without a count to update. Since the table sits in an unnamed
// namespace, other files reach it by this function, in the order written there.
std::span<const LayoutClassRow> playerInfoLayoutClasses() {
    return kRows;
}
