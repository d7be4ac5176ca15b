#pragma once
// What the hideout and date calls answer. Every successful reply passes through setInfo,
// which writes the player's hideout and date rows and keeps the other values; a reply
// changes only what it carries, so each value is the one the last reply carrying it left.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/pelmora/data/SerializableObject.h"
#include "Classes/pelmora/data/TAccountDatePresent.h"
#include "engine/base/Value.h"

// One reward of the hideout: the reward triple and the dearness level it comes at.
class HideoutRewardDto : public SerializableObject {
public:
    int objectType = 0;
    std::int64_t objectId = 0;
    int rewardCount = 0;
    int needDearnessLevel = 0;

    static std::shared_ptr<HideoutRewardDto> createWithSaveData(const engine::ValueMap& map);
    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
};

// The memory of one date: its spot, story, time of day and presents.
class DateMemoriesDto : public SerializableObject {
public:
    std::int64_t dateSpotId = 0;
    std::int64_t dateStoryId = 0;
    DateTimeType dateTimeType = DateTimeType::NIGHT;
    std::vector<std::shared_ptr<TAccountDatePresent>> tAccountDatePresentList;

    static std::shared_ptr<DateMemoriesDto> createWithSaveData(const engine::ValueMap& map);
    // No one stores a date memory: nothing is written.
    engine::ValueMap serialize() const override;
    bool deserialize(const engine::ValueMap& map) override;
};

// Readers of one reply member: false and the destination untouched when it is absent.
bool readIntMember(const char* key, int& out, const engine::ValueMap& map);
bool readInt64Member(const char* key, std::int64_t& out, const engine::ValueMap& map);
bool readBoolMember(const char* key, bool& out, const engine::ValueMap& map);
bool readSerializableObjectMember(const char* key, std::shared_ptr<HideoutRewardDto>& out,
                                  const engine::ValueMap& map);
// Appends each element that reads; the vector is not emptied first.
bool readVectorOfSerializableObjectMember(const char* key,
                                          std::vector<std::shared_ptr<HideoutRewardDto>>& out,
                                          const engine::ValueMap& map);
bool readVectorOfSerializableObjectMember(const char* key, std::vector<std::shared_ptr<DateMemoriesDto>>& out,
                                          const engine::ValueMap& map);

class HideoutApiResponseManager {
public:
    virtual ~HideoutApiResponseManager() = default;
    static HideoutApiResponseManager* getInstance();
    static void destroyInstance();

    bool setInfo(const engine::ValueMap& reply);
    void resetReceivedGiftItemId() { presentItemId = 0; }
    // Where a reply's "dateTodayFlg" and "dateReserveFlg" go besides this store (the home
    // state's copies, a floor above); setInfo hands them on in their place among its steps.
    using FlagHook = std::function<void(bool)>;
    static bool setDateFlagHooks(FlagHook today, FlagHook reserve);

    std::int64_t dearnessFountainLimit = 0;
    std::int64_t recoveryCycleMilliSec = 0;
    bool hideoutQuestFlg = false;
    bool dearnessPointSendFlg = false;
    std::int64_t getDearnessFountainPoint = 0;
    int beforeDearnessLevel = 0;
    int afterDearnessLevel = 0;
    std::int64_t beforeTotalDearnessLevel = 0;
    std::int64_t afterTotalDearnessLevel = 0;
    std::vector<std::shared_ptr<HideoutRewardDto>> hideoutRewardList;
    int presentBonusNumerator = 0;
    int presentBonusDenominator = 0;
    std::int64_t presentItemId = 0;
    std::shared_ptr<HideoutRewardDto> presentBonusInfo;
    std::shared_ptr<HideoutRewardDto> presentBonusReward;
    int limitDearnessLevel = 0;
    std::int64_t hideoutClothesId = 0;
    bool dateAskFlg = false;
    bool dateTodayFlg = false;
    bool dateReserveFlg = false;
    std::string dateReservePrince;
    bool dateBonusFlg = false;
    std::shared_ptr<HideoutRewardDto> dateBonusInfo;
    std::shared_ptr<HideoutRewardDto> dateBonusReward;
    int dateBonusNumerator = 0;
    int dateBonusDenominator = 0;
    std::shared_ptr<HideoutRewardDto> dateItem;
    std::vector<std::shared_ptr<DateMemoriesDto>> normalDateMemoriesList;
    std::vector<std::shared_ptr<DateMemoriesDto>> specialDateMemoriesList;
    std::shared_ptr<HideoutRewardDto> datePresentDto;
    int feverNeedPiece = 0;
    int rainbowNeedGoldPiece = 0;
    int goldAppearSeconds = 0;
    bool hasDateStatusInfoFlg = false;
    engine::ValueMap princeCharacterIdList;
};
