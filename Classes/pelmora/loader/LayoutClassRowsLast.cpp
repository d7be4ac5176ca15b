// Rows 601 to 901 of the layout class table, in table order (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/CN/Ultimate/EditionRuleParts.h"
#include "Classes/CN/Ultimate/GachaCellExchangeZaDu.h"
#include "Classes/CN/Ultimate/QuestSupporterList_Ultimate2.h"
#include "Classes/CN/Ultimate/RingExchangePopupZaDu.h"
#include "Classes/CN/Ultimate/ScoreModeResultLayer_Ultimate.h"
#include "Classes/CN/Ultimate/ScoreModeSelectLayer_Ultimate.h"
#include "Classes/CN/Ultimate/ScoreModeTopLayer_Ultimate.h"
#include "Classes/CN/Ultimate/UltimateExchangeLayer.h"
#include "Classes/CN/Ultimate/popup/UltimateSerialGotItemPopup.h"
#include "Classes/CN/shop/PelmoraPurchaseLoading.h"
#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/CN/shop/ShopMonthCardLayer.h"
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"
#include "Classes/CN/shop/ShopPrinceFundPageLayer.h"
#include "Classes/CN/shop/ShopVipCardLayer.h"
#include "Classes/CN/shop/ShopVipCardPageLayer.h"
#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/CN/support/SupportTopLayer.h"
#include "Classes/CN/support/SupportTotalStatusNode.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreAccountLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreEntranceLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationResultLayers.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationTermsLayer.h"
#include "Classes/pelmora/Scene/campaign/CampaignTopLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicArchiveLayer.h"
#include "Classes/pelmora/Scene/comicArchive/ComicMoredetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventEndAnimLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventFavoritesListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedDetailLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventNominatedListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventRewardListLayer.h"
#include "Classes/pelmora/Scene/event/AwardEventTopLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimCoinLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimLayer.h"
#include "Classes/pelmora/Scene/event/EventAnimStoryRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionResultLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"
#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutCaption.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutDateHistoryParts.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGauge.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftBonusGauge.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiftPage.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutGiveDreamEffect.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutSeasonAndTimeVisibleNode.h"
#include "Classes/pelmora/Scene/hideout/parts/HideoutWakeUpTimeLabel.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateHistoryDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDatePushNotificationSettingPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateReservePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDateStartConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutDearnessFountainFullPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutFurnitureReleasePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGetDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftBonusPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiftDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutGiveDreamPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLevelUpRewardPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeNotChangePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectItem.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectedPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceNameSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSelectConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSleepingPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutRecordPlayerPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutReleasedFurnitureListPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutStoryReleasePopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkLimitPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutTakeWalkSoloPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutContent.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateAskLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateHistoryLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateInviteLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutDateTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGiftLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutGreetingLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutMenuTopLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPresentAnimationLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutRewardLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutStoryLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutTakeWalkLayer.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutWakeUpLayer.h"
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/Scene/mission/MissionPassLayer.h"
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer_Ultimate.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/cpPage/CampaignTopPrince.h"
#include "Classes/pelmora/parts/cpPage/CampaingnTopInfoPopup.h"
#include "Classes/pelmora/parts/event/AwardEventCardSelectPopup.h"
#include "Classes/pelmora/parts/event/AwardEventNominatedListPage.h"
#include "Classes/pelmora/parts/event/AwardEventPosterPopup.h"
#include "Classes/pelmora/parts/event/AwardEventRankingCellNode.h"
#include "Classes/pelmora/parts/event/AwardEventTopBtn.h"
#include "Classes/pelmora/parts/event/AwardEventVotePopups.h"
#include "Classes/pelmora/parts/event/EscortEventClearPopup.h"
#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"
#include "Classes/pelmora/parts/event/EventHintPopup.h"
#include "Classes/pelmora/parts/event/EventNoticePopups.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionBoostItem.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionExchangeCell.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionPopups.h"
#include "Classes/pelmora/parts/event/EventPuzzleMissionRankingItem.h"
#include "Classes/pelmora/parts/event/EventRankingItem.h"
#include "Classes/pelmora/parts/event/EventRewardParts.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/event/EventTopPrinceNode.h"
#include "Classes/pelmora/parts/event/MedalNecessary.h"
#include "Classes/pelmora/parts/event/MissionEventCell.h"
#include "Classes/pelmora/parts/event/eventFrame/CoinEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/JewelEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PointEventFrameNode.h"
#include "Classes/pelmora/parts/event/eventFrame/PuzzleMissionFrameNode.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleCommentEditPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTweetPopup.h"
#include "Classes/pelmora/parts/event/raffle/EventRaffleTwitterLoginPopup.h"
#include "Classes/pelmora/parts/event/raffle/RaffleParts.h"
#include "Classes/pelmora/parts/event/raffle/RafflePopups.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeCell.h"
#include "Classes/pelmora/parts/event/ticketExchange/TicketExchangeConfirmPopup.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
#include "Classes/pelmora/parts/mission/MissionClearMessagePopup.h"
#include "Classes/pelmora/parts/mission/MissionClearPopup.h"
#include "Classes/pelmora/parts/mission/MissionGroupListCell.h"
#include "Classes/pelmora/parts/mission/MissionHowToPlayPopup.h"
#include "Classes/pelmora/parts/mission/MissionListCell.h"
#include "Classes/pelmora/parts/mission/MissionPassCell.h"
#include "Classes/pelmora/parts/mission/MissionPassItem.h"
#include "Classes/pelmora/parts/missionPanel/MissionClearEffectParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAchievementPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelAttensionPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelButton.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardGetPopup.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelRewardParts.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetHolders.h"
#include "Classes/pelmora/parts/missionPanel/MissionPanelSheetParts.h"
#include "Classes/pelmora/parts/movie/MovieAttentionPopup.h"
#include "Classes/pelmora/parts/movie/MovieSkipPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseButton.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"
#include "Classes/pelmora/parts/webAnim/BlendModeBase.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"
#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"
#include "Classes/pelmora/tutorial/SelectRewardLayer.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "CampaignTopLayer", CampaignTopLayer),
    ROW(BaseNode, "AwardEventFavoritesListLayer", AwardEventFavoritesListLayer),
    ROW(BaseNode, "AwardEventNominatedDetailLayer", AwardEventNominatedDetailLayer),
    ROW(BaseNode, "AwardEventNominatedListLayer", AwardEventNominatedListLayer),
    ROW(BaseNode, "AwardEventRewardListLayer", AwardEventRewardListLayer),
    ROW(BaseNode, "AwardEventTopLayer", AwardEventTopLayer),
    ROW(BaseNode, "AwardEventEndAnimLayer", AwardEventEndAnimLayer),
    ROW(BaseNode, "AwardEventTopBtn", AwardEventTopBtn),
    ROW(BaseNode, "AwardEventVoteButton", AwardEventVoteButton),
    ROW(BaseNode, "AwardEventRankingCellNode", AwardEventRankingCellNode),
    ROW(BaseNode, "AwardEventNominatedListPage", AwardEventNominatedListPage),
    ROW(BaseNode, "AwardEventNominatedCellNode", AwardEventNominatedCellNode),
    ROW(BaseNode, "AwardEventCardSelectPopup", AwardEventCardSelectPopup),
    ROW(BaseNode, "AwardEventVoteCountingPopup", AwardEventVoteCountingPopup),
    ROW(BaseNode, "AwardEventVoteConfirmPopup", AwardEventVoteConfirmPopup),
    ROW(BaseNode, "AwardEventRewardPopup", AwardEventRewardPopup),
    ROW(BaseNode, "AwardEventPosterPopup", AwardEventPosterPopup),
    ROW(BaseNode, "AwardEventEndRewardPopup", AwardEventEndRewardPopup),
    ROW(BaseNode, "AwardEventCategorySelectPopup", AwardEventCategorySelectPopup),
    ROW(BaseNode, "AwardEventGetSubItemPopup", AwardEventGetSubItemPopup),
    ROW(BaseNode, "EventEndPopup", EventEndPopup),
    ROW(BaseNode, "EventRewardPopup", EventRewardPopup),
    ROW(BaseNode, "EventRankingItem", EventRankingItem),
    ROW(BaseNode, "EventRewardItem", EventRewardItem),
    ROW(BaseNode, "EventRewardTitle", EventRewardTitle),
    ROW(BaseNode, "EventRewardNextItem", EventRewardNextItem),
    ROW(BaseNode, "EventAnimLayer", EventAnimLayer),
    ROW(BaseNode, "EventAnimCoinLayer", EventAnimCoinLayer),
    ROW(BaseNode, "EventAnimStoryRewardLayer", EventAnimStoryRewardLayer),
    ROW(BaseNode, "EventTopPrinceNode", EventTopPrinceNode),
    ROW(BaseNode, "CampaignTopPrince", CampaignTopPrince),
    ROW(BaseNode, "CampaingnTopInfoPopup", CampaingnTopInfoPopup),
    ROW(BaseNode, "PointEventFrameNode", PointEventFrameNode),
    ROW(BaseNode, "CoinEventFrameNode", CoinEventFrameNode),
    ROW(BaseNode, "JewelEventFrameNode", JewelEventFrameNode),
    ROW(BaseNode, "PuzzleMissionFrameNode", PuzzleMissionFrameNode),
    ROW(BaseNode, "EventPuzzleMissionStartConfirm", EventPuzzleMissionStartConfirm),
    ROW(BaseNode, "EventPuzzleMissionStill", EventPuzzleMissionStill),
    ROW(BaseNode, "EventPuzzleMissionStillComfirmPopup", EventPuzzleMissionStillComfirmPopup),
    ROW(BaseNode, "EventPuzzleMissionStillNode", EventPuzzleMissionStillNode),
    ROW(BaseNode, "EventPuzzleMissionRewardPopup", EventPuzzleMissionRewardPopup),
    ROW(BaseNode, "EventPuzzleMissionNewStillPopup", EventPuzzleMissionNewStillPopup),
    ROW(BaseNode, "EventPuzzleMissionChangeNewStillPopup", EventPuzzleMissionChangeNewStillPopup),
    ROW(BaseNode, "EventPuzzleMissionBoostItem", EventPuzzleMissionBoostItem),
    ROW(BaseNode, "EventPuzzleMissionBoostItemSelectPopup", EventPuzzleMissionBoostItemSelectPopup),
    ROW(BaseNode, "EventPuzzleMissionBoostItemSelectConfirmPopup", EventPuzzleMissionBoostItemSelectConfirmPopup),
    ROW(BaseNode, "MissionEventCell", MissionEventCell),
    ROW(BaseNode, "EventStoryPopup", EventStoryPopup),
    ROW(BaseNode, "EventTopRewardItem", EventTopRewardItem),
    ROW(BaseNode, "EventResultNotifyPopup", EventResultNotifyPopup),
    ROW(BaseNode, "EventNextRewardPopup", EventNextRewardPopup),
    ROW(BaseNode, "EventCommunityPeriodPopup", EventCommunityPeriodPopup),
    ROW(BaseNode, "EventHintPopup", EventHintPopup),
    ROW(BaseNode, "EscortEventClearPopup", EscortEventClearPopup),
    ROW(BaseNode, "EventCommunityBtn", EventCommunityBtn),
    ROW(BaseNode, "TicketExchangeLayer", TicketExchangeLayer),
    ROW(BaseNode, "TicketExchangeCell", TicketExchangeCell),
    ROW(BaseNode, "TicketExchangeConfirmPopup", TicketExchangeConfirmPopup),
    ROW(BaseNode, "EventBonusTimePopup", EventBonusTimePopup),
    ROW(BaseNode, "EventChangeBonusTimePopup", EventChangeBonusTimePopup),
    ROW(BaseNode, "EventSelectBonusTimePopup", EventSelectBonusTimePopup),
    ROW(BaseNode, "EventSelectBonusTimeItem", EventSelectBonusTimeItem),
    ROW(BaseNode, "EventPuzzleMissionTopLayer", EventPuzzleMissionTopLayer),
    ROW(BaseNode, "EventPuzzleMissionSelectLayer", EventPuzzleMissionSelectLayer),
    ROW(BaseNode, "EventPuzzleMissionRankingLayer", EventPuzzleMissionRankingLayer),
    ROW(BaseNode, "EventPuzzleMissionRewardLayer", EventPuzzleMissionRewardLayer),
    ROW(BaseNode, "EventPuzzleMissionStillSelectLayer", EventPuzzleMissionStillSelectLayer),
    ROW(BaseNode, "EventPuzzleMissionResultLayer", EventPuzzleMissionResultLayer),
    ROW(BaseNode, "EventPuzzleMissionRankingItem", EventPuzzleMissionRankingItem),
    ROW(BaseNode, "EventPuzzleMissionExchangeLayer", EventPuzzleMissionExchangeLayer),
    ROW(BaseNode, "EventPuzzleMissionExchangeCell", EventPuzzleMissionExchangeCell),
    ROW(BaseNode, "MedalNecessary", MedalNecessary),
    ROW(BaseNode, "SpecialEffectLayer", SpecialEffectLayer),
    ROW(BaseNode, "EventSkillSearchPopup", EventSkillSearchPopup),
    ROW(BaseNode, "EventRaffleTopLayer", RaffleTopLayer),
    ROW(BaseNode, "EventRaffleTopParts", RaffleTopParts),
    ROW(BaseNode, "EventRaffleApplyButton", RaffleApplyButton),
    ROW(BaseNode, "EventRaffleApplyPopup", RaffleApplyPopup),
    ROW(BaseNode, "EventRaffleApplyCompPopup", RaffleApplyCompPopup),
    ROW(BaseNode, "EventRaffleApplyCompDoublePopup", RaffleApplyCompDoublePopup),
    ROW(BaseNode, "EventRaffleWinningPopup", RaffleWinningPopup),
    ROW(BaseNode, "EventRaffleResultPopup", RaffleResultPopup),
    ROW(BaseNode, "EventRafflePrize", RafflePrizeReceiveAnim),
    ROW(BaseNode, "Raffle", MyPageRaffleNotify),
    ROW(BaseNode, "EventRaffleTwitterLoginPopup", EventRaffleTwitterLoginPopup),
    ROW(BaseNode, "EventRaffleTweetPopup", EventRaffleTweetPopup),
    ROW(BaseNode, "EventRaffleCommentEditPopup", EventRaffleCommentEditPopup),
    PENDING("ItemViewLayer"),
    PENDING("ItemViewListItem"),
    PENDING("OptionLayer"),
    PENDING("OptionNode"),
    PENDING("OptionButtonsNode"),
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
    PENDING("MaintenanceLayer"),
    PENDING("CollaborateTopLayer"),
    ROW(BaseNode, "LinkBannerParts", LinkBannerParts),
    ROW(BaseNode, "SNSPleasePopup", SNSPleasePopup),
    ROW(BaseNode, "SNSSuccessPopup", SNSSuccessPopup),
    ROW(BaseNode, "RestoreEntranceLayer", RestoreEntranceLayer),
    ROW(BaseNode, "RestoreAccountLayer", RestoreAccountLayer),
    ROW(BaseNode, "RestoreAccountResultLayer", RestoreAccountResultLayer),
    ROW(BaseNode, "SNSIntegrationLayer", SNSIntegrationLayer),
    ROW(BaseNode, "SNSIntegrationResultLayer", SNSIntegrationResultLayer),
    ROW(BaseNode, "SNSIntegrationTermsLayer", SNSIntegrationTermsLayer),
    ROW(BaseNode, "SNSTopBeforeNode", SNSTopBeforeNode),
    ROW(BaseNode, "SNSTopAfterNode", SNSTopAfterNode),
    ROW(BaseNode, "SNSCancelNode", SNSCancelNode),
    ROW(BaseNode, "PrinceWarehouseButton", PrinceWarehouseButton),
    ROW(BaseNode, "PrinceWarehouseLayer", PrinceWarehouseLayer),
    ROW(BaseNode, "MemberReplaceLayer", MemberReplaceLayer),
    ROW(BaseNode, "PrinceWarehousePopup", PrinceWarehousePopup),
    ROW(BaseNode, "PrinceWarehouseItem", PrinceWarehouseItem),
    ROW(BaseNode, "PrinceWarehouseNameEditPopup", PrinceWarehouseNameEditPopup),
    ROW(BaseNode, "PrinceWarehouseAddPopup", PrinceWarehouseAddPopup),
    ROW(BaseNode, "PrinceWarehouseAddedPopup", PrinceWarehouseAddedPopup),
    ROW(BaseNode, "PrinceWarehouseAddedPresentGetPopup", PrinceWarehouseAddedPresentGetPopup),
    ROW(BaseNode, "ConfirmExpandCardLimitPopup", ConfirmExpandCardLimitPopup),
    ROW(BaseNode, "ShopUseCoinLimitPopup", ShopUseCoinLimitPopup),
    ROW(BaseNode, "PrinceWarehouseSlideView", PrinceWarehouseSlideView),
    ROW(BaseNode, "PrinceWarehouseSlideViewDispInfo", PrinceWarehouseSlideViewDispInfo),
    ROW(BaseNode, "JewelExchangeLayer", JewelExchangeLayer),
    ROW(BaseNode, "JewelDetailPopup", JewelDetailPopup),
    ROW(BaseNode, "JewelRewardPopup", JewelRewardPopup),
    ROW(BaseNode, "ReleaseConfirmationPopup", ReleaseConfirmationPopup),
    ROW(BaseNode, "JewelBar", JewelBar),
    ROW(BaseNode, "JewelBarItem", JewelBarItem),
    ROW(BaseNode, "JewelNecessary", JewelNecessary),
    ROW(BaseNode, "JewelExchangeItemCell", JewelExchangeItemCell),
    ROW(BaseNode, "JewelExchangeRingCell", JewelExchangeRingCell),
    ROW(BaseNode, "JewelExchangeMemopiCell", JewelExchangeMemopiCell),
    ROW(BaseNode, "JewelExchangeStyleCell", JewelExchangeStyleCell),
    ROW(BaseNode, "JewelExchangeOtherCell", JewelExchangeOtherCell),
    ROW(BaseNode, "JewelExchangeTab", JewelExchangeTab),
    ROW(BaseNode, "JewelExchangeResultPopup", JewelExchangeResultPopup),
    ROW(BaseNode, "JewelConsumptionItem", JewelConsumptionItem),
    ROW(BaseNode, "JewelExchangeSetInfoPopup", JewelExchangeSetInfoPopup),
    ROW(BaseNode, "JewelExchangeSetContentCell", JewelExchangeSetContentCell),
    ROW(BaseNode, "JewelExchangeSetResultPopup", JewelExchangeSetResultPopup),
    ROW(BaseNode, "JewelExchangeNewPrizePopup", JewelExchangeNewPrizePopup),
    PENDING("BeginnerLessonTopLayer"),
    PENDING("CautionPopup"),
    PENDING("BeginnerLessonHowToPlayPopup"),
    PENDING("BeginnerLessonDetailPopup"),
    PENDING("BeginnerLessonClearPopup"),
    ROW(BaseNode, "SelectRewardLayer", SelectRewardLayer),
    PENDING("BeginnerLessonAllClearPopup"),
    ROW(BaseNode, "ProfilePopup", ProfilePopup),
    ROW(BaseNode, "DistributionPopup", DistributionPopup),
    ROW(BaseNode, "DistributionReceivedPopup", DistributionReceivedPopup),
    ROW(BaseNode, "PrinceLockPopup", PrinceLockPopup),
    ROW(BaseNode, "BeginnerLessonSelectPrincePopup", BeginnerLessonSelectPrincePopup),
    ROW(BaseNode, "LoadingProgressBar", LoadingProgressBar),
    PENDING("MovieLayer"),
    ROW(BaseNode, "MovieAttentionPopup", MovieAttentionPopup),
    ROW(BaseNode, "MovieSkipPopup", MovieSkipPopup),
    ROW(BaseNode, "WebMovieLayer", WebMovieLayer),
    ROW(BaseNode, "WebAnimationTopLayer", WebAnimationTopLayer),
    ROW(BaseNode, "WebAnimCell", WebAnimCell),
    ROW(BaseNode, "WebAnimIntroPopup", WebAnimIntroPopup),
    ROW(BaseNode, "WebAnimPlayMoviePopup", WebAnimPlayMoviePopup),
    ROW(BaseNode, "BlendModeBase", BlendModeBase),
    ROW(BaseNode, "MissionTopLayer", MissionTopLayer),
    ROW(BaseNode, "MissionListCell", MissionListCell),
    ROW(BaseNode, "MissionGroupListCell", MissionGroupListCell),
    ROW(BaseNode, "MissionClearPopup", MissionClearPopup),
    ROW(BaseNode, "MissionHowToPlayPopup", MissionHowToPlayPopup),
    ROW(BaseNode, "HowToPlayPopup", HowToPlayPopup),
    ROW(BaseNode, "CommonDoubleButtonPopup", CommonDoubleButtonPopup),
    ROW(BaseNode, "MissionClearMessagePopup", MissionClearMessagePopup),
    ROW(BaseNode, "MissionPassLayer", MissionPassLayer),
    ROW(BaseNode, "MissionPassCell", MissionPassCell),
    ROW(BaseNode, "MissionPassItem", MissionPassItem),
    ROW(BaseNode, "ComicArchiveLayer", ComicArchiveLayer),
    ROW(BaseNode, "ComicMoredetailLayer", ComicMoredetailLayer),
    ROW(BaseNode, "ComicArchivePopup", ComicArchivePopup),
    ROW(BaseNode, "MemopiImageParts", MemopiImageParts),
    ROW(BaseNode, "MemopiTab", MemopiTab),
    ROW(BaseNode, "MemopiFirstGetLayer", MemopiFirstGetLayer),
    ROW(BaseNode, "MemopiModeLayer", MemopiModeLayer),
    ROW(BaseNode, "MemopiSelectParts", MemopiSelectParts),
    ROW(BaseNode, "CommonPressButton", CommonPressButton),
    ROW(BaseNode, "CN_GGMenuPopup", CN_GGMenuPopup),
    PENDING("CN_SerListPopup_Dev"),
    ROW(BaseNode, "CN_UserAgreementPopup", CN_UserAgreementPopup),
    ROW(BaseNode, "CN_UserAgreementPopupConfirm", CN_UserAgreementPopupConfirm),
    ROW(BaseNode, "CN_UserAgeLimitPopupConfirm", CN_UserAgeLimitPopupConfirm),
    ROW(BaseNode, "CN_UserPrivacyPopupConfirm", CN_UserPrivacyPopupConfirm),
    ROW(BaseNode, "SupportTopLayer", SupportTopLayer),
    ROW(BaseNode, "SupportMemberSelectLayer", SupportMemberSelectLayer),
    ROW(BaseNode, "SupportPrinceSortPopup", SupportPrinceSortPopup),
    ROW(BaseNode, "SupportTotalStatusNode", SupportTotalStatusNode),
    ROW(BaseNode, "SupportTopAssignedSlotNode", SupportTopAssignedSlotNode),
    ROW(BaseNode, "ShopMonthCardLayer", ShopMonthCardLayer),
    ROW(BaseNode, "PelmoraPurchaseLoading", PelmoraPurchaseLoading),
    ROW(BaseNode, "RingExchangePopup2", RingExchangePopupZaDu),
    ROW(BaseNode, "GachaCellExchangeZaDu", GachaCellExchangeZaDu),
    ROW(BaseNode, "GachaPopupConfirmZaDu", GachaPopupConfirmZaDu),
    ROW(BaseNode, "GachaCellExchangeStoryZaDu", GachaCellExchangeStoryZaDu),
    ROW(BaseNode, "QuestSupporterList_Ultimate2", QuestSupporterList_Ultimate2),
    ROW(BaseNode, "QuestMemberLayer_Ultimate_new", QuestMemberLayer_Ultimate),
    ROW(BaseNode, "ScoreModeResultLayer_Ultimate", ScoreModeResultLayer_Ultimate),
    ROW(BaseNode, "ScoreModeSelectLayer_Ultimate", ScoreModeSelectLayer_Ultimate),
    ROW(BaseNode, "ScoreModeTopLayer_Ultimate", ScoreModeTopLayer_Ultimate),
    ROW(BaseNode, "RulePopup", RulePopup),
    ROW(BaseNode, "SupportSelectAtOnceLayer", SupportSelectAtOnceLayer),
    ROW(BaseNode, "UltimateExchangeLayer", UltimateExchangeLayer),
    ROW(BaseNode, "SupportPrinceThumbnailViewItem", SupportPrinceThumbnailViewItem),
    ROW(BaseNode, "SupportMemopiThumbnailViewItem", SupportMemopiThumbnailViewItem),
    ROW(BaseNode, "SupportDeckTotalStatusNode", SupportDeckTotalStatusNode),
    ROW(BaseNode, "UltimateSerialGotItemPopup", UltimateSerialGotItemPopup),
    ROW(BaseNode, "UltimateSerialPopupItem", UltimateSerialPopupItem),
    ROW(BaseNode, "myPageShopSale", myPageShopSale),
    ROW(BaseNode, "CN_topShopLimitSale", CN_topShopLimitSale),
    ROW(BaseNode, "ShopVipCardLayer", ShopVipCardLayer),
    ROW(BaseNode, "ShopVipCardPageLayer", ShopVipCardPageLayer),
    ROW(BaseNode, "ShopPrinceFundPageLayer", ShopPrinceFundPageLayer),
    ROW(BaseNode, "ShopPrinceFundPageCell", ShopPrinceFundPageCell),
    ROW(BaseNode, "PrincesFoundPopup", PrincesFoundPopup),
    ROW(BaseNode, "PrinceFoundIsPurchase", PrinceFoundIsPurchase),
    ROW(Named, "HideoutLayer", HideoutLayerLoader),
    ROW(Named, "HideoutContent", HideoutContentLoader),
    ROW(Named, "HideoutRouteNodeView", HideoutRouteNodeViewLoader),
    ROW(Named, "HideoutCaption", HideoutCaptionLoader),
    ROW(Named, "HideoutGiftLayer", HideoutGiftLayerLoader),
    ROW(BaseNode, "HideoutGetDreamPopup", HideoutGetDreamPopup),
    ROW(BaseNode, "HideoutGiveDreamPopup", HideoutGiveDreamPopup),
    ROW(BaseNode, "HideoutGiveDreamEffect", HideoutGiveDreamEffect),
    ROW(Named, "HideoutTakeWalkLayer", HideoutTakeWalkLayerLoader),
    ROW(Named, "HideoutMenuTopLayer", HideoutMenuTopLayerLoader),
    ROW(BaseNode, "HideoutLevelUpPopup", HideoutLevelUpPopup),
    ROW(BaseNode, "HideoutLevelUpRewardPopup", HideoutLevelUpRewardPopup),
    ROW(BaseNode, "HideoutStoryReleasePopup", HideoutStoryReleasePopup),
    ROW(BaseNode, "HideoutTakeWalkLimitPopup", HideoutTakeWalkLimitPopup),
    ROW(BaseNode, "HideoutTakeWalkSoloPopup", HideoutTakeWalkSoloPopup),
    ROW(Named, "HideoutPrinceSelectLayer", HideoutPrinceSelectLayerLoader),
    ROW(Named, "HideoutRewardLayer", HideoutRewardLayerLoader),
    ROW(Named, "HideoutPrinceItemLayer", HideoutPrinceItemLayerLoader),
    ROW(Named, "HideoutStoryLayer", HideoutStoryLayerLoader),
    ROW(BaseNode, "HideoutPrinceSelectConfirmPopup", HideoutPrinceSelectConfirmPopup),
    ROW(BaseNode, "HideoutLifeTimePopup", HideoutLifeTimePopup),
    ROW(BaseNode, "HideoutLifeTimeSelectPopup", HideoutLifeTimeSelectPopup),
    ROW(BaseNode, "HideoutLifeTimeSelectedPopup", HideoutLifeTimeSelectedPopup),
    ROW(BaseNode, "HideoutGiftDetailPopup", HideoutGiftDetailPopup),
    ROW(BaseNode, "HideoutPrinceItemDetailPopup", HideoutPrinceItemDetailPopup),
    ROW(BaseNode, "HideoutRecordPlayerPopup", HideoutRecordPlayerPopup),
    ROW(BaseNode, "HideoutPrinceSearchPopup", HideoutPrinceSearchPopup),
    ROW(BaseNode, "HideoutPrinceItemSearchPopup", HideoutPrinceItemSearchPopup),
    ROW(BaseNode, "HideoutClothesSelectPopup", HideoutClothesSelectPopup),
    ROW(BaseNode, "HideoutClothesTableViewItem", HideoutClothesTableViewItem),
    ROW(BaseNode, "HideoutPrinceSelectTableViewItem", HideoutPrinceSelectTableViewItem),
    ROW(BaseNode, "HideoutPrinceItemTableViewItem", HideoutPrinceItemTableViewItem),
    ROW(BaseNode, "HideoutGiftPageItem", HideoutGiftPageItem),
    ROW(BaseNode, "HideoutRewardCell", HideoutRewardCell),
    ROW(BaseNode, "HideoutStoryCell", HideoutStoryCell),
    ROW(BaseNode, "HideoutGauge", HideoutGauge),
    ROW(BaseNode, "HideoutLifeTimeSelectItem", HideoutLifeTimeSelectItem),
    ROW(BaseNode, "HideoutRecordPlayerItem", HideoutRecordPlayerItem),
    // The shared name search layout names the abstract base; the hideout's popup reads it.
    ROW(BaseNode, "AbstractPrinceNameSearchPopup", HideoutPrinceNameSearchPopup),
    ROW(BaseNode, "HideoutPrinceSleepingPopup", HideoutPrinceSleepingPopup),
    ROW(BaseNode, "HideoutGiftPage", HideoutGiftPage),
    ROW(BaseNode, "HideoutGiftBonusGauge", HideoutGiftBonusGauge),
    ROW(BaseNode, "HideoutCharacterMessageBalloon", HideoutCharacterMessageBalloon),
    ROW(BaseNode, "HideoutFurnitureNodeView", HideoutFurnitureNodeView),
    ROW(BaseNode, "HideoutGiftBonusPopup", HideoutGiftBonusPopup),
    ROW(Named, "HideoutGreetingLayer", HideoutGreetingLayerLoader),
    ROW(Named, "HideoutWakeUpLayer", HideoutWakeUpLayerLoader),
    ROW(BaseNode, "HideoutCharacterActionAlertIcon", HideoutCharacterActionAlertIcon),
    ROW(Named, "HideoutPresentAnimationLayer", HideoutPresentAnimationLayerLoader),
    ROW(BaseNode, "HideoutLifeTimeNotChangePopup", HideoutLifeTimeNotChangePopup),
    ROW(BaseNode, "HideoutZOrderNodeView", HideoutZOrderNodeView),
    ROW(BaseNode, "HideoutSeasonAndTimeVisibleNode", HideoutSeasonAndTimeVisibleNode),
    ROW(BaseNode, "HideoutFurnitureReleasePopup", HideoutFurnitureReleasePopup),
    ROW(BaseNode, "HideoutWakeUpTimeLabel", HideoutWakeUpTimeLabel),
    ROW(BaseNode, "HideoutReleasedFurnitureListPopup", HideoutReleasedFurnitureListPopup),
    ROW(BaseNode, "HideoutReleasedFurnitureListCell", HideoutReleasedFurnitureListCell),
    ROW(BaseNode, "HideoutDearnessFountainFullPopup", HideoutDearnessFountainFullPopup),
    ROW(BaseNode, "HideoutClothDetailPopup", HideoutClothDetailPopup),
    ROW(Named, "HideoutDateAskLayer", HideoutDateAskLayerLoader),
    ROW(Named, "HideoutDateHistoryLayer", HideoutDateHistoryLayerLoader),
    ROW(BaseNode, "HideoutDateHistoryPageView", HideoutDateHistoryPageView),
    ROW(BaseNode, "HideoutDateHistoryPageViewItem", HideoutDateHistoryPageViewItem),
    ROW(Named, "HideoutDateTopLayer", HideoutDateTopLayerLoader),
    ROW(BaseNode, "HideoutDateReservePopup", HideoutDateReservePopup),
    ROW(BaseNode, "HideoutDateStartConfirmPopup", HideoutDateStartConfirmPopup),
    ROW(BaseNode, "HideoutDateHistoryItem", HideoutDateHistoryItem),
    ROW(BaseNode, "HideoutDateHistoryDetailPopup", HideoutDateHistoryDetailPopup),
    ROW(BaseNode, "HideoutDatePushNotificationSettingPopup", HideoutDatePushNotificationSettingPopup),
    ROW(Named, "HideoutDateInviteLayer", HideoutDateInviteLayerLoader),
};
// clang-format on

} // namespace

// Gives code outside this file its view of the rows: kRows sits in an unnamed namespace, so its
// name can't be reached from another source file. The span keeps the order in which the rows are
// written, starting at "CampaignTopLayer" and ending at "HideoutDateInviteLayer", and PENDING
// entries take up places in it just as ROW entries do. The quoted name and the class are separate
// arguments and may differ, as with "EventRaffleTopLayer" and RaffleTopLayer, or
// "RingExchangePopup2" and RingExchangePopupZaDu, so renaming a class is no reason to change the
// string beside it.
std::span<const LayoutClassRow> layoutClassRowsLast() {
    // The array converts implicitly to a span that takes its length from the array type, so a row
    // added to or removed from kRows changes the size with no separate count to update. No row is
    // copied: the span holds just a pointer and a length. It stays valid after the return because
    // kRows has static storage duration; a span over a non-static local array would dangle here.
    // The element type is const, so callers can read the rows through the view but not assign to
    // them.
    return kRows;
}
