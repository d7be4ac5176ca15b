#pragma once
// The puzzle-mission medal exchange (SCENE_PUZZLE_MISSION_EXCHANGE): the event's medals traded for prizes in
// three tabs (event, fairy, other), a medal bar, the exchange through a confirmation, sent once with every
// exchange button off until its answer, then the draw animation, the single or set result, the party
// animation and the memory-piece chain. The tab is kept for the process; the lists' positions ride in the
// scene parameter for the way back.
#include <array>
#include <cstdint>
#include <string>

#include "Classes/pelmora/Scene/jewelExchange/JewelExchangeLayerBase.h"
#include "Classes/pelmora/data/JewelExchangeRecords.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"

class EventPuzzleMissionExchangeCell;
class EventPuzzleMissionExchangeLayerParameter;
class SpriteBuilderScrollBar;

class EventPuzzleMissionExchangeLayer : public JewelExchangeLayerBase, public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/event/EventPuzzleMissionExchangeLayer";
    static constexpr const char* kCellLayout = "ccbi/parts/event/EventPuzzleMissionExchangeCell";
    static constexpr int kTabCount = 3;
    static constexpr int kCellTag = 100;
    enum DispType { DISP_EVENT = 0, DISP_FAIRY = 1, DISP_OTHER = 2 };
    static int _dispType;

    static EventPuzzleMissionExchangeLayer* create() {
        return engine::createAutoreleased<EventPuzzleMissionExchangeLayer>();
    }
    EventPuzzleMissionExchangeLayer();
    ~EventPuzzleMissionExchangeLayer() override;
    const char* getTypeName() const override { return "EventPuzzleMissionExchangeLayer"; }

    void setSceneParameter(EventPuzzleMissionExchangeLayerParameter* parameter);
    void onEnter() override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index);
    static engine::Size cellSizeOf(const JewelExchangePrize& prize);

    void createTableView();
    void changeDispTab(int type);
    void changeTabNode();
    void saveScrollPosition();
    void restoreScrollPosition();
    void configureMedalBar(std::int64_t itemId);
    void onClickedEventButton(engine::Ref* sender, unsigned int event);
    void onClickedFairyButton(engine::Ref* sender, unsigned int event);

    void openPrizeExchangePopup(const JewelExchangePrize& prize);
    void openJewelDetailPopup(std::int64_t itemId);

    // --- read by tests ---
    PelmoraTableView* getTableView(int tab) const { return tableViews[static_cast<std::size_t>(tab)]; }
    bool isExchanging() const { return exchanging; }
    int getLastResultCode() const { return lastResultCode; }

private:
    void displayStep();
    void onClickedOtherButton(engine::Ref* sender, unsigned int event);
    void onExchangePressed(EventPuzzleMissionExchangeCell* cell);
    void openNotEnoughMedalMessage(const JewelExchangePrize& prize);
    void openTermFinishedMessage();
    const JewelExchangePrize* prizeAt(int tab, ssize_t index) const;
    const JewelExchangeCategory* categoryOf(int tab) const;
    // The lists after an exchange and at the end of the memory-piece chain.
    void refreshAfterExchange() override;

    std::array<PelmoraTableView*, kTabCount> tableViews{};            // children of "node_position"
    std::array<PelmoraTableViewDataSource*, kTabCount> dataSources{}; // owned
    std::array<SpriteBuilderScrollBar*, kTabCount> scrollBars{};      // children of "node_position"
    std::int64_t eventId = 0;
    bool resetTab = false;
    EventPuzzleMissionExchangeLayerParameter* sceneParameter = nullptr; // not owned
    int lastResultCode = 0;
    // Else a second OK or press before the answer would send the paid exchange twice.
    bool exchanging = false;

    // Replies, one member per request path.
    void jewelExchangeTopReply(engine::Ref* request);
    void jewelExchangeExchangeReply(engine::Ref* request);
};

// The scene factory's builder of scene 221.
void registerEventPuzzleMissionExchangeScreen();
