#pragma once
// A help list (SCENE_HELP_LIST): the selected help entry's children as a list of buttons; a row
// selects its child and opens the child's scene, back selects the parent and returns.
#include <functional>
#include <vector>

#include "Classes/pelmora/Scene/help/HelpScreenBase.h"
#include "engine/ui/TableView.h"

namespace testsupport {
struct TestAccess;
}

class HelpMenuListItem;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace engine {
class ControlButton;
}

class HelpListLayer : public HelpScreenBase,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
public:
    static constexpr int kRowTag = 1001;
    static constexpr int kNaviVoiceId = 6656;

    static HelpListLayer* create();
    ~HelpListLayer() override;
    const char* getTypeName() const override { return "HelpListLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;

    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView*) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    PelmoraTableView* getTableView() const { return tableView; }
    SpriteBuilderScrollBar* getScrollBar() const { return scrollBar; }

private:
    friend struct testsupport::TestAccess;
    void onClickedInquiryButton(engine::Ref* sender, unsigned int event);

    // A row's tap: its child entry's scene once the caption has hidden.
    void openEntry(const std::string& code);
    void leave(std::function<void()> action);
    void setInquiryButtonVisible(bool visible);

    engine::Node* _helpMenuScrollArea = nullptr;     // retained
    engine::ControlButton* _inquiryButton = nullptr; // retained
    engine::Node* _nodeBase = nullptr;               // retained
    engine::Node* _nodeScrollBase = nullptr;         // retained
    PelmoraTableView* tableView = nullptr;           // child of _helpMenuScrollArea
    SpriteBuilderScrollBar* scrollBar = nullptr;     // child of _helpMenuScrollArea
    std::vector<HelpMenuListItem*> createdItems;     // rows of the table; not owned
};
