/*
 * Turns the hideout's current flags and counts into the visibility and label of its badges. The
 * gift and story badges can show a number; the others hand one condition to showNew and show a
 * plain N. Nothing is kept between calls, so a badge follows a change of state only when its
 * update runs again.
 */
#include "Classes/pelmora/parts/hideout/HideoutBadgeWork.h"

#include "Classes/pelmora/hideout/HideoutApiResponseManager.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/zelklib/utils/Saturate.h"

namespace {

constexpr int kShownMaximum = 99; // the largest count a badge shows

void showNew(LabeledAttensionBadge* badge, bool visible) {
    if (!badge) return;
    badge->setVisible(visible);
    badge->setLabelText("N");
}

} // namespace

void HideoutBadgeWork::updateGiftBadgeView(LabeledAttensionBadge* badge) {
    if (!badge) return;
    const HideoutApiResponseManager& store = *HideoutApiResponseManager::getInstance();
    const bool newGift = HideoutWork::getNewGiftReceivedFlag();
    // A new gift shows the badge whatever the numbers are. Otherwise 7 of 3 shows it with the
    // count 2, while 2 of 3 hides it.
    badge->setVisible(newGift || store.presentBonusNumerator >= store.presentBonusDenominator);
    if (newGift) {
        badge->setLabelText("N");
        return;
    }
    // Two reply ints: INT_MIN / -1 does not fit an int.
    const int count = saturate::div<int>(store.presentBonusNumerator, store.presentBonusDenominator);
    badge->setLabelNumText(count, kShownMaximum);
}

void HideoutBadgeWork::updateDateBadgeView(LabeledAttensionBadge* badge) {
    showNew(badge, HideoutWork::getDateBonusFlg() && !HideoutWork::getDateTodayFlg());
}

void HideoutBadgeWork::updateTakeWalkBadgeView(LabeledAttensionBadge* badge) {
    showNew(badge, HideoutWork::neverPlayTakeWalkQuestToday());
}

void HideoutBadgeWork::updateGiveDreamBadgeView(LabeledAttensionBadge* badge) {
    showNew(badge, HideoutApiResponseManager::getInstance()->dearnessPointSendFlg);
}

void HideoutBadgeWork::updateMenuBadgeView(LabeledAttensionBadge* badge) {
    // showNew checks for null too, but its argument is worked out before the call; returning here
    // spares the story queries.
    if (!badge) return;
    showNew(badge,
            HideoutWork::getUnreadStoryCount(true) > 0 || HideoutWork::hasDifferentStoryListAndLocalData());
}

void HideoutBadgeWork::updateStoryBadgeView(LabeledAttensionBadge* badge) {
    if (!badge) return;
    const int unread = HideoutWork::getUnreadStoryCount(true);
    const bool changed = HideoutWork::hasDifferentStoryListAndLocalData();
    badge->setVisible(unread >= 1 || changed);
    // The number wins over the N when both apply. With neither, the badge is already hidden and
    // its label keeps its last text.
    if (unread > 0)
        badge->setLabelNumText(unread, kShownMaximum);
    else if (changed)
        badge->setLabelText("N");
}
