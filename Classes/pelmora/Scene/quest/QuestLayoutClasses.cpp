// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/Scene/quest/QuestFriendLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"
#include "Classes/pelmora/Scene/quest/QuestResultHideoutChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultLv.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberCell.h"
#include "Classes/pelmora/Scene/quest/QuestResultMemberTableCell.h"
#include "Classes/pelmora/Scene/quest/QuestResultPopup.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasureChest.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasureLayer.h"
#include "Classes/pelmora/Scene/quest/QuestResultTreasurePrince.h"
#include "Classes/pelmora/Scene/quest/QuestSupporterList.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestView.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/quest/AreaScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/HintFormationPopup.h"
#include "Classes/pelmora/parts/quest/NewRingPrincePopup.h"
#include "Classes/pelmora/parts/quest/QuestBattleMenuPopup.h"
#include "Classes/pelmora/parts/quest/QuestBattleSkillList.h"
#include "Classes/pelmora/parts/quest/QuestContinueConfirmPopup.h"
#include "Classes/pelmora/parts/quest/QuestListItem.h"
#include "Classes/pelmora/parts/quest/QuestMapDetail.h"
#include "Classes/pelmora/parts/quest/QuestMemberAttrPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberCell.h"
#include "Classes/pelmora/parts/quest/QuestMemberRestrictionPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/parts/quest/QuestMissionPlate.h"
#include "Classes/pelmora/parts/quest/QuestOptionPopup.h"
#include "Classes/pelmora/parts/quest/QuestRoadBonus.h"
#include "Classes/pelmora/parts/quest/QuestScoreBadgePopup.h"
#include "Classes/pelmora/parts/quest/QuestSkillConfirmPopup.h"
#include "Classes/pelmora/parts/quest/QuestStaminaRecoverConfirmPopup.h"
#include "Classes/pelmora/parts/quest/QuestSupporterListCell.h"
#include "Classes/pelmora/parts/quest/QuestTabParts.h"
#include "Classes/pelmora/parts/quest/ScoreAttackDetailPopup.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRankingView.h"
#include "Classes/pelmora/parts/quest/ScoreAttackRewardCell.h"
#include "Classes/pelmora/parts/quest/SkillEffectAnimationWithGuard.h"
#include "Classes/pelmora/parts/quest/StaminaRecoverPopup.h"
#include "Classes/pelmora/parts/quest/SupporterListTab.h"
#include "Classes/pelmora/parts/quest/TiesStoryEmergencePopup.h"
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "QuestSupporterList", QuestSupporterList),
    ROW(BaseNode, "QuestSupporterListCell", QuestSupporterListCell),
    ROW(Named, "QuestBattle", QuestBattleLoader),
    ROW(Named, "QuestSkillConfirmPopup", QuestSkillConfirmPopupLoader),
    ROW(Named, "QuestBattleMenuPopup", QuestBattleMenuPopupLoader),
    ROW(Named, "QuestContinueConfirmPopup", QuestContinueConfirmPopupLoader),
    ROW(BaseNode, "QuestMissionPlate", QuestMissionPlate),
    ROW(BaseNode, "QuestMissionScore", QuestMissionScore),
    ROW(BaseNode, "QuestOptionPopup", QuestOptionPopup),
    ROW(Named, "QuestBattleSkillList", QuestBattleSkillListLoader),
    ROW(Named, "QuestMapLayer", QuestMapLayerLoader),
    ROW(Named, "QuestMapDetail", QuestMapDetailLoader),
    ROW(BaseNode, "QuestMemberCell", QuestMemberCell),
    ROW(BaseNode, "QuestMemberTableCell", QuestMemberTableCell),
    ROW(BaseNode, "QuestMemberTableCellCN", QuestMemberTableCellCN),
    ROW(BaseNode, "QuestResultPopup", QuestResultPopup),
    ROW(BaseNode, "QuestMemberLayer", QuestMemberLayer),
    ROW(BaseNode, "QuestResultLayer", QuestResultLayer),
    ROW(BaseNode, "QuestResultLv", QuestResultLv),
    ROW(BaseNode, "QuestMemberAttrPopup", QuestMemberAttrPopup),
    ROW(BaseNode, "QuestMemberRestrictionPopup", QuestMemberRestrictionPopup),
    ROW(BaseNode, "QuestListLayer", QuestListLayer),
    ROW(BaseNode, "QuestListItem", QuestListItem),
    ROW(BaseNode, "QuestRoadBonus", QuestRoadBonus),
    ROW(BaseNode, "QuestResultTreasureLayer", QuestResultTreasureLayer),
    ROW(BaseNode, "QuestResultTreasurePrince", QuestResultTreasurePrince),
    ROW(BaseNode, "QuestResultTreasureChest", QuestResultTreasureChest),
    ROW(BaseNode, "QuestResultHideoutChest", QuestResultHideoutChest),
    ROW(BaseNode, "QuestFriendLayer", QuestFriendLayer),
    ROW(BaseNode, "NewRingPrincePopup", NewRingPrincePopup),
    ROW(BaseNode, "QuestStaminaRecoverConfirmPopup", QuestStaminaRecoverConfirmPopup),
    ROW(BaseNode, "QuestResultMemberCell", QuestResultMemberCell),
    ROW(BaseNode, "QuestResultMemberTableCell", QuestResultMemberTableCell),
    ROW(BaseNode, "SkillEffectAnimationWithGuard", SkillEffectAnimationWithGuard),
    ROW(BaseNode, "GatheringDreamQuestBattle", GatheringDreamQuestBattle),
    ROW(BaseNode, "DreamBall", DreamBall),
    ROW(BaseNode, "DreamCounter", DreamCounter),
    ROW(BaseNode, "DreamGaugePart", DreamGaugePart),
    ROW(BaseNode, "SupporterListTab", SupporterListTab),
    ROW(BaseNode, "DateQuestView", DateQuestView),
    ROW(BaseNode, "StaminaRecoverPopup", StaminaRecoverPopup),
    ROW(Named, "TiesStoryEmergencePopup", TiesStoryEmergencePopupLoader),
    ROW(Named, "TiesStoryEmergencePopup", TiesStoryEmergencePopupLoader),
    ROW(BaseNode, "QuestTabParts", QuestTabParts),
    ROW(BaseNode, "ScoreAttackDetailPopup", ScoreAttackDetailPopup),
    ROW(BaseNode, "ScoreAttackRewardCell", ScoreAttackRewardCell),
    ROW(BaseNode, "ScoreAttackHintCell", ScoreAttackHintCell),
    ROW(BaseNode, "ScoreAttackRankingView", ScoreAttackRankingView),
    ROW(BaseNode, "ScoreAttackRankingCell", ScoreAttackRankingCell),
    ROW(BaseNode, "HintFormationPopup", HintFormationPopup),
    ROW(BaseNode, "HintFormationCell", HintFormationCell),
    ROW(BaseNode, "QuestScoreBadgePopup", QuestScoreBadgePopup),
    ROW(BaseNode, "AreaScoreBadgePopup", AreaScoreBadgePopup),
    ROW(BaseNode, "QuestMemberLayer_Ultimate_new", QuestMemberLayer_Ultimate),
};
// clang-format on

} // namespace

// Hands out the folder's table as a view: the span holds just a pointer and a length, so no row is
// copied. kRows sits at namespace scope and lives as long as the program, which is why the view
// stays valid after the call and why a caller has nothing to free. The rows are const, so a reader
// can walk them but not change them. As the table is in an unnamed namespace, this function is the
// one way to it from outside, and the order a reader sees is the order in which the rows are
// written above.
std::span<const LayoutClassRow> questLayoutClasses() {
    // The array turns into a span by itself, with the length taken from its type, so an added ROW
    // needs no count changed anywhere. Rows of the BaseNode kind give the node class itself, while
    // rows of the Named kind give a class ending in Loader; the two are not interchangeable. The
    // string is separate from the class and may differ from it: "QuestMemberLayer_Ultimate_new"
    // leads to QuestMemberLayer_Ultimate. Renaming a class therefore leaves its string as it is. A
    // new row also needs the header of its class included above, or the table does not compile.
    return kRows;
}
