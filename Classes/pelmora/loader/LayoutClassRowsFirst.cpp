// Rows 1 to 300 of the layout class table, in table order (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/archive/ArchivePrinceDetailLayer.h"
#include "Classes/pelmora/Scene/archive/ArchivePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/archive/StoryArchiveLayer.h"
#include "Classes/pelmora/Scene/archive/VoiceArchiveDetailLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaExchangeLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaPrinceLayer.h"
#include "Classes/pelmora/Scene/gacha/GachaResultLayer.h"
#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiDetailLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioTopLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyDetailLayer.h"
#include "Classes/pelmora/Scene/party/ImprovePartyLayer.h"
#include "Classes/pelmora/Scene/party/PartyAnimLayer.h"
#include "Classes/pelmora/Scene/prince/DeckMemberSelectLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/DeckTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceDetailLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionAnimLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionIndexLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceEvolutionShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceFullLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceListAllLayer.h"
#include "Classes/pelmora/Scene/prince/PrincePartnerSelectLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTendingShowLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTrainingTopLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceTraningAnimLayer.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceSelectLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceStudioLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/FavoritePrinceTopLayer.h"
#include "Classes/pelmora/Scene/prince/favorite/OtherFavoritePrinceLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryImage.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceCorrelativeStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceEventStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceGeneralStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceMainStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrincePrinceStoryListLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceSituationStoryLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryDetailLayer.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioSecondLayer.h"
#include "Classes/pelmora/Scene/scenario/ScenarioTopLayer.h"
#include "Classes/pelmora/Scene/shop/ShopCoinLayer.h"
#include "Classes/pelmora/Scene/shop/ShopItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopLimitedItemLayer.h"
#include "Classes/pelmora/Scene/shop/ShopTopLayer.h"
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
#include "Classes/pelmora/loader/AndroidNode.h"
#include "Classes/pelmora/loader/IOSNode.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/loader/PelmoraMaskNode.h"
#include "Classes/pelmora/loader/PelmoraParticle.h"
#include "Classes/pelmora/loader/PelmoraParticleLoader.h"
#include "Classes/pelmora/loader/ScrollButtonLoader.h"
#include "Classes/pelmora/parts/archive/ArchiveSearchPopups.h"
#include "Classes/pelmora/parts/archive/prince/PrinceVersionSelectView.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryCell.h"
#include "Classes/pelmora/parts/archive/story/CorrelativeStoryPopup.h"
#include "Classes/pelmora/parts/archive/story/OneDayPrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceMainStoryCell.h"
#include "Classes/pelmora/parts/archive/story/PrinceStoryCell.h"
#include "Classes/pelmora/parts/archive/story/SideStoryCell.h"
#include "Classes/pelmora/parts/archive/top/ArchivePrinceSelectPage.h"
#include "Classes/pelmora/parts/archive/voice/VoiceArchiveTableView.h"
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"
#include "Classes/pelmora/parts/common/ArchiveButton.h"
#include "Classes/pelmora/parts/common/AttensionBadgeEffect.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/CommonButton.h"
#include "Classes/pelmora/parts/common/CommonConfirmPopup.h"
#include "Classes/pelmora/parts/common/CommonItemIcon.h"
#include "Classes/pelmora/parts/common/CommonLoadingPopup.h"
#include "Classes/pelmora/parts/common/CommonRemindPopup.h"
#include "Classes/pelmora/parts/common/ExchangeSelectPopup.h"
#include "Classes/pelmora/parts/common/GlowNode.h"
#include "Classes/pelmora/parts/common/HeaderPullDown.h"
#include "Classes/pelmora/parts/common/Hourglass.h"
#include "Classes/pelmora/parts/common/ItemBox.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/MemopiFace.h"
#include "Classes/pelmora/parts/common/MemopiFaceMini.h"
#include "Classes/pelmora/parts/common/MemopiRarityStars.h"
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
#include "Classes/pelmora/parts/gacha/event/GachaEventCountComplete.h"
#include "Classes/pelmora/parts/gacha/event/GachaSubInfoTab.h"
#include "Classes/pelmora/parts/gacha/friend/GachaFriendNormal.h"
#include "Classes/pelmora/parts/gacha/memory/GachaMemory.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellExchange.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellItem.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellResultOk.h"
#include "Classes/pelmora/parts/gacha/others/GachaCellRule.h"
#include "Classes/pelmora/parts/gacha/others/GachaInfoBlocks.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupConfirm.h"
#include "Classes/pelmora/parts/gacha/others/GachaPopupWarning.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceAnimationHeader.h"
#include "Classes/pelmora/parts/gacha/prince/GachaPrinceNormal.h"
#include "Classes/pelmora/parts/memopi/MemopiModeSearchPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopup.h"
#include "Classes/pelmora/parts/memopi/MemopiSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/party/ImprovePartyCelebrationPopups.h"
#include "Classes/pelmora/parts/party/ImprovePartyCommentParts.h"
#include "Classes/pelmora/parts/party/ImprovePartyListCell.h"
#include "Classes/pelmora/parts/party/PartyPopupItem.h"
#include "Classes/pelmora/parts/prince/DeckNameEditPopup.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceBase.h"
#include "Classes/pelmora/parts/prince/DeckSelectAtOnceTableCell.h"
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"
#include "Classes/pelmora/parts/prince/DeckTotalStatusNode.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceEvolutionProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceFullPopup.h"
#include "Classes/pelmora/parts/prince/PrinceGoodbyePopup.h"
#include "Classes/pelmora/parts/prince/PrinceInfo.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceProfilePopup.h"
#include "Classes/pelmora/parts/prince/PrinceSimpleDetailPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSkillPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopup.h"
#include "Classes/pelmora/parts/prince/PrinceSortPopupFilterCellNode.h"
#include "Classes/pelmora/parts/prince/PrinceTendingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTendingPopups.h"
#include "Classes/pelmora/parts/prince/PrinceTopMainMenus.h"
#include "Classes/pelmora/parts/prince/PrinceTrainingListItem.h"
#include "Classes/pelmora/parts/prince/PrinceTraningPopup.h"
#include "Classes/pelmora/parts/prince/SupporterEditList.h"
#include "Classes/pelmora/parts/prince/SupporterInfoPopup.h"
#include "Classes/pelmora/parts/prince/evolution/LimitedStoryDetailPopup.h"
#include "Classes/pelmora/parts/prince/evolution/PrinceEvolutionPopup.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioItem.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStamp.h"
#include "Classes/pelmora/parts/prince/favorite/FavoritePrinceStudioStampItem.h"
#include "Classes/pelmora/parts/prince/gallery/MemopiGallerySelectPage.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPageItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPage.h"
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
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingPopup.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiTrainingResultPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceCorrelativeItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryCell.h"
#include "Classes/pelmora/parts/prince/story/PrinceFinishedStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryListItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceNewStorySearchTypePopup.h"
#include "Classes/pelmora/parts/prince/story/PrincePreEvoStoryClearedPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSearchEventStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceSelectPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryListPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryPopup.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryRewardPopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleItem.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleReleasePopup.h"
#include "Classes/pelmora/parts/prince/style/PrinceStyleView.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoiceConfirmation.h"
#include "Classes/pelmora/parts/scenario/ScenarioChoicesPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogListBox.h"
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"
#include "Classes/pelmora/parts/scenario/ScenarioMemoryPlayConfirmPopup.h"
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"
#include "Classes/pelmora/parts/shop/ExpandCardLimitPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinConfirmPopups.h"
#include "Classes/pelmora/parts/shop/ShopCoinListPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackBuyPopup.h"
#include "Classes/pelmora/parts/shop/ShopCoinPackItemCell.h"
#include "Classes/pelmora/parts/shop/ShopCoinSaleInfo.h"
#include "Classes/pelmora/parts/shop/ShopGateParts.h"
#include "Classes/pelmora/parts/shop/ShopGatePopups.h"
#include "Classes/pelmora/parts/shop/ShopItemMenuItem.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemCells.h"
#include "Classes/pelmora/parts/shop/ShopLimitedItemPopups.h"
#include "Classes/pelmora/parts/shop/ShopTopListItems.h"
#include "Classes/pelmora/parts/shop/ShopUseCoinStaminaRecoverPopup.h"
#include "Classes/pelmora/parts/startup/CacheMenuPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceCheckPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceErrorPopup.h"
#include "Classes/pelmora/parts/startup/ChangeDeviceSuccessPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountAttentionPopup.h"
#include "Classes/pelmora/parts/startup/DeleteUserAccountConfirmPopup.h"
#include "Classes/pelmora/parts/startup/TitleMenuPopup.h"
#include "Classes/pelmora/parts/startup/TrackingExplanationPopup.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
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
};
// clang-format on

} // namespace

// Hands out the rows in the order written above, and that order settles doubled names.
// "PrinceGalleryItem" and "TermsLayer" each stand here twice: LayoutClassLoaderLibrary::build
// makes an entry for both rows, the first is the one the loader library keeps on registering, and
// changeRegisterCustomClassLoader replaces the loader of the first entry only. The name a layout
// file uses need not match the class: "PrincePicker" builds a PrincePickerLayer, so renaming a
// class must leave the quoted name alone. Names are compared exactly, so odd spellings such as
// "PrinceTraningPopup" have to stay as the layout files write them.
std::span<const LayoutClassRow> layoutClassRowsFirst() {
    // The array turns into a span that takes its length from the array type, so a row added or
    // removed above needs no count changed here. The span does not own the rows; it stays valid
    // after the return because kRows has static storage, and the entries built from it can go on
    // pointing at the name literals. No loader is created by this call: a row carries just the
    // address of its factory function, which build() calls later, once per row.
    return kRows;
}
