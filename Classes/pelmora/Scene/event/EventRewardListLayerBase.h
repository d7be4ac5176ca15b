#pragma once
// What the event reward lists (the coin event's and the point event's) do alike: the menus and
// caption on entry, the event's background, the list under "node_scroll" with its scroll bar
// and saved offset, and the leave road through the caption.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/ui/TableView.h"

class PelmoraTableView;
class SpriteBuilderScrollBar;

class EventRewardListLayerBase : public PartsBaseObj,
                                 public PelmoraCoreLayer,
                                 public engine::TableViewDataSource,
                                 public engine::TableViewDelegate {
public:
    static constexpr int kScrollBarTag = 201;

    void buildViews() override {}
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void keyBackClicked(engine::Event* event) override;

    virtual void hideList() = 0;

    int getNextSceneType() const { return _nextSceneType; }

protected:
    // The main menu and status bar (a menu press leaves through the caption) and the caption.
    void showMenusAndCaption(int captionSceneType);
    // Loads the event's background behind the list; without it the frame stays hidden.
    void loadEventBackground(const std::string& file);
    // The list's room: "node_scroll" grown by what "node_base" has over "node_baseScroll".
    engine::Size listSize();
    // Puts a list of that size under "node_scroll" into slot (set before the rows are asked
    // for), with a scroll bar when it scrolls. A kept offset is restored as it was; a fresh
    // one scrolls down from the top by that distance.
    bool addListView(engine::Size size, PelmoraTableView*& slot, float savedOffset, bool keepOffset);
    // The back road forgets the offset kept for a return from the prince detail.
    virtual void forgetKeptScrollOffset() = 0;

    SpriteBuilderScrollBar* _scrollBar = nullptr;
    int _nextSceneType = 141;
};
