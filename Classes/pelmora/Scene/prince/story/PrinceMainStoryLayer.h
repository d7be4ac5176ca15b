#pragma once
// The main story by part tabs (SCENE_PRINCE_MAIN_STORY), the side stories (87) and the area stories (101):
// one screen, one row per entry of the story lists; a row opens that entry's chapter list.
// Each tab keeps its own table, made on first display, and its scroll offset.
#include <array>
#include <memory>
#include <vector>

#include "Classes/pelmora/data/MQuestGroup.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class PelmoraTableViewDataSource;
class PrinceMainStoryLayerParameter;
class PrinceStoryListItem;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

class PrinceMainStoryLayer : public PelmoraCoreLayer, public PartsBaseObj, public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/story/PrinceMainStoryLayer";
    static constexpr int kItemTag = 100;
    static constexpr int kTabCount = 3;
    enum DispType { PART_ONE = 0, PART_TWO = 1, PART_THREE = 2 };
    using Entry = std::vector<MQuestGroup>;

    static PrinceMainStoryLayer* create();
    PrinceMainStoryLayer();
    ~PrinceMainStoryLayer() override;
    const char* getTypeName() const override { return "PrinceMainStoryLayer"; }

    // 85, 87 or 101, from the scene being built; set before the screen enters.
    void setSceneType(int sceneType) { _sceneType = sceneType; }
    // Only 85 gets one; the history owns it.
    void setSceneParameter(PrinceMainStoryLayerParameter* parameter);

    void buildViews() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    virtual engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx);
    void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void onClickedTab1Button(engine::Ref* sender, unsigned int event);
    void onClickedTab2Button(engine::Ref* sender, unsigned int event);
    void onClickedTab3Button(engine::Ref* sender, unsigned int event);

    void updateMainQuestGroupData();
    void updateTab();
    void createTableView();
    void dispStoryEmptyInfo();
    void saveOffsetY();
    void reloadTab();
    void tabClickedAction(DispType tab);
    void showList();
    void hideList();
    // Opens the chapter list of a row of the shown tab; false while leaving.
    bool openRow(int index);

    DispType getDispType() const { return _dispType; }
    PelmoraTableView* getTableView(DispType tab) const { return _tableViews[tab]; }

private:
    friend struct testsupport::TestAccess;

    // The main list sorted into tabs by its roots' part number; other parts are left out.
    static std::array<std::vector<Entry>, kTabCount> sortMainStoryByPart(const std::vector<Entry>& main);

    std::array<std::vector<Entry>, kTabCount> _storyLists;
    std::array<PelmoraTableView*, kTabCount> _tableViews{}; // children of "node_position"
    std::array<std::unique_ptr<PelmoraTableViewDataSource>, kTabCount> _dataSources;
    std::array<SpriteBuilderScrollBar*, kTabCount> _scrollBars{}; // children of "node_position"
    std::vector<PrinceStoryListItem*> _listItems;                 // children of the cells
    int _nextSceneType = 0;
    int _sceneType = 0;
    DispType _dispType = PART_ONE;
    std::array<float, kTabCount> _savedOffsetY{};
};
