#pragma once
// The relation story list (SCENE_PRINCE_CORRELATIVE_STORY): one row per released relation story group; a row
// opens the group's stories (SCENE_PRINCE_CORRELATIVE_DETAIL), which come back here at the same scroll
// position.
#include <utility>
#include <vector>

#include "Classes/pelmora/Scene/prince/story/PrinceStoryListScreen.h"

class PrinceCorrelativeItem;

class PrinceCorrelativeStoryLayer : public PrinceStoryListScreen {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceCorrelativeStoryLayer";
    static constexpr const char* kItemLayout = "ccbi/parts/prince/story/PrinceCorrelativeItem";
    static constexpr int kItemTag = 100;

    // Kept for the whole process: the offset of the last touched row's list, restored when
    // the detail screen comes back.
    static float _scrollOffsetY;
    static bool _keepScrollOffsetY;

    static PrinceCorrelativeStoryLayer* create();
    ~PrinceCorrelativeStoryLayer() override;
    const char* getTypeName() const override { return "PrinceCorrelativeStoryLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(300, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

    void createTableView();
    void showList();
    void hideList();
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    std::vector<std::pair<int, PrinceCorrelativeItem*>> _shownItems; // items not owned: children of the cells
    int _nextSceneType = 271;                                        // SCENE_LAST
};
