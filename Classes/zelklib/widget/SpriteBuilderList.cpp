#include "Classes/zelklib/widget/SpriteBuilderList.h"

#include "engine/events/Touch.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

// --- container ---

SpriteBuilderListContainer* SpriteBuilderListContainer::create() {
    return engine::createAutoreleased<SpriteBuilderListContainer>();
}

void SpriteBuilderListContainer::reloadContainer() {
    m_contentData.clear();
    contentMakeData();
    m_buttonNum = getContentCount();
    m_scrollView = dynamic_cast<engine::ScrollView*>(getParent());
    if (!m_scrollView && getParent())
        m_scrollView = dynamic_cast<engine::ScrollView*>(getParent()->getParent());
    if (m_scrollView) m_savedOffset = m_scrollView->getContentOffset();
    reloadContentSize();
    createAllCell();
    setInitOffset();
}

void SpriteBuilderListContainer::setInitOffset() {
    if (!m_scrollView) return;
    m_scrollView->setContentOffset(
        engine::Vec2(m_scrollView->maxContainerOffset().x, m_scrollView->minContainerOffset().y), false);
}

void SpriteBuilderListContainer::callMenuSceneIdle() {
    for (int i = 0; i < static_cast<int>(m_contentData.size()); ++i)
        menuSceneIdleAnimetion(this, i);
}

void SpriteBuilderListContainer::callMenuSceneIn(int skip) {
    if (skip || m_contentData.empty()) return;
    for (int i = 0; i < static_cast<int>(m_contentData.size()); ++i)
        menuSceneInAnimetion(this, i);
}

void SpriteBuilderListContainer::callMenuSceneOut(int skip) {
    if (skip || m_contentData.empty()) return;
    for (int i = 0; i < static_cast<int>(m_contentData.size()); ++i)
        menuSceneOutAnimetion(this, i);
}

// --- button ---

SpriteBuilderListButton* SpriteBuilderListButton::create() {
    return engine::createAutoreleased<SpriteBuilderListButton>();
}

void SpriteBuilderListButton::runAnimationsForSequenceNamed(const char* name, float tweenDuration) {
    if (m_animationManager)
        m_animationManager->runAnimationsForSequenceNamedTweenDuration(name, tweenDuration);
}

void SpriteBuilderListButton::pressedButton(engine::Ref* sender, unsigned int) {
    if (!m_delegate) return;
    engine::ScrollView* scrollView = nullptr;
    for (engine::Node* n = getParent(); n && !scrollView; n = n->getParent())
        scrollView = dynamic_cast<engine::ScrollView*>(n);
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (scrollView && node) {
        const float y = node->convertToWorldSpaceAR(engine::Vec2(0, 0)).y;
        const float h = node->getContentSize().height, a = node->getAnchorPoint().y;
        const float bottom = scrollView->getPosition().y, top = bottom + scrollView->getViewSize().height;
        // Wholly above or below the visible band: not pressable.
        if (y - h * a >= top || y + h * a <= bottom) return;
    }
    m_delegate->onListButtonPressed(this);
}

void SpriteBuilderListButton::onEnter() {
    Node::onEnter();
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        m_animationManager->setDelegate(this);
    }
}

void SpriteBuilderListButton::onExit() {
    Node::onExit();
    if (m_animationManager) m_animationManager->setDelegate(nullptr);
}

// --- scroll view ---

SpriteBuilderListScrollView* SpriteBuilderListScrollView::create(const engine::Size& viewSize) {
    auto* view = new SpriteBuilderListScrollView();
    if (!view->initWithViewSize(viewSize, nullptr)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

void SpriteBuilderListScrollView::onEnter() {
    ScrollView::onEnter();
    float width = getViewSize().width;
    if (auto* gl = engine::Director::getInstance()->getOpenGLView())
        width = gl->getDesignResolutionSize().width;
    const float height = getContentSize().height;
    setContentSize(engine::Size(width, height));
    setViewSize(engine::Size(width, height));
}

bool SpriteBuilderListScrollView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    m_touchStart = touch->getLocation();
    if (!isDecelerating() && !isAnimating()) m_moveFlag = false;
    if (m_touchLockFlag) return false;
    return ScrollView::onTouchBegan(touch, event);
}

void SpriteBuilderListScrollView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    m_moveFlag = true;
    if (!m_touchLockFlag) ScrollView::onTouchMoved(touch, event);
}

void SpriteBuilderListScrollView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!m_touchLockFlag) ScrollView::onTouchEnded(touch, event);
}

void SpriteBuilderListScrollView::onTouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (!m_touchLockFlag) ScrollView::onTouchCancelled(touch, event);
}
