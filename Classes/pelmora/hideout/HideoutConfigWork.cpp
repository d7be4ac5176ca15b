/*
 * Turns rows of the hideout settings table into typed values. Each public getter pairs one row key
 * with one built-in value and hands both to getString, getInt64, getInt or getFloat. Those find
 * the row through rowOf, and the numeric ones pass its text through valueOf to the engine's
 * variant. No range is checked on the way, so a caller gets whatever number the row's text yields.
 */
#include "Classes/pelmora/hideout/HideoutConfigWork.h"

#include "Classes/pelmora/data/MHideoutConfigDao.h"
#include "engine/base/Value.h"

namespace {
// The row's value as the engine's variant converts text: its leading number, else 0.
const MHideoutConfig* rowOf(const std::string& key) {
    // The id is tested first, so selectById runs only for a key that has a row, and null is the
    // one sign of a missing row. The pointer refers to the row selectById returned, so it is read
    // at once and not kept.
    return MHideoutConfigDao::isById(key) ? &MHideoutConfigDao::selectById(key) : nullptr;
}
engine::Value valueOf(const MHideoutConfig& row) {
    return engine::Value(std::string(row.val.str()));
}
} // namespace

std::string HideoutConfigWork::getString(const std::string& key, const std::string& fallback) {
    const MHideoutConfig* row = rowOf(key);
    return row ? std::string(row->val.str()) : fallback;
}

std::int64_t HideoutConfigWork::getInt64(const std::string& key, std::int64_t fallback) {
    const MHideoutConfig* row = rowOf(key);
    // Ids are read at 64 bits; getInt could not carry one above 2147483647.
    return row ? valueOf(*row).asInt64() : fallback;
}

int HideoutConfigWork::getInt(const std::string& key, int fallback) {
    const MHideoutConfig* row = rowOf(key);
    // With a fallback of 1000, a row "250" gives 250, a row "abc" gives 0, and only an absent row
    // gives 1000.
    return row ? valueOf(*row).asInt() : fallback;
}

float HideoutConfigWork::getFloat(const std::string& key, float fallback) {
    const MHideoutConfig* row = rowOf(key);
    return row ? valueOf(*row).asFloat() : fallback;
}

std::string HideoutConfigWork::getDefaultBgmId() {
    // The id stays text: read as a number, "00117" would lose its leading zeros.
    return getString("default_bgm_id", "00117");
}

std::string HideoutConfigWork::getDefaultSleepingBgmId() {
    return getString("default_sleeping_bgm_id", "00118");
}

std::string HideoutConfigWork::getClosetEnablingDate() {
    return getString("closet_enabling_date", "");
}

std::string HideoutConfigWork::getDateEnablingDate() {
    return getString("date_enabling_date", "");
}

std::int64_t HideoutConfigWork::getTutorialStoryId() {
    // A result of 0 can mean no row, a row of 0 or text without a leading number; the caller
    // cannot tell them apart.
    return getInt64("tutorial_story_id", 0);
}

std::int64_t HideoutConfigWork::getDefaultHideoutId() {
    return getInt64("default_hideout_id", 1);
}

std::int64_t HideoutConfigWork::getTakeWalkLimitCountId() {
    return getInt64("take_walk_limit_count_id", 0);
}

int HideoutConfigWork::getItemToDearnessPointConversionRate() {
    return getInt("dearness_point_conversion_rate", 1000);
}

int HideoutConfigWork::getDearnessPointButtonLongTapValue() {
    return getInt("point_button_long_tap_value", 100);
}

int HideoutConfigWork::getItemButtonLongTapValue() {
    return getInt("item_button_long_tap_value", 10);
}

int HideoutConfigWork::getStartIntersectionProbabilityFurnitureNode() {
    // The lookup goes by the row key, which says furniture_front where the method says node; the
    // key has to match the table.
    return getInt("start_intersection_probability_furniture_front", 50);
}

int HideoutConfigWork::getStartIntersectionProbabilityNormalNode() {
    return getInt("start_intersection_probability_normal", 50);
}

int HideoutConfigWork::getActionProbabilityFurnitureAction() {
    // The built-in values of the three action getters, 60, 10 and 30, add up to 100. Each row
    // overrides its own share alone, and nothing here brings the sum back to 100.
    return getInt("action_probability_furniture_front", 60);
}

int HideoutConfigWork::getActionProbabilityFreeAction() {
    return getInt("action_probability_free", 10);
}

int HideoutConfigWork::getActionProbalibityMoveAction() {
    return getInt("action_probability_move", 30);
}

int HideoutConfigWork::getMoveProbabilityOther() {
    // Pairs with the built-in 20 of getMoveProbabilityBack to make 100; a row for one leaves the
    // other as it is.
    return getInt("move_probability_other", 80);
}

int HideoutConfigWork::getMoveProbabilityBack() {
    return getInt("move_probability_back", 20);
}

int HideoutConfigWork::getTakeWalkKeyquestId() {
    return getInt("take_walk_keyquest_id", 0);
}

int HideoutConfigWork::getHowToInfoGroupId() {
    return getInt("howto_info_group_id", 0);
}

int HideoutConfigWork::getGoodMorningDearnessPoint() {
    return getInt("good_morning_dearness_point", 0);
}

int HideoutConfigWork::getGoodNightDearnessPoint() {
    return getInt("good_night_dearness_point", 0);
}

int HideoutConfigWork::getClothesHowToInfoGroupId() {
    return getInt("clothes_howto_info_group_id", 0);
}

int HideoutConfigWork::getDateQuestLimitTime() {
    return getInt("date_quest_limit_time", 15);
}

int HideoutConfigWork::getDateQuestHowToInfoGroupId() {
    return getInt("date_quest_howto_info_group_id", 0);
}

int HideoutConfigWork::getDateHowToInfoGroupId() {
    return getInt("date_howto_info_group_id", 0);
}

float HideoutConfigWork::getHideoutCharacterWalkSpeed() {
    return getFloat("speed_walk", kDefaultWalkSpeed);
}

float HideoutConfigWork::getHideoutCharacterFallSpeed() {
    return getFloat("speed_fall", kDefaultFallSpeed);
}

float HideoutConfigWork::getHideoutCharacterGrabOffsetYPercent() {
    return getFloat("grab_offset_y_percent", -100.0f);
}
