/*
 * Declares a scene layer that serves as data source and delegate for its own two tables, one per
 * tab. The reward rows are kept in rewardLists under their voting type, and currentTab decides
 * through shownType which type is on screen. Tab values and type indexes use the same 0 and 1, so
 * the two-slot arrays can be reached from either side. The scroll offsets are static and so
 * outlive a single instance, while the scene parameter is only borrowed.
 */
#pragma once
// The award event's rewards by vote count (SCENE_AWARD_EVENT_REWARD_LIST): the grand prix's steps in the
// total tab, the categories' in the part tab, a row per reward object with the received mark and, on the
// first step not received, the votes still missing; the totals above. Local data only.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/event/AwardEventSceneParameters.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

class SpriteBuilderScrollBar;

class AwardEventRewardListLayer : public PelmoraCoreLayer,
                                  public PartsBaseObj,
                                  public engine::TableViewDataSource,
                                  public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/AwardEventRewardListLayer";
    static constexpr const char* kRowLayout = "ccbi/parts/event/eventReward/EventPointRewardCell";
    static constexpr float kRowHeight = 88;
    static constexpr float kFirstRowExtra = 13;
    // The values index two-slot arrays directly, as in getTableView, so they have to stay 0 and 1.
    enum RewardTabType { REWARD_TAB_TOTAL = 0, REWARD_TAB_PART = 1 };
    // One table row. The defaults describe a row without reward, neither received nor next, so
    // whoever fills it sets just the fields that apply.
    struct EventReward {
        int objectType = 0;
        std::int64_t objectId = 0;
        std::string conditionText;
        int rewardCount = 0;
        bool isReceived = false;
        bool isNext = false;
        int votingType = 0;
        int requiredVoteCount = 0;
    };

    static AwardEventRewardListLayer* create() {
        return engine::createAutoreleased<AwardEventRewardListLayer>();
    }
    AwardEventRewardListLayer();
    const char* getTypeName() const override { return "AwardEventRewardListLayer"; }
    // The kept scroll offsets, by tab, and whether a return keeps them.
    static std::array<float, 2> _scrollOffsetY;
    // Static like the offsets, so a choice made by one instance is still there for the next one.
    static bool _keepScrollOffsetY;

    void setSceneParameter(AwardEventRewardListLayerParameter* parameter);
    // Hands out a value-initialised parameter by value; the caller fills in what it needs before
    // the scene change, as the top page does with the return scene, the tab and the event.
    static AwardEventRewardListLayerParameter createDefaultSceneParam() { return {}; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void buildViews() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    // The rows of one voting type; the rows received before the first one not received.
    int setupRewardList(long accountId, VotingType votingType);
    void setDispItems();
    void createTableView();
    void updateScrollBar();
    void setTab(RewardTabType tab);
    void showList();
    void hideList();
    void onClickedRewardTabButton(RewardTabType tab);
    void setRewardStory(PartsBase* part, const EventReward& row);
    void setRewardEventPoint(PartsBase* part, const EventReward& row);
    void setRewardCard(PartsBase* part, const EventReward& row);
    void setRewardStyle(PartsBase* part, const EventReward& row);
    void setRewardMemoryPiece(PartsBase* part, const EventReward& row);
    void setRewardIsNext(PartsBase* part, const EventReward& row);
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    // Empty on purpose of the interface: touching a row or zooming does nothing here.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;

    const std::vector<EventReward>& rowsOf(VotingType type) const;
    RewardTabType getCurrentTab() const { return currentTab; }
    // Null until the tab's table has been created, and the index is not checked.
    PelmoraTableView* getTableView(RewardTabType tab) const { return tableViews[tab]; }

private:
    void onClickedTotalRewardTabButton(engine::Ref* sender, unsigned int event);
    void onClickedPartRewardTabButton(engine::Ref* sender, unsigned int event);
    // Category gives 1 and any other type 0, the same numbers as the part and total tabs.
    static int typeIndex(VotingType type) { return type == VotingType::Category ? 1 : 0; }
    // The way back from tab to type: the part tab gives Category, for which typeIndex returns 1
    // again.
    VotingType shownType() const {
        return currentTab == REWARD_TAB_PART ? VotingType::Category : VotingType::Main;
    }

    AwardEventRewardListLayerParameter* sceneParameter = nullptr; // not owned
    // Empty means that no scene change is waiting.
    std::function<void()> pendingSceneChange;
    std::array<PelmoraTableView*, 2> tableViews{}; // children of "node_scroll"
    SpriteBuilderScrollBar* scrollBar = nullptr;
    // Keyed by voting type and not by tab, so a lookup for the current tab goes through shownType.
    std::map<VotingType, std::vector<EventReward>> rewardLists;
    RewardTabType currentTab = REWARD_TAB_TOTAL;
    // The empty braces zero both slots, here and in the arrays below.
    std::array<float, 2> firstRowExtraHeight{};
    std::array<std::int64_t, 2> voteItemIds{};
    std::array<int, 2> totalVoteCounts{};
};
