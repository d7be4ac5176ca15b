/*
 * Holds the steps that the score-mode screens share: placing popups, showing and hiding menus and
 * caption, building the ranking lists, and the result screen's bindings and back-key handling. The
 * functions are stateless and work on the layer or member table they are given. Popups are put
 * beside the layer, under its parent, and have to be looked for in the same place. Hiding the
 * caption is how a screen leaves, since the scene change waits for notifyCaptionEndComplete.
 */
#include "Classes/pelmora/Scene/scoremode/ScoreModeScreens.h"

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/base/Log.h"

namespace scoremodescreen {

// Falls back to the layer itself while it has no parent. Code that opens a popup and code that
// searches for it must both use this, or the search looks under the wrong node.
engine::Node* popupParent(PelmoraCoreLayer* layer) {
    return layer->getParent() ? layer->getParent() : layer;
}

void attach(PelmoraCoreLayer* layer, engine::Node* popup) {
    if (layer && popup) popupParent(layer)->addChild(popup);
}

// The fallback is scheduled, not called directly, so it runs after the caller has finished. A menu
// callback that sets the leaving lock just after this call therefore still gets its lock in before
// the scene changes.
void hideCaption(PelmoraCoreLayer* layer) {
    if (layer->caption) {
        layer->hideCaption();
        return;
    }
    // No caption reports the end of its hide: without this the leaving lock would stay set and
    // the screen could never be left.
    layer->scheduleOnce([layer](float) { layer->notifyCaptionEndComplete(nullptr); }, 0.0f,
                        "captionEndFallback");
}

void showMenusAndCaption(PelmoraCoreLayer* layer, int sceneType, std::function<void(int)> keep) {
    // One callback serves both the main menu and the status bar, so a press on either reaches keep
    // with the target scene as an int.
    auto callback = [keep](PelmoraSceneType target) {
        keep(static_cast<int>(target));
        return true;
    };
    layer->showGlobalMainMenu(true, 0.4f, 0.2f, callback);
    layer->showStatusBar(true, 0.5f, 0.2f, callback, true);
    layer->setDispTitle();
    layer->setCaption(sceneType, true, layer);
}

// Writes size only when it returns true; on false the caller's value is unchanged.
bool listViewSize(PelmoraCoreLayer* layer, PartsBaseObj& members, bool exactArea, engine::Size& size) {
    engine::Node* scroll = members.getObject("node_scroll");
    if (!scroll || !members.getObject("node_position")) {
        engine::log(engine::LogLevel::Error, "%s: the layout has no node_scroll or node_position",
                    layer->getTypeName());
        return false;
    }
    // Unless the exact area is asked for, the list grows by the height that node_base has over
    // node_position: 568 and 480 turn a scroll height of 300 into 388.
    const float dh = exactArea ? 0.0f
                               : members.getNodeContentSizeHeight("node_base") -
                                     members.getNodeContentSizeHeight("node_position");
    size = engine::Size(scroll->getContentSize().width, scroll->getContentSize().height + dh);
    return true;
}

void placeList(PartsBaseObj& members, engine::TableView* table, engine::TableViewDelegate* delegate,
               float barInset, SpriteBuilderScrollBar** bar) {
    engine::Node* scroll = members.getObject("node_scroll");
    engine::Node* position = members.getObject("node_position");
    if (!scroll || !position) return;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setPosition(engine::Vec2(0, scroll->getPositionY()));
    table->setDelegate(delegate);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    position->addChild(table);
    // Must come before the offset test below, because the reload lays out the rows and sets the
    // offset.
    table->reloadData();
    table->setVisible(false);
    // Filled from the top, a list rests at view height minus content height. Fifteen rows of 65 in
    // a view of 300 give 300 - 975 = -675, so a bar is made; four rows give 40 and need none.
    // Without a bar the caller's pointer is not written, so it should start as null.
    if (table->getContentOffset().y < 0) {
        if (SpriteBuilderScrollBar* scrollBar = SpriteBuilderScrollBar::createFromFile()) {
            position->addChild(scrollBar);
            scrollBar->init(table, 0);
            scrollBar->setPosition(engine::Vec2(table->getPositionX() + table->getViewSize().width - barInset,
                                                table->getPositionY()));
            if (bar) *bar = scrollBar;
        }
    }
}

ScoreModeDairyMissonPopup* openDailyMission(engine::Node* parent, bool fill, bool cleared, bool fromPlay,
                                            int zOrder, bool named) {
    auto* popup = ScoreModePopup::load<ScoreModeDairyMissonPopup>(ScoreModeDairyMissonPopup::kClass);
    if (!popup || !parent) return nullptr;
    if (!named) popup->setName("");
    // With fill false, cleared and fromPlay have no effect.
    if (fill) popup->setDispData(cleared, fromPlay);
    parent->addChild(popup, zOrder);
    return popup;
}

// The lock is set before hiding, so a second call during the hide returns false. True means that
// this call began the close.
bool closeUnlessLeaving(ScoreModePopup* popup) {
    if (!popup || popup->getIsMovePage()) return false;
    popup->setIsMovePage(true);
    popup->hide(0);
    return true;
}

// The layer's own popup goes first, then the daily mission popup beside it. False tells the back
// key that nothing was closed here.
bool closeResultPopup(PelmoraCoreLayer* layer) {
    if (PelmoraPopupBase* own = layer->getCurrentPopup(); own && own->isOpen()) {
        layer->hidePopup(true);
        return true;
    }
    auto* popup = findPopup<ScoreModeDairyMissonPopup>(popupParent(layer));
    if (!popup || popup->getIsMovePage()) return false;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    return closeUnlessLeaving(popup);
}

void showResultStatusBar(PelmoraCoreLayer* layer) {
    layer->showStatusBar(true, 0.5f, 0.2f, nullptr, true);
}

// Accepts only members whose target is the layer itself; other targets and null names or nodes are
// turned down with false.
bool assignResultMember(PartsBaseObj& members, engine::Ref* layer, engine::Ref* target, const char* name,
                        engine::Node* node) {
    if (target != layer || !name || !node) return false;
    return members.onAssignCCBMemberVariable(name, node);
}

void pressNamed(PartsBaseObj& members, const char* name, const std::function<void(engine::Node*)>& press) {
    if (engine::Node* node = members.getObject(name)) press(node);
}

} // namespace scoremodescreen
