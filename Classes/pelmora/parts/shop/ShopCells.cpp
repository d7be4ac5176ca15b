/*
 * Free functions that the shop's screens share: tinting, touch covers, the scrolling list, the
 * delayed purchase check, the one-button message and the entry of a screen. They keep no state of
 * their own; covers are found again by their tag and the check by its schedule key, so the calls
 * that put up and take down must name the same parent or view.
 */
#include "Classes/pelmora/parts/shop/ShopCells.h"

#include "Classes/pelmora/Config/PelmoraPurchaseManager.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/Caption.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/playerInfo/CommonSingleButtonPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Scheduler.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"

namespace shopcell {

void tintHolder(engine::Node* holder, bool grey) {
    if (!holder) return;
    const engine::Color3B& colour = grey ? PartsBaseObj::_color3BGray : PartsBaseObj::_color3BWhite;
    holder->setColor(colour);
    for (engine::Node* child : holder->getChildren())
        child->setColor(colour);
}

std::string withLineBreaks(const std::string& text) {
    return StrUtil::expandLineBreaks(text);
}

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

void setPurchaseCover(engine::Node* parent, bool on, int zOrder, int tag) {
    if (!parent) return;
    if (!on) {
        parent->removeChildByTag(tag);
        return;
    }
    addTouchCover(parent, engine::Color4B(0, 0, 0, 128), engine::Vec2::ZERO, zOrder, tag);
}

void addTouchCover(engine::Node* parent, const engine::Color4B& colour, const engine::Vec2& position,
                   int zOrder, int tag) {
    // The tag marks that a cover is up. A second call with the same tag adds nothing, so one
    // removeChildByTag is enough to uncover.
    if (!parent || parent->getChildByTag(tag)) return;
    // The cover has the visible size whatever the parent's own size is. The position is in the
    // parent's coordinates: a parent whose origin is the centre of a 640 x 960 screen has to pass
    // (-320, -480).
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::LayerColor* cover = engine::LayerColor::create(colour, size.width, size.height);
    cover->setPosition(position);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // Stops the touch from reaching what lies below without claiming it.
    listener->onTouchBegan = [](engine::Touch*, engine::Event* event) {
        event->stopPropagation();
        return false;
    };
    // Bound to the cover, the listener goes when the cover is removed.
    cover->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, cover);
    parent->addChild(cover, zOrder, tag);
}

PelmoraTableView* createListTable(engine::Node* scroll, const engine::Size& size,
                                  engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                                  const char* name, SpriteBuilderScrollBar** bar) {
    PelmoraTableView* table = PelmoraTableView::create(source, size);
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(delegate);
    table->setName(name);
    scroll->addChild(table);
    table->reloadData();
    table->setVisible(false);
    table->setCellOriginType(PelmoraTableView::kCellOriginCenter);
    // The offset means something only after reloadData has laid out the rows; below zero they are
    // taller than the view. Without a bar *bar is left as it was, so the caller sets it to null
    // beforehand.
    if (table->getContentOffset().y < 0)
        if (SpriteBuilderScrollBar* scrollBar = SpriteBuilderScrollBar::createFromFile()) {
            scroll->addChild(scrollBar);
            scrollBar->init(table, 0);
            scrollBar->setPosition(
                engine::Vec2(table->getPositionX() + size.width - 5, table->getPositionY()));
            if (bar) *bar = scrollBar;
        }
    return table;
}

namespace {
constexpr const char* kPurchaseCheck = "sendDelayPurchase";
}

void schedulePurchaseCheck(engine::Node* view, PelmoraPurchaseManager* manager) {
    if (!view) return;
    // The first call comes after the 2 s delay and unschedules itself, so the interval of 10000 s
    // is not reached. A null manager is looked up when the timer fires, not here.
    view->schedule(
        [view, manager](float) {
            view->unschedule(kPurchaseCheck);
            (manager ? manager : PelmoraPurchaseManager::getInstance())->paymentTransactionCheck();
        },
        10000.0f, engine::kRepeatForever, 2.0f, kPurchaseCheck);
}

void cancelPurchaseCheck(engine::Node* view) {
    if (view) view->unschedule(kPurchaseCheck);
}

void showSingleMessage(PelmoraCoreLayer* layer, const char* message,
                       std::function<void(CommonSingleButtonPopup*)> onOk) {
    if (!layer) return;
    // The message goes on the layer's parent where there is one, else on the layer itself.
    CommonSingleButtonPopup::showOn(layer->getParent() ? layer->getParent() : layer, message,
                                    std::move(onOk));
}

void showMenusAndCaption(PelmoraCoreLayer* layer, int captionScene, CaptionDelegate* delegate,
                         std::function<void(int sceneType)> keep, std::function<void()> hideList,
                         float menuDelay, float menuDuration) {
    if (!layer) return;
    // The caption is looked up when a button is pressed, because it is set only at the end of this
    // function. The hook holds the layer as a plain pointer and does not keep it alive.
    auto hook = [layer, keep = std::move(keep), hideList = std::move(hideList)](PelmoraSceneType type) {
        if (keep) keep(type);
        if (layer->caption) layer->caption->hide();
        if (hideList) hideList();
        return true;
    };
    layer->showGlobalMainMenu(true, menuDelay, menuDuration, hook);
    layer->showStatusBar(true, 0.5f, 0.2f, hook, true);
    layer->setCaption(captionScene, true, delegate);
}

} // namespace shopcell
