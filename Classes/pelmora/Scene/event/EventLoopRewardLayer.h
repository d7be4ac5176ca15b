#pragma once
// The point rewards of the current event (SCENE_EVENT_COMMUNITY_REWARD): the first-time list, the repeating
// rewards with their cycle count, and the guild's list, each row with its received mark and
// the next reward's balloon. Asks "rankingevent/disp/rewardList", then the guild list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/EventRewardListLayerBase.h"
#include "Classes/pelmora/Scene/event/EventRewardRows.h"

class ConfigEventGuildReward;
class ConfigEventReward;
namespace testsupport {
struct TestAccess;
}

class EventLoopRewardLayer : public EventRewardListLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/eventReward/EventPointRewardLayer";
    static constexpr float kRowHeight = 88;

    using EventReward = EventRewardRowData;
    enum RewardTabType : int { kSelfTab = 0, kGuildTab = 1 };

    static EventLoopRewardLayer* create() { return engine::createAutoreleased<EventLoopRewardLayer>(); }
    EventLoopRewardLayer();
    ~EventLoopRewardLayer() override;
    const char* getTypeName() const override { return "EventLoopRewardLayer"; }
    static void resetForTests();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    void setDispItems();
    void createTableView();
    void updateScrollBar();
    void setTab(RewardTabType tab);
    void onClickedRewardTabButton(RewardTabType tab);
    void showList();
    void hideList() override;

    PelmoraTableView* getTableView(int listType) const { return _tableViews[listType]; }
    static float getScrollOffsetY(int listType) { return _scrollOffsetY[listType]; }

private:
    void forgetKeptScrollOffset() override;
    void onClickedSelfRewardTabButton(engine::Ref* sender, unsigned int event);
    void onClickedGuildRewardTabButton(engine::Ref* sender, unsigned int event);
    // The list of the current kind shown again, or made the first time.
    void showCurrentList();
    void switchList(int to);
    void fillRewardRow(PartsBase* row, const EventReward& reward);
    void openPrinceDetail(std::int64_t cardId);
    int tableListType(engine::TableView* table) const;
    void leave(int sceneType);

    static std::array<float, 3> _scrollOffsetY;
    static bool _keepScrollOffsetY;

    std::array<PelmoraTableView*, 3> _tableViews{nullptr, nullptr, nullptr}; // owned by the node tree
    std::vector<EventReward> _firstTimeRewards;
    std::vector<EventReward> _loopRewards;
    std::vector<EventReward> _guildRewards;
    int _listType = 0;
    int _selfListType = 0;
    engine::RefPtr<ConfigEventReward> _eventReward;
    engine::RefPtr<ConfigEventGuildReward> _guildEventReward;
    float _firstRowExtraHeight = 0;
    float _guildFirstRowExtraHeight = 0;
    RewardTabType _tabType = kSelfTab;

    // Replies, one member per request path.
    void rewardListReply();
    void guildRewardListReply();
    void rewardListAnswer(const std::string& apiPath, engine::Ref* request);
    void guildRewardListAnswer(const std::string& apiPath, engine::Ref* request);
    // True when the server refused the list, after handing it to the error road.
    bool refused(const std::string& apiPath, engine::Ref* request);

    friend struct testsupport::TestAccess;
    // One row per granted object of each entry, in order.
    static std::vector<EventReward> readRewards(const engine::ValueVector& entries);
    // What a fresh entry opens on: the list, the distance to scroll each list down by, and the
    // extra height of the first rows.
    struct Opening {
        int listType = 0;
        std::array<float, 3> scroll{0, 0, 0};
        float firstRowExtraHeight = 0;
        float guildFirstRowExtraHeight = 0;
        int receivedCount = 0; // first-time and repeat rows received, before the repeat rows are taken off
    };
    // Sets the next marks (one over the first-time then repeat rows, one over the guild rows)
    // and works out the opening; `loopListGiven`: the reply's repeat list has entries (whether
    // or not they grant anything).
    static Opening markNextRewards(std::vector<EventReward>& first, std::vector<EventReward>& loop,
                                   std::vector<EventReward>& guild, bool loopListGiven);
};
