#pragma once
// Choosing one current event for an event filter: the events by id with the chosen one
// marked; OK reports the chosen id and whether one is chosen, reset clears the choice.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/ui/TableView.h"

class EventSkillSearchPopup : public PartsBase,
                              public engine::TableViewDataSource,
                              public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/EventSkillSearchPopup";
    static constexpr const char* kNodeName = "pelmora-popup-EventSkillSearchPopup";
    static constexpr int kItemTag = 100;
    using Events = std::vector<std::pair<long, std::string>>;
    using Callback = std::function<void(long, bool)>;

    static EventSkillSearchPopup* create();
    static EventSkillSearchPopup* createFromFile();
    ~EventSkillSearchPopup() override;
    const char* getTypeName() const override { return "EventSkillSearchPopup"; }

    void onEnter() override;
    void completedAnimationSequenceNamed(const char* sequence) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const Events& events, long selectedId);
    void setCallbackOnClick(Callback f) { _callbackOnClick = std::move(f); }

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    long getSelectedId() const { return _selectedId; }
    engine::TableView* getTableView() const { return _tableView; }

private:
    void rebuild();

    Events _events;
    long _selectedId = 0;
    Callback _callbackOnClick;
    engine::TableView* _tableView = nullptr; // a child of "node_scroll"
};
