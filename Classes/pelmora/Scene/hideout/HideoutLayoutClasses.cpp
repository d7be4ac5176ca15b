// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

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
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterActionAlertIcon.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterMessageBalloon.h"
#include "Classes/pelmora/parts/hideout/HideoutFurnitureNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/pelmora/parts/hideout/HideoutRouteNodeView.h"
#include "Classes/pelmora/parts/hideout/HideoutZOrderNodeView.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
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

// Hands out the table without copying it; the array has static storage, so the span stays valid as
// long as the program runs. Each row joins the class name a layout uses to the type that serves
// it: the `Named` rows give a loader class, the `BaseNode` rows the node class itself. The name is
// normally that of the node class, but "AbstractPrinceNameSearchPopup" leads to
// HideoutPrinceNameSearchPopup, so a row cannot be found by its type alone. A new layout class
// needs its header included and a row of the matching kind.
std::span<const LayoutClassRow> hideoutLayoutClasses() {
    // The array converts to the span and brings its length along, so adding or removing a row
    // needs no count to be changed. The elements are const, so a caller can read the rows but not
    // alter them.
    return kRows;
}
