#pragma once
// The relation story list (SCENE_PRINCE_CORRELATIVE_STORY): one row per released relation story group; a row
// opens the group's stories (SCENE_PRINCE_CORRELATIVE_DETAIL), which come back here at the same scroll
// position.
#include <utility>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PrinceCorrelativeItem;
class SpriteBuilderScrollBar;

class PrinceCorrelativeStoryLayer : public PelmoraCoreLayer,
                                    public PartsBaseObj,
                                    public engine::TableViewDataSource,
                                    public engine::TableViewDelegate {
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
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(300, 85); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void createTableView();
    void showList();
    void hideList();
    PelmoraTableView* getTableView() const { return _tableView; }

private:
    PelmoraTableView* _tableView = nullptr;       // child of "node_position"
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of "node_position"; only for a long list
    std::vector<std::pair<int, PrinceCorrelativeItem*>> _shownItems; // items not owned: children of the cells
    int _nextSceneType = 271;                                        // SCENE_LAST
};
