#pragma once
// The prince story menu (SCENE_PRINCE_STORY): one row per kind of story; a row opens that kind's list.
#include <functional>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"

namespace testsupport {
struct TestAccess;
}

class PrinceStoryLayer : public PrinceStoryListScreen {
public:
    static constexpr int kItemTag = 100;
    static constexpr int kStoryTypes = 9;
    // The scene each kind of story opens, by kind.
    static constexpr int kSceneOfType[kStoryTypes] = {85, 91, 210, 89, 87, 94, 102, 101, 201};
    using Row = std::pair<ConfigPrinceStory::StoryType, PrinceStoryListItem::StoryListItemState>;

    static PrinceStoryLayer* create();
    PrinceStoryLayer();
    const char* getTypeName() const override { return "PrinceStoryLayer"; }

    // The menu rows in their order; the event row only with event groups in the tables.
    static std::vector<Row> buildRows();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(275, 60); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void createTableView();
    void showList();
    void hideList();

private:
    friend struct testsupport::TestAccess;

    // Opens the list of a kind of story; false (nothing played) for a row that does not open.
    bool openStoryType(int storyType, PrinceStoryListItem::StoryListItemState state);

    std::vector<PrinceStoryListItem*> _listItems; // children of the cells
    std::vector<Row> _storyRows;
    std::function<void()> _pendingAction;
};
