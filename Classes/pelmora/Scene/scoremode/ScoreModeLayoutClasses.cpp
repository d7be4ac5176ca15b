// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "ScoreModeDairyMissonPopup", ScoreModeDairyMissonPopup),
    ROW(BaseNode, "ScoreModeHighScorePopup", ScoreModeHighScorePopup),
    ROW(BaseNode, "ScoreModeOrbCurePopup", ScoreModeOrbCurePopup),
    ROW(BaseNode, "ScoreModeOrbPresentPopup", ScoreModeOrbPresentPopup),
    ROW(BaseNode, "ScoreModePlayHistoryPopup", ScoreModePlayHistoryPopup),
    ROW(BaseNode, "ScoreModeHighScoreAnim", ScoreModeHighScoreAnim),
    ROW(BaseNode, "ScoreModeRankUpLayer", ScoreModeRankUpLayer),
    ROW(BaseNode, "ScoreModeResultLayer", ScoreModeResultLayer),
    ROW(BaseNode, "ScoreModeSelectLayer", ScoreModeSelectLayer),
    ROW(BaseNode, "ScoreModeTitleLayer", ScoreModeTitleLayer),
    ROW(BaseNode, "ScoreModeTitleUpLayer", ScoreModeTitleUpLayer),
    ROW(BaseNode, "ScoreModeTopLayer", ScoreModeTopLayer),
    ROW(BaseNode, "ScoreModeItem", ScoreModeItem),
    ROW(BaseNode, "ScoreModeSelectItem", ScoreModeSelectItem),
    ROW(BaseNode, "ScoreModeHeart", ScoreModeHeart),
    ROW(BaseNode, "ScoreModeTitleItem", ScoreModeTitleItem),
    ROW(BaseNode, "ScoreModeHighScoreLayer", ScoreModeHighScoreLayer),
    ROW(BaseNode, "ScoreModeMission", ScoreModeMission),
    ROW(BaseNode, "TouchCheckParts", TouchCheckParts),
};
// clang-format on

} // namespace

// The span points at kRows, which has static storage, so it stays valid for the whole run and the
// caller owns nothing. kRows is in an unnamed namespace, which makes this function the road by
// which other files reach the rows. A layout class added to this folder therefore needs its header
// above and a ROW entry in the table. In each entry the quoted name and the class name are spelled
// alike, "ScoreModeDairyMissonPopup" included, so a renamed class needs its string looked at too.
std::span<const LayoutClassRow> scoreModeLayoutClasses() {
    // The array turns into a span that takes its length from the array's type, so adding or
    // dropping a row needs no count to be changed here.
    return kRows;
}
