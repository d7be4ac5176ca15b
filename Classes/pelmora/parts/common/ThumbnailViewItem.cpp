#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"

#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/scene/SceneDump.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"

namespace {
constexpr const char* kTapTimerKey = "ThumbnailViewItem.tap";
}

ThumbnailViewItemDelegate* ThumbnailViewItemDelegate::create() {
    auto* d = new ThumbnailViewItemDelegate();
    d->autorelease();
    return d;
}

ThumbnailViewItem* ThumbnailViewItem::create() {
    return engine::createAutoreleased<ThumbnailViewItem>();
}

ThumbnailViewItem* ThumbnailViewItem::createFromFile(const char* layoutPath,
                                                     ThumbnailViewItemDelegate* delegate) {
    auto* item = dynamic_cast<ThumbnailViewItem*>(PartsBase::loadUI(layoutPath));
    if (item) item->setDelegate(delegate);
    return item;
}

ThumbnailViewItem::~ThumbnailViewItem() {
    if (m_delegate) m_delegate->release();
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    stopAllActions();
}

void ThumbnailViewItem::setDelegate(ThumbnailViewItemDelegate* delegate) {
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
}

engine::ControlButton* ThumbnailViewItem::getTouchButton() {
    return dynamic_cast<engine::ControlButton*>(getObject("btn_select"));
}

void ThumbnailViewItem::onEnter() {
    PartsBase::onEnter();
    // The item routes the button's touches itself.
    if (engine::ControlButton* button = getTouchButton()) button->setTouchEnabled(false);
    if (!m_listener) {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) {
            return onTouchBeganButton(t, e);
        };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMovedButton(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEndedButton(t, e); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) {
            onTouchCancelledButton(t, e);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        m_listener = listener;
    }
    initTouch();
}

void ThumbnailViewItem::onExit() {
    PartsBase::onExit();
    initTouch();
}

void ThumbnailViewItem::initTouch() {
    deleteUpdateTapEvent();
    m_moved = false;
    m_longTapFired = false;
    m_touchStart = engine::Vec2::ZERO;
    m_tapCount = 0;
    m_released = false;
    m_tapTimer = 0;
}

void ThumbnailViewItem::deleteUpdateTapEvent() {
    unschedule(kTapTimerKey);
}

void ThumbnailViewItem::startTapTimer() {
    schedule([this](float dt) { updateTap(dt); }, kTapTimerKey);
}

engine::ScrollView* ThumbnailViewItem::scrollView() const {
    return m_delegate && m_delegate->getScrollView ? m_delegate->getScrollView() : nullptr;
}

ImprovedPageView* ThumbnailViewItem::pageView() const {
    return m_delegate && m_delegate->getPageView ? m_delegate->getPageView() : nullptr;
}

bool ThumbnailViewItem::pageViewEnabled() const {
    ImprovedPageView* page = pageView();
    return page && page->isEnabled();
}

void ThumbnailViewItem::report(const ThumbnailViewItemDelegate::Gesture& gesture) {
    if (gesture) gesture(this, m_column, m_row);
}

bool ThumbnailViewItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    if (!m_delegate) return false;
    engine::ScrollView* scroll = scrollView();
    if (scroll) {
        // The start point in the parent's space, where the bounding box lies: taken in the view's
        // own space it would refuse visible items whenever the view is not at its parent's origin.
        engine::Node* parent = scroll->getParent();
        const engine::Vec2 start =
            parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
        if (!scroll->getBoundingBox().containsPoint(start)) return false;
    }
    engine::ControlButton* button = getTouchButton();
    if (!button || !button->onTouchBegan(touch, event)) return false;
    const bool lock = m_delegate->isDirectionLock && m_delegate->isDirectionLock();
    auto beganPage = [&] {
        ImprovedPageView* page = pageView();
        if (m_delegate->isPageViewPress && m_delegate->isPageViewPress()) page->handlePressLogic(touch);
        page->onTouchBegan(touch, event);
    };
    if (lock) {
        if (scroll) scroll->onTouchBegan(touch, event);
        if (pageViewEnabled()) beganPage();
    } else if (scroll) {
        scroll->onTouchBegan(touch, event);
    } else if (pageViewEnabled()) {
        beganPage();
    }
    const engine::Vec2 at = touch->getLocation();
    if (!m_doubleTapEnabled) {
        m_touchStart = at;
        m_moved = false;
        m_longTapFired = false;
        m_tapTimer = 0;
        startTapTimer();
        return true;
    }
    if (m_tapCount > 1) {
        if (m_tapTimer != 0 && m_tapTimer < kDoubleTapWindow) return true; // a third touch in the window
        m_tapCount = 0;
    }
    m_touchStart = at;
    m_moved = false;
    m_released = false;
    m_longTapFired = false;
    if (++m_tapCount == 1) {
        m_tapTimer = 0;
        startTapTimer();
    }
    return true;
}

void ThumbnailViewItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (engine::ControlButton* button = getTouchButton()) button->onTouchMoved(touch, event);
    const engine::Vec2 at = touch->getLocation();
    const float dx = std::fabs(at.x - m_touchStart.x);
    const float dy = std::fabs(at.y - m_touchStart.y);
    engine::ScrollView* scroll = scrollView();
    const bool lock = m_delegate && m_delegate->isDirectionLock && m_delegate->isDirectionLock();
    if (lock) {
        if (dx <= kMoveThreshold && dy <= kMoveThreshold) return;
        const int axis = dx < dy ? 1 : 0;
        if (!m_moved) {
            // The first move past the threshold decides the drag's axis and goes that way too;
            // a support thumbnail's first move only decides it.
            m_dragAxis = axis;
            m_moved = true;
            if (m_firstMoveOnlyDecidesAxis) return;
        }
        if (axis != m_dragAxis) return;
        if (axis == 1) {
            if (scroll) scroll->onTouchMoved(touch, event);
        } else if (pageViewEnabled()) {
            pageView()->onTouchMoved(touch, event);
        }
        return;
    }
    if (dx > kMoveThreshold || dy > kMoveThreshold) m_moved = true;
    if (scroll)
        scroll->onTouchMoved(touch, event);
    else if (pageViewEnabled())
        pageView()->onTouchMoved(touch, event);
}

void ThumbnailViewItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The scroll view and page view may remove this cell: keep it for the whole call.
    engine::RefPtr<ThumbnailViewItem> keep(this);
    if (engine::ControlButton* button = getTouchButton()) button->onTouchEnded(touch, event);
    m_released = m_tapCount == 1;
    if (engine::ScrollView* scroll = scrollView()) scroll->onTouchEnded(touch, event);
    if (pageViewEnabled()) pageView()->onTouchEnded(touch, event);
}

void ThumbnailViewItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    engine::RefPtr<ThumbnailViewItem> keep(this);
    if (engine::ControlButton* button = getTouchButton()) button->onTouchCancelled(touch, event);
    if (engine::ScrollView* scroll = scrollView()) scroll->onTouchCancelled(touch, event);
    if (pageViewEnabled()) pageView()->onTouchCancelled(touch, event);
}

void ThumbnailViewItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (button && (event == kTouchUpInside || event == kTouchUpOutside)) btnEvent(button);
}

void ThumbnailViewItem::btnEvent(engine::ControlButton* button) {
    if (!m_delegate || button != getTouchButton() || m_doubleTapEnabled || m_longTapFired) return;
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    if (!m_moved && m_buttonEnabled) report(m_delegate->onTap);
}

void ThumbnailViewItem::updateTap(float dt) {
    if (!m_delegate || !m_longTapEnabled) return;
    engine::RefPtr<ThumbnailViewItem> keep(this);
    m_tapTimer += dt;
    if (!m_doubleTapEnabled) {
        if (m_tapTimer < kLongTapTime) return;
        deleteUpdateTapEvent();
        m_tapCount = 0;
        m_longTapFired = true;
        m_tapTimer = 0;
        if (!m_moved) report(m_delegate->onLongTap);
        return;
    }
    if (m_tapTimer < kLongTapTime) {
        if (m_tapCount == 2) {
            deleteUpdateTapEvent();
            m_tapCount = 0;
            m_tapTimer = 0;
            if (!m_moved) report(m_delegate->onDoubleTap);
        } else if (m_tapTimer >= kDoubleTapWindow && m_tapCount == 1 && m_released) {
            deleteUpdateTapEvent();
            m_tapCount = 0;
            m_tapTimer = 0;
            if (!m_moved && m_buttonEnabled) report(m_delegate->onTap);
        }
        return;
    }
    deleteUpdateTapEvent();
    m_tapTimer = 0;
    m_longTapFired = true;
    const bool held = m_tapCount == 1 && !m_released;
    m_tapCount = 0;
    if (held) {
        if (!m_moved) report(m_delegate->onLongTap);
    } else if (!m_moved && m_buttonEnabled) {
        report(m_delegate->onTap);
    }
}

void ThumbnailViewItem::dumpProperties(engine::DumpWriter& out) const {
    PartsBase::dumpProperties(out);
    out.add("tap", m_buttonEnabled);
    out.add("doubleTap", m_doubleTapEnabled);
    out.add("longTap", m_longTapEnabled);
}

ThumbnailViewItemLoader* ThumbnailViewItemLoader::loader() {
    auto* l = new ThumbnailViewItemLoader();
    l->autorelease();
    return l;
}

engine::Node* ThumbnailViewItemLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return ThumbnailViewItem::create();
}

// ---- marks shared by the item kinds

void ThumbnailViewItem::showBadge(bool shown, int num) {
    setNodeVisible("node_badge_base", shown);
    setNodeVisible("node_badge", shown);
    if (!shown) return;
    if (auto* badge = getObjectAs<PartsBase>("node_badge")) {
        DispUtils::PartsRunSequenceNamed(badge, "");
        badge->setText("num_badge", PelmoraFormat::format("%d", num));
    }
}

void ThumbnailViewItem::showRemoveReplace(bool remove, bool replace, const char* removeTextId,
                                          const char* replaceTextId) {
    setNodeVisible("node_name", remove || replace);
    if (!remove && !replace) return;
    auto* name = getObjectAs<PartsBase>("node_name");
    if (!name) return;
    auto* lang = CCINIParserManager::getInstance();
    if (remove) {
        name->setText("txt_name", lang->getCNLang(removeTextId));
        name->setImg("btnImage", "images/ui/btn_00253.png");
        name->setNodeScale("btnImage", 0.85f, 0.75f);
    } else {
        name->setText("txt_name", lang->getCNLang(replaceTextId));
        name->setImg("btnImage", "images/ui/btn_00015.png");
        name->setNodeScale("btnImage", 0.85f, 0.85f);
    }
    DispUtils::PartsRunSequenceNamed(name, "Default Timeline");
}

void ThumbnailViewItem::showNewIcon(bool shown) {
    setNodeVisible("ccb_new", shown);
    if (shown) DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>("ccb_new"), "idle");
}

void ThumbnailViewItem::showSelectedCount(bool shown, int count) {
    setNodeVisible("node_selected_count_base", shown);
    setNodeVisible("node_selected_count", shown);
    if (!shown) return;
    if (auto* counter = getObjectAs<PartsBase>("node_selected_count"))
        counter->setText("txt_count", PelmoraFormat::format("×%d", count));
}

void ThumbnailViewItem::setExtraMode(ExtraMode mode) {
    setNodeVisible("_defaultNode", mode == EXTRA_MODE_NONE);
    setNodeVisible("_extraNode", mode != EXTRA_MODE_NONE);
    setNodeVisible("_allResetNode", mode == EXTRA_MODE_ALL_RESET);
    setNodeVisible("_resetNode", mode == EXTRA_MODE_RESET);
    if (mode == EXTRA_MODE_NONE) return;
    setButtonEnabled(true);
    setDoubleTapEnabled(false);
    setLongTapEnabled(false);
    removeAllChildrenObject("node_effect");
    setNodeVisible("node_effect", false);
}

void ThumbnailViewItem::setPartsVisible(const char* member, bool visible) {
    setNodeVisible(member, visible);
    if (visible) DispUtils::PartsRunSequenceNamed(getObjectAs<PartsBase>(member), "");
}

void ThumbnailViewItem::setMask(bool mask) {
    setNodeVisible("node_mask", mask);
}

void ThumbnailViewItem::setMessage(bool sameMessage, bool overCostMessage, const MarkTexts& texts) {
    setNodeVisible("txt_msg", sameMessage || overCostMessage);
    if (sameMessage || overCostMessage)
        setText("txt_msg", CCINIParserManager::getInstance()->getCNLang(sameMessage ? texts.sameMessage
                                                                                    : texts.overCostMessage));
}
