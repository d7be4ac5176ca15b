/*
 * Turns a config key into the name of a row in the app config table and reads that row's text as a
 * number, a string or a flag. The integer value of a key is an index into kRowNames, and the name
 * found there is the id looked up through MAppConfigDao. The typed getters share findRow and
 * return the caller's default when the table has no such row. The deck, slot and warehouse counts
 * go through getAsInt with 0 as default and are then passed to replylimits::bounded with a limit
 * of their own. A key that has no name throws, whatever default was given.
 */
#include "Classes/pelmora/data/PelmoraAppConfig.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "Classes/pelmora/data/MAppConfigDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/zelklib/data/RecordSchema.h"

namespace {

// The position in this array is the key value: 0 is get_coin_from_friend_support and 4 is
// card_deck_max_cards_count. Inserting, removing or sorting names shifts every later key to a
// different row. The two nullptr entries at 39 and 40 hold places that have no row name, which
// keeps mission_attention_text at 41.
const char* const kRowNames[] = {
    "get_coin_from_friend_support",
    "get_coin_from_no_friend_support",
    "interval_get_support",
    "card_deck_max_decks_count",
    "card_deck_max_cards_count",
    "card_deck_name_max_length",
    "has_card_limit",
    "life_gain_time_span",
    "life_gain_value",
    "orb_gain_time_span",
    "recovery_orb_cost_amount",
    "orb_gain_value",
    "material_area_guide_label",
    "material_area_guide_action",
    "prince_image_scale_fraction",
    "guild_member_initial_limit",
    "guild_name_max_length",
    "guild_profile_max_length",
    "guild_entry_comment_max_length",
    "guild_chat_log_max",
    "app_short_url_iphone",
    "app_short_url_android",
    "apple_store_id",
    "maintenance_site_url",
    "same_support_ignore_term_min",
    "same_support_enabled_count",
    "ranking_event_rankng_flg",
    "app_debug",
    "lobi_official_chat_url",
    "is_open_shop_coin",
    "is_open_shop_coin_ios",
    "is_open_shop_coin_android",
    "collabo_app_ios_url",
    "collabo_app_android_url",
    "account_split_count",
    "training_time_info_id",
    "date_boundary_difference",
    "beginner_term_hour",
    "event_button_new_mark_sec",
    nullptr,
    nullptr,
    "mission_attention_text",
    "quest_remain_time_max_hours",
    "password_issue_lottery_id",
    "award_event_ranking_update_delay",
    "award_event_ranking_hidden_days",
    "award_event_tweet_date_delay",
    "award_event_tweet_vote_count",
    "award_event_poster_url",
    "award_event_tweet_url",
    "award_event_tweet_max_length",
    "award_event_contribution_ranking_delay",
    "twitter_api_consumer_key",
    "twitter_api_consumer_secret",
    "orvanel_line_invite_url",
    "brunmis_ios_install_url",
    "brunmis_android_install_url",
    "system_timezone_offset",
    "purchase_ios_transaction_lock_count",
    "recovery_stamina_overflow_flg",
    "sns_integration_reminder_day",
    "card_warehouse_capacity",
    "card_warehouse_first_time_price",
    "card_warehouse_price",
    "card_warehouse_needed_member_num",
    "card_warehouse_max_house_num",
    "card_warehouse_max_house_name_length",
    "payment_limit_func_enable",
    "payment_limit_alert_threshold",
    "max_size_presentbox",
    "expend_friend_point_by_friend_gacha",
    "support_update_enable_flg",
    "support_update_interval",
    "beginner_lesson_left_card",
    "beginner_lesson_right_card",
    "beginner_lesson_information_id",
    "enable_movie_play_api",
    "web_animation_introduction",
    "takeover_pw_length_min",
    "takeover_pw_length_max",
    "mission_enable",
    "shop_coin_pack_no_summary_type",
    "enable_crash_test",
    "mission_unavailable_mypage_ccb",
    "orvanel_twitter_url",
    "ios_serial_disable",
    "android_serial_disable",
    "event_bonus_time_effect_period",
    "event_bonus_time_first_list",
    "event_bonus_time_second_list",
    "event_bonus_time_first_default",
    "event_bonus_time_second_default",
    "raffle_event_tweet_max_length",
    "resource_log_acquisition_enable",
    "resource_log_max_size",
    "prince_resource_limit_low",
    "prince_resource_limit_high",
    "prince_resource_buffer_low",
    "prince_resource_buffer_high",
    "12th_last_quest_id",
    "style_change_duplicate_gift_count",
    "has_gold_limit",
    "gacha_select_rainbow_effect_probability",
    "favorite_prince_open_level",
    "favorite_prince_default_theme",
    "favorite_prince_theme_name_max_length",
    "init_world2_open_quest_group",
    "world2_release_condition",
    "world2_orientation_story_id",
    "card_material_block_max_count",
    "repetition_ticket_information_id",
    "repetition_ticket_use_limit_common_num",
    "memory_piece_rare_relationship_status_up_param",
    "memory_piece_high_rare_relationship_status_up_param",
    "memory_piece_s_rare_relationship_status_up_param",
    "support_event_medal_skill_percent_limit",
    "support_event_coin_skill_percent_limit",
    "support_event_point_skill_percent_limit",
    "award_event_sub_vote_item_by_main_item_vote_count",
    "award_event_sub_vote_item_add_count",
    "scoremode_ultimate_min_level",
    "month_card",
    "banshu_gacha_limit",
    "client_auto_retry",
    "do_not_retry_api",
    "chinesize",
    "cn_pay",
    "notice_auto_alert",
    "today_normal_gacha_max_share_count",
    "comic_enable",
    "fang_chen_mi_enable",
    "cn_ai_enable",
    "cn_ai_player_level",
    "cn_ai_score_enable",
    "cn_ai_score_ultimate_enable",
    "cn_ai_puzzlemission_enable",
    "cn_ai_raid_enable",
    "cn_ai_battle_type",
    "cn_ai_thinking_time",
    "cn_ai_touching_time",
    "cn_ai_max_peace",
    "cn_ai_bomb_enable",
    "cn_ai_recovery_enable",
    "cn_ai_skill_enable",
    "cn_ai_times_limit",
    "cn_prince_event_effect_enable",
    "cn_check_prince_res_m",
    "cn_quest_stage",
    "cn_send_bi",
    "cn_user_agreement_visible",
    "cn_user_privacy_visible",
    "cn_prince_hight_position",
    "qoro_del_master_option",
    "cn_shop_top_mypage_sale",
    "cn_ten_years_prince_exchange_limit_time",
    "cn_ten_years_prince_exchange_special",
    "support_event_jewel_skill_percent_limit",
    "orvanel_official_homepage_url",
    "exchange_select_popup_banner_group_id",
    "hideout_coming_soon_open_date",
    "hideout_coming_soon_information_id",
    "2nd_12th_last_quest_id",
    "max_photo_stamp_num",
    "init_world3_open_quest_group",
    "date_quest_limit_time",
    "mission_pass_information_id",
    "qoro_pay_op_switch",
    "qoro_pay_cancel_op_switch",
    "qoro_pay_put_op_switch",
    "qoro_login_bonus_op_switch",
    "qoro_archive_story_op_switch",
    "qoro_yunyouxi_pay_switch",
    "qoro_limited_mission_label_switch",
    "qoro_road_bonus_treasure_switch",
    "qoro_raid_loading_switch",
    "qoro_raid_recover_stamina_switch",
    "qoro_samsung_favorite_prince_switch",
    "qoro_questmember_dearness_level_switch",
    "qoro_hideout_furniture_switch",
    "world3_quest_group_open_date",
};
// Taken from the array itself, so a name added at the end widens the accepted range without
// another edit. With 180 entries the valid indexes are 0 to 179.
constexpr int kKeyCount = static_cast<int>(sizeof(kRowNames) / sizeof(kRowNames[0]));

// The row of a key, or null when the table has none.
const MAppConfig* findRow(PelmoraAppConfigKey key) {
    // Throws for a key without a name, so callers get their default only for a known key whose row
    // is absent.
    std::string name = PelmoraAppConfig::getConfigKeyString(key);
    // The check has to come first because selectById yields a reference, which has no way to say
    // that a row is missing.
    if (!MAppConfigDao::isById(name)) return nullptr;
    // Points at the row the Dao handed out, not at a copy. The getters read it at once and keep no
    // pointer.
    return &MAppConfigDao::selectById(name);
}

} // namespace

// Maps a key to its row id, or throws std::logic_error when the value is out of range or lands on
// a nullptr place. Key 4 gives "card_deck_max_cards_count"; keys 39, 180 and -1 throw.
std::string PelmoraAppConfig::getConfigKeyString(PelmoraAppConfigKey key) {
    int k = static_cast<int>(key);
    // The range tests must stay in front of the array read: they short-circuit, so kRowNames is
    // indexed only with 0 to kKeyCount - 1.
    if (k < 0 || k >= kKeyCount || !kRowNames[k]) {
        char message[64];
        // The fixed text takes 32 characters and a 32-bit int at most 11, so the message fits the
        // buffer with its terminator. snprintf would cut it rather than overrun.
        std::snprintf(message, sizeof message, "PelmoraAppConfig: unknown key = %d", k);
        throw std::logic_error(message);
    }
    // A null pointer must not get this far, since building a std::string from one is undefined
    // behaviour.
    return kRowNames[k];
}

// The default stands in for a missing row only. A row whose text is empty is still given to
// parseTextInt, unlike in getAsInt64.
int PelmoraAppConfig::getAsInt(PelmoraAppConfigKey key, int defaultValue) {
    const MAppConfig* row = findRow(key);
    // A server value past 32 bits ("9999999999", a plausible "no limit") is kept at the limit.
    return row ? gamedata::parseTextInt(row->val.c_str()) : defaultValue;
}

// Reads the cards count, while getMaxDeckCount reads the decks count; the two key names differ by
// one word. A missing row enters bounded as 0. The text passed last is the row's own name in
// kRowNames.
int PelmoraAppConfig::getDeckSlotCount() {
    return static_cast<int>(replylimits::bounded(getAsInt(APP_CONFIG_CARD_DECK_MAX_CARDS_COUNT, 0),
                                                 replylimits::kMaxDeckSlots, "card_deck_max_cards_count"));
}

// Works like getDeckSlotCount but has its own limit, kMaxDecks, so key, limit and name have to be
// changed as a set.
int PelmoraAppConfig::getMaxDeckCount() {
    return static_cast<int>(replylimits::bounded(getAsInt(APP_CONFIG_CARD_DECK_MAX_DECKS_COUNT, 0),
                                                 replylimits::kMaxDecks, "card_deck_max_decks_count"));
}

// For values that may not fit an int, such as 9999999999, which getAsInt would hold at its limit.
std::int64_t PelmoraAppConfig::getAsInt64(PelmoraAppConfigKey key, std::int64_t defaultValue) {
    const MAppConfig* row = findRow(key);
    // Empty text counts as no value here, so both a missing row and an empty one give the default.
    // The null test comes first because row->val is read right after it.
    return row && !row->val.empty() ? gamedata::parseDecimal(row->val.c_str()) : defaultValue;
}

// Returns a copy, so the result stays valid whatever happens to the row later. An existing row
// with empty text gives the empty string, not the default.
std::string PelmoraAppConfig::getAsString(PelmoraAppConfigKey key, const std::string& defaultValue) {
    const MAppConfig* row = findRow(key);
    return row ? row->val : defaultValue;
}

bool PelmoraAppConfig::getAsBool(PelmoraAppConfigKey key, bool defaultValue) {
    const MAppConfig* row = findRow(key);
    if (!row) return defaultValue;
    // Only the exact texts "0" and "false" mean false. Anything else in an existing row counts as
    // true, for example "1", "true", "FALSE" or empty text.
    return !(row->val == "0" || row->val == "false");
}

// Follows the same path as the deck counts: 0 when the row is missing, then bounded with
// kMaxWarehouseHouses.
int PelmoraAppConfig::getWarehouseHouseCount() {
    return static_cast<int>(replylimits::bounded(getAsInt(APP_CONFIG_CARD_WAREHOUSE_MAX_HOUSE_NUM, 0),
                                                 replylimits::kMaxWarehouseHouses,
                                                 "card_warehouse_max_house_num"));
}
