#pragma once
// The day's login bonuses as the login-bonus reply gives them: the beginner block
// ("total"), the series block ("series") and the running event bonuses ("events").
// Plain values, copied whole wherever they are handed on.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Value.h"

enum class GameObjectType : int;

// One reward: "t" object type, "c" count, "i" object id, "b" box image, "d" day label.
class BonusItemData {
public:
    static constexpr const char* kDefaultIcon = "images/ui/ite_00004.png";

    BonusItemData() = default;
    explicit BonusItemData(const engine::ValueMap& item);
    BonusItemData(GameObjectType objectType, int count, int objectId, const std::string& boxImage,
                  const std::string& dateText);

    std::string getIconFilePath() const;
    std::string getCvName() const;
    std::string getItemNameAndCount() const;

    GameObjectType objectType{};
    int count = 0;
    int objectId = 0;
    std::string boxImage;
    std::string dateText;
};

using BonusItemList = std::vector<BonusItemData>;
using BonusDayList = std::vector<BonusItemList>;

// One running event login bonus; members bear the names of their reply keys.
class EventLoginBonusData {
public:
    EventLoginBonusData() = default;
    explicit EventLoginBonusData(const engine::ValueMap& event);

    bool isOpening = false;
    std::string openingDataId1;
    std::string openingDataId2;
    std::string openingDataId3;
    std::string eventImageId;
    bool isTarget = false;
    int remainTargetCount = 0;
    int targetCount = 0;
    std::string loginBonusDate;
    std::string endDate;
    std::string endDayString;
    int eventDateTextColorType = 0;
    std::int64_t cardId = 0;
    int voiceType = 0;
    int seqNo = 0;
    std::int64_t voiceId = 0;
    std::int64_t nextVoiceId = 0;
    std::string message;
    std::string titleImageId;
    std::string dayBgImageId;
    int dayTextColorType = 0;
    std::string adventDayBgImageId;
    int adventDayTextColorType = 0;
    int countdownRewardTextColorType = 0;
    int nowCount = 0;
    BonusItemList nowBonus;
    std::string nowBonusMessage;
    BonusItemList nextBonus;
    std::string nextBonusMessage;
    BonusItemList targetBonus;
    BonusDayList loginBonusList;
    BonusDayList nextLoginBonusList;
    std::string windowImageId;
    std::string adventEndDate;
    std::int64_t adventCardId = 0;
    int adventVoiceType = 0;
    int adventSeqNo = 0;
    std::string adventMessage;
    std::int64_t listCardId = 0;
    std::int64_t listPrinceStyleId = 0;
    bool isAdvent = false;
    std::int64_t eventLoginBonusId = 0;
    bool isGratefulAdvent = false;
    std::int64_t gratefulAdventCardId = 0;
    int gratefulAdventVoiceType = 0;
    int gratefulAdventSeqNo = 0;
    std::string countdownCcbFile;
    std::string effectId;
    std::string theme;
};

class LogInBonusInfo {
public:
    class BeginnerLoginBonusInfo {
    public:
        bool isExist = false;
        int totalLoginCount = 0;
        std::int64_t cardId = 0;
        BonusItemList itemList;
    };
    class NormalLoginBonusInfo {
    public:
        bool isExist = false;
        int seriesLoginCount = 0;
        std::int64_t cardId = 0;
        std::string nextMessage;
        BonusDayList loginBonusList;
        BonusDayList nextLoginBonusList;
    };

    // Reads the reply's "result" (the beginner, series and event blocks); events whose
    // "nowBonus" is empty are dropped.
    static LogInBonusInfo fromResult(const engine::ValueMap& result);
    // Every two-character "\n" becomes a line feed.
    static std::string convertLineBreaks(const std::string& text);

    BeginnerLoginBonusInfo beginner;
    NormalLoginBonusInfo normal;
    std::vector<EventLoginBonusData> events;
};
