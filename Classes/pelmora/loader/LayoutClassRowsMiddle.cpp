// Rows 301 to 600 of the layout class table, in table order (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventScoreAttackResultLayer.h"
#include "Classes/pelmora/Scene/event/EventTopLayer.h"
#include "Classes/pelmora/Scene/friend/FriendLayer.h"
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityInvestRecordLayer.h"
#include "Classes/pelmora/Scene/guild/basis/FacilityListLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildChatLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildConfigLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildEntryInboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationOutboxLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildInvitationSearchTopLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildManagementMenuLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildMemberLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildMemberManageLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildNewsLayer.h"
#include "Classes/pelmora/Scene/guild/basis/GuildTopLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildAwaitingLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildCreationLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntranceLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchResultLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildEntrySearchTopLayer.h"
#include "Classes/pelmora/Scene/guild/nonmember/GuildInvitationInboxLayer.h"
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"
#include "Classes/pelmora/Scene/help/HelpListLayer.h"
#include "Classes/pelmora/Scene/help/HelpPage.h"
#include "Classes/pelmora/Scene/help/HelpWebView.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxListLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxPostLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/QuestBattleDream.h"
#include "Classes/pelmora/Scene/quest/QuestFriendLayer.h"
#include "Classes/pelmora/Scene/quest/QuestListLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMapLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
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
#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialRegistNameLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/friend/ReviewPopup.h"
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
#include "Classes/pelmora/parts/guild/basis/CharaDetailMotion.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestHistoryCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestParts.h"
#include "Classes/pelmora/parts/guild/basis/FacilityInvestRankingCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/FacilityListCellNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityVisitPrinceNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildAgreementPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatPostingPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildEntryInboxCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildFavoriteCardEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildInfoPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationBaseCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationCandidateCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildInvitationOutboxCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildMemberCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildMenuCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildNameEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildOptionCellNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildPlayingPolicyEditPopup.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"
#include "Classes/pelmora/parts/guild/basis/GuildTopSelfyNode.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildCreationConfirmPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntryCommentEditPopup.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildEntrySearchResultCellNode.h"
#include "Classes/pelmora/parts/guild/nonmember/GuildInvitationInboxCellNode.h"
#include "Classes/pelmora/parts/help/HelpFaqInformation.h"
#include "Classes/pelmora/parts/help/HelpMenuListItem.h"
#include "Classes/pelmora/parts/help/SuggestionboxCategoryParts.h"
#include "Classes/pelmora/parts/help/SuggestionboxParts.h"
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/pelmora/parts/information/InformationCellNode.h"
#include "Classes/pelmora/parts/information/InformationDetailLayout.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/logInBonus/EventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/advent/AdventLoginBonusOpening.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/beginner/BeginnerLogInBonusSimple.h"
#include "Classes/pelmora/parts/logInBonus/countAdvent/CountAdventlLoginBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonus.h"
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"
#include "Classes/pelmora/parts/logInBonus/total/EventLoginBonusTarget.h"
#include "Classes/pelmora/parts/logInBonus/total/TotalLoginBonus.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/KeyquestKeyIcon.h"
#include "Classes/pelmora/parts/main/Mypage/CompensationPopup.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageBannerOnBanner.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutAndStoryButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageHideoutButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageLeftButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPagePrinceCutin.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageQuestButton.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/PrinceStoryButton.h"
#include "Classes/pelmora/parts/main/PrinceStoryIcon.h"
#include "Classes/pelmora/parts/main/TrainingQuestAppearNode.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestCellNode.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemReceivePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestItemShortagePopup.h"
#include "Classes/pelmora/parts/main/keyquest/KeyquestNoticePopup.h"
#include "Classes/pelmora/parts/main/keyquest/TrainingKeyPopups.h"
#include "Classes/pelmora/parts/main/keyquest/UsingKeyPopup.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryListParts.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStoryOpenListPopup.h"
#include "Classes/pelmora/parts/main/worldmap/AreaStorySDPrince.h"
#include "Classes/pelmora/parts/main/worldmap/BadgeGetRewardPopup.h"
#include "Classes/pelmora/parts/main/worldmap/VignetteButtonCell.h"
#include "Classes/pelmora/parts/main/worldmap/WorldMapBannerNode.h"
#include "Classes/pelmora/parts/playerInfo/CommonEditPopup.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/parts/playerInfo/DrumControlItemList.h"
#include "Classes/pelmora/parts/playerInfo/DrumControlPicker.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoBirthdaySetPopup.h"
#include "Classes/pelmora/parts/playerInfo/PlayerInfoPartsView.h"
#include "Classes/pelmora/parts/present/PresentDetailPopup.h"
#include "Classes/pelmora/parts/present/PresentListItem.h"
#include "Classes/pelmora/parts/present/PresentReceiveGuidePopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherConfirmPopup.h"
#include "Classes/pelmora/parts/present/PresentReceiveTogetherPopup.h"
#include "Classes/pelmora/parts/present/PresentUpperLimitPopup.h"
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
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "Classes/pelmora/parts/serial/SerialListItem.h"
#include "Classes/pelmora/parts/takeover/TakeoverIntegratedNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPanels.h"
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "GachaAnimLayer", GachaAnimLayer),
    ROW(BaseNode, "GachaPopupRules", GachaPopupRules),
    ROW(BaseNode, "GachaCellRuleTitle", GachaCellRuleTitle),
    ROW(BaseNode, "GachaCellRuleRarity", GachaCellRuleRarity),
    ROW(BaseNode, "GachaCellRulePrince", GachaCellRulePrince),
    ROW(BaseNode, "GachaCellRuleButton", GachaCellRuleButton),
    ROW(BaseNode, "GachaCellRuleNortice", GachaCellRuleNortice),
    ROW(BaseNode, "GachaCellRuleRateRarity", GachaCellRuleRateRarity),
    ROW(BaseNode, "GachaCellRuleItemNum", GachaCellRuleItemNum),
    ROW(BaseNode, "GachaCellRuleRateNum", GachaCellRuleRateNum),
    ROW(BaseNode, "GachaCellRarity", GachaCellRarity),
    ROW(BaseNode, "GachaPopupBase", GachaPopupBase),
    ROW(BaseNode, "GachaStoryPopup", GachaStoryPopup),
    ROW(BaseNode, "GachaCellExchangeStory", GachaCellExchangeStory),
    ROW(BaseNode, "MemoryResultStar", MemoryResultStar),
    ROW(BaseNode, "GachaBtnContent", GachaBtnContent),
    ROW(BaseNode, "RingExchangePopup", RingExchangePopup),
    ROW(BaseNode, "GachaSelectLayer", GachaSelectLayer),
    ROW(BaseNode, "GachaSelectButton", GachaSelectButton),
    ROW(BaseNode, "GachaSelectRingAnim", GachaSelectRingAnim),
    ROW(BaseNode, "GachaSelectBigCrystal", GachaSelectBigCrystal),
    ROW(BaseNode, "GachaDreamAnim", GachaDreamAnim),
    ROW(BaseNode, "GachaDreamAnimLayer", GachaDreamAnimLayer),
    ROW(BaseNode, "PickupPrinceSelectLayer", PickupPrinceSelectLayer),
    ROW(BaseNode, "PickupResultPrinceSelectLayer", PickupResultPrinceSelectLayer),
    ROW(BaseNode, "PickupCustomGachaPopup", PickupCustomGachaPopup),
    ROW(BaseNode, "PickupPrinceConfirmPopup", PickupPrinceConfirmPopup),
    ROW(BaseNode, "PickupPrinceCell", PickupPrinceCell),
    ROW(BaseNode, "StampAchivementDetailPopup", StampAchivementDetailPopup),
    ROW(BaseNode, "GachaStampCardItem", GachaStampCardItem),
    ROW(BaseNode, "GachaStampCard", GachaStampCard),
    ROW(BaseNode, "GachaStampCardListItem", GachaStampCardListItem),
    ROW(BaseNode, "GachaStampCardListPopup", GachaStampCardListPopup),
    ROW(BaseNode, "GachaPopupStampCard", GachaPopupStampCard),
    ROW(BaseNode, "GachaStampCardCheckBanner", GachaStampCardCheckBanner),
    ROW(BaseNode, "ASCTPopupSection", ASCTPopupSection),
    ROW(BaseNode, "DreamPrinceSelectLayer", DreamPrinceSelectLayer),
    ROW(BaseNode, "Dream10ConfirmPopup", Dream10ConfirmPopup),
    ROW(BaseNode, "QuestSupporterList", QuestSupporterList),
    ROW(BaseNode, "QuestSupporterListCell", QuestSupporterListCell),
    ROW(Named, "QuestBattle", QuestBattleLoader),
    ROW(Named, "QuestSkillConfirmPopup", QuestSkillConfirmPopupLoader),
    ROW(Named, "QuestBattleMenuPopup", QuestBattleMenuPopupLoader),
    ROW(Named, "QuestContinueConfirmPopup", QuestContinueConfirmPopupLoader),
    ROW(BaseNode, "QuestMissionPlate", QuestMissionPlate),
    ROW(BaseNode, "QuestMissionScore", QuestMissionScore),
    ROW(BaseNode, "QuestOptionPopup", QuestOptionPopup),
    ROW(BaseNode, "QuestBattleSkillList", QuestBattleSkillList),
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
    ROW(BaseNode, "TrainingKeyBuyPopup", TrainingKeyBuyPopup),
    ROW(BaseNode, "TrainingQuestOpenPopup", TrainingQuestOpenPopup),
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
    ROW(Named, "MyPageLayer", MyPageLayerLoader),
    ROW(BaseNode, "MyPageUiManager", MyPageUiManager),
    ROW(BaseNode, "MyPageRightButtons", MyPageRightButtons),
    ROW(BaseNode, "MyPageLeftButtons", MyPageLeftButtons),
    ROW(BaseNode, "MyPageQuestButton", MyPageQuestButton),
    ROW(BaseNode, "MyPageHideoutAndStoryButton", MyPageHideoutAndStoryButton),
    ROW(BaseNode, "MyPageHideoutButton", MyPageHideoutButton),
    ROW(BaseNode, "MyPageBanner", MyPageBanner),
    ROW(BaseNode, "MyPagePrinceCutin", MyPagePrinceCutin),
    ROW(BaseNode, "MyPageBannerOnBanner", MyPageBannerOnBanner),
    ROW(Named, "WorldMapLayer", WorldMapLayerLoader),
    ROW(BaseNode, "World2MapLayer", World2MapLayer),
    ROW(BaseNode, "VignetteButtonCell", VignetteButtonCell),
    ROW(BaseNode, "BadgeGetRewardPopup", BadgeGetRewardPopup),
    ROW(BaseNode, "BadgeGetRewardCell", BadgeGetRewardCell),
    ROW(BaseNode, "AreaStorySDPrince", AreaStorySDPrince),
    ROW(BaseNode, "AreaStoryListPopup", AreaStoryListPopup),
    ROW(BaseNode, "AreaStoryListParts", AreaStoryListParts),
    ROW(BaseNode, "AreaStoryOpenListPopup", AreaStoryOpenListPopup),
    ROW(BaseNode, "AreaStoryOpenListCell", AreaStoryOpenListCell),
    ROW(BaseNode, "WorldMapBannerNode", WorldMapBannerNode),
    ROW(BaseNode, "TrainingQuestAppearNode", TrainingQuestAppearNode),
    ROW(BaseNode, "KeyquestAreaLayer", KeyquestAreaLayer),
    ROW(BaseNode, "KeyquestQuestListLayer", KeyquestQuestListLayer),
    ROW(BaseNode, "KeyquestCellNode", KeyquestCellNode),
    ROW(BaseNode, "KeyquestKeyIcon", KeyquestKeyIcon),
    ROW(BaseNode, "KeyquestItemReceivePopup", KeyquestItemReceivePopup),
    ROW(BaseNode, "KeyquestItemShortagePopup", KeyquestItemShortagePopup),
    ROW(BaseNode, "KeyquestNoticePopup", KeyquestNoticePopup),
    ROW(BaseNode, "PrinceStoryButton", PrinceStoryButton),
    ROW(BaseNode, "PrinceStoryIcon", PrinceStoryIcon),
    ROW(BaseNode, "UsingKeyPopup", UsingKeyPopup),
    ROW(BaseNode, "CompensationPopup", CompensationPopup),
    ROW(BaseNode, "GachaPrinceSimpleDetailPopup", GachaPrinceSimpleDetailPopup),
    ROW(BaseNode, "QuestTabParts", QuestTabParts),
    PENDING("OthersMenuLayer"),
    PENDING("OthersMenuListCell"),
    ROW(BaseNode, "FriendLayer", FriendLayer),
    ROW(BaseNode, "FriendListCell", FriendListCell),
    ROW(BaseNode, "FriendSearch", FriendSearch),
    ROW(BaseNode, "FriendReviewPopup", FriendReviewPopup),
    ROW(BaseNode, "FriendMailListLayer", FriendMailListLayer),
    ROW(BaseNode, "FriendMailListItem", FriendMailListItem),
    ROW(BaseNode, "ReviewPopup", ReviewPopup),
    ROW(BaseNode, "FriendApplicationPopup", FriendApplicationPopup),
    ROW(BaseNode, "PresentTopLayer", PresentTopLayer),
    ROW(BaseNode, "PresentHistoryLayer", PresentHistoryLayer),
    ROW(BaseNode, "PresentListItem", PresentListItem),
    ROW(BaseNode, "PresentDetailPopup", PresentDetailPopup),
    ROW(BaseNode, "PresentDetail", PresentDetail),
    ROW(BaseNode, "PresentReceiveTogetherPopup", PresentReceiveTogetherPopup),
    ROW(BaseNode, "PresentReceiveDirectWarehousePopup", PresentReceiveDirectWarehousePopup),
    ROW(BaseNode, "PresentReceiveTogetherConfirmPopup", PresentReceiveTogetherConfirmPopup),
    ROW(BaseNode, "PresentReceiveGuidePopup", PresentReceiveGuidePopup),
    ROW(BaseNode, "PresentUpperLimitPopup", PresentUpperLimitPopup),
    ROW(BaseNode, "PlayerInfoLayer", PlayerInfoLayer),
    ROW(BaseNode, "PlayerInfoPartsView", PlayerInfoPartsView),
    ROW(BaseNode, "CommonEditPopup", CommonEditPopup),
    ROW(BaseNode, "PlayerInfoBirthdaySetPopup", PlayerInfoBirthdaySetPopup),
    ROW(BaseNode, "DrumControlPicker", DrumControlPicker),
    ROW(BaseNode, "DrumControlItemList", DrumControlItemList),
    ROW(BaseNode, "CommonSingleButtonPopup", CommonSingleButtonPopup),
    ROW(BaseNode, "HelpListLayer", HelpListLayer),
    ROW(BaseNode, "HelpMenuListItem", HelpMenuListItem),
    ROW(BaseNode, "HelpPage", HelpPage),
    ROW(BaseNode, "HelpWebView", HelpWebView),
    ROW(BaseNode, "SuggestionboxListLayer", SuggestionboxListLayer),
    ROW(BaseNode, "SuggestionboxCellNode", SuggestionboxCellNode),
    ROW(BaseNode, "SuggestionboxDetailPopup", SuggestionboxDetailPopup),
    ROW(BaseNode, "SuggestionboxPostLayer", SuggestionboxPostLayer),
    ROW(BaseNode, "SuggestionboxCategoryPopup", SuggestionboxCategoryPopup),
    ROW(BaseNode, "SuggestionboxCategoryCellNode", SuggestionboxCategoryCellNode),
    ROW(BaseNode, "HelpFaqTopLayer", HelpFaqTopLayer),
    ROW(BaseNode, "HelpFaqInformation", HelpFaqInformation),
    ROW(BaseNode, "PolicyOfExternalSendLayer", PolicyOfExternalSendLayer),
    ROW(BaseNode, "SerialTopLayer", SerialTopLayer),
    ROW(BaseNode, "SerialInputLayer", SerialInputLayer),
    ROW(BaseNode, "SerialListItem", SerialListItem),
    ROW(BaseNode, "SerialGotItemPopup", SerialGotItemPopup),
    ROW(BaseNode, "SerialPopupItem", SerialPopupItem),
    ROW(BaseNode, "TakeoverIntegratedLayer", TakeoverIntegratedLayer),
    ROW(BaseNode, "TakeoverTopNode", TakeoverTopNode),
    ROW(BaseNode, "TakeoverGuideText", TakeoverGuideText),
    ROW(BaseNode, "TakeoverIssueNode", TakeoverIssueNode),
    ROW(BaseNode, "TakeoverIssuedNode", TakeoverIssuedNode),
    ROW(BaseNode, "TakeoverConfirmText", TakeoverConfirmText),
    ROW(BaseNode, "TakeoverConfirmNode", TakeoverConfirmNode),
    ROW(BaseNode, "IssuedPasswordPopup", IssuedPasswordPopup),
    ROW(BaseNode, "TakeoverPassConfigNode", TakeoverPassConfigNode),
    ROW(BaseNode, "TakeoverInputErrorPopup", TakeoverInputErrorPopup),
    PENDING("TakeoverAISupportLayer"),
    ROW(BaseNode, "EventBannerCellNode", EventBannerCellNode),
    ROW(BaseNode, "InformationCellNode", InformationCellNode),
    ROW(BaseNode, "InformationDetailLayout", InformationDetailLayout),
    ROW(BaseNode, "InformationPopup", InformationPopup),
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
    ROW(BaseNode, "ScoreAttackDetailPopup", ScoreAttackDetailPopup),
    ROW(BaseNode, "ScoreAttackRewardCell", ScoreAttackRewardCell),
    ROW(BaseNode, "ScoreAttackHintCell", ScoreAttackHintCell),
    ROW(BaseNode, "ScoreAttackRankingView", ScoreAttackRankingView),
    ROW(BaseNode, "ScoreAttackRankingCell", ScoreAttackRankingCell),
    ROW(BaseNode, "HintFormationPopup", HintFormationPopup),
    ROW(BaseNode, "HintFormationCell", HintFormationCell),
    ROW(BaseNode, "EventScoreAttackResultLayer", EventScoreAttackResultLayer),
    ROW(BaseNode, "QuestScoreBadgePopup", QuestScoreBadgePopup),
    ROW(BaseNode, "AreaScoreBadgePopup", AreaScoreBadgePopup),
    ROW(BaseNode, "TutorialMessageWnd", TutorialMessageWnd),
    ROW(BaseNode, "TutorialMessageParts", TutorialMessageParts),
    ROW(BaseNode, "TutorialBaseLayer", TutorialBaseLayer),
    ROW(BaseNode, "TutorialStorySkipButton", TutorialStorySkipButton),
    ROW(BaseNode, "TutorialGuideFinger", TutorialGuideFinger),
    ROW(BaseNode, "TutorialRegistNameLayer", TutorialRegistNameLayer),
    ROW(BaseNode, "StorySkipConfirmPopup", StorySkipConfirmPopup),
    ROW(BaseNode, "TutorialPrinceSelectLayer", TutorialPrinceSelectLayer),
    ROW(BaseNode, "TutorialPrinceSelectDetailPage", TutorialPrinceSelectDetailPage),
    ROW(BaseNode, "BeginnerLogInBonus", BeginnerLogInBonus),
    ROW(BaseNode, "BeginnerLogInBonusIn", BeginnerLogInBonusIn),
    ROW(BaseNode, "BeginnerLogInBonusOut", BeginnerLogInBonusOut),
    ROW(BaseNode, "BeginnerLogInBonusWait", BeginnerLogInBonusWait),
    ROW(BaseNode, "BeginnerLogInBonusSimple", BeginnerLogInBonusSimple),
    ROW(BaseNode, "NormalLogInBonus", NormalLogInBonus),
    ROW(BaseNode, "NormalLogInBonusIn", NormalLogInBonusIn),
    ROW(BaseNode, "NormalLogInBonusOut", NormalLogInBonusOut),
    ROW(BaseNode, "NormalLogInBonusOutReturn", NormalLogInBonusOutReturn),
    ROW(BaseNode, "NormalLogInBonusWait", NormalLogInBonusWait),
    ROW(BaseNode, "EventLoginBonusOpening", EventLoginBonusOpening),
    ROW(BaseNode, "EventLoginBonusTarget", EventLoginBonusTarget),
    ROW(BaseNode, "TotalLoginBonus", TotalLoginBonus),
    ROW(BaseNode, "AdventLoginBonus", AdventLoginBonus),
    ROW(BaseNode, "AdventLoginBonusOpening", AdventLoginBonusOpening),
    ROW(BaseNode, "AdventLoginBonusOpeningSpecial", AdventLoginBonusOpeningSpecial),
    ROW(BaseNode, "CountdownAnimation", CountdownAnimation),
    ROW(BaseNode, "CountAdventlLoginBonus", CountAdventlLoginBonus),
    ROW(BaseNode, "LoginBonusItemList", LoginBonusItemList),
    ROW(BaseNode, "LoginBonusItem", LoginBonusItem),
    ROW(BaseNode, "FacilityInvestLayer", FacilityInvestLayer),
    ROW(BaseNode, "FacilityInvestRecordLayer", FacilityInvestRecordLayer),
    ROW(BaseNode, "FacilityListLayer", FacilityListLayer),
    ROW(BaseNode, "GuildChatLayer", GuildChatLayer),
    ROW(BaseNode, "GuildConfigLayer", GuildConfigLayer),
    ROW(BaseNode, "GuildEntryInboxLayer", GuildEntryInboxLayer),
    ROW(BaseNode, "GuildInvitationOutboxLayer", GuildInvitationOutboxLayer),
    ROW(BaseNode, "GuildInvitationSearchResultLayer", GuildInvitationSearchResultLayer),
    ROW(BaseNode, "GuildInvitationSearchTopLayer", GuildInvitationSearchTopLayer),
    ROW(BaseNode, "GuildManagementMenuLayer", GuildManagementMenuLayer),
    ROW(BaseNode, "GuildMemberLayer", GuildMemberLayer),
    ROW(BaseNode, "GuildMemberManageLayer", GuildMemberManageLayer),
    ROW(BaseNode, "GuildNewsLayer", GuildNewsLayer),
    ROW(BaseNode, "GuildTopLayer", GuildTopLayer),
    ROW(BaseNode, "GuildAwaitingLayer", GuildAwaitingLayer),
    ROW(BaseNode, "GuildCreationLayer", GuildCreationLayer),
    ROW(BaseNode, "GuildEntranceLayer", GuildEntranceLayer),
    ROW(BaseNode, "GuildEntrySearchResultLayer", GuildEntrySearchResultLayer),
    ROW(BaseNode, "GuildEntrySearchTopLayer", GuildEntrySearchTopLayer),
    ROW(BaseNode, "GuildInvitationInboxLayer", GuildInvitationInboxLayer),
    ROW(BaseNode, "CharaDetailMotion", CharaDetailMotion),
    ROW(BaseNode, "FacilityInfoPopup", FacilityInfoPopup),
    ROW(BaseNode, "FacilityInvestAddButton", FacilityInvestAddButton),
    ROW(BaseNode, "FacilityInvestAnimation", FacilityInvestAnimation),
    ROW(BaseNode, "FacilityInvestConfirmPopup", FacilityInvestConfirmPopup),
    ROW(BaseNode, "FacilityInvestHistoryCellNode", FacilityInvestHistoryCellNode),
    ROW(BaseNode, "FacilityInvestRankingCellNode", FacilityInvestRankingCellNode),
    ROW(BaseNode, "FacilityLevelupPopup", FacilityLevelupPopup),
    ROW(BaseNode, "FacilityListCellNode", FacilityListCellNode),
    ROW(BaseNode, "FacilityNameLevelNode", FacilityNameLevelNode),
    ROW(BaseNode, "FacilityVisitPrinceNode", FacilityVisitPrinceNode),
    ROW(BaseNode, "GuildAgreementPolicyEditPopup", GuildAgreementPolicyEditPopup),
    ROW(BaseNode, "GuildChatBalloonNode", GuildChatBalloonNode),
    ROW(BaseNode, "GuildChatPostingPopup", GuildChatPostingPopup),
    ROW(BaseNode, "GuildCommentEditPopup", GuildCommentEditPopup),
    ROW(BaseNode, "GuildEntryInboxCellNode", GuildEntryInboxCellNode),
    ROW(BaseNode, "GuildFavoriteCardEditPopup", GuildFavoriteCardEditPopup),
    ROW(BaseNode, "GuildInfoPopup", GuildInfoPopup),
    ROW(BaseNode, "GuildInvitationBaseCellNode", GuildInvitationBaseCellNode),
    ROW(BaseNode, "GuildInvitationCandidateCellNode", GuildInvitationCandidateCellNode),
    ROW(BaseNode, "GuildInvitationOutboxCellNode", GuildInvitationOutboxCellNode),
    ROW(BaseNode, "GuildMemberCellNode", GuildMemberCellNode),
    ROW(BaseNode, "GuildMenuCellNode", GuildMenuCellNode),
    ROW(BaseNode, "GuildNameEditPopup", GuildNameEditPopup),
    ROW(BaseNode, "GuildNewsCellNode", GuildNewsCellNode),
    ROW(BaseNode, "GuildNewsFeedNode", GuildNewsFeedNode),
    ROW(BaseNode, "GuildOptionCellNode", GuildOptionCellNode),
    ROW(BaseNode, "GuildPlayingPolicyEditPopup", GuildPlayingPolicyEditPopup),
    ROW(BaseNode, "GuildTopFacilityNode", GuildTopFacilityNode),
    ROW(BaseNode, "GuildTopSelfyNode", GuildTopSelfyNode),
    ROW(BaseNode, "NewVisitorPopup", NewVisitorPopup),
    ROW(BaseNode, "GuildCreationConfirmPopup", GuildCreationConfirmPopup),
    ROW(BaseNode, "GuildEntryCommentEditPopup", GuildEntryCommentEditPopup),
    ROW(BaseNode, "GuildEntrySearchResultCellNode", GuildEntrySearchResultCellNode),
    ROW(BaseNode, "GuildInvitationInboxCellNode", GuildInvitationInboxCellNode),
    ROW(BaseNode, "EventTopLayer", EventTopLayer),
    ROW(BaseNode, "EventCommonTopLayer", EventCommonTopLayer),
    ROW(BaseNode, "EventRankingLayer", EventRankingLayer),
    ROW(BaseNode, "EventRewardLayer", EventRewardLayer),
    ROW(BaseNode, "EventCommunityTopLayer", EventCommunityTopLayer),
    ROW(BaseNode, "EventCommunityRankingLayer", EventCommunityRankingLayer),
    ROW(BaseNode, "EventCommunityRewardLayer", EventCommunityRewardLayer),
    ROW(BaseNode, "EventLoopRewardLayer", EventLoopRewardLayer),
    ROW(BaseNode, "EventCoinRewardLayer", EventCoinRewardLayer),
};
// clang-format on

} // namespace

// Hands out this slice of the table as a read-only view, without copying, filtering or sorting.
// Callers get the rows in the order they are written above, so with the first row numbered 301,
// element i of the span is row 301 + i: GachaAnimLayer is element 0, GachaPopupRules is element 1
// and row 302. Inserting, removing or moving a row shifts the number of every row after it. The
// PENDING entries and both adjacent TiesStoryEmergencePopup rows are elements like the others, so
// code walking the span meets them too.
std::span<const LayoutClassRow> layoutClassRowsMiddle() {
    // The array converts implicitly to a span that takes its length from the array's type, so
    // adding or removing a row changes the length with no separate count to maintain. The span
    // owns nothing; it stays valid after the return because kRows is a namespace-scope array with
    // static storage duration, whereas a table local to this function without static would leave
    // the caller with a dangling view. The unnamed namespace keeps the name kRows private to this
    // translation unit, so this function is how code elsewhere reaches the rows.
    return kRows;
}
