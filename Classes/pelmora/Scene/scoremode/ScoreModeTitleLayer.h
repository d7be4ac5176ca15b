/*
 * Declares the title screen as data source and delegate of its own table, so the table asks this
 * layer for the number, size and content of its cells. The rows come from _titles, which must be
 * filled before the table is made. Buttons and caption callbacks share _nextScene, which carries
 * the chosen exit until the caption has gone.
 */
#pragma once
// The titles of the score mode (SCENE_SCORE_MODE_TITLE): every title with the points it needs and its
// reward, in rank order; the daily-mission popup and the present box from here.
#include <string>
#include <vector>

#include "Classes/pelmora/data/MTitle.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

namespace testsupport {
struct TestAccess;
}

class ScoreModeTitleLayer : public PelmoraCoreLayer,
                            public PartsBaseObj,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/scoremode/ScoreModeTitleLayer";
    // Marks the title item inside a cell. tableCellAtIndex finds the item again by it, so no other
    // child of a cell may use the same tag.
    static constexpr int kCellTag = 100;
    static ScoreModeTitleLayer* create();
    const char* getTypeName() const override { return "ScoreModeTitleLayer"; }

    // One fixed size for every index, so the table can measure its rows before an item layout is
    // loaded.
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t) override { return engine::Size(295, 65); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override {
        return static_cast<ssize_t>(_titles.size());
    }
    // Rows do not react to a touch; the list is for reading only.
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    virtual void btnEvent(engine::Ref* sender, unsigned int event);

    void buildViews() override {}
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void createTableView();
    void showList();
    void hideList();
    int getNextScene() const { return _nextScene; }

private:
    friend struct testsupport::TestAccess;
    // Every title, lowest rank first; equal ranks by ascending id.
    static std::vector<MTitle> sortedTitles();

    // Null until createTableView has succeeded; showList and hideList check for that. The node
    // tree owns the table.
    PelmoraTableView* _table = nullptr;           // child of node_position
    SpriteBuilderScrollBar* _scrollBar = nullptr; // child of node_position
    // Written by each exit before the caption is hidden and read when the hide ends.
    int _nextScene = 0;
    // Copies of the title records; the position here is the row's index in the table.
    std::vector<MTitle> _titles;
};
