#pragma once
// The player's current beginner lesson: its texts, voices, statuses, missions, reward,
// distributed items and guide steps. Filled at login from the player's lesson tables,
// and from the lesson replies; screens ask it for the next guide step of their screen.
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "engine/base/Value.h"

namespace testsupport {
struct TestAccess;
}

class BeginnerLessonInfoRepository final {
public:
    using BeginnerLessonId = int;
    using LessonStatus = int;
    using ItemGrantStatus = int;
    using LessonCardType = int; // 1 left card, 2 right card

    // One guide step of a lesson; the empty step (what a search that finds nothing
    // returns) has seq 0 and no screen name.
    struct LessonGuideInformation {
        int seq = 0;
        bool dispAllCaseFlag = false;
        std::string sceneId;
        int guideType = 0; // 1 a story step, 2 an arrow step, 3 a distribution
        std::int64_t guideParam = 0;
        int syncTutorialId = 0;
        bool isEmpty() const { return sceneId.empty(); }
    };
    static constexpr int kGuideTypeText = 1;
    static constexpr int kGuideTypeArrow = 2;
    static constexpr int kGuideTypeDistribution = 3;

    struct DistributionInformation {
        std::int64_t objectId = 0;
        int objectType = 0; // 1 card, 2 item
        int count = 0;
        TUserCard card;
    };
    struct MissionInformation {
        int seq = 0;
        std::string imageId;
        std::string message;
        int fontSize = 0;
    };
    struct RewardInformation {
        std::int64_t objectId = 0;
        int objectType = 0;
        int count = 0;
    };

    static BeginnerLessonInfoRepository* getInstance();
    // Tests: the next getInstance starts from the initial values.
    static void destroyInstance();

    // --- filled from the tables and replies ---
    void resetGuideDataByDb();
    void setupLessonInfo(const engine::ValueMap& reply);
    void updateGuideInfo();

    // The next guide step of a screen after the guide cursor, moving the cursor to it;
    // with allCaseOnly only the steps shown on every visit. The empty step when none.
    LessonGuideInformation findNowTargetGuideInfo(const std::string& sceneName, bool allCaseOnly);
    // The highest seq of a lesson's arrow steps on a screen; -1 when there is none.
    int getGuideArrowSeq(int lessonId, const std::string& sceneName) const;
    void updateDistributionInfo(const engine::ValueVector& list);
    bool hasAllCaseDispGuide() const { return _allCaseGuide; }
    bool hasDistributionInfoList() const;

    virtual bool getNowGuidingFlg() const { return _nowGuiding; }
    virtual void setNowGuidingFlg(bool flag) { _nowGuiding = flag; }
    virtual int getGuidedSeq() const { return _guidedSeq; }
    virtual void setGuidedSeq(int seq) { _guidedSeq = seq; }
    virtual bool getAllLessonRewardReceiveFlg() const { return _allLessonRewardReceive; }
    virtual bool getQuestClearFlg() const { return _questClear; }
    virtual void setQuestClearFlg(bool flag) { _questClear = flag; }
    virtual bool getDispRulePopupFlg() const { return _dispRulePopup; }
    virtual void setDispRulePopupFlg(bool flag) { _dispRulePopup = flag; }
    virtual BeginnerLessonId getBeginnerLessonId() const { return _lessonId; }
    virtual LessonCardType getLessonCardType() const { return _lessonCardType; }
    virtual std::string getLessonTitle() const { return _lessonTitle; }
    virtual std::string getLessonDetail() const { return _lessonDetail; }
    virtual std::string getLeftCardVoiceFileId() const { return _leftVoiceFileId; }
    virtual std::string getLeftCardVoiceText() const { return _leftVoiceText; }
    virtual int getLeftCardCharaFaceId() const { return _leftFaceId; }
    virtual std::string getRightCardVoiceFileId() const { return _rightVoiceFileId; }
    virtual std::string getRightCardVoiceText() const { return _rightVoiceText; }
    virtual int getRightCardCharaFaceId() const { return _rightFaceId; }
    virtual std::int64_t getRewardLotteryId() const { return _rewardLotteryId; }
    virtual int getStartStoryId() const { return _startStoryId; }
    virtual std::string getGuideImageId() const { return _guideImageId; }
    virtual LessonStatus getLessonStatus() const { return _lessonStatus; }
    virtual LessonStatus getTotalLessonStatus() const { return _totalLessonStatus; }
    virtual void setTotalLessonStatus(LessonStatus status) { _totalLessonStatus = status; }
    virtual std::vector<MissionInformation> getMissionInfoList() const { return _missions; }
    virtual RewardInformation getRewardInfo() const { return _reward; }
    virtual std::vector<LessonGuideInformation> getLessonGuideInfoList() const { return _guides; }
    virtual std::vector<DistributionInformation> getDistributionInfoList() const { return _distribution; }
    virtual ItemGrantStatus getItemGrantStatus() const { return _itemGrantStatus; }
    virtual void setItemGrantStatus(ItemGrantStatus status) { _itemGrantStatus = status; }

private:
    friend struct testsupport::TestAccess;

    BeginnerLessonInfoRepository() = default;
    ~BeginnerLessonInfoRepository() = default; // only destroyInstance deletes it, for the tests

    bool _nowGuiding = false;
    int _guidedSeq = 0;
    bool _allLessonRewardReceive = false;
    bool _allCaseGuide = false;
    bool _questClear = false;
    bool _dispRulePopup = false;
    BeginnerLessonId _lessonId = 0;
    LessonCardType _lessonCardType = 1;
    std::string _lessonTitle;
    std::string _lessonDetail;
    std::string _leftVoiceFileId;
    std::string _leftVoiceText;
    int _leftFaceId = 0;
    std::string _rightVoiceFileId;
    std::string _rightVoiceText;
    int _rightFaceId = 0;
    std::int64_t _rewardLotteryId = 0;
    int _startStoryId = 0;
    std::string _guideImageId;
    LessonStatus _lessonStatus = 0;
    LessonStatus _totalLessonStatus = 0;
    std::vector<MissionInformation> _missions;
    RewardInformation _reward;
    std::vector<LessonGuideInformation> _guides; // by seq, ascending
    std::vector<DistributionInformation> _distribution;
    ItemGrantStatus _itemGrantStatus = 0;
};
