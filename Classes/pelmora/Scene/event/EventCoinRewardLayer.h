#pragma once
// The rewards of a coin event (SCENE_EVENT_COIN_REWARD): the once rewards, a separator, the super rewards,
// each row with its received mark and the next rewards' balloon; the header shows the event
// coins held. Asks "event/reward/getCoinRewardList".
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/EventRewardListLayerBase.h"
#include "Classes/pelmora/Scene/event/EventRewardRows.h"

class ConfigEventReward;
class EventCoinRewardLayerParameter;

namespace testsupport {
struct TestAccess;
}

class EventCoinRewardLayer : public EventRewardListLayerBase {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/eventReward/EventCoinRewardLayer";
    static const std::string& kApiPath; // "event/reward/getCoinRewardList"
    using EventReward = EventRewardRowData;

    // What the rows open with: the scroll distance to the next reward and the rows' shift.
    struct Opening {
        float scroll = 0;
        float rowShift = 0;
    };
    // Sets the next marks: the first once row not received; when every once row is, each super
    // row whose entry says so.
    static Opening markNextRewards(std::vector<EventReward>& once, std::vector<EventReward>& super,
                                   const std::vector<bool>& superNext);

    static EventCoinRewardLayer* create() { return engine::createAutoreleased<EventCoinRewardLayer>(); }
    EventCoinRewardLayer();
    ~EventCoinRewardLayer() override;
    const char* getTypeName() const override { return "EventCoinRewardLayer"; }
    static void resetForTests();

    // Kept by value: the parameter may go before the screen does.
    void setSceneParameter(const EventCoinRewardLayerParameter* parameter);
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;

    void setDispItems();
    void createTableView();
    void showList();
    void hideList() override;
    void adjustHeaders() {}

    PelmoraTableView* getTableView() const { return _tableView; }

private:
    friend struct testsupport::TestAccess;
    void forgetKeptScrollOffset() override;
    void openPrinceDetail(std::int64_t cardId);

    static float _scrollOffsetY;
    static bool _keepScrollOffsetY;

    PelmoraTableView* _tableView = nullptr; // owned by the node tree
    std::vector<EventReward> _onceRewards;
    std::vector<EventReward> _superRewards;
    engine::RefPtr<ConfigEventReward> _coinReward;
    float _rowShift = 0;
    bool _hasParameter = false;
    std::int64_t _planEventId = 0;
};
