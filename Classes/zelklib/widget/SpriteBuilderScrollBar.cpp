/*
 * Sizes a knob in proportion to the part of a list that is in view and moves it along a track as
 * the list scrolls. The layout reader creates the node through its loader and hands over the two
 * sprites by name. After that, init measures the scroll view and stores the heights, insets and
 * knob limits that later scrolls rely on; until it has succeeded, scroll notices are ignored.
 * Content that changes height needs init again, which attachBeside runs.
 */
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"

#include <algorithm>
#include <string>

#include "engine/2d/Scale9Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TableView.h"

SpriteBuilderScrollBar* SpriteBuilderScrollBar::create() {
    return engine::createAutoreleased<SpriteBuilderScrollBar>();
}

SpriteBuilderScrollBar::~SpriteBuilderScrollBar() {
    if (m_track) m_track->release();
    if (m_knob) m_knob->release();
}

SpriteBuilderScrollBar* SpriteBuilderScrollBar::createFromFile() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::getInstance();
    // The library is shared, so the loader is registered only when the name is not there yet.
    if (!library->hasNodeLoader("SpriteBuilderScrollBar"))
        library->registerNodeLoader("SpriteBuilderScrollBar", SpriteBuilderScrollBarLoader::loader());
    auto* reader = new engine::LayoutReader(library);
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    // Null when the layout gives no root or a root of another class, so callers must check.
    return dynamic_cast<SpriteBuilderScrollBar*>(root);
}

SpriteBuilderScrollBar* SpriteBuilderScrollBar::createFromFileWithInit(engine::ScrollView* scrollView) {
    SpriteBuilderScrollBar* bar = createFromFile();
    if (bar) bar->init(scrollView, 0);
    return bar;
}

bool SpriteBuilderScrollBar::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                       engine::Node* node) {
    if (target != this || !name) return false;
    const std::string member = name;
    engine::Scale9Sprite** slot = member == "_ccbScrollbar" ? &m_track
                                  : member == "_ccbKnob"    ? &m_knob
                                                            : nullptr;
    if (!slot) return false;
    auto* sprite = dynamic_cast<engine::Scale9Sprite*>(node);
    if (!sprite) {
        engine::log(engine::LogLevel::Error, "%s:%d: %s is not a nine-slice sprite", __FILE__, __LINE__,
                    name);
        return false;
    }
    // Retained before the old sprite is released, so that assigning the same sprite twice cannot
    // destroy it in between.
    sprite->retain();
    if (*slot) (*slot)->release();
    *slot = sprite;
    return true;
}

float SpriteBuilderScrollBar::calcKnobPositionY(float offsetY) const {
    // A view or content no higher than the margin shows everything: no division by it.
    if (m_viewHeight >= m_contentHeight || m_contentHeight <= 0 || m_viewHeight <= 0)
        return m_insetBottom + m_knobHeight / 2;
    // The knob travels between the insets. With a view of 200, content of 400 and insets of 10,
    // usable is 180 and the knob 90 high: offset -200 (top) gives 190 - 45 - 0 = 145, offset 0
    // (bottom) gives 145 - 90 = 55.
    const float usable = m_trackHeight - (m_insetTop + m_insetBottom);
    return (m_trackHeight - m_insetTop) - m_knobHeight / 2 -
           usable * (m_contentHeight - m_viewHeight + offsetY) / m_contentHeight;
}

float SpriteBuilderScrollBar::getKnobPositionY(engine::ScrollView* scrollView) const {
    const float y = calcKnobPositionY(scrollView->getContentOffset().y);
    // An offset beyond either end would carry the knob off its track. The min and max keep the
    // bounds in the order std::clamp requires.
    return std::clamp(y, std::min(m_knobBottomY, m_knobTopY), std::max(m_knobBottomY, m_knobTopY));
}

engine::Vec2 SpriteBuilderScrollBar::calcHierarchicalPoint(engine::Node* node) {
    engine::Vec2 p(0, 0);
    // Sums plain positions up to the root, the node's own included; scale, rotation and anchor
    // points are not considered.
    for (engine::Node* n = node; n; n = n->getParent())
        p += n->getPosition();
    return p;
}

void SpriteBuilderScrollBar::init(engine::ScrollView* scrollView, float margin) {
    if (!scrollView || !m_track || !m_knob) {
        engine::log(engine::LogLevel::Error, "SpriteBuilderScrollBar: no scroll view, track or knob");
        return;
    }
    const engine::Size view = scrollView->getViewSize();
    const engine::Size content = scrollView->getContainer()->getContentSize();
    m_viewHeight = view.height - margin;
    m_contentHeight = content.height - margin;
    m_insetTop = m_track->getInsetTop();
    m_insetBottom = m_track->getInsetBottom();
    m_track->setPreferredSize(engine::Size(m_track->getPreferredSize().width, m_viewHeight));
    m_trackHeight = m_viewHeight;
    m_track->setPositionY(m_viewHeight / 2);
    const float usable = m_trackHeight - (m_insetTop + m_insetBottom);
    // Must be set before the two limits below, since calcKnobPositionY reads it along with the
    // track height and insets. Content that fits gets a knob filling the whole usable length.
    m_knobHeight = m_viewHeight >= m_contentHeight || m_contentHeight <= 0 || m_viewHeight <= 0
                       ? usable
                       : usable * m_viewHeight / m_contentHeight;
    m_knobTopY = calcKnobPositionY(m_viewHeight - m_contentHeight);
    m_knobBottomY = calcKnobPositionY(0);
    m_knob->setPreferredSize(engine::Size(m_knob->getContentSize().width, m_knobHeight));
    m_knob->setPositionY(getKnobPositionY(scrollView));

    const engine::Vec2 origin = calcHierarchicalPoint(scrollView);
    float designWidth = view.width + origin.x;
    if (auto* gl = engine::Director::getInstance()->getOpenGLView())
        designWidth = gl->getDesignResolutionSize().width;
    // The smaller of the list's right edge and the design width keeps the bar on screen when the
    // list reaches past it.
    setPosition(engine::Vec2(
        std::min(origin.x + view.width, designWidth) - 2 - m_track->getPreferredSize().width / 2, origin.y));
    m_initialised = true;
}

void SpriteBuilderScrollBar::scrollViewDidScroll(engine::ScrollView* scrollView) {
    if (!m_initialised || !scrollView) return;
    m_knob->setPositionY(getKnobPositionY(scrollView));
}

SpriteBuilderScrollBarLoader* SpriteBuilderScrollBarLoader::loader() {
    auto* l = new SpriteBuilderScrollBarLoader();
    l->autorelease();
    return l;
}

engine::Node* SpriteBuilderScrollBarLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return SpriteBuilderScrollBar::create();
}

void SpriteBuilderScrollBar::attachBeside(engine::ScrollView* list) {
    if (!list) return;
    init(list, 0);
    // Replaces the position init chose. The list's own position is used without its ancestors', so
    // the bar should share the list's parent.
    setPosition(engine::Vec2(list->getPositionX() + list->getViewSize().width - 5, list->getPositionY()));
}

void SpriteBuilderScrollBar::reloadList(engine::TableView* list, SpriteBuilderScrollBar* bar) {
    if (!list) return;
    list->reloadData();
    if (bar) {
        // Read after the reload. The offset at the top is view minus content height, so it is
        // negative there only when the content overflows: 200 - 400 = -200.
        const bool overflow = list->getContentOffset().y < 0;
        bar->setVisible(overflow);
        if (overflow) bar->attachBeside(list);
    }
    list->forceStopScrolling(true);
}
