#pragma once
// The reading in progress and its report, "quest/story/finish": which story and prince
// card are read, the answers given and the sun and moon points they earn; the reply's
// table updates; and what the screens show afterwards (the completion rewards queue,
// the secret and sweet story popups, released styles). Answers given at choice points
// are kept in two local settings as entries "<id>-<unit>-<answer>,".
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/data/card/TUserCardStoryStatus.h"
#include "Classes/zelklib/network/ConfigBase.h"

struct StoryCompleteRewardInfo {
    int type = 0;
    int id = -1;
    int num = 0;
    bool operator==(const StoryCompleteRewardInfo&) const = default;
};

// 0: nothing to report; 2: a secret story; 3: a sweet story; other values are queued alike.
enum StoryRewardType : int { STORY_REWARD_NONE = 0, STORY_REWARD_SECRET = 2, STORY_REWARD_SWEET = 3 };

class ConfigScenario : public ConfigBase {
public:
    static const std::string& kFinishPath; // "quest/story/finish"
    using CompleteReward = std::pair<StoryRewardType, std::vector<StoryCompleteRewardInfo>>;

    static ConfigScenario* getInstance();
    static void destroyInstance();

    bool newUserCardStoryStatusFlg = false;
    TUserCardStoryStatus cardStoryStatusRecord;
    engine::ValueVector choiceList;
    engine::ValueMap valueMapResult;
    engine::ValueMap userCardStoryStatus;
    engine::ValueMap newUserCardStoryStatus;
    std::int64_t choiceUserCardId = 0; // sent as "userCardId"; 0 for event choices
    std::int64_t choiceStoryId = 0;    // sent as "storyId"
    std::int64_t choiceUnitId = 0;
    int choiceNumber = 0; // 1 to 3; 0 none
    int characterSun = 0;
    int characterMoon = 0;
    std::int64_t newStoryId = 0;
    std::int64_t savedChoiceUnitId = 0;
    bool readOverFlg = true;
    bool isReadBackEndFlg = false;
    std::list<std::int64_t> releasedStyleIds;
    bool whiteStartFlg = false;
    bool afterDateStoryFlg = false;
    bool showSecretStoryPopup = false;
    bool showSweetStoryPopup = false;
    std::deque<CompleteReward> storyCompleteRewards;

    void resetChoiceInfo();
    void setChoiceList();
    void choicePopupNambers(int amount, int kind);
    static bool choiceParameterCheker(int value) { return value == 2 || value == 3; }
    void saveSelectInformation();
    int getSaveChoiceNum(std::int64_t userCardId, std::int64_t unitId) const;
    int getSaveEventChoiceNum(std::int64_t storyId, std::int64_t unitId) const;

    engine::ValueMap putBack() override;
    virtual bool sendTo(const char* path);
    virtual engine::ValueMap getvalueMapResult() const { return valueMapResult; }
    virtual void setvalueMapResult(engine::ValueMap map) { valueMapResult = std::move(map); }
    virtual engine::ValueMap getuserCardStoryStatus() const { return userCardStoryStatus; }
    virtual void setuserCardStoryStatus(engine::ValueMap map) { userCardStoryStatus = std::move(map); }
    virtual engine::ValueMap getnewUserCardStoryStatus() const { return newUserCardStoryStatus; }
    virtual void setnewUserCardStoryStatus(engine::ValueMap map) { newUserCardStoryStatus = std::move(map); }
    virtual std::int64_t getNewStoryId() const { return newStoryId; }
    virtual std::int64_t getSavedChoiceUnitId() const { return savedChoiceUnitId; }
    virtual void setSavedChoiceUnitId(std::int64_t unitId) { savedChoiceUnitId = unitId; }
    virtual std::list<std::int64_t> getReleasedStyleIds() const { return releasedStyleIds; }
    virtual void setReleasedStyleIds(std::list<std::int64_t> ids) { releasedStyleIds = std::move(ids); }
    void setup(const engine::ValueMap& reply) override;
    void resetData();
    std::string getUserName() const;

    bool isShowSecretStoryPopup() const { return showSecretStoryPopup; }
    bool isShowSweetStoryPopup() const { return showSweetStoryPopup; }
    void clearShowSecretStoryPopup() { showSecretStoryPopup = false; }
    void clearShowSweetStoryPopup() { showSweetStoryPopup = false; }
    bool hasStoryCompleteReward() const { return !storyCompleteRewards.empty(); }
    CompleteReward popNextStoryCompleteReward();
    void clearReleasedStyleIdList() { releasedStyleIds.clear(); }

private:
    // One saved-answer entry, "<id>-<unit>-<answer>,".
    static std::string choiceEntry(std::int64_t id, std::int64_t unitId, int answer);
    // The answer of the first whole entry of (id, unit) in a saved-answer text, 0 when none.
    static int savedAnswerIn(const std::string& text, std::int64_t id, std::int64_t unitId);
    ConfigScenario() = default;
    void applyCardStory(const engine::ValueMap& result);
};
