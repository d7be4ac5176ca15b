#pragma once
// What a facility level's bonus gives.
enum FacilityBonusType : int {
    FACILITY_BONUS_ITEM_INTERVAL = 1, // bonusParam1: seconds between item receipts
    FACILITY_BONUS_MEMBER_LIMIT = 2,  // bonusParam1: members added to the limit
    FACILITY_BONUS_SIDE_STORY = 3,    // bonusParam2: the last readable side-story group
    FACILITY_BONUS_PERCENTAGE = 4,    // bonusParam1: a percentage
};
