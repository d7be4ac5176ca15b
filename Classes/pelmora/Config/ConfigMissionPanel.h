#pragma once
// The panel missions' state: up to two bingo-like sheets of nine missions each, their
// rewards and the sheet's complete reward, with the counts that decide the panel screens'
// flow. One shared object; the storage is fixed and a reply's excess is dropped.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/zelklib/network/ConfigBase.h"

namespace testsupport {
struct TestAccess;
}

class ConfigMissionPanel : public ConfigBase {
    // The fixed storage: declared first, the public types below are sized by them.
    static constexpr int kMissionsPerSheet = 9;
    static constexpr int kRewardsPerMission = 20;

public:
    static constexpr int kSheetCount = 2;

    struct RewardInfo {
        std::int64_t objectId = 0;
        int gameObjectType = 0;
        int amount = 0;
    };
    struct MissionInfo {
        std::string clearStatus; // "1" not cleared, "2" cleared
        bool isNewClear = false;
        std::string condText;
        std::array<RewardInfo, kRewardsPerMission> rewardList{};
        int rewardCount = 0;
        std::string missionDispImgId;
        std::string missionTitle;
        std::string missionDetail;
        std::string missionDetailSpeech;
        std::string missionLinkDescription;
        std::string missionLink;
        int param = 0;
    };
    using Sheet = std::array<MissionInfo, kMissionsPerSheet>;

    static ConfigMissionPanel* getInstance();
    static void destroyInstance();
    ~ConfigMissionPanel() override;

    engine::ValueMap putBack() override { return {}; }
    void setup(const engine::ValueMap& reply) override;

    // The current sheet's nine entries.
    const MissionInfo* getMissionList() const {
        return _sheets[static_cast<std::size_t>(_currentSheet)].data();
    }
    int getMissionCount() const { return _missionCount[static_cast<std::size_t>(_currentSheet)]; }
    int getNewClearCount() const;
    int getClearedCount() const;
    int getNotClearCount() const;
    // The mission's first reward; an index outside the sheet gives an empty reward.
    RewardInfo getMissionRewardInfo(int index) const;
    std::string getConditionText(int index) const;
    std::int64_t getCompleteRewardId() const;
    int getCompleteRewardType() const;
    int getCompleteRewardCount() const;
    void resetNewClear();
    // The next sheet, never past the last.
    void setNextSheet();
    static int setRewardObjectType(const std::string& text);
    void setReturnPanel(bool flag) { _returnPanel = flag; }

private:
    friend struct testsupport::TestAccess;
    ConfigMissionPanel() = default;
    template <class F> int countFilled(F&& predicate) const;
    void readMission(const engine::ValueMap& map, MissionInfo& mission);

    std::string _clearStatus = "0";
    std::vector<RewardInfo> _completeRewardList;
    std::array<Sheet, kSheetCount> _sheets{};
    std::array<int, kSheetCount> _missionCount{};
    int _currentSheet = 0;
    bool _returnPanel = false;
};
