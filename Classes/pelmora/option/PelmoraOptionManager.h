/*
 * Declares the two singletons through which local player data is read and written: one for
 * settings, one for the events whose popup was shown. Neither object holds setting values, only
 * key texts, so either can be dropped and recreated without losing saved data. A setter's last
 * argument decides whether the change is flushed right away; with false it waits for a later
 * flush. To save several values together, open a FlushBatch, call the setters with true and let
 * the batch go out of scope. Enum and list settings are stored as plain numbers, which ties the
 * numbering of those enums to data already saved.
 */
#pragma once
// The player's local settings, one key of the settings store each: volumes, story
// speeds, notices, battle options, saved search choices, "new" marks. Keys marked
// "wrapper" go through CNUserDefault (a few of those are per account), the others
// straight to the store; every getter reads the store, nothing is cached.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Card attributes and memory-piece rarities are defined with their tables.
enum class CardAttr : int;
// Declaring an unscoped enum ahead of its definition is allowed only with a fixed underlying type,
// and the definition must name the same one.
enum MemoryPieceRarityType : int;

// The numbers are what is saved, so existing ones must not be reordered or reused; a new speed
// takes a new number. NORMAL is the default here although it is not 0.
enum ScenarioAutoPlaySpeed : int {
    SCENARIO_AUTO_PLAY_SPEED_SLOW = 0,
    SCENARIO_AUTO_PLAY_SPEED_NORMAL = 1,
    SCENARIO_AUTO_PLAY_SPEED_FAST = 2,
};
// Saved by number as well. getDrawTextIntervalTime turns these into seconds and treats a number it
// does not know as NORMAL.
enum DrawTextSpeed : int {
    DRAW_TEXT_SPEED_NORMAL = 0,
    DRAW_TEXT_SPEED_FAST = 1,
    DRAW_TEXT_SPEED_ALL = 2,
};
// Saved by number, and ENABLE is what a player with nothing saved gets.
enum ShowReviewPopup : int {
    SHOW_REVIEW_POPUP_ENABLE = 0,
    SHOW_REVIEW_POPUP_LATER = 1,
    SHOW_REVIEW_POPUP_NEVER = 2,
};

class PelmoraOptionManager {
public:
    // Ownership stays with the class: callers must not delete the pointer, nor keep it across
    // destroyInstance.
    static PelmoraOptionManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    virtual ~PelmoraOptionManager() = default;
    bool init() { return true; }
    // Held while a FlushBatch of this thread is open.
    void flush();

    // While one is open on this thread (nested ones count as one), flush requests are held
    // and done once when the outermost closes: a save of many values replaces the file
    // once, so a crash keeps all of it or none of it.
    class FlushBatch {
    public:
        // Raises the calling thread's depth. The batch must be destroyed on the same thread, since
        // the destructor lowers the depth of whichever thread runs it. A local variable in a block
        // does this naturally.
        FlushBatch();
        ~FlushBatch();
        // A copy would lower the depth a second time without having raised it, and so end the
        // batch too early. Copying is therefore forbidden.
        FlushBatch(const FlushBatch&) = delete;
        FlushBatch& operator=(const FlushBatch&) = delete;
    };

    // Volumes: 0.5 each until either is first set, which pins the other at 0.5.
    float getBGMVolume();
    // May write two keys: its own, and the effects volume if that has never been saved.
    void setBGMVolume(float volume, bool flush);
    // Tells whether a volume of 0 or more is saved. getBGMVolume alone cannot show this, because
    // it falls back to a default.
    bool isBGMVolumeKeyExist();
    float getSEVolume();
    void setSEVolume(float volume, bool flush);
    bool isSEVolumeKeyExist();
    // Has no matching key test, as its default of 1.0 does not depend on any other setting.
    float getVoiceVolume();
    void setVoiceVolume(float volume, bool flush);

    ScenarioAutoPlaySpeed getAutoPlaySpeed();
    void setAutoPlaySpeed(ScenarioAutoPlaySpeed speed, bool flush);
    DrawTextSpeed getDrawTextSpeed();
    // Takes effect for code that asks getDrawTextIntervalTime again; an interval fetched earlier
    // does not change.
    void setDrawTextSpeed(DrawTextSpeed speed, bool flush);
    // Seconds between two typed characters.
    float getDrawTextIntervalTime();

    bool getPushNoticeST() const;
    void setPushNoticeST(bool on, bool flush);
    bool getSkillCutIn() const;
    void setSkillCutIn(bool on, bool flush);
    ShowReviewPopup getReviewPopup();
    void setReviewPopup(ShowReviewPopup state, bool flush);
    bool getShowGoldRace() const;
    void setShowGoldRace(bool on, bool flush);
    bool getShowEducation() const;
    void setShowEducation(bool on, bool flush);
    bool getShowPaymentAlert();
    void setShowPaymentAlert(bool on, bool flush);
    unsigned int getPresentCategory();
    // The whole value is replaced, not merged. To change one category, read the current value,
    // alter it and save the result.
    void setPresentCategory(unsigned int categories, bool flush);

    void saveLatestAreaGroupId(long id, bool flush);
    // Gives 0 when nothing is saved or the saved number cannot be an id, so 0 has to be read as
    // "no area group".
    long getLatestAreaGroupId();
    bool getBattleSpeedFlag() const;
    void setBattleSpeedFlag(bool on, bool flush);
    // A constant, not a saved setting, and it does not look at getBattleSpeedFlag. The caller has
    // to check the flag before applying the factor.
    float getBattleSpeed() const { return 1.6f; }

    unsigned int getAutoStatus();
    void setAutoStatus(unsigned int mode, bool flush);
    bool getAutoSkill() const;
    void setAutoSkill(bool on, bool flush);
    // Off until the player turns it on. This only returns the saved choice; applying it to the
    // screen is up to the caller.
    bool getKeepScreenOn();
    void setKeepScreenOn(bool on, bool flush);

    std::string getChoiceInfo();
    void setChoiceInfo(std::string info, bool flush);
    std::string getEventChoiceInfo();
    void setEventChoiceInfo(std::string info, bool flush);
    bool getAutoResourceDelete() const;
    void setAutoResourceDelete(bool on, bool flush);

    void setAutoEditSetting(int status, int attr, bool flush);
    // Returns (status, attr), in the order the setter takes them.
    std::pair<int, int> getAutoEditSetting();
    void setAutoEditTarget(bool prince, bool memopi, bool flush);
    // Returns (prince, memopi). The two flags are saved independently, so both can be false.
    std::pair<bool, bool> getAutoEditTarget();
    void setAutoSupportEditSetting(int status, bool flush);
    int getAutoSupportEditSetting();
    void setAutoSupportEditTarget(bool prince, bool memopi, bool flush);
    // Also (prince, memopi), under keys separate from those of getAutoEditTarget.
    std::pair<bool, bool> getAutoSupportEditTarget();

    void setArchivePrinceSetting(const std::string& value, bool flush);
    std::string getArchivePrinceSetting() const;
    void setArchiveActorSetting(const std::string& value, bool flush);
    std::string getArchiveActorSetting() const;
    void setArchiveAgeSetting(const std::string& value, bool flush);
    std::string getArchiveAgeSetting() const;
    void setArchiveAttributeSetting(const std::vector<CardAttr>& list, bool flush);
    // Elements come back in the order they were saved. They are cast from stored numbers without a
    // check against the enum.
    std::vector<CardAttr> getArchiveAttributeSetting() const;
    void setArchiveViewOnlyMeetFlg(bool on, bool flush);
    bool getArchiveViewOnlyMeetFlg() const;
    void setArchiveMemopiPrinceSetting(const std::string& value, bool flush);
    std::string getArchiveMemopiPrinceSetting() const;
    void setArchiveMemopiRaritySetting(const std::vector<MemoryPieceRarityType>& list, bool flush);
    std::vector<MemoryPieceRarityType> getArchiveMemopiRaritySetting() const;
    void setArchiveViewMemopiOnlyHaveFlg(bool on, bool flush);
    bool getArchiveViewMemopiOnlyHaveFlg() const;
    void setArchiveStillPrinceSetting(const std::string& value, bool flush);
    std::string getArchiveStillPrinceSetting() const;
    void setArchiveViewStillOnlyHaveFlg(bool on, bool flush);
    bool getArchiveViewStillOnlyHaveFlg() const;
    void setMemopiModePrinceSetting(const std::string& value, bool flush);
    std::string getMemopiModePrinceSetting() const;
    void setMemopiModeRaritySetting(const std::vector<MemoryPieceRarityType>& list, bool flush);
    std::vector<MemoryPieceRarityType> getMemopiModeRaritySetting();

    void setCardStoryPrinceSetting(const std::string& value, bool flush);
    std::string getCardStoryPrinceSetting() const;
    void setCardStoryActorSetting(const std::string& value, bool flush);
    std::string getCardStoryActorSetting() const;
    void setCardStoryEventSetting(const std::string& value, bool flush);
    std::string getCardStoryEventSetting() const;
    void setCardStorySortTypeSetting(int value, bool flush);
    int getCardStorySortTypeSetting() const;
    void setCardStoryConditionTypeValSetting(int value, bool flush);
    int getCardStoryConditionTypeValSetting() const;
    void setCardStoryDescendOrderSetting(int value, bool flush);
    // The counterpart of setCardStoryDescendOrderSetting: the names differ by "Val", but both use
    // the same key.
    int getCardStoryDescendOrderValSetting() const;

    void setInformationOpenTime(const std::string& time, bool flush);
    std::string getInformationOpenTime() const;
    void setMapInTime(long id, const std::string& time, bool flush);
    std::string getMapInTime(long id);
    void setVisibleMapVignetteNewMark(long id, bool on, bool flush);
    // The id becomes part of the key, so each one has its own mark, and an id never saved reads as
    // false.
    bool getVisibleMapVignetteNewMark(long id);
    // Takes no on/off value: calling it marks the id as opened for good.
    void setCampaignInfoOpenId(int id, bool flush);
    bool getCampaignInfoOpenId(int id);

    bool getCNAIBattleOn() const;
    void setCNAIBattleOn(bool on, bool flush);
    bool getCNUserAgreement();
    // Saves the answer under a key that contains the UUID, so it holds for that UUID only.
    void setCNUserAgreement(bool on, bool flush);

    // Award vote screens: keys qualified by the award key ("%d-%d-%d").
    void setAwardAttributeSetting(const std::string& award, const std::vector<CardAttr>& list, bool flush);
    // The award text must be built exactly as it was for the setter, as it becomes part of the
    // key. An unknown award gives an empty list.
    std::vector<CardAttr> getAwardAttributeSetting(const std::string& award);
    void setAwardPrinceSetting(const std::string& award, const std::string& value, bool flush);
    std::string getAwardPrinceSetting(const std::string& award);
    void setAwardActorSetting(const std::string& award, const std::string& value, bool flush);
    std::string getAwardActorSetting(const std::string& award);
    void setAwardAgeSetting(const std::string& award, const std::string& value, bool flush);
    std::string getAwardAgeSetting(const std::string& award);
    void setAwardViewOnlyVotedFlg(const std::string& award, bool on, bool flush);
    bool getAwardViewOnlyVotedFlg(const std::string& award);
    void setAwardShowPrinceSwipeEnable(bool on, bool flush);
    // The one award setting without an award argument; it is shared by all of them.
    bool getAwardShowPrinceSwipeEnable() const;

    // Settings whose whole key the caller gives; all go to the store directly.
    void setSortPopupBool(const std::string& key, bool value, bool flush);
    // The default is returned but not saved, so two callers passing different defaults for the
    // same key can see different values until one is set.
    bool getSortPopupBool(const std::string& key, bool defaultValue);
    void setSortPopupString(const std::string& key, const std::string& value, bool flush);
    std::string getSortPopupString(const std::string& key);
    void setSortPopupInt64_t(const std::string& key, long value, bool flush);
    // No default can be given: 0 stands for a missing value and for one outside the range.
    long getSortPopupInt64_t(const std::string& key);
    void setSortPopupInt(const std::string& key, int value, bool flush);
    int getSortPopupInt(const std::string& key, int defaultValue);
    void saveIntByKey(const std::string& key, int value, bool flush);
    int getIntByKey(const std::string& key);
    // Entries written here can also be read by getSortPopupString with the same key, as both use
    // the store's text values.
    void saveStringByKey(const std::string& key, const std::string& value, bool flush);
    std::string getStringByKey(const std::string& key);

    // List texts: decimal values joined by ",".
    static std::string joinList(const std::vector<int>& values);

private:
    // Private, so getInstance is the only place that creates the object.
    PelmoraOptionManager() = default;

    // The settings' keys, one field each; per-id keys are these texts
    // followed by the id.
    const char* _bgmVolume = "pelmora:bgm_volume";
    // These texts are the names under which the values are already saved. Changing one leaves the
    // old value behind, and the setting falls back to its default.
    const char* _seVolume = "pelmora:se_volume";
    const char* _voiceVolume = "pelmora:voice_volume";
    const char* _autoSpeed = "pelmora:auto_speed";
    const char* _textSpeed = "pelmora:text_speed";
    const char* _noticeST = "pelmora:notice_st";
    const char* _skillCutIn = "pelmora:skill_cutin";
    const char* _reviewPopup = "pelmora:review_popup";
    const char* _goodbyeShowGR = "pelmora:goodbye_show_gr";
    const char* _trainingEducation = "pelmora:training_education";
    const char* _showPaymentAlert = "pelmora:show_payment_alert";
    const char* _presentCategory = "pelmora:present_category";
    const char* _latestAreaGroupId = "pelmora:latest_area_group_id";
    const char* _battleSpeedFlag = "pelmora:battle_speed_flag";
    const char* _auto = "pelmora:auto";
    const char* _autoSkill = "pelmora:auto_skill";
    // Holds an integer 0 or 1, unlike the other on/off keys here, which hold bools.
    const char* _keepScreenOn = "pelmora:keep_screen_on_flag";
    // Has no "pelmora:" prefix, unlike the other keys in this list; it must stay as it is to find
    // saved data.
    const char* _choiceInfo = "choiceInfo";
    const char* _eventChoiceInfo = "pelmora:eventChoiceInfo";
    const char* _autoResourceDelete = "pelmora:auto_resource_delete";
    // Four keys serve two pairs: status and attr for getAutoEditSetting, prince and memopi for
    // getAutoEditTarget.
    const char* _autoEditStatus = "pelmora:auto_edit_setting_status";
    const char* _autoEditAttr = "pelmora:auto_edit_setting_attr";
    const char* _autoEditPrince = "pelmora:auto_edit_target_prince";
    const char* _autoEditMemopi = "pelmora:auto_edit_target_memopi";
    const char* _autoSupportStatus = "pelmora:auto_support_edit_setting_status";
    const char* _autoSupportPrince = "pelmora:auto_support_edit_target_prince";
    const char* _autoSupportMemopi = "pelmora:auto_support_edit_target_memopi";
    const char* _archivePrince = "pelmora:archive_sort_prince";
    const char* _archiveActor = "pelmora:archive_sort_actor";
    const char* _archiveAge = "pelmora:archive_sort_age";
    const char* _archiveAttribute = "pelmora:archive_sort_attribute";
    const char* _archiveMeet = "pelmora:archive_sort_meet";
    const char* _archiveMemopiPrince = "pelmora:archive_sort_memopi_prince";
    const char* _archiveMemopiRarity = "pelmora:archive_sort_memopi_rarity";
    const char* _archiveMemopiOnlyHave = "pelmora:archive_sort_memopi_only_have";
    const char* _archiveStillPrince = "pelmora:archive_sort_still_prince";
    const char* _archiveStillOnlyHave = "pelmora:archive_sort_still_only_have";
    const char* _memopiModePrince = "pelmora:memopi_mode_sort_memopi_prince";
    const char* _memopiModeRarity = "pelmora:memopi_mode_sort_memopi_rarity";
    const char* _cardStoryPrince = "pelmora:card_story_sort_prince";
    const char* _cardStoryActor = "pelmora:card_story_sort_actor";
    const char* _cardStoryEvent = "pelmora:card_story_sort_event";
    const char* _cardStorySortType = "pelmora:card_story_sort_type";
    const char* _cardStoryCondition = "pelmora:card_story_condition_type";
    const char* _cardStoryDescend = "pelmora:card_story_descend_order";
    const char* _informationOpenTime = "pelmora:information_open_time";
    // Not a complete key: the area id is appended, so a new key of this kind must not start with
    // this text followed by digits.
    const char* _mapInTime = "pelmora:map_in_time";
    const char* _areaStoryOpenTime = "pelmora:areaStory_open_time";
    const char* _campaignInfoOpen = "pelmora:campaign_info_open";
    const char* _cnaiBattleOn = "pelmora:cn_ai_battle_on";
    // Followed by "_" and the UUID, not by an id.
    const char* _cnAgreement = "pelmora:cn_agreement";
};

// The list of running events whose information popup has been shown.
class PelmoraDataManager {
public:
    // Created on first use, like the option manager. The pointer is valid until destroyInstance.
    static PelmoraDataManager* getInstance();
    // Drops the instance (tests, teardown); the next getInstance starts clean.
    static void destroyInstance();
    virtual ~PelmoraDataManager() = default;
    bool init() { return true; }

    // True while the event's information popup is still to be shown.
    bool getEventShowNotifFlg(long eventId);
    // Records the event as shown; the flag flushes.
    void setEventShowNotifFlg(long eventId, bool flush);
    // Acts at once even while a PelmoraOptionManager::FlushBatch is open, since it does not go
    // through that class.
    void flush();

private:
    PelmoraDataManager() = default;
    // The value is a JSON dictionary whose "v1" holds the event ids as texts, for example
    // {"v1":["101","205"]}. An empty or missing value means no popup has been recorded.
    const char* m_key = "pelmora:event_info_open";
};
