// The game's layout class table, in registration order. A name's first row is the
// one the layout reader uses; three names stand twice, as they always have.
//
// One line per row:
//   ROW(BaseNode, "Name", Class)           BaseNodeLoader<Class>
//   ROW(Named, "Name", NameLoader)         a loader class of its own (layer, sprite,
//                                          label or node based; see BaseNodeLoader.h)
//   ROW(Particle, "Name", Class)           PelmoraParticleLoader<Class>
//   ROW(ScrollButton, "Name", Class)       ScrollButtonLoader<Class>
//   PENDING("Name")                        the class is not in the program yet
// When a class is built, turn its PENDING line into a ROW and include its header here.
#include "Classes/pelmora/loader/LayoutClassTable.h"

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
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommunityTopLayer.h"
#include "Classes/pelmora/Scene/event/EventLoopRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionExchangeLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionResultLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStill.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillComfirmPopup.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionStillSelectLayer.h"
#include "Classes/pelmora/Scene/event/EventPuzzleMissionTopLayer.h"
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventScoreAttackResultLayer.h"
#include "Classes/pelmora/Scene/event/EventTopLayer.h"
#include "Classes/pelmora/Scene/event/SpecialEffectLayer.h"
#include "Classes/pelmora/Scene/event/raffle/RaffleTopLayer.h"
#include "Classes/pelmora/Scene/friend/FriendLayer.h"
#include "Classes/pelmora/Scene/friend/FriendMailListLayer.h"
#include "Classes/pelmora/Scene/help/HelpFaqTopLayer.h"
#include "Classes/pelmora/Scene/help/HelpListLayer.h"
#include "Classes/pelmora/Scene/help/HelpPage.h"
#include "Classes/pelmora/Scene/help/HelpWebView.h"
#include "Classes/pelmora/Scene/help/PolicyOfExternalSendLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxListLayer.h"
#include "Classes/pelmora/Scene/help/SuggestionboxPostLayer.h"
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
#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/Scene/mission/MissionPassLayer.h"
#include "Classes/pelmora/Scene/mission/MissionTopLayer.h"
#include "Classes/pelmora/Scene/playerInfo/PlayerInfoLayer.h"
#include "Classes/pelmora/Scene/present/PresentHistoryLayer.h"
#include "Classes/pelmora/Scene/present/PresentTopLayer.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"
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
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeHighScoreLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeRankUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeResultLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeSelectLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTitleUpLayer.h"
#include "Classes/pelmora/Scene/scoremode/ScoreModeTopLayer.h"
#include "Classes/pelmora/Scene/serial/SerialInputLayer.h"
#include "Classes/pelmora/Scene/serial/SerialTopLayer.h"
#include "Classes/pelmora/Scene/startup/BirthDayAnimLayer.h"
#include "Classes/pelmora/Scene/startup/ChangeDeviceCheckLayer.h"
#include "Classes/pelmora/Scene/startup/OpeningMovieLayer.h"
#include "Classes/pelmora/Scene/startup/PrincePickerDetailPage.h"
#include "Classes/pelmora/Scene/startup/PrincePickerLayer.h"
#include "Classes/pelmora/Scene/startup/PrincePickerListPage.h"
#include "Classes/pelmora/Scene/startup/PublisherLayer.h"
#include "Classes/pelmora/Scene/startup/RIREMessageLayer.h"
#include "Classes/pelmora/Scene/startup/ResourceDownloadLayer.h"
#include "Classes/pelmora/Scene/startup/SoundAlertLayer.h"
#include "Classes/pelmora/Scene/startup/StartPelmoraLayer.h"
#include "Classes/pelmora/Scene/startup/TermsLayer.h"
#include "Classes/pelmora/Scene/takeover/TakeoverIntegratedLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "Classes/pelmora/loader/AndroidNode.h"
#include "Classes/pelmora/loader/IOSNode.h"
#include "Classes/pelmora/loader/PelmoraMaskNode.h"
#include "Classes/pelmora/loader/PelmoraParticle.h"
#include "Classes/pelmora/loader/PelmoraParticleLoader.h"
#include "Classes/pelmora/loader/ScrollButtonLoader.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSPleasePopup.h"
#include "Classes/pelmora/parts/SNSIntegration/SNSTopNode.h"
#include "Classes/pelmora/parts/comicArchive/ComicArchivePopup.h"
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"
#include "Classes/pelmora/parts/common/AttensionBadgeEffect.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/CommonButton.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/common/CommonLoadingPopup.h"
#include "Classes/pelmora/parts/common/CommonPressButton.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"
#include "Classes/pelmora/parts/common/GlowNode.h"
#include "Classes/pelmora/parts/common/HeaderPullDown.h"
#include "Classes/pelmora/parts/common/Hourglass.h"
#include "Classes/pelmora/parts/common/HowToPlayPopup.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/LoadingProgressBar.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/MemopiImageParts.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
#include "Classes/pelmora/parts/common/MemopiSelectParts.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/MessageParts.h"
#include "Classes/pelmora/parts/common/MessageWnd.h"
#include "Classes/pelmora/parts/common/PartialColorChangeLabel.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraGlobalMenu.h"
#include "Classes/pelmora/parts/common/PelmoraHintPopup.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnectSimple.h"
#include "Classes/pelmora/parts/common/PelmoraMaskSprite.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraPrinceLoading.h"
#include "Classes/pelmora/parts/common/PelmoraSingleButtonPopupBase.h"
#include "Classes/pelmora/parts/common/PelmoraSoundNode.h"
#include "Classes/pelmora/parts/common/PelmoraStatusBar.h"
#include "Classes/pelmora/parts/common/PopupButton.h"
#include "Classes/pelmora/parts/common/PrinceDetailInfoPopup.h"
#include "Classes/pelmora/parts/common/PrinceFace.h"
#include "Classes/pelmora/parts/common/PrinceFaceBig.h"
#include "Classes/pelmora/parts/common/PrinceFaceMini.h"
#include "Classes/pelmora/parts/common/PrinceRarityStars.h"
#include "Classes/pelmora/parts/common/PrinceThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/QuestSaveDataDiscardPopup.h"
#include "Classes/pelmora/parts/common/ScrollButton.h"
#include "Classes/pelmora/parts/common/ScrollSoundButton.h"
#include "Classes/pelmora/parts/common/ShaderNode.h"
#include "Classes/pelmora/parts/common/SwipeLeft.h"
#include "Classes/pelmora/parts/common/UserCell.h"
#include "Classes/pelmora/parts/common/UserCellFriend.h"
#include "Classes/pelmora/parts/common/UserCellGuild.h"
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
#include "Classes/pelmora/parts/friend/FriendApplicationPopup.h"
#include "Classes/pelmora/parts/friend/FriendListCell.h"
#include "Classes/pelmora/parts/friend/FriendReviewPopup.h"
#include "Classes/pelmora/parts/friend/FriendSearch.h"
#include "Classes/pelmora/parts/friend/ReviewPopup.h"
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
#include "Classes/pelmora/parts/main/Mypage/MyPageRaffleNotify.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageRightButtons.h"
#include "Classes/pelmora/parts/main/Mypage/MyPageUiManager.h"
#include "Classes/pelmora/parts/main/Mypage/myPageShopSale.h"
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
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"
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
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceInfo.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"
#include "Classes/pelmora/parts/prince/ProfilePopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiDetailStatus.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiGrantItemPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiLimitBreakPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiRelativePrinceGroup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiSkillPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStoryUnreleasedPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTab.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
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
#include "Classes/pelmora/parts/quest/gatheringDream/DreamGauge.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeCells.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeItem.h"
#include "Classes/pelmora/parts/scoremode/ScoreModeMission.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/pelmora/parts/scoremode/TouchCheckParts.h"
#include "Classes/pelmora/parts/serial/SerialGotItemPopup.h"
#include "Classes/pelmora/parts/serial/SerialListItem.h"
#include "Classes/pelmora/parts/startup/CN_GGMenuPopup.h"
#include "Classes/pelmora/parts/startup/CN_UserConfirmPopups.h"
#include "Classes/pelmora/parts/startup/CacheMenuPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountAttentionPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup.h"
#include "Classes/pelmora/parts/startup/TitleMenuPopup.h"
#include "Classes/pelmora/parts/startup/TrackingExplanationPopup.h"
#include "Classes/pelmora/parts/takeover/TakeoverPanels.h"
#include "Classes/pelmora/parts/takeover/TakeoverPassConfigNode.h"
#include "Classes/pelmora/parts/takeover/TakeoverPopups.h"
#include "Classes/pelmora/parts/tutorial/TutorialGuideFinger.h"
#include "Classes/pelmora/parts/warehouse/PresentReceiveDirectWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseAddPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseButton.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseItem.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseNameEditPopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"
#include "Classes/pelmora/parts/warehouse/PrinceWarehouseSlideView.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/pelmora/tutorial/DistributionPopup.h"
#include "Classes/pelmora/tutorial/PrinceLockPopup.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
// The prince menu, list, detail and full view (scenes 70, 77, 79, 81) and their parts.
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/Scene/prince/PrincePartnerSelectLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"
#include "Classes/pelmora/parts/common/ArchiveButton.h"
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItem.h"
// the training, evolution and farewell screens
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
// The gacha banner cells and their popups.
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchange.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchangeStory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellResultOk.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupBase.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/gacha/others/GachaStoryPopup.h"
#include "Classes/pelmora/parts/gacha/others/MemoryResultStar.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/parts/gacha/ring/RingExchangePopup.h"
// The gacha top, draw animation, point exchange, result list and choice gacha.
#include "Classes/pelmora/Scene/gacha/GachaAnimLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaSelectLayer.h"

// The first-run tutorial: base, name, prince choice, message window and story skip button.
#include "Classes/pelmora/Scene/tutorial/TutorialBaseLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectDetailPage.h"
#include "Classes/pelmora/Scene/tutorial/TutorialPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/tutorial/TutorialRegistNameLayer.h"
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/parts/tutorial/TutorialStorySkipButton.h"
// The prince story pages, detail and card story list, their tiles, rows and popups.
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
// The shop screens and their parts and popups.
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"
// The archive's selection screen, its search popups, its prince page and items, the voice list,
// the memory-piece detail and the memory-piece story's opening.
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiFirstGetLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiModeLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"
// gacha contents and rates (scene 55), its info blocks and rate rows
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupRules.h"
// pickup prince picker (scene 231) and its parts
#include "Classes/pelmora/Scene/gacha/PickupCustom/DreamPrinceSelectLayer.h"
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupPrinceSelectLayer.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupCustomGachaPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceCell.h"
#include "Classes/pelmora/parts/gacha/pickup/PickupPrinceConfirmPopup.h"
// The farewell confirmation and the tending screen with its popups.
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
// The relation story detail and the later story screens and popups.
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryListPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryPopup.h"
// The prince detail's outfit parts and the evolution profile popup.
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"
// The beginner lessons' reward choice screen and its confirmation popup.
#include "Classes/pelmora/tutorial/BeginnerLessonSelectPrincePopup.h"
#include "Classes/pelmora/tutorial/SelectRewardLayer.h"
// The main and side story chapter lists.
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"
// pickup result choice (scene 232)
#include "Classes/pelmora/Scene/gacha/PickupCustom/PickupResultPrinceSelectLayer.h"
// The shop top's list items, the age and policy parts, the confirm popups, the month card
// and level fund pages and the home limited-sale popup.
#include "Classes/CN/shop/PrinceFundPopups.h"
#include "Classes/CN/shop/ShopMonthCardLayer.h"
#include "Classes/CN/shop/ShopPrinceFundPageCell.h"
#include "Classes/CN/shop/ShopPrinceFundPageLayer.h"
#include "Classes/CN/shop/ShopVipCardLayer.h"
#include "Classes/CN/shop/ShopVipCardPageLayer.h"
// The support decks' screens, slots, grids and panels.
#include "Classes/CN/support/SupportDeckTotalStatusNode.h"
#include "Classes/CN/support/SupportMemberSelectLayer.h"
#include "Classes/CN/support/SupportMemopiThumbnailViewItem.h"
#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/CN/support/SupportPrinceThumbnailViewItem.h"
#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/CN/support/SupportTopAssignedSlotNode.h"
#include "Classes/CN/support/SupportTopLayer.h"
#include "Classes/CN/support/SupportTotalStatusNode.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
#include "Classes/pelmora/parts/shop/ShopCoinConfirmPopups.h"
#include "Classes/pelmora/parts/shop/ShopGateParts.h"
#include "Classes/pelmora/parts/shop/ShopTopListItems.h"
// The general story list (scene 102).
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"
// The reader's prince choice: its grid, cells, badge and confirm popup.
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"
// The chapter title screen (scene 20).
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"
// The choice gacha's crystal buttons, big crystal and ring; the dream animation and its part;
// the stamp cards, their lists and popups; the prince's simple detail; the dream confirmation.
#include "Classes/pelmora/Scene/gacha/GachaDreamAnimLayer.h"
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
#include "Classes/pelmora/parts/gacha/dream/GachaDreamAnim.h"
#include "Classes/pelmora/parts/gacha/others/GachaPrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/gacha/pickup/Dream10ConfirmPopup.h"
#include "Classes/pelmora/parts/gacha/select/GachaSelectParts.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCard.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardItem.h"
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"
#include "Classes/pelmora/parts/gacha/stamp/StampAchivementDetailPopup.h"
// The main story part tabs, the episode list and the archive detail screens.
#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelAnimeLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelRewardDetailLayer.h"
#include "Classes/pelmora/Scene/missionPanel/MissionPanelTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"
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
#include "Classes/pelmora/tutorial/StorySkipConfirmPopup.h"
// The welcome party screens, cells and popups.
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
// The ticket exchange and the jewel exchange.
#include "Classes/pelmora/Scene/event/ticketExchange/TicketExchangeLayer.h"
#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayer.h"
#include "Classes/pelmora/parts/jewelExchange/JewelBar.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeCells.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangePopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelExchangeTab.h"
#include "Classes/pelmora/parts/jewelExchange/JewelNecessary.h"
#include "Classes/pelmora/parts/jewelExchange/JewelPopups.h"
#include "Classes/pelmora/parts/jewelExchange/JewelRewardPopup.h"

namespace {

template <class T> engine::NodeLoader* makeBaseNodeLoader() {
    return BaseNodeLoader<T>::loader();
}
template <class L> engine::NodeLoader* makeNamedLoader() {
    return L::loader();
}
template <class T> engine::NodeLoader* makeParticleLoader() {
    return PelmoraParticleLoader<T>::loader();
}
template <class T> engine::NodeLoader* makeScrollButtonLoader() {
    return ScrollButtonLoader<T>::loader();
}

#define PELMORA_LOADER_FACTORY_BaseNode(C) &makeBaseNodeLoader<C>
#define PELMORA_LOADER_FACTORY_Named(C) &makeNamedLoader<C>
#define PELMORA_LOADER_FACTORY_Particle(C) &makeParticleLoader<C>
#define PELMORA_LOADER_FACTORY_ScrollButton(C) &makeScrollButtonLoader<C>
#define ROW(kind, name, cls)                                                                                 \
    LayoutClassRow {                                                                                         \
        name, LayoutLoaderKind::kind, #cls, PELMORA_LOADER_FACTORY_##kind(cls)                               \
    }
#define PENDING(name)                                                                                        \
    LayoutClassRow {                                                                                         \
        name, LayoutLoaderKind::Pending, nullptr, nullptr                                                    \
    }

// clang-format off
const LayoutClassRow kRows[] = {
    // rows 1-50
    ROW(Named, "PublisherLayer", PublisherLayerLoader),
    ROW(Named, "RIREMessageLayer", RIREMessageLayerLoader),
    ROW(Named, "SoundAlertLayer", SoundAlertLayerLoader),
    ROW(BaseNode, "OpeningMovieLayer", OpeningMovieLayer),
    ROW(BaseNode, "ChangeDeviceCheckLayer", ChangeDeviceCheckLayer),
    ROW(BaseNode, "ChangeDeviceCheckPopup", ChangeDeviceCheckPopup),
    ROW(BaseNode, "ChangeDeviceSuccessPopup", ChangeDeviceSuccessPopup),
    ROW(BaseNode, "ChangeDeviceErrorPopup", ChangeDeviceErrorPopup),
    ROW(Named, "StartPelmoraLayer", StartPelmoraLayerLoader),
    ROW(BaseNode, "CacheMenuPopup", CacheMenuPopup),
    ROW(BaseNode, "PrincePicker", PrincePickerLayer),
    ROW(BaseNode, "ResourceDownloadLayer", ResourceDownloadLayer),
    ROW(BaseNode, "PrincePickerListPage", PrincePickerListPage),
    ROW(BaseNode, "PrincePickerDetailPage", PrincePickerDetailPage),
    ROW(BaseNode, "BirthDayAnimLayer", BirthDayAnimLayer),
    ROW(BaseNode, "LoginJackLayer", LoginJackLayer),
    ROW(BaseNode, "CommonLoadingPopup", CommonLoadingPopup),
    ROW(Named, "TermsLayer", TermsLayerLoader),
    ROW(BaseNode, "TermsPopupBase", TermsPopupBase),
    ROW(Named, "TermsLayer", TermsLayerLoader),
    ROW(BaseNode, "TrackingExplanationPopup", TrackingExplanationPopup),
    ROW(BaseNode, "TitleMenuPopup", TitleMenuPopup),
    ROW(BaseNode, "DeleteUserAccountAttentionPopup", DeleteUserAccountAttentionPopup),
    ROW(BaseNode, "DeleteUserAccountConfirmPopup", DeleteUserAccountConfirmPopup),
    ROW(BaseNode, "PrinceTopLayer", PrinceTopLayer),
    ROW(BaseNode, "PrinceTopMainMenus", PrinceTopMainMenus),
    ROW(BaseNode, "PrinceTrainingTopLayer", PrinceTrainingTopLayer),
    ROW(BaseNode, "PrinceEvolutionIndexLayer", PrinceEvolutionIndexLayer),
    ROW(BaseNode, "PrinceEvolutionShowLayer", PrinceEvolutionShowLayer),
    ROW(BaseNode, "PrinceTendingShowLayer", PrinceTendingShowLayer),
    ROW(BaseNode, "PrinceListAllLayer", PrinceListAllLayer),
    ROW(BaseNode, "PrinceGoodbyLayer", PrinceGoodbyLayer),
    ROW(BaseNode, "PrinceDetailLayer", PrinceDetailLayer),
    ROW(BaseNode, "PrinceFullLayer", PrinceFullLayer),
    ROW(BaseNode, "FavoritePrinceTopLayer", FavoritePrinceTopLayer),
    ROW(BaseNode, "FavoritePrinceSelectLayer", FavoritePrinceSelectLayer),
    ROW(BaseNode, "OtherFavoritePrinceLayer", OtherFavoritePrinceLayer),
    ROW(BaseNode, "FavoritePrinceStudioLayer", FavoritePrinceStudioLayer),
    ROW(BaseNode, "FavoritePrinceStudioItem", FavoritePrinceStudioItem),
    ROW(BaseNode, "FavoritePrinceStudioStampItem", FavoritePrinceStudioStampItem),
    ROW(BaseNode, "FavoritePrinceStudioStamp", FavoritePrinceStudioStamp),
    ROW(BaseNode, "DeckTopLayer", DeckTopLayer),
    ROW(BaseNode, "DeckTopAssignedSlotNode", DeckTopAssignedSlotNode),
    ROW(BaseNode, "DeckMemberSelectLayer", DeckMemberSelectLayer),
    ROW(BaseNode, "DeckTotalStatusNode", DeckTotalStatusNode),
    ROW(BaseNode, "PrinceTendingListItem", PrinceTendingListItem),
    ROW(BaseNode, "PrinceEvolutionPopup", PrinceEvolutionPopup),
    ROW(BaseNode, "LimitedStoryDetailPopup", LimitedStoryDetailPopup),
    ROW(BaseNode, "PrinceTendingUsePopup", PrinceTendingUsePopup),
    ROW(BaseNode, "PrinceTendingResultPopup", PrinceTendingResultPopup),
    // rows 51-100
    ROW(BaseNode, "PrinceTendingInfoPopup", PrinceTendingInfoPopup),
    ROW(BaseNode, "PrinceEvolutionAnimLayer", PrinceEvolutionAnimLayer),
    ROW(BaseNode, "DeckNameEditPopup", DeckNameEditPopup),
    ROW(BaseNode, "PrinceProfilePopup", PrinceProfilePopup),
    ROW(BaseNode, "PrincePreEvoStoryClearedPopup", PrincePreEvoStoryClearedPopup),
    ROW(BaseNode, "PrinceEvolutionProfilePopup", PrinceEvolutionProfilePopup),
    ROW(BaseNode, "PrinceFullPopup", PrinceFullPopup),
    ROW(BaseNode, "PrinceRarityStars", PrinceRarityStars),
    ROW(BaseNode, "PrinceTrainingListItem", PrinceTrainingListItem),
    ROW(BaseNode, "PrinceThumbnailViewItem", PrinceThumbnailViewItem),
    ROW(BaseNode, "MemopiThumbnailViewItem", MemopiThumbnailViewItem),
    ROW(BaseNode, "PrinceTraningPopup", PrinceTraningPopup),
    ROW(BaseNode, "MemopiTrainingPopup", MemopiTrainingPopup),
    ROW(BaseNode, "MemopiDetailPopup", MemopiDetailPopup),
    ROW(BaseNode, "MemopiRelativePrinceGroup", MemopiRelativePrinceGroup),
    ROW(BaseNode, "PrinceStoryListPopup", PrinceStoryListPopup),
    ROW(BaseNode, "PrinceStoryListCell", PrinceStoryListCell),
    ROW(BaseNode, "PrinceSmallLevelBadge", PrinceSmallLevelBadge),
    ROW(BaseNode, "PrinceTraningAnimLayer", PrinceTraningAnimLayer),
    ROW(BaseNode, "PrinceGoodbyePopup", PrinceGoodbyePopup),
    ROW(BaseNode, "PrinceStoryLayer", PrinceStoryLayer),
    ROW(BaseNode, "PrincePrinceStoryLayer", PrincePrinceStoryLayer),
    ROW(BaseNode, "PrinceMainStoryLayer", PrinceMainStoryLayer),
    ROW(BaseNode, "PrinceMainDetailLayer", PrinceMainDetailLayer),
    ROW(BaseNode, "PrinceEventStoryLayer", PrinceEventStoryLayer),
    ROW(BaseNode, "PrinceCorrelativeDetailLayer", PrinceCorrelativeDetailLayer),
    ROW(BaseNode, "PrinceCorrelativeStoryLayer", PrinceCorrelativeStoryLayer),
    ROW(BaseNode, "PrinceStoryListItem", PrinceStoryListItem),
    ROW(BaseNode, "PrinceBookItem", PrinceBookItem),
    ROW(BaseNode, "PrinceFinishedStoryCell", PrinceFinishedStoryCell),
    ROW(BaseNode, "PrinceFinishedStoryPopup", PrinceFinishedStoryPopup),
    ROW(BaseNode, "PrinceGalleryLayer", PrinceGalleryLayer),
    ROW(BaseNode, "PrinceGalleryItem", PrinceGalleryItem),
    ROW(BaseNode, "PrinceStoryPopup", PrinceStoryPopup),
    ROW(BaseNode, "PrinceGalleryDetailLayer", PrinceGalleryDetailLayer),
    ROW(BaseNode, "PrinceGalleryImage", PrinceGalleryImage),
    ROW(BaseNode, "PrinceGalleryPageItem", PrinceGalleryPageItem),
    ROW(BaseNode, "PrinceGalleryPagePopup", PrinceGalleryPagePopup),
    ROW(BaseNode, "PrinceGallerySerchPopup", PrinceGallerySerchPopup),
    ROW(BaseNode, "PrinceGallerySelectPopup", PrinceGallerySelectPopup),
    ROW(BaseNode, "PrinceGallerySelectItem", PrinceGallerySelectItem),
    ROW(BaseNode, "PrinceNameSearchPopup", PrinceNameSearchPopup),
    ROW(BaseNode, "PrinceCountrySearchPopup", PrinceCountrySearchPopup),
    ROW(BaseNode, "PrinceArchiveSearchPopup", PrinceArchiveSearchPopup),
    ROW(BaseNode, "StillArchiveSearchPopup", StillArchiveSearchPopup),
    ROW(BaseNode, "MemopiArchiveSearchPopup", MemopiArchiveSearchPopup),
    ROW(BaseNode, "MemopiModeSearchPopup", MemopiModeSearchPopup),
    ROW(BaseNode, "PrinceCorrelativeItem", PrinceCorrelativeItem),
    ROW(BaseNode, "PrinceStoryDetailLayer", PrinceStoryDetailLayer),
    ROW(BaseNode, "PrincePrinceStoryListLayer", PrincePrinceStoryListLayer),
    // rows 101-150
    ROW(BaseNode, "PrinceSituationStoryLayer", PrinceSituationStoryLayer),
    ROW(BaseNode, "PrinceStoryItem", PrinceStoryItem),
    ROW(BaseNode, "PrinceStoryRewardPopup", PrinceStoryRewardPopup),
    ROW(BaseNode, "PrinceStoryListLayer", PrinceStoryListLayer),
    ROW(BaseNode, "PrinceGeneralStoryListLayer", PrinceGeneralStoryListLayer),
    ROW(Named, "OpacityAnimationTranslator", OpacityAnimationTranslatorLoader),
    ROW(BaseNode, "DeckSelectAtOnceLayer", DeckSelectAtOnceLayer),
    ROW(BaseNode, "DeckSelectAtOnceBase", DeckSelectAtOnceBase),
    ROW(BaseNode, "DeckSelectAtOnceTableCell", DeckSelectAtOnceTableCell),
    ROW(BaseNode, "PrinceEventStoryListItem", PrinceEventStoryListItem),
    ROW(BaseNode, "PrinceEventStoryDetailLayer", PrinceEventStoryDetailLayer),
    ROW(BaseNode, "PrinceSearchEventStoryPopup", PrinceSearchEventStoryPopup),
    ROW(BaseNode, "NewStoryListLayer", NewStoryListLayer),
    ROW(BaseNode, "PrinceNewStoryPopup", PrinceNewStoryPopup),
    ROW(BaseNode, "PrinceNewStoryListItem", PrinceNewStoryListItem),
    ROW(BaseNode, "PrinceNewStorySearchTypePopup", PrinceNewStorySearchTypePopup),
    ROW(BaseNode, "PrincePartnerSelectLayer", PrincePartnerSelectLayer),
    ROW(BaseNode, "PrinceSkillPopup", PrinceSkillPopup),
    ROW(BaseNode, "PrinceDetailInfoPopup", PrinceDetailInfoPopup),
    ROW(BaseNode, "PrinceSimpleDetailPopup", PrinceSimpleDetailPopup),
    ROW(BaseNode, "MemopiSimpleDetailPopup", MemopiSimpleDetailPopup),
    ROW(BaseNode, "MemopiTrainingResultPopup", MemopiTrainingResultPopup),
    ROW(BaseNode, "MemopiLimitBreakPopup", MemopiLimitBreakPopup),
    ROW(BaseNode, "MemopiGrantItemPopup", MemopiGrantItemPopup),
    ROW(BaseNode, "MemopiSkillPopup", MemopiSkillPopup),
    ROW(BaseNode, "MemopiDetailLayer", MemopiDetailLayer),
    ROW(BaseNode, "MemopiDetailStatus", MemopiDetailStatus),
    ROW(BaseNode, "MemopiRarityStars", MemopiRarityStars),
    ROW(BaseNode, "MemopiStillFrame", MemopiStillFrame),
    ROW(BaseNode, "MemopiStoryUnreleasedPopup", MemopiStoryUnreleasedPopup),
    ROW(BaseNode, "SupporterEditList", SupporterEditList),
    ROW(BaseNode, "SupporterEditLayer", SupporterEditLayer),
    ROW(BaseNode, "SupporterInfoPopup", SupporterInfoPopup),
    ROW(BaseNode, "SupporterAutoSelectPopup", SupporterAutoSelectPopup),
    ROW(BaseNode, "ArchiveButton", ArchiveButton),
    ROW(BaseNode, "ArchivePrinceSelectLayer", ArchivePrinceSelectLayer),
    ROW(BaseNode, "ArchivePrinceDetailLayer", ArchivePrinceDetailLayer),
    ROW(BaseNode, "VoiceArchiveDetailLayer", VoiceArchiveDetailLayer),
    ROW(BaseNode, "StoryArchiveLayer", StoryArchiveLayer),
    ROW(BaseNode, "ArchivePrinceSelectPage", ArchivePrinceSelectPage),
    ROW(BaseNode, "ArchivePrinceSelectPageItem", ArchivePrinceSelectPageItem),
    ROW(BaseNode, "PrinceGallerySelectPage", PrinceGallerySelectPage),
    ROW(BaseNode, "MemopiGallerySelectPage", MemopiGallerySelectPage),
    ROW(BaseNode, "PrinceGalleryItem", PrinceGalleryItem),
    ROW(BaseNode, "VoiceArchiveTableCell", VoiceArchiveTableCell),
    ROW(BaseNode, "PrinceVersionSelectView", PrinceVersionSelectView),
    ROW(BaseNode, "PrinceVersionSelectPage", PrinceVersionSelectPage),
    ROW(BaseNode, "CorrelativeStoryCell", CorrelativeStoryCell),
    ROW(BaseNode, "CorrelativeStoryPopup", CorrelativeStoryPopup),
    ROW(BaseNode, "SideStoryCell", SideStoryCell),
    // rows 151-200
    ROW(BaseNode, "PrinceStoryCell", PrinceStoryCell),
    ROW(BaseNode, "OneDayPrinceStoryCell", OneDayPrinceStoryCell),
    ROW(BaseNode, "PrinceMainStoryCell", PrinceMainStoryCell),
    ROW(BaseNode, "PrinceStyleItem", PrinceStyleItem),
    ROW(BaseNode, "PrinceStyleView", PrinceStyleView),
    ROW(BaseNode, "PrinceStyleReleasePopup", PrinceStyleReleasePopup),
    ROW(BaseNode, "ShopTopLayer", ShopTopLayer),
    ROW(BaseNode, "ShopTopMenuButtonItem", ShopTopMenuButtonItem),
    ROW(BaseNode, "ShopTopBannerItem", ShopTopBannerItem),
    ROW(BaseNode, "ShopCoinLayer", ShopCoinLayer),
    ROW(BaseNode, "ShopCoinMenuItem", ShopCoinMenuItem),
    ROW(BaseNode, "ShopItemLayer", ShopItemLayer),
    ROW(BaseNode, "ShopItemMenuItem", ShopItemMenuItem),
    ROW(BaseNode, "ShopAgeLimitConfirmPopup", ShopAgeLimitConfirmPopup),
    ROW(BaseNode, "ShopUserPolicyInformation", ShopUserPolicyInformation),
    ROW(BaseNode, "ShopTendingPopup", ShopTendingPopup),
    ROW(BaseNode, "ShopUseCoinPopup", ShopUseCoinPopup),
    ROW(BaseNode, "ShopUseCoinStaminaRecoverPopup", ShopUseCoinStaminaRecoverPopup),
    ROW(BaseNode, "ShopCoinListPopup", ShopCoinListPopup),
    ROW(BaseNode, "ShopBirthYearMonthRegisterPopup", ShopBirthYearMonthRegisterPopup),
    ROW(BaseNode, "ShopBirthConfirmationPopup", ShopBirthConfirmationPopup),
    ROW(BaseNode, "ShopUnablePaymentPopup", ShopUnablePaymentPopup),
    ROW(BaseNode, "ShopCreditLimitPopup", ShopCreditLimitPopup),
    ROW(BaseNode, "ShopPaymentAlertPopup", ShopPaymentAlertPopup),
    ROW(BaseNode, "ShopCoinSaleInfo", ShopCoinSaleInfo),
    ROW(BaseNode, "WebViewPopup", WebViewPopup),
    ROW(BaseNode, "ShopCoinYoungUserInfo", ShopCoinYoungUserInfo),
    ROW(BaseNode, "ShopCoinSaleBeginnerInfo", ShopCoinSaleBeginnerInfo),
    ROW(BaseNode, "ShopCoinTitleInfo", ShopCoinTitleInfo),
    ROW(BaseNode, "ShopLimitedItemLayer", ShopLimitedItemLayer),
    ROW(BaseNode, "ShopLimitedItemMenuItem", ShopLimitedItemMenuItem),
    ROW(BaseNode, "ShopLimitedItemNormalCell", ShopLimitedItemNormalCell),
    ROW(BaseNode, "ShopUnableBuyItemPopup", ShopUnableBuyItemPopup),
    ROW(BaseNode, "ShopLimitedItemBeginnerCell", ShopLimitedItemBeginnerCell),
    ROW(BaseNode, "ShopLimitedItemConfirmPopup", ShopLimitedItemConfirmPopup),
    ROW(BaseNode, "ShopCoinPackItemCell", ShopCoinPackItemCell),
    ROW(BaseNode, "ShopCoinPackBuyPopup", ShopCoinPackBuyPopup),
    ROW(BaseNode, "ShopCoinPackBuyConfirmPopup", ShopCoinPackBuyConfirmPopup),
    ROW(BaseNode, "ShopCoinPackBuyItems", ShopCoinPackBuyItems),
    ROW(BaseNode, "ShopCoinPackBuyMissionPassInfo", ShopCoinPackBuyMissionPassInfo),
    ROW(BaseNode, "ShopCoinConfirmBuyPopup", ShopCoinConfirmBuyPopup),
    ROW(BaseNode, "ImprovePartyLayer", ImprovePartyLayer),
    ROW(BaseNode, "ImprovePartyDetailLayer", ImprovePartyDetailLayer),
    ROW(BaseNode, "ImprovePartyListCellHostNode", ImprovePartyListCellHostNode),
    ROW(BaseNode, "ImprovePartyListCellInvitedNode", ImprovePartyListCellInvitedNode),
    ROW(BaseNode, "ImprovePartyCommentListCellNode", ImprovePartyCommentListCellNode),
    ROW(BaseNode, "ImprovePartyEditCommentPopup", ImprovePartyEditCommentPopup),
    ROW(BaseNode, "ImprovePartyReturnCelebrationPopup", ImprovePartyReturnCelebrationPopup),
    ROW(BaseNode, "ImprovePartyConfirmCommentPopup", ImprovePartyConfirmCommentPopup),
    ROW(BaseNode, "ImprovePartyReceiveCelebrationPopup", ImprovePartyReceiveCelebrationPopup),
    // rows 201-250
    ROW(BaseNode, "PartyPopupConfirm", PartyPopupConfirm),
    ROW(BaseNode, "PartyPopupItem", PartyPopupItem),
    ROW(BaseNode, "PartyAnimLayer", PartyAnimLayer),
    ROW(BaseNode, "PrinceSelectItem", PrinceSelectItem),
    ROW(BaseNode, "PrinceSelectPopup", PrinceSelectPopup),
    ROW(BaseNode, "PrinceSortPopup", PrinceSortPopup),
    ROW(BaseNode, "PrinceSortPopupFilterCellNode", PrinceSortPopupFilterCellNode),
    ROW(BaseNode, "MemopiSortPopup", MemopiSortPopup),
    ROW(BaseNode, "MemopiSortPopupFilterCellNode", MemopiSortPopupFilterCellNode),
    ROW(BaseNode, "PrinceAutoSelectPopup", PrinceAutoSelectPopup),
    ROW(Named, "SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader),
    ROW(BaseNode, "PelmoraStatusBar", PelmoraStatusBar),
    ROW(BaseNode, "HeaderPullDown", HeaderPullDown),
    ROW(BaseNode, "PelmoraGlobalMenu", PelmoraGlobalMenu),
    ROW(BaseNode, "PelmoraPopupBase", PelmoraPopupBase),
    ROW(BaseNode, "PelmoraHintPopup", PelmoraHintPopup),
    ROW(BaseNode, "QuestFinishValidateErrorPopup", QuestFinishValidateErrorPopup),
    ROW(BaseNode, "QuestFinishMissingErrorPopup", QuestFinishMissingErrorPopup),
    ROW(BaseNode, "QuestSaveDataDiscardPopup", QuestSaveDataDiscardPopup),
    ROW(BaseNode, "PopupButton", PopupButton),
    ROW(Named, "Caption", CaptionLoader),
    ROW(BaseNode, "SwipeLeft", SwipeLeft),
    ROW(BaseNode, "SwipeRight", SwipeRight),
    ROW(BaseNode, "SwipeUp", SwipeUp),
    ROW(BaseNode, "SwipeDown", SwipeDown),
    ROW(BaseNode, "PartsBase", PartsBase),
    ROW(BaseNode, "UserCell", UserCell),
    ROW(BaseNode, "UserCellFriend", UserCellFriend),
    ROW(BaseNode, "UserCellGuild", UserCellGuild),
    ROW(BaseNode, "PrinceFace", PrinceFace),
    ROW(BaseNode, "PrinceFaceMini", PrinceFaceMini),
    ROW(BaseNode, "PrinceFaceBig", PrinceFaceBig),
    ROW(BaseNode, "MemopiFace", MemopiFace),
    ROW(BaseNode, "MemopiFaceMini", MemopiFaceMini),
    ROW(BaseNode, "PelmoraLoading", PelmoraLoading),
    ROW(BaseNode, "PelmoraLoadingConnect", PelmoraLoadingConnect),
    ROW(BaseNode, "PelmoraLoadingConnectSimple", PelmoraLoadingConnectSimple),
    ROW(BaseNode, "PelmoraPrinceLoading", PelmoraPrinceLoading),
    ROW(BaseNode, "AttensionBadgeEffect", AttensionBadgeEffect),
    ROW(BaseNode, "LabeledAttensionBadge", LabeledAttensionBadge),
    ROW(Named, "PartialColorChangeLabel", PartialColorChangeLabelLoader),
    ROW(BaseNode, "MessageWnd", MessageWnd),
    ROW(BaseNode, "MessageParts", MessageParts),
    ROW(BaseNode, "CommonRemindPopup", CommonRemindPopup),
    ROW(BaseNode, "CommonConfirmPopup", CommonConfirmPopup),
    ROW(BaseNode, "Hourglass", Hourglass),
    ROW(BaseNode, "ItemBox", ItemBox),
    ROW(BaseNode, "PelmoraSingleButtonPopupBase", PelmoraSingleButtonPopupBase),
    ROW(BaseNode, "CommonButton", CommonButton),
    ROW(BaseNode, "BlackBannerButton", BlackBannerButton),
    // rows 251-300
    ROW(BaseNode, "PrinceInfo", PrinceInfo),
    ROW(Particle, "PelmoraParticle", PelmoraParticle),
    ROW(Particle, "PelmoraFollowingParticle", PelmoraFollowingParticle),
    ROW(BaseNode, "AndroidNode", AndroidNode),
    ROW(BaseNode, "IOSNode", IOSNode),
    ROW(Named, "PelmoraMaskSprite", PelmoraMaskSpriteLoader),
    ROW(Named, "PelmoraSoundNode", PelmoraSoundNodeLoader),
    ROW(BaseNode, "PelmoraTriggerNode", PelmoraTriggerNode),
    ROW(Named, "GlowNode", GlowNodeLoader),
    ROW(Named, "ShaderNode", ShaderNodeLoader),
    ROW(BaseNode, "PelmoraMaskNode", PelmoraMaskNode),
    ROW(ScrollButton, "ScrollButton", ScrollButton),
    ROW(ScrollButton, "ScrollSoundButton", ScrollSoundButton),
    ROW(BaseNode, "ExchangeSelectPopup", ExchangeSelectPopup),
    ROW(BaseNode, "AbstractPrinceNameSelectItem", AbstractPrinceNameSelectItem),
    ROW(BaseNode, "CommonItemIcon", CommonItemIcon),
    ROW(Named, "ScenarioTopLayer", ScenarioTopLayerLoader),
    ROW(BaseNode, "ScenarioSecondLayer", ScenarioSecondLayer),
    ROW(Named, "ScenarioLayer", ScenarioLayerLoader),
    ROW(Named, "ScenarioChoicesPopup", ScenarioChoicesPopupLoader),
    ROW(Named, "ScenarioLogPlayGlayScale", ScenarioGlayScaleBtnLoader),
    ROW(Named, "ScenarioChoiceConfirmation", ScenarioChoiceConfirmationLoader),
    ROW(BaseNode, "ScenarioLogListItem", ScenarioLogListItem),
    ROW(BaseNode, "ScenarioLogPrinceNode", ScenarioLogPrinceNode),
    ROW(BaseNode, "ScenarioPrinceChoice", ScenarioPrinceChoice),
    ROW(BaseNode, "ScenarioPrinceChoiceRarityLabel", ScenarioPrinceChoiceRarityLabel),
    ROW(BaseNode, "ScenarioPrinceChoiceCell", ScenarioPrinceChoiceCell),
    ROW(BaseNode, "ScenarioPrinceChoiceConfirmPopup", ScenarioPrinceChoiceConfirmPopup),
    ROW(BaseNode, "ScenarioMemoryPlayConfirmPopup", ScenarioMemoryPlayConfirmPopup),
    ROW(BaseNode, "MemopiScenarioTopLayer", MemopiScenarioTopLayer),
    ROW(BaseNode, "MemopiScenarioLayer", MemopiScenarioLayer),
    ROW(BaseNode, "GachaLayer", GachaLayer),
    ROW(BaseNode, "GachaPrinceNormal", GachaPrinceNormal),
    ROW(BaseNode, "GachaPrinceAnimationHeader", GachaPrinceAnimationHeader),
    ROW(BaseNode, "GachaMemory", GachaMemory),
    ROW(BaseNode, "GachaFriendNormal", GachaFriendNormal),
    ROW(BaseNode, "GachaEventCountComplete", GachaEventCountComplete),
    ROW(BaseNode, "GachaSubInfoTab", GachaSubInfoTab),
    ROW(BaseNode, "GachaResultLayer", GachaResultLayer),
    ROW(BaseNode, "GachaExchangeLayer", GachaExchangeLayer),
    ROW(BaseNode, "GachaCellChara", GachaCellChara),
    ROW(BaseNode, "GachaCellItem", GachaCellItem),
    ROW(BaseNode, "GachaPrinceInfo", GachaPrinceInfo),
    ROW(BaseNode, "GachaMemoryInfo", GachaMemoryInfo),
    ROW(BaseNode, "GachaStyleInfo", GachaStyleInfo),
    ROW(BaseNode, "GachaPopupConfirm", GachaPopupConfirm),
    ROW(BaseNode, "GachaPopupWarning", GachaPopupWarning),
    ROW(BaseNode, "GachaCellExchange", GachaCellExchange),
    ROW(BaseNode, "GachaPrinceLayer", GachaPrinceLayer),
    ROW(BaseNode, "GachaCellResultOk", GachaCellResultOk),
    // rows 301-350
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
    ROW(Named, "QuestBattleSkillList", QuestBattleSkillListLoader),
    ROW(Named, "QuestMapLayer", QuestMapLayerLoader),
    ROW(Named, "QuestMapDetail", QuestMapDetailLoader),
    // rows 351-400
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
    PENDING("TiesStoryEmergencePopup"),
    PENDING("TiesStoryEmergencePopup"),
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
    // rows 401-450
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
    // rows 451-500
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
    // rows 501-550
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
    // rows 551-600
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
    // rows 601-650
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
    // rows 651-700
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
    // rows 701-750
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
    // rows 751-800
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
    PENDING("BlendModeBase"),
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
    // rows 801-850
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
    // rows 851-900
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
    // rows 901-901
    ROW(Named, "HideoutDateInviteLayer", HideoutDateInviteLayerLoader),
};
// clang-format on

#undef ROW
#undef PENDING

} // namespace

std::span<const LayoutClassRow> layoutClassTable() {
    return kRows;
}
