/*
 * Carries a list screen from its entry to its exit, with the caption as the gate. The entry half
 * puts up the menus and caption, loads the backdrop and builds the table with its scroll bar.
 * Leaving takes two steps: a menu press or the back road hides caption and list, and the scene
 * changes only when the caption reports its end. _nextSceneType carries the destination between
 * those steps, so it has to be set before the caption finishes. Scroll events reach the bar
 * through _scrollBar, which is null while the list has none.
 */
#include "Classes/pelmora/Scene/event/EventRewardListLayerBase.h"
#include "Classes/pelmora/core/ResourceNames.h"

#include <algorithm>

#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Director.h"

bool EventRewardListLayerBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return name && PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void EventRewardListLayerBase::showMenusAndCaption(int captionSceneType) {
    // Stores the destination before hiding the caption, because notifyCaptionEndComplete reads it
    // once the caption is gone.
    auto menu = [this](PelmoraSceneType type) {
        _nextSceneType = type;
        hideCaption();
        hideList();
        return true;
    };
    showGlobalMainMenu(true, 0.4f, 0.2f, menu);
    showStatusBar(true, 0.5f, 0.2f, menu, true);
    setCaption(captionSceneType, true, this);
}

void EventRewardListLayerBase::loadEventBackground(const std::string& file) {
    if (file.empty()) return;
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerBackgroundImage(file);
    preloader->download(
        [this, file] {
            // Runs from the preloader's callback, so the file name is captured by value; the
            // caller's string may be gone by then.
            engine::Texture2D* texture =
                ImageManager::addTextureToCache(resourcenames::join("images/backgrounds/", file));
            auto* sprite = getObjectAs<engine::Sprite>("imgBackground");
            if (!texture || !sprite) {
                setNodeVisible("img_bg", false);
                return;
            }
            sprite->setTexture(texture);
            const engine::Size win = engine::Director::getInstance()->getWinSize();
            const engine::Size size = texture->getContentSize();
            // The larger ratio makes the picture cover the window, cropping the other axis: a
            // 640x960 picture in a 640x1136 window gives 1 and about 1.18, so 1.18 is used. The
            // check keeps a zero size from being divided by.
            if (size.width > 0 && size.height > 0)
                sprite->setScale(std::max(win.width / size.width, win.height / size.height));
            setNodeVisible("img_bg", true);
        },
        false, true);
}

// With "node_scroll" 500 high, "node_base" 900 and "node_baseScroll" 700, the list gets 700. The
// width stays that of "node_scroll".
engine::Size EventRewardListLayerBase::listSize() {
    engine::Size size = getNodeContentSize("node_scroll");
    size.height += getNodeContentSizeHeight("node_base") - getNodeContentSizeHeight("node_baseScroll");
    return size;
}

bool EventRewardListLayerBase::addListView(engine::Size size, PelmoraTableView*& slot, float savedOffset,
                                           bool keepOffset) {
    engine::Node* scroll = getObject("node_scroll");
    if (!scroll) return false;
    // The old bar goes first and the pointer is cleared with it, or scrollViewDidScroll would
    // forward to a removed node.
    if (engine::Node* bar = scroll->getChildByTag(kScrollBarTag)) bar->removeFromParent();
    _scrollBar = nullptr;
    PelmoraTableView* view = PelmoraTableView::create(this, size);
    if (!view) return false;
    slot = view;
    view->setDelegate(this);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    view->setBounceable(true);
    view->setCellOriginType(0);
    scroll->addChild(view);
    view->reloadData();
    // The list is handed over hidden; showing it is left to the caller.
    view->setVisible(false);
    // A negative offset after loading means the rows are taller than the view; a shorter list gets
    // neither a bar nor its saved offset.
    if (view->getContentOffset().y < 0) {
        if ((_scrollBar = SpriteBuilderScrollBar::createFromFile())) {
            _scrollBar->setTag(kScrollBarTag);
            scroll->addChild(_scrollBar);
            _scrollBar->init(view, 0);
            _scrollBar->setPosition(view->getPositionX() + view->getViewSize().width - 5,
                                    view->getPositionY());
        }
        if (savedOffset != 0) {
            // At the top the offset is view height minus content height: 600 - 1000 = -400. A
            // fresh distance of 150 gives -250; one of 500 would give 100 and is held at 0, the
            // bottom end.
            const float y =
                keepOffset ? savedOffset : std::min(0.0f, view->getContentOffset().y + savedOffset);
            view->setContentOffset(engine::Vec2(view->getContentOffset().x, y));
        }
    }
    return true;
}

void EventRewardListLayerBase::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void EventRewardListLayerBase::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    forgetKeptScrollOffset();
    hideCaption();
    hideList();
}

void EventRewardListLayerBase::keyBackClicked(engine::Event*) {
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    // An open popup takes the key first; otherwise it acts as the caption's back button, with null
    // for the caption, so an override of pressedBack must accept null.
    pressedBack(nullptr);
}

void EventRewardListLayerBase::notifyCaptionStartComplete(Caption*) {
    setCaptionEnable(true);
}

void EventRewardListLayerBase::notifyCaptionEndComplete(Caption*) {
    ApplicationManager* app = ApplicationManager::getInstance();
    // The event top is reached as a return to the parent scene, any other destination as a plain
    // change of scene.
    if (_nextSceneType == SCENE_EVENT_TOP)
        app->backToParentSceneExec(SceneBuildInfo(SCENE_EVENT_TOP, nullptr));
    else
        app->changeSceneExec(SceneBuildInfo(_nextSceneType, nullptr));
}
