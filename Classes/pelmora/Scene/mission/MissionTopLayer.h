/*
 * Declares a layer that serves as its own table's data source and delegate and also takes part in
 * reward ads. Three fields form its navigation state: the tab, the level and the group id. The row
 * count, the row type, the row data and the remembered scroll offset are all derived from them, so
 * these fields change together and the table is rebuilt afterwards. Replies and the closing of
 * popups come in through overrides, and separate flags lock the whole screen or just its rows.
 */
#pragma once
// The mission screen (SCENE_MISSION_TOP): a prince with a voice line, the mission-point total, three
// tabs (daily and weekly, event, normal) and one list. The event and normal tabs list groups
// first; a group's missions are the second level. Rows receive cleared missions' rewards or
// open a mission's detail, whose button runs the mission's action.
#include "Classes/pelmora/constants/NameConstants.h"
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Classes/pelmora/Config/ConfigMission.h"
#include "Classes/pelmora/Scene/mission/MissionScreenBase.h"
#include "Classes/pelmora/Scene/mission/RewardAdMissionLayer.h"
#include "Classes/pelmora/data/RewardDtos.h"
#include "Classes/pelmora/logic/IRewardAdBannerAction.h"
#include "Classes/pelmora/navigation/MissionTopLayerParameter.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/TableView.h"

class CharByCharLabel;
class ConfigMissionReceive;
class EmotionalPrince;
class InformationPopup;
class MissionGroupListCell;
class MissionListCell;
class MissionTopLayerParameter;
class PelmoraTableView;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

// The table calls back into this object for counts, cells and touches, so the layer has to live as
// long as its table does.
class MissionTopLayer : public MissionScreenBase<RewardAdMissionLayer>,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public IRewardAdBannerAction {
public:
    static constexpr const char* kLayout = "ccbi/scene/mission/MissionTopLayer";
    static inline const std::string& kReceivePopupName = names::MissionTopLayer::RECEIVE_POPUP;
    static inline const std::string& kDetailPopupName = names::MissionTopLayer::DETAIL_POPUP;
    // A marker outside the three tabs. chooseFirstList compares with it to tell whether the opener
    // asked for a tab.
    static constexpr MissionListType kNoListType =
        static_cast<MissionListType>(MissionTopLayerParameter::kListUnchosen);

    static MissionTopLayer* create();
    MissionTopLayer();
    ~MissionTopLayer() override;
    const char* getTypeName() const override { return "MissionTopLayer"; }

    void setSceneParameter(const MissionTopLayerParameter* parameter);

    void onEnter() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Group rows and mission rows share one size, so the content height is the row count times 85:
    // four rows make 340.
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(320, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    // The delegate interface includes zooming, which this list does not react to.
    void scrollViewDidZoom(engine::ScrollView*) override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void popupCompleteClose() override;
    void pressedBack(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;
    void startRewardAd() override;
    void finishRewardAd(bool completed) override;
    virtual std::function<void()> getCallbackOnInfo() const { return _onInfo; }
    // An empty callback switches off both the info button and the tap on the prince, because both
    // test it before the call.
    virtual void setCallbackOnInfo(std::function<void()> callback) { _onInfo = std::move(callback); }

    ConfigMission::MissionInfo getMissionDataByIndex(ssize_t index) const;
    ConfigMission::MissionGroupInfo getMissionGroupDataByIndex(ssize_t index) const;
    // True for the event and normal tabs on the first level. With the two levels in use it is the
    // exact opposite of isMissionHierarchy, so a table shows either groups or missions.
    bool isMissionGroupHierarchy() const {
        return _level == kLevelList && _listType != MISSION_LIST_DAILY_WEEKLY;
    }
    bool isSecondHierarchy() const { return _level == kLevelGroupMissions; }
    // The daily tab has no groups and therefore shows missions on the first level already. The
    // event and normal tabs get there when a group is opened.
    bool isMissionHierarchy() const {
        return _level == kLevelGroupMissions || _listType == MISSION_LIST_DAILY_WEEKLY;
    }

    void onClickedDailyWeeklyTabButton(engine::Ref* sender, unsigned int event);
    void onClickedLimitedTimeTabButton(engine::Ref* sender, unsigned int event);
    void onClickedRegularTabButton(engine::Ref* sender, unsigned int event);
    void onClickedInfoButton(engine::Ref* sender, unsigned int event);
    void onClickedHelpButton(engine::Ref* sender, unsigned int event);
    void onClickedReceiveAllButton(engine::Ref* sender, unsigned int event);
    void onClickedPointRewardList(engine::Ref* sender, unsigned int event);
    // The three tab buttons end here, each with its own list type.
    void onClickedTabButton(MissionListType listType);
    void displayMissionClearPopup();

    // Read by tests.
    int getLevel() const { return _level; }
    bool isBusy() const { return _busy; }
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    int getReceivableCount(int listType) const;
    // Ties the base class's menus to the flag that also stops this screen's own buttons.
    bool menusLocked() const override { return _busy; }
    void buildScreen();
    void createDispData();
    void setupPrince();
    void setDispItems();
    void setDispMissionPoint();
    void setMissionPointParts();
    void setTabParts();
    void setTabBadges();
    void setTabBadge(const char* member, bool newFlag, int counter);
    void setupArrowButton();
    void setVisibleArrowButton();
    void createTableView();
    void showList();
    void hideListItems();
    void setupScrollBar();
    void setAllClearInfo();
    void setScrollOffsetY();
    float getScrollOffsetY() const;
    void dispPopup();
    void showHowToPlayPopup();
    void refreshList();
    void sendConfirmStable(int listType, int groupId);
    void touchMissionRow(MissionListCell* cell);
    void touchGroupRow(MissionGroupListCell* cell);
    void openGroupRewardList(MissionGroupListCell* cell);
    void onReceived();
    void onReceivedAll();
    void missionTopReply();
    void receiveReply(const std::string& apiPath, engine::Ref* request);
    void receiveAllReply();
    void incentiveReply();
    void updateReceiveAllButton();
    // The three locks of a request that failed: the busy flag, the row lock and the cover.
    void releaseAfterError();
    bool isPrinceTouch(engine::Touch* touch) const;
    // Returns a reference, so a caller can change a tab's counter in place.
    int& counterOf(int listType);
    bool newFlagOf(int listType) const;

    // This pointer and the next do not own their nodes; the node tree does. They have to be
    // cleared when the node is removed.
    CharByCharLabel* _voiceLabel = nullptr;                            // child of "scriptArea"
    EmotionalPrince* _prince = nullptr;                                // child of "nodePrince"
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener; // the one the dispatcher holds
    // Both the request and its last reply: the top info, the lists and the how-to pages are read
    // from it after the reply has come.
    engine::RefPtr<ConfigMission> _missionTop;
    engine::RefPtr<ConfigMissionReceive> _receive;
    // Keyed by level, tab and group id, with the distance from the list's start as the value. The
    // first level uses group id 0, so a tab's group list and its opened groups keep separate
    // positions.
    std::map<int, std::map<MissionListType, std::map<int, float>>> _scrollOffsets;
    // One counter per tab for missions with status 1. They feed the tab badges, and their sum
    // decides whether receive all is switched off.
    int _dailyReceivable = 0;
    int _eventReceivable = 0;
    int _normalReceivable = 0;
    bool _dailyNew = false;
    bool _eventNew = false;
    bool _normalNew = false;
    // Set when the screen opens on the daily tab or when that tab's new missions are reported, so
    // the report goes out at most once for this layer.
    bool _dailyConfirmed = false;
    // Carries the result of the touch's beginning to its end, where it is cleared.
    bool _princeTouch = false;
    bool _busy = false;
    // Stops row touches while the tabs and buttons stay usable. Closing the detail popup with the
    // back key releases it.
    bool _rowLock = false;
    bool _errorShown = false; // an error popup of this screen's request is open
    MissionListType _listType = MISSION_LIST_DAILY_WEEKLY;
    // Holds the missions of the group opened last, and so does _eventMissions. _dailyMissions
    // holds its whole tab.
    std::vector<ConfigMission::MissionInfo> _normalMissions;
    std::vector<ConfigMission::MissionInfo> _dailyMissions;
    std::vector<ConfigMission::MissionInfo> _eventMissions;
    // Complete groups with their missions, already sorted; opening one needs no further request
    // for its rows.
    std::vector<ConfigMission::MissionGroupInfo> _eventGroups;
    std::vector<ConfigMission::MissionGroupInfo> _normalGroups;
    std::function<void()> _onInfo;
    // Valid until buildScreen has used it, then back to kNoListType.
    MissionListType _requestedListType = kNoListType;
    std::deque<std::shared_ptr<MissionRewardDto>> _rewardQueue;
    std::function<void()> _onQueueDone;
    // kLevelList or kLevelGroupMissions. It is also the first key of _scrollOffsets.
    int _level = kLevelList;
    // 0 on the first level, otherwise the id of the opened group.
    int _groupId = 0;
    // A counted reference, so the destructor can still reach the popup and clear its delegate.
    engine::RefPtr<InformationPopup> _groupRewardPopup;
    int _missionPoint = 0;
    bool _rewardExists = false;

    // Replies, one member per request path.
    void receiveFailed();

    friend struct testsupport::TestAccess;
    static inline const std::string& kClearPopupName = names::MissionTopLayer::CLEAR_POPUP;
    static constexpr int kLevelList = 1;
    static constexpr int kLevelGroupMissions = 2;
    // The first list shown: the requested one, else normal below level 10, else the event
    // list when it has something new, else the normal list when it has, else daily.
    static MissionListType chooseFirstList(MissionListType requested, int accountLevel, bool eventNew,
                                           bool normalNew);
    // What receive all acknowledges one by one: the direct rewards, in order. `dropped` says
    // whether any other reward went to the present box.
    static std::deque<std::shared_ptr<MissionRewardDto>>
    directRewards(const std::deque<std::shared_ptr<MissionRewardDto>>& rewards, bool& dropped);
};
