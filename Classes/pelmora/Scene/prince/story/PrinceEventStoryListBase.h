#pragma once
// What the event story list (SCENE_PRINCE_EVENT_STORY) and the situation story list
// (SCENE_PRINCE_SITUATION_STORY) share: the events of one story type on show now, newest first, narrowed by
// the search, one row per event; a readable row opens its story groups (SCENE_PRINCE_EVENT_STORY_DETAIL). The
// search and the scroll position live in the parameter, which the scene history keeps.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/EventStoryListParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/data/story/MEventGroup.h"

class PrinceEventStoryListItem;
class QuestIconLoader;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class Label;
}

class PrinceEventStoryListBase : public PrinceStoryListScreen {
public:
    static constexpr int kItemTag = 100;

    // What each list differs in.
    struct Kind {
        int sceneType;
        int eventStoryType;
        const char* noPrinceTextId; // a prince condition of this text is no condition
    };

    ~PrinceEventStoryListBase() override;

    static EventStoryPrinceSelectParam defaultSelectParam();

    void setSceneParameter(EventStoryListParameter* parameter) { _sceneParameter = parameter; }
    EventStoryListParameter* getSceneParameter() const { return _sceneParameter; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(305, 90); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_eventGroups.size());
    }
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void updateStoryList();
    // The rows newest first.
    void sortDataList();
    void createTableView();
    void showList();
    void hideList();
    void saveScrollPosition();
    void loadScrollPosition();
    void onClickedSearchButton(engine::Ref* sender, unsigned int event);

    PelmoraTableView* getTableView() const { return _tableView; }

protected:
    explicit PrinceEventStoryListBase(const Kind& kind);

private:
    friend struct testsupport::TestAccess;

    // The events of the kind on show at now that pass the search, in table order.
    static std::vector<MEventGroup> findEvents(const Kind& kind, const EventStoryPrinceSelectParam& search,
                                               std::int64_t now);
    EventStoryListParameter& parameter();

    Kind _kind; // the list's caption, story type and no-prince text: event or situation stories
    engine::Label* _noContentNode = nullptr; // retained
    std::vector<MEventGroup> _eventGroups;
    std::vector<std::pair<long, PrinceEventStoryListItem*>> _shownItems; // items not owned
    int _nextSceneType = 0;
    EventStoryListParameter* _sceneParameter = nullptr;     // not owned
    std::unique_ptr<EventStoryListParameter> _ownParameter; // when opened without one: no null read
    QuestIconLoader* _iconLoader = nullptr; // owned; cancels what it still fetches when released
};
