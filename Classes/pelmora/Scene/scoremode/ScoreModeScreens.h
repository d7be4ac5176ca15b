#pragma once
// What the score-mode screens share: the leave through the caption, the list with its
// scroll bar, the popups they open and the popups the back key closes.
#include <functional>

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/scoremode/ScoreModePopups.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "engine/layout/LayoutInterfaces.h"

class PartsBaseObj;
class PelmoraCoreLayer;
class SpriteBuilderScrollBar;
namespace engine {
class Node;
} // namespace engine

namespace scoremodescreen {

// The size of a list's view (see createList); false, logged, when the layout has no
// "node_scroll" or "node_position".
bool listViewSize(PelmoraCoreLayer* layer, PartsBaseObj& members, bool exactArea, engine::Size& size);
// Puts a made list in its place under "node_position" and loads its rows (see createList).
void placeList(PartsBaseObj& members, engine::TableView* table, engine::TableViewDelegate* delegate,
               float barInset, SpriteBuilderScrollBar** bar);

// The parent popups go under (the layer itself when it has none).
engine::Node* popupParent(PelmoraCoreLayer* layer);
// Hides the caption; without one the end of the hide is reported next frame.
void hideCaption(PelmoraCoreLayer* layer);
// The global menu and status bar, whose buttons store the target as `keep` says, then the
// caption of the screen.
void showMenusAndCaption(PelmoraCoreLayer* layer, int sceneType, std::function<void(int)> keep);
// A list under "node_position": the view of "node_scroll" (grown by the difference of
// "node_base" and "node_position" unless `exactArea`), invisible until shown; the scroll bar,
// at `barInset` from the right edge, when the rows are taller than the view. The game's list
// unless the screen names the engine's own table view.
template <class Table = PelmoraTableView>
Table* createList(PelmoraCoreLayer* layer, PartsBaseObj& members, engine::TableViewDataSource* source,
                  engine::TableViewDelegate* delegate, float barInset, SpriteBuilderScrollBar** bar,
                  bool exactArea = false) {
    engine::Size size;
    if (!listViewSize(layer, members, exactArea, size)) return nullptr;
    Table* table = Table::create(source, size);
    if (table) placeList(members, table, delegate, barInset, bar);
    return table;
}
// The daily-mission popup filled by the opener, under `parent`; null when unreadable.
ScoreModeDairyMissonPopup* openDailyMission(engine::Node* parent, bool fill, bool cleared, bool fromPlay,
                                            int zOrder = 0, bool named = true);
// Adds a popup under the layer's parent.
void attach(PelmoraCoreLayer* layer, engine::Node* popup);
// Loads a popup of the class, named after it, and adds it under the layer's parent.
template <class T> T* openPopup(PelmoraCoreLayer* layer) {
    T* popup = ScoreModePopup::load<T>(T::kClass);
    attach(layer, popup);
    return popup;
}
// The popup of the class under `parent`, or null.
template <class T> T* findPopup(engine::Node* parent) {
    return parent ? dynamic_cast<T*>(parent->getChildByName(ScoreModePopup::nameOf(T::kClass))) : nullptr;
}
// The back key on the stage select and result screens: a popup not yet leaving is marked
// leaving and closed; true when one was.
bool closeUnlessLeaving(ScoreModePopup* popup);
// The back key on a result screen: the layer's open popup closed, else the daily-mission
// popup not yet leaving closed with "11001"; false when there was neither, and the screen
// presses its "btn_close".
bool closeResultPopup(PelmoraCoreLayer* layer);

// The two result screens (score mode and the daily theme) share their layout's wiring.
// The status bar as a result shows it.
void showResultStatusBar(PelmoraCoreLayer* layer);
// A member of the layer's own layout kept by name; false for another target's.
bool assignResultMember(PartsBaseObj& members, engine::Ref* layer, engine::Ref* target, const char* name,
                        engine::Node* node);
// The named button pressed as a touch inside, through press; nothing when the layout has none.
void pressNamed(PartsBaseObj& members, const char* name, const std::function<void(engine::Node*)>& press);
// The result's one button handler, "btnEvent:", for the layer's own layout only.
template <class Layer>
engine::SEL_CCControlHandler resultButtons(Layer* layer, engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<Layer> kButtons[] = {
        {"btnEvent:", &Layer::btnEvent},
    };
    if (target != layer) return nullptr;
    return handlertable::find(kButtons, name);
}

} // namespace scoremodescreen
