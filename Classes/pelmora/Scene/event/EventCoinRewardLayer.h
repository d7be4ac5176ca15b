#pragma once
// The rewards of a coin event (scene 205): the once rewards, a separator, the super rewards,
// each row with its received mark and the next rewards' balloon; the header shows the event
// coins held. Asks "event/reward/getCoinRewardList".
#include <cstdint>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/event/EventRewardRows.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class ConfigEventReward;
class EventCoinRewardLayerParameter;
class PelmoraTableView;
class SpriteBuilderScrollBar;

class EventCoinRewardLayer : public PartsBaseObj,
                             public PelmoraCoreLayer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/eventReward/EventCoinRewardLayer";
    static constexpr const char* kApiPath = "event/reward/getCoinRewardList";
    static constexpr int kScrollBarTag = 201;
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
    void buildViews() override {}
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    void setDispItems();
    void createTableView();
    void showList();
    void hideList();
    void adjustHeaders() {}

    const std::vector<EventReward>& getOnceRewards() const { return _onceRewards; }
    const std::vector<EventReward>& getSuperRewards() const { return _superRewards; }
    int getNextSceneType() const { return _nextSceneType; }

private:
    void openPrinceDetail(std::int64_t cardId);

    static float _scrollOffsetY;
    static bool _keepScrollOffsetY;

    PelmoraTableView* _tableView = nullptr; // owned by the node tree
    SpriteBuilderScrollBar* _scrollBar = nullptr;
    std::vector<EventReward> _onceRewards;
    std::vector<EventReward> _superRewards;
    engine::RefPtr<ConfigEventReward> _coinReward;
    int _nextSceneType = 141;
    float _rowShift = 0;
    bool _hasParameter = false;
    std::int64_t _planEventId = 0;
};
