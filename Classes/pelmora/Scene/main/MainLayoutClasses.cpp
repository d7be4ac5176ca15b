// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/main/KeyquestAreaLayer.h"
#include "Classes/pelmora/Scene/main/KeyquestQuestListLayer.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/main/NewStoryListLayer.h"
#include "Classes/pelmora/Scene/main/World2MapLayer.h"
#include "Classes/pelmora/Scene/main/WorldMapLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/main/AreaStoryListPopup.h"
#include "Classes/pelmora/parts/main/KeyquestKeyIcon.h"
#include "Classes/pelmora/parts/main/Mypage/CN_topShopLimitSale.h"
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

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "NewStoryListLayer", NewStoryListLayer),
    ROW(BaseNode, "TrainingKeyBuyPopup", TrainingKeyBuyPopup),
    ROW(BaseNode, "TrainingQuestOpenPopup", TrainingQuestOpenPopup),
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
    PENDING("OthersMenuLayer"),
    PENDING("OthersMenuListCell"),
    ROW(BaseNode, "Raffle", MyPageRaffleNotify),
    PENDING("ItemViewLayer"),
    PENDING("ItemViewListItem"),
    PENDING("OptionLayer"),
    PENDING("OptionNode"),
    PENDING("OptionButtonsNode"),
    ROW(BaseNode, "myPageShopSale", myPageShopSale),
    ROW(BaseNode, "CN_topShopLimitSale", CN_topShopLimitSale),
};
// clang-format on

} // namespace

// Holds the table that ties layout class names of the home, world map and key quest screens to the
// C++ classes behind them, and hands it out as a span. A ROW entry pairs a name with a class,
// while a PENDING entry carries a name alone, as with OptionLayer. The name is the text a layout
// uses and need not match the class: "Raffle" belongs to MyPageRaffleNotify. The rows marked Named
// give a loader class, such as MyPageLayerLoader, where the BaseNode rows give the node class
// itself.
std::span<const LayoutClassRow> mainLayoutClasses() {
    // The span is a pointer and a length over kRows, so nothing is copied and the rows keep the
    // order written above. That works because kRows has static storage and lives as long as the
    // program; made local to this function, it would leave the caller with a dangling span. The
    // length comes from the array type, so a row added or removed needs no count changed here. The
    // elements are const, so a caller can read the rows but not alter them through the span.
    return kRows;
}
