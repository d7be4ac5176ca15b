#pragma once
// One group row of the event and normal mission lists: its banner, its remaining time or
// line of text, the new mark, the all-cleared mask and, for event groups, the button that
// opens the group's reward list.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class MissionGroupListCell : public PartsBase {
public:
    using Callback = std::function<void(MissionGroupListCell*)>;
    static constexpr const char* kLayout = "ccbi/parts/mission/MissionGroupListCell";
    static constexpr const char* kNewIconLayout = "ccbi/parts/anim/common/NewIcon";
    static constexpr int kNoListType = 4;

    static MissionGroupListCell* create();
    // Null (logged) when the layout cannot be read as a group row.
    static MissionGroupListCell* createByType(MissionListType type);
    const char* getTypeName() const override { return "MissionGroupListCell"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void setData(const ConfigMission::MissionGroupInfo& group);
    void setRewardListCallback(Callback callback) { _onRewardList = std::move(callback); }
    void onClickedIRewardListButton(engine::Ref* sender, unsigned int event);

    // The new flag alone, not the receivable one.
    virtual bool getNewFlag() const { return _newFlag; }
    virtual int getMissionGroupId() const { return _groupId; }
    virtual std::string getMissionGroupName() const { return _groupName; }
    virtual int getMissionType() const { return _listType; }
    virtual std::string getCellImageName() const { return _imageName; }
    virtual std::string getSubText() const { return _subText; }
    virtual std::int64_t getEndDate() const { return _endDate; }
    virtual std::vector<ConfigMission::MissionInfo> getMissionInfoList() const { return _missions; }
    virtual Callback getCallbackRewardListButtonTouched() const { return _onRewardList; }
    virtual void setCallbackRewardListButtonTouched(Callback callback) {
        _onRewardList = std::move(callback);
    }

private:
    void setupUnder();
    void setupAllClearImage();
    void setupCellImage();
    void setupRewardListButton();
    void setupNewAnimation();

    bool _receivable = false;
    bool _newFlag = false;
    int _groupId = 0;
    std::string _groupName;
    int _listType = kNoListType;
    std::string _imageName;
    std::string _subText;
    std::int64_t _endDate = 0;
    std::vector<ConfigMission::MissionInfo> _missions;
    Callback _onRewardList;
};
