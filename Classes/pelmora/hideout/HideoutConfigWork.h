#pragma once
// The hideout's tunable settings, one row of MHideoutConfig each, read again on every call
// so that a master reload takes effect at once. A missing row gives the built-in value; a
// row that is there wins even when its value is empty (0, or the empty text).
#include <cstdint>
#include <string>

class HideoutConfigWork {
public:
    HideoutConfigWork() = delete;

    static std::string getDefaultBgmId();
    static std::string getDefaultSleepingBgmId();
    static std::string getClosetEnablingDate();
    static std::string getDateEnablingDate();
    static std::int64_t getTutorialStoryId();
    static std::int64_t getDefaultHideoutId();
    static std::int64_t getTakeWalkLimitCountId();
    static int getItemToDearnessPointConversionRate();
    static int getDearnessPointButtonLongTapValue();
    static int getItemButtonLongTapValue();
    static int getStartIntersectionProbabilityFurnitureNode();
    static int getStartIntersectionProbabilityNormalNode();
    static int getActionProbabilityFurnitureAction();
    static int getActionProbabilityFreeAction();
    static int getActionProbalibityMoveAction();
    static int getMoveProbabilityOther();
    static int getMoveProbabilityBack();
    static int getTakeWalkKeyquestId();
    static int getHowToInfoGroupId();
    static int getGoodMorningDearnessPoint();
    static int getGoodNightDearnessPoint();
    static int getClothesHowToInfoGroupId();
    static int getDateQuestLimitTime();
    static int getDateQuestHowToInfoGroupId();
    static int getDateHowToInfoGroupId();
    // Points per second when the table has no row.
    static constexpr float kDefaultWalkSpeed = 30.0f;
    static constexpr float kDefaultFallSpeed = 500.0f;
    static float getHideoutCharacterWalkSpeed();
    static float getHideoutCharacterFallSpeed();
    static float getHideoutCharacterGrabOffsetYPercent();

private:
    static std::string getString(const std::string& key, const std::string& fallback);
    static std::int64_t getInt64(const std::string& key, std::int64_t fallback);
    static int getInt(const std::string& key, int fallback);
    static float getFloat(const std::string& key, float fallback);
};
