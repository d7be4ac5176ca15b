#pragma once
// The puzzle-mission event's rewards (SCENE_PUZZLE_MISSION_REWARD): the missions' rewards under a title row
// per still, the selected still's rewards by pieces with the next one marked, and the event's stills as
// tiles, a completed one opening full screen. The selected still is drawn above the lists as a jigsaw of the
// owned pieces. The tab and the scroll positions outlive the screen so that a return from the prince detail
// comes back to them.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigPuzzleMissionReward.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

class ImprovedPageView;
class ScenarioStillLoader;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class EventPuzzleMissionRewardLayer : public PelmoraCoreLayer,
                                      public PartsBaseObj,
                                      public engine::TableViewDataSource,
                                      public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/eventReward/EventPuzzleMissionRewardLayer";
    static constexpr const char* kTitleLayout = "ccbi/parts/event/eventReward/EventPuzzleMissionRewardTitle";
    static constexpr const char* kRowLayout = "ccbi/parts/event/eventReward/EventPointRewardCell";
    static constexpr float kRowHeight = 88;
    static constexpr float kTitleHeight = 30;
    static constexpr float kFirstRowExtra = 13;
    enum RewardTabType { MISSION_REWARD = 0, STILL_REWARD = 1, STILL_LIST = 2 };
    struct PuzzleReward {
        bool isTitle = false;
        bool rewardGetFlg = false;
        bool nextRewardFlg = false;
        int stillNo = 0;
        int objectType = 0;
        std::int64_t objectId = 0;
        int rewardCount = 0;
        std::string rewardText;
    };

    static RewardTabType _tabType;
    static bool _keepScrollOffsetY;
    static std::array<float, 2> _scrollOffsetY;

    static EventPuzzleMissionRewardLayer* create() {
        return engine::createAutoreleased<EventPuzzleMissionRewardLayer>();
    }
    EventPuzzleMissionRewardLayer();
    ~EventPuzzleMissionRewardLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionRewardLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // A reply's reward groups as rows, one per reward; with titles, a title row before each
    // change of still number.
    static std::vector<PuzzleReward> buildRows(const engine::ValueVector& groups, bool withTitles);

    void setupScene();
    void setupStillList();
    void setupStillTabContents();
    void createTableView();
    void setTab(RewardTabType tab);
    void onClickedRewardTabButton(RewardTabType tab);
    void onClickedMissionRewardTabButton(engine::Ref* sender, unsigned int event);
    void onClickedStillRewardTabButton(engine::Ref* sender, unsigned int event);
    void onClickedStillTabButton(engine::Ref* sender, unsigned int event);
    void showList();
    void hideList();
    void showStillViewPopup(int puzzleEventStillId);

    // --- read by tests ---
    PelmoraTableView* getTableView() const { return table; }
    ConfigPuzzleMissionReward* getRequest() const { return request.get(); }

private:
    const std::vector<PuzzleReward>& shownRows() const {
        return _tabType == MISSION_REWARD ? missionRewards : stillRewards;
    }
    void setupRewardRow(PartsBase* part, const PuzzleReward& row);
    void jumpToPrinceDetail(std::int64_t cardId);
    void removeScrollBar();
    SpriteBuilderScrollBar* addScrollBar();
    void onStillLoaded(int stillId, int rows, int columns);
    bool onMenu(int sceneType);

    std::unique_ptr<ScenarioStillLoader> stillLoader;
    PelmoraTableView* table = nullptr;           // child of "node_scroll"
    SpriteBuilderScrollBar* scrollBar = nullptr; // child of "node_scroll"
    engine::Node* stillViewer = nullptr;         // child of this layer
    ImprovedPageView* stillPages = nullptr;      // child of the viewer
    int targetScene = 0;
    engine::RefPtr<ConfigPuzzleMissionReward> request;
    std::vector<PuzzleReward> stillRewards;
    std::vector<PuzzleReward> missionRewards;
    std::list<int> completedStills;
    std::vector<int> stillPageIds; // the completed stills whose pictures made a page, in page order
    float firstRowExtraHeight = 0;
    bool stillListLoading = true;

    friend struct testsupport::TestAccess;
    // The last row marked next, or `none` without one.
    static int lastNextIndex(const std::vector<PuzzleReward>& rows, int none);
};
