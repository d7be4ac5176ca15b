#pragma once
// The hideout's attention badges drawn from the current hideout state. Each update shows
// or hides its badge, then sets the label (also on a hidden badge); a null badge is ignored.
class LabeledAttensionBadge;

class HideoutBadgeWork {
public:
    HideoutBadgeWork() = delete;
    static void updateGiftBadgeView(LabeledAttensionBadge* badge);
    static void updateDateBadgeView(LabeledAttensionBadge* badge);
    static void updateTakeWalkBadgeView(LabeledAttensionBadge* badge);
    static void updateGiveDreamBadgeView(LabeledAttensionBadge* badge);
    static void updateMenuBadgeView(LabeledAttensionBadge* badge);
    static void updateStoryBadgeView(LabeledAttensionBadge* badge);
};
