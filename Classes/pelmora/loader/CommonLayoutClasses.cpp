// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/loader/AndroidNode.h"
#include "Classes/pelmora/loader/IOSNode.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/loader/PelmoraMaskNode.h"
#include "Classes/pelmora/loader/PelmoraParticle.h"
#include "Classes/pelmora/loader/PelmoraParticleLoader.h"
#include "Classes/pelmora/loader/ScrollButtonLoader.h"
#include "Classes/pelmora/parts/common/ASCTPopupSection.h"
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"
#include "Classes/pelmora/parts/common/ArchiveButton.h"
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
#include "Classes/pelmora/parts/information/EventBannerCellNode.h"
#include "Classes/pelmora/parts/information/InformationCellNode.h"
#include "Classes/pelmora/parts/information/InformationDetailLayout.h"
#include "Classes/pelmora/parts/information/InformationPopup.h"
#include "Classes/pelmora/parts/webViewPopup/WebViewPopup.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "CommonLoadingPopup", CommonLoadingPopup),
    ROW(BaseNode, "PrinceRarityStars", PrinceRarityStars),
    ROW(BaseNode, "PrinceThumbnailViewItem", PrinceThumbnailViewItem),
    ROW(BaseNode, "MemopiThumbnailViewItem", MemopiThumbnailViewItem),
    ROW(BaseNode, "PrinceDetailInfoPopup", PrinceDetailInfoPopup),
    ROW(BaseNode, "MemopiRarityStars", MemopiRarityStars),
    ROW(BaseNode, "ArchiveButton", ArchiveButton),
    ROW(BaseNode, "WebViewPopup", WebViewPopup),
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
    ROW(BaseNode, "ASCTPopupSection", ASCTPopupSection),
    ROW(BaseNode, "EventBannerCellNode", EventBannerCellNode),
    ROW(BaseNode, "InformationCellNode", InformationCellNode),
    ROW(BaseNode, "InformationDetailLayout", InformationDetailLayout),
    ROW(BaseNode, "InformationPopup", InformationPopup),
    ROW(BaseNode, "LinkBannerParts", LinkBannerParts),
    ROW(BaseNode, "LoadingProgressBar", LoadingProgressBar),
    ROW(BaseNode, "HowToPlayPopup", HowToPlayPopup),
    ROW(BaseNode, "CommonDoubleButtonPopup", CommonDoubleButtonPopup),
    ROW(BaseNode, "MemopiImageParts", MemopiImageParts),
    ROW(BaseNode, "MemopiSelectParts", MemopiSelectParts),
    ROW(BaseNode, "CommonPressButton", CommonPressButton),
};
// clang-format on

} // namespace

// Hands out a view of the table, not a copy. The array lives as long as the program, so the span
// may be kept, and its length follows from the array, so an added ROW is included without a count
// to update. The quoted name and the class are given separately and need not agree: "Caption" goes
// with CaptionLoader, and "ShaderNode" with ShaderNodeLoader. A changed class name therefore does
// not change the name in the table. The first argument of ROW differs between entries, so a new
// entry should take it from one of the same kind.
std::span<const LayoutClassRow> commonLayoutClasses() {
    return kRows;
}
