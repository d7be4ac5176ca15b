#pragma once
// The hideout rules over the player's hideout rows, the last hideout reply and the
// hideout settings. No state of its own: every answer reads the tables again.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/HideoutTypes.h"
#include "Classes/pelmora/data/MDatePresent.h"
#include "Classes/pelmora/data/MDatePrince.h"
#include "Classes/pelmora/data/MDateSpot.h"
#include "Classes/pelmora/data/MDearnessLevel.h"
#include "Classes/pelmora/data/MDearnessStoryReward.h"
#include "Classes/pelmora/data/MHideoutBgm.h"
#include "Classes/pelmora/data/MHideoutClothes.h"
#include "Classes/pelmora/data/MHideoutClothesGroup.h"
#include "Classes/pelmora/data/MHideoutFurniture.h"
#include "Classes/pelmora/data/MHideoutPrince.h"
#include "Classes/pelmora/data/MHideoutPrinceAction.h"
#include "Classes/pelmora/data/MHideoutPrinceClothes.h"
#include "Classes/pelmora/data/MHideoutPrincePresent.h"
#include "Classes/pelmora/data/MHideoutSeason.h"
#include "Classes/pelmora/data/MHideoutTimeSlot.h"
#include "Classes/pelmora/data/MItem.h"
#include "Classes/pelmora/data/TAccountHideout.h"
#include "Classes/pelmora/data/TAccountHideoutPresent.h"
#include "Classes/pelmora/data/TAccountHideoutPrince.h"
#include "Classes/pelmora/data/card/MCharacter.h"
#include "Classes/pelmora/data/card/MVoice.h"

class HideoutLifeTimeData;
class HideoutRewardDto;
namespace engine {
class Sprite;
}
class DateMemoriesDto;

// The player's rows; the table's empty row when there is none.
const TAccountHideout& getUserHideoutRecord();
const TAccountHideoutPrince& getUserHideoutPrinceRecord(const std::string& characterId);
const TAccountHideoutPresent& getUserHideoutPresentRecord(const std::string& characterId,
                                                          std::int64_t itemId);

// The level rows opened by now, and those within the current prince's limit.
std::vector<MDearnessLevel> getEnabledDearnessLevelList();
std::vector<MDearnessLevel> getCurrentCharacterEnabledDearnessLevelList();
// Fountain points refilled in that many seconds; 0 while the cycle is 0.
std::int64_t calcDearnessFountainPoint(std::int64_t seconds);

// The hideout's per-prince setting keys, built with the current prince's character id.
class LocalDataKey {
public:
    LocalDataKey() = delete;
    static std::string getNewGiftKey();
    static std::string getLastDearnessLevelKey();
    static std::string getRequiredItemFurnitureKey(std::int64_t furnitureId, std::int64_t displayFurnitureId);
    static std::string getReleasedFurnitureByDearnessLevelKey(std::int64_t furnitureId,
                                                              std::int64_t displayFurnitureId);
};

class HideoutWork {
public:
    HideoutWork() = delete;

    // The clothes the player chose for the prince in the hideout; 0 without a record.
    static std::int64_t getTargetCharacterClothesId(const std::string& characterId);

    static std::int64_t getCurrentHideoutId();
    // The prince who lives in the hideout; empty before one is chosen.
    static std::string getCurrentCharacterId();
    static std::int64_t getCurrentCardId();
    static MCharacter getCurrentCharacterMaster();
    static MCharacter getTargetCharacterMaster(const std::string& characterId);
    static MHideoutPrince getCurrentHideoutPrinceMaster();
    static std::string getCurrentHideoutName();
    static std::string getCurrentHideoutBackgroundImage();
    static std::string getCurrentCharacterName();
    static std::string getTargetCharacterName(const std::string& characterId);
    // Every hideout prince row, by character id.
    static std::vector<MHideoutPrince> getHideoutPrinceList();
    // A hideout prince whose card, an alternative card of it, or the card one evolution
    // after either is in the player's card book.
    static bool isSelectableHideoutPrince(const MCharacter& character);
    static bool isSelectableHideoutPrince(const std::string& characterId);
    static void savePrinceSearchName(const std::string& name);
    static std::string getPrinceSearchName();
    static void savePrinceSearchSortTypeValue(int value);
    static int getPrinceSearchSortTypeValue();
    static void savePrinceSearchOrderStateAsc(bool asc);
    static bool getPrinceSearchOrderStateAsc();
    // The card ids the last reply lists for the prince, in its order.
    static std::vector<std::int64_t> getPrinceCardIdList(const std::string& characterId);

    // Dearness levels, points and the fountain.
    static int getCharacterDearnessLevel(const std::string& characterId);
    static int getCurrentCharacterDearnessLevel();
    static std::int64_t getCharacterDearnessPoint(const std::string& characterId);
    static std::int64_t getCurrentCharacterDearnessPoint();
    static int getMaxDearnessLevel();
    static int getTotalDearnessLevel();
    static std::int64_t getDearnessPoint();
    // The highest level whose row has opened; 0 while none has.
    static int getLimitDearnessLevel();
    static int getLimitDearnessLevelByCharacterId(const std::string& characterId);
    static int getAddedDearnessLevelByClothes(const std::string& characterId);
    // 2147483647 for a level neither level table holds.
    static std::int64_t getDearnessLevelRequiredPoint(int level);
    static int getPointToDearnessLevel(std::int64_t point);
    static float getCharacterDearnessBonusPercent(const std::string& characterId);
    static float getCurrentCharacterDearnessBonusPercent();
    static std::int64_t getDearnessFountainPoint();
    static std::int64_t getDearnessFountainPointPerMinutes();
    // Points refilled since the last refill, neither added nor capped.
    static std::int64_t getSimulatedDearnessFountainPoint();
    // The current prince's chosen clothes; 0 without a record.
    static std::int64_t getCurrentClothesId();
    static MHideoutClothes getHideoutClothesMaster(std::int64_t hideoutClothesId);
    static bool hasClothesGroup(std::int64_t hideoutClothesGroupId);
    static bool hasAnyClothesGroup();
    // Open from the closet's enabling date on; an empty date opens it.
    static bool openedCloset();
    static std::vector<MHideoutClothes> getHideoutClothesListByClothesGroupId(std::int64_t groupId);
    static std::vector<MHideoutPrinceAction> getHideoutPrinceActionListByClothesGroupId(std::int64_t groupId);
    // The first night wear of the current prince in key order; the empty row else.
    static MHideoutPrinceClothes getCurrentCharacterNightWare();
    static std::vector<MHideoutPrinceClothes> getHideoutPrinceClothesListByClothesId(std::int64_t clothesId);
    // The current prince's selectable rows of the clothes he wears now.
    static std::vector<MHideoutPrinceClothes> getCurrentSelectHideoutPrinceClothesMaster();
    static std::vector<MHideoutPrinceClothes>
    getHideoutPrinceClothesListByCharacterId(const std::string& characterId);
    static std::vector<MHideoutPrinceClothes> getTypeSelectPrinceClothesList();
    // Owned groups holding clothes the current prince can wear, in key order.
    static std::vector<MHideoutClothesGroup> getClothesListOfHaving();
    // The season in force now: a dated season first, then a default one; the null row (id 0) else.
    static MHideoutSeason getCurrentSeason();
    static MHideoutSeason getDefaultSeason();
    // The first slot containing now, both bounds inside; a slot may cross midnight.
    static MHideoutTimeSlot getCurrentTimeSlot();
    // The slot without times.
    static MHideoutTimeSlot getSleepingTimeSlot();
    static bool isItNightNowByDateTimeSlot();
    static bool isItDaytimeNowByDateTimeSlot();
    // "$$" in name becomes the time slot's text (the sleeping slot's while he sleeps); the
    // pair is the name in the current season's folder and in the default season's. Table
    // texts that are not plain names count as empty.
    static std::pair<std::string, std::string> getResourceNameWithSeasonAndTimeSlot(std::string name);
    // The pattern's "%s" filled with the time slot's text; the sprite keeps its picture
    // when no slot matches or the picture does not load.
    static void updateBackgroundMenuType(engine::Sprite* sprite, const std::string& pattern);
    // Furniture. Lists come by descending priority.
    static MHideoutFurniture getHideoutFurnitureMaster(std::int64_t hideoutFurnitureId,
                                                       std::int64_t needDearnessLevel);
    // The file for the season and time slot now, the default season's else; "" when neither exists.
    static std::string getImageFurnitureFilePath(const MHideoutFurniture& row);
    static std::string getCcbFurnitureFilePath(const MHideoutFurniture& row);
    static std::string getSpineFurnitureJsonFilePath(const MHideoutFurniture& row);
    static std::string getSpineFurnitureAtlasFilePath(const MHideoutFurniture& row);
    static bool existsFurnitureFile(const MHideoutFurniture& row);
    // With onlyAvailable, an item row needs the tutorial done, a valid item in hand and its file.
    static std::vector<MHideoutFurniture> getHideoutFurnitureList(bool onlyAvailable);
    static std::vector<MHideoutFurniture> getHideoutFurnitureList(std::int64_t furnitureId);
    // The highest-priority row of the furniture that needs no item; the null row else.
    static MHideoutFurniture getNotRequiredItemFurniture(std::int64_t furnitureId);
    static std::vector<MHideoutFurniture> getNotRequiredItemFurnitures(int dearnessLevel);
    static std::vector<MHideoutFurniture> getExpiredRequiredItemFurnitures();
    static std::vector<MHideoutFurniture> getShowableFurnitureList();
    static std::vector<MHideoutFurniture> getShowableFurnitureList(std::int64_t furnitureId);
    static std::vector<MHideoutFurniture> getShowableFurnitureList(int dearnessLevel);
    static std::vector<MHideoutFurniture> getShowableRequiredItemFurnitureList();
    // Released since the last announcement, one row per furniture, not yet announced.
    static std::vector<MHideoutFurniture> getNewReleasedFurnitureList();
    static void saveIsShownRequiredItemFurniture(std::int64_t furnitureId, std::int64_t displayFurnitureId);
    static void deleteIsShownRequiredItemFurniture(std::int64_t furnitureId, std::int64_t displayFurnitureId);
    static bool isShownRequiredItemFurniture(std::int64_t furnitureId, std::int64_t displayFurnitureId);
    static void saveReleasedFurnitureByDearnessLevel(std::int64_t furnitureId,
                                                     std::int64_t displayFurnitureId);
    static bool hasFurnitureReleasedByDearnessLevel(std::int64_t furnitureId,
                                                    std::int64_t displayFurnitureId);
    static void saveCurrentCharacterLastDearnessLevel();
    // -1 when never saved.
    static int getCurrentCharacterLastDearnessLevel();
    // Taken once: every prince's level as the room last saw it.
    static void saveCharactersLastDearnessLevelForUpdate();
    static int getCurrentCharacterSavedDearnessLevelForUpdate();
    // The furniture file cache, used while the room builds its furniture.
    static void qoroInitFurnitureFileDatas();
    static bool qoroExistsFurnitureFile(const MHideoutFurniture& row);
    static void qoroClearFurnitureFileDatas();
    static bool qoroOptimizeFurniture();

    // Values of the last hideout reply.
    static std::int64_t getDearnessFountainLimit();
    static std::int64_t getDearnessFountainPointRecoveryCycleMilliSec();
    static int getCurrentCharacterLimitDearnessLevel();
    // The walk is still within its play limit; false without the limit row.
    static bool isPlayableTakeWalkQuest();
    static bool neverPlayTakeWalkQuestToday();
    static bool getDateAskFlg();
    static void dateAskEnd();
    static bool getDateBonusFlg();
    static std::shared_ptr<HideoutRewardDto> getDatePresent();
    // The memory of the spot at that time of day: the special list for a spot type other than 0.
    static std::shared_ptr<DateMemoriesDto>
    getCurrentDatePresentList(std::int64_t dateSpotId, DateTimeType dateTimeType, DateSpotType spotType);

    // Gifts, prince items and hideout stories.
    static int getGiftHasCount(std::int64_t itemId);
    static std::int64_t getGiftReceivedDate(std::int64_t itemId);
    static void saveNewGiftReceivedFlag(bool flag);
    static bool getNewGiftReceivedFlag();
    static std::vector<MHideoutPrincePresent> getCurrentCharacterGiftList();
    static std::vector<MHideoutPrincePresent> getAddGiftListByClothesGroupId(std::int64_t groupId);
    static bool isAddGiftByClothesGroupId(std::int64_t groupId);
    static MItem getCharacterPrinceItem(const std::string& characterId);
    static MItem getCurrentCharacterPrinceItem();
    static int getCharacterPrinceItemCount(const std::string& characterId);
    static int getCurrentCharacterPrinceItemCount();
    // "%d/%d/%d %d:%02d" of the end of the item's use; empty when it never ends or is not usable now.
    static std::string getItemUseLimitText(std::int64_t itemId);
    static std::vector<MDearnessStoryReward> getEnabledStoryList();
    static bool isUnread(const MDearnessStoryReward& row);
    static bool isUnreleased(const MDearnessStoryReward& row);
    static int getUnreadStoryCount(bool onlyReleased);
    static void saveStoryListToLocalData();
    // False until the list was saved once.
    static bool hasDifferentStoryListAndLocalData();

    // Sleep, greetings and the room music.
    static bool canGoodMorning();
    static bool canGoodNight();
    static bool canReceivePresent();
    static bool isSleeping();
    // The prince's wake-up and bed times from his row; empty when unset or unreadable.
    static std::shared_ptr<HideoutLifeTimeData> getWakeUpTime();
    static std::shared_ptr<HideoutLifeTimeData> getBedTime();
    static std::shared_ptr<HideoutLifeTimeData> getDefaultWakeUpTime();
    static std::shared_ptr<HideoutLifeTimeData> getDefaultBedTime();
    static std::int64_t getGoodMorningPlayTime();
    static std::int64_t getGoodNightPlayTime();
    static bool getLifeTimePushEnabled();
    static void setLifeTimePushEnabled(bool flag);
    static MVoice getCurrentCharacterGoodMorningVoiceMaster();
    static MVoice getCurrentCharacterGoodNightVoiceMaster();
    static MVoice getCurrentCharacterPresentVoiceMaster();
    // The room music rows whose period holds now; an empty bound is open.
    static std::vector<MHideoutBgm> getEnabledBgmMasterList();
    static std::int64_t getDefaultHideoutBgmId();
    static std::int64_t getHideoutBgmId();
    static void setHideoutBgmId(std::int64_t id);
    static bool isHideoutDefaultSleepingBgmEnable();
    static void setHideoutDefaultSleepingBgmEnable(bool flag);
    static void playHideoutSleepingBgm();
    static void playHideoutBgm();

    // Dates.
    static bool openedDate();
    static MDatePrince getCurrentDatePrinceMaster();
    static MVoice getCurrentDatePrinceVoiceMaster();
    static MVoice getCurrentDatePrinceInviteVoiceMaster();
    // An empty character id means the current prince.
    static bool isNightDateOnlyPrince(const std::string& characterId);
    static bool isNightDateOnlyPrince();
    static bool isDaytimeDateOnlyPrince(const std::string& characterId);
    static bool isDaytimeDateOnlyPrince();
    // The prince cannot date at the present time of day: the date warning shows.
    static bool isDateConditionTypeSpecial(const std::string& characterId);
    static bool equalsDatePrinceTypeforTargetPrince(const std::string& characterId, DatePrinceType type);
    static bool equalsDatePrinceTypeforCurrentPrince(DatePrinceType type);
    static bool equalsCurrentPrinceAndDatePrince();
    static std::shared_ptr<DateMemoriesDto> getCurrentNormalDatePresentList(std::int64_t dateSpotId,
                                                                            DateTimeType dateTimeType);
    static std::shared_ptr<DateMemoriesDto> getCurrentSpecialDatePresentList(std::int64_t dateSpotId,
                                                                             DateTimeType dateTimeType);
    static int getDatePresentKindCount(std::int64_t dateSpotId, DateTimeType dateTimeType);
    static std::vector<MDatePresent> getPresentListBy(const std::string& characterId, std::int64_t dateSpotId,
                                                      DateTimeType dateTimeType);
    static int getDatePresentSeqNo(const std::string& characterId, std::int64_t dateSpotId,
                                   DateTimeType dateTimeType, std::int64_t itemId);
    static std::string convertTimeTypeToString(int dateTimeType);
    static std::string convertTimeTypeToString(DateTimeType dateTimeType);
    static std::vector<MDateSpot> getDateSpotListByDateSpotType(DateSpotType type);
    static bool hasUncompletedDate();
    // The loading background of the running date and its prince.
    static std::pair<std::string, std::string> getChibiMovingLoadingInfo();
    static void saveDateInviteLastDate();
    static void resetDateInviteLastDate();
    static std::string getDateInviteLastDate();
    // True unless the invitation was shown in the current game day.
    static bool displayedDateInvitePopup();
    static bool getDatePushEnabled();
    static void setDatePushEnabled(bool flag);

    // The date flags are held twice, by the home state and by the reply store; a getter
    // answers true when either holds. Setters write the store only.
    static void setDateTodayFlg(bool flag);
    static bool getDateTodayFlg();
    static void setDateReserveFlg(bool flag);
    static bool getDateReserveFlg();

    // The home state sits with the requests, above this floor: it hands in its readers
    // here at start-up. Unset, only the store is read.
    using HomeFlag = bool (*)();
    static void setHomeDateFlags(HomeFlag today, HomeFlag reserve);
};
