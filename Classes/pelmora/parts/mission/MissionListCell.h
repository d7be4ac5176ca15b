#pragma once
// One mission row of the mission screen: title and tag, reward picture and count, progress
// bar, remaining time, the new mark and the cleared stamp. Filled once from a mission record;
// the screen reads the stored values back when the row is touched.
#include <cstdint>
#include <string>

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class MissionListCell : public PartsBase {
public:
    static constexpr const char* kNormalLayout = "ccbi/parts/mission/NormalMissionListCell";
    static constexpr const char* kClearLayout = "ccbi/parts/mission/MissionClear";
    static constexpr const char* kNewIconLayout = "ccbi/parts/anim/common/NewIcon";
    static constexpr int kClearTag = 201;

    static MissionListCell* create();
    // The normal list's layout for type 2, the limited one for every other; null (logged)
    // when the layout cannot be read as a cell.
    static MissionListCell* createByType(MissionListType type);
    const char* getTypeName() const override { return "MissionListCell"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }

    void setData(const ConfigMission::MissionInfo& info);

    virtual std::int64_t getMissionId() const { return _missionId; }
    virtual std::string getRewardLabel() const { return _rewardLabel; }
    virtual std::string getRewardImageId() const { return _rewardImageId; }
    virtual std::string getMissionTitle() const { return _missionTitle; }
    virtual std::string getMissionDetail() const { return _missionDetail; }
    virtual std::string getActionUrl() const { return _actionUrl; }
    virtual std::string getActionLabel() const { return _actionLabel; }
    virtual std::string getActionParam() const { return _actionParam; }
    virtual MissionListType getMissionType() const { return _listType; }
    virtual GameObjectType getObjectType() const { return _objectType; }
    virtual int getMissionPoint() const { return _missionPoint; }
    bool isCleared() const { return _cleared; }

private:
    friend struct testsupport::TestAccess;

    // The bar's share: 0 to 1. A need count at or below the start count has no range: the
    // bar is full when the mission is cleared, else empty.
    static float progressFraction(std::int64_t clearCount, std::int64_t needCount, std::int64_t startCount,
                                  bool cleared);
    // "%s%d%s" of prefix, number and suffix for the seconds left.
    static std::string createRemainTimeText(std::int64_t seconds);
    void setTitle(const ConfigMission::MissionInfo& info);
    void setRemainTime(const ConfigMission::MissionInfo& info);
    void setRewardImage(const std::string& path, int objectType);
    void setRewardAmount(const ConfigMission::MissionInfo& info);
    void setStyleLabel(int objectType);
    void setStatus(const ConfigMission::MissionInfo& info);
    void setMissionPointImage(int points);
    void setProgressBar(float fraction);

    engine::Label* _titleLabel = nullptr;       // bound member
    engine::Sprite* _rewardSprite = nullptr;    // bound member
    engine::Scale9Sprite* _tagIcon = nullptr;   // bound member
    engine::Node* _iconNode = nullptr;          // bound member
    engine::Node* _topNode = nullptr;           // bound member
    engine::Node* _missionPointImage = nullptr; // bound member
    bool _cleared = false;
    std::int64_t _missionId = 0;
    std::string _rewardLabel;
    std::string _rewardImageId;
    std::string _missionTitle;
    std::string _missionDetail;
    std::string _actionUrl;
    std::string _actionLabel;
    std::string _actionParam;
    MissionListType _listType = MISSION_LIST_DAILY_WEEKLY;
    GameObjectType _objectType = GameObjectType(0);
    int _missionPoint = 0;
};
