// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "MissionPanelTopLayer", MissionPanelTopLayer),
    ROW(BaseNode, "MissionPanelAnimeLayer", MissionPanelAnimeLayer),
    ROW(BaseNode, "MissionPanelRewardDetailLayer", MissionPanelRewardDetailLayer),
    ROW(BaseNode, "MissionPanelTopParts", MissionPanelTopParts),
    ROW(BaseNode, "MissionPanelSheetAnime", MissionPanelSheetAnime),
    ROW(BaseNode, "MissionPanelRewardDetailParts", MissionPanelRewardDetailParts),
    ROW(BaseNode, "MissionPanelRewardParts", MissionPanelRewardParts),
    ROW(BaseNode, "MissionPanelSheetParts", MissionPanelSheetParts),
    ROW(BaseNode, "MissionPanelSoundParts", MissionPanelSoundParts),
    ROW(BaseNode, "MissionPanelAttensionPopup", MissionPanelAttensionPopup),
    ROW(BaseNode, "MissionPanelButton", MissionPanelButton),
    ROW(BaseNode, "MissionPanelRewardGetPopup", MissionPanelRewardGetPopup),
    ROW(BaseNode, "MissionClearEffectParts", MissionClearEffectParts),
    ROW(BaseNode, "MissionPanelAchievementPopup", MissionPanelAchievementPopup),
};
// clang-format on

} // namespace

// Hands out a view of the constant table, not a copy: the rows have static storage, so the span
// stays valid while the program runs, and a caller must neither free nor change them. The array
// sits in an unnamed namespace, which lets the movie folder's table use the same name without a
// clash and makes this function the way to reach the rows from other files.
std::span<const LayoutClassRow> missionPanelLayoutClasses() {
    // The span takes its length from the array type, so a row added to the table is handed out
    // with no count to update.
    return kRows;
}
