/*
 * Wraps a vertical table view whose rows are built by the owner's callbacks. For each row the
 * table asks for, a cell holds a RowContainer, which in turn holds the content node that the
 * loader makes and the setupper fills. Containers report entering and leaving the stage, which
 * keeps m_running equal to the rows now shown; visibility changes, the slides and
 * getRunningCellNodes work on that map. The owner sets count, loader and sizes first and then
 * calls reloadData, which also builds the scroll bar.
 */
#include "Classes/pelmora/parts/common/AbstractListboxView.h"

#include <algorithm>

#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/ui/TableViewCell.h"

namespace {
// The tags of a cell's row container and of a row's content.
constexpr int kContainerTag = 1001;
constexpr int kDefaultContentTag = 1002;

// The row container: it tells the list box when it enters and leaves the stage.
class RowContainer : public engine::Node {
public:
    static RowContainer* create() { return engine::createAutoreleased<RowContainer>(); }
    const char* getTypeName() const override { return "RowContainer"; }
    void onEnter() override {
        Node::onEnter();
        if (entered) entered(this);
    }
    // Reports before the base class leaves the stage, so the list box drops its unowned pointer
    // while the container still exists.
    void onExit() override {
        if (exited) exited(this);
        Node::onExit();
    }
    std::function<void(RowContainer*)> entered;
    std::function<void(RowContainer*)> exited;
};

} // namespace

// The list box acts as both data source and delegate of the table. If this fails, m_table may be
// null, which the other methods check for.
bool AbstractListboxView::initWithViewSize(const engine::Size& viewSize) {
    if (!Node::init()) return false;
    m_viewSize = viewSize;
    m_table = engine::TableView::create(this, viewSize);
    if (!m_table) return false;
    m_table->setDirection(engine::ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setDelegate(this);
    m_table->setBounceable(true);
    addChild(m_table);
    return true;
}

// Reports the size of the scrolled content, so isNeedScrollBar can compare it with the view
// height; the node's own size is used only without a table.
const engine::Size& AbstractListboxView::getContentSize() const {
    return m_table ? m_table->getContainer()->getContentSize() : Node::getContentSize();
}

// Adapts a loader that ignores the index. One node is made at once just to measure it, and its
// size becomes the default for all rows without a size callback.
void AbstractListboxView::setCellNodeLoader(std::function<engine::Node*()> loader) {
    // An empty loader must not be wrapped: the wrapper would look set, pass the check in
    // tableCellAtIndex and then throw when called.
    if (!loader) {
        m_loader = nullptr;
        return;
    }
    m_loader = [loader](long long) { return loader(); };
    if (engine::Node* sample = loader()) m_defaultCellSize = sample->getContentSize();
}

ssize_t AbstractListboxView::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(m_cellCount);
}

// The default size stays at (-1, -1) until the loader without an index has measured a sample, so
// an owner using the indexed loader has to supply this callback.
engine::Size AbstractListboxView::tableCellSizeForIndex(engine::TableView* table, ssize_t index) {
    return m_sizeForIndex ? m_sizeForIndex(table, index) : m_defaultCellSize;
}

// The tag tells kinds of row content apart. Without a callback all rows share the default tag and
// thus one kind.
int AbstractListboxView::rowTag(long long index) const {
    return m_cellTag ? m_cellTag(index, kDefaultContentTag) : kDefaultContentTag;
}

// Reuses what the table already holds for this index and builds only what is lacking: cell,
// container, then content. The setupper runs on reused content too, which is how updated data
// reaches a row.
engine::TableViewCell* AbstractListboxView::tableCellAtIndex(engine::TableView* table, ssize_t index) {
    const int tag = rowTag(index);
    const float half = table->getViewSize().width * 0.5f;
    engine::TableViewCell* cell = table->cellAtIndex(index);
    engine::Node* container = nullptr;
    engine::Node* content = nullptr;
    if (cell) {
        container = cell->getChildByTag(kContainerTag);
        if (container) {
            // Puts the container back in the middle, undoing any shift that a slide left behind.
            container->setPosition(engine::Vec2(half, 0));
            content = container->getChildByTag(tag);
            // A container can hold several contents, one for each tag it has needed. Only the one
            // for the current tag is shown; if that one does not exist yet, the others are hidden
            // here and it is loaded below.
            if (m_tagList)
                for (int t : m_tagList(kDefaultContentTag))
                    if (engine::Node* n = container->getChildByTag(t)) n->setVisible(t == tag);
        }
    }
    if (!cell || !container) {
        if (!cell) cell = engine::TableViewCell::create();
        auto* row = RowContainer::create();
        row->setPosition(engine::Vec2(half, 0));
        row->setTag(kContainerTag);
        const long long idx = index;
        // The index is fixed in the callbacks when the container is made. That holds because a
        // cell is taken over only through cellAtIndex for the same index. A row that scrolls in
        // later also picks up the list's current visibility here.
        row->entered = [this, idx](RowContainer* c) {
            c->setVisible(m_listVisible);
            // emplace keeps an existing entry, so a second container of the same index does not
            // replace the first.
            m_running.emplace(idx, c);
        };
        row->exited = [this, idx](RowContainer* c) {
            // Only the recorded container takes its index out: a second one of the same index
            // leaving would otherwise drop the first while it is still shown, and it would then
            // miss the slides and the running cells.
            auto it = m_running.find(idx);
            if (it != m_running.end() && it->second == c) m_running.erase(it);
        };
        cell->addChild(row);
        container = row;
    }
    if (!content) {
        if (!m_loader) {
            engine::log(engine::LogLevel::Error, "AbstractListboxView: no cell node loader for row %lld",
                        static_cast<long long>(index));
            return cell;
        }
        content = m_loader(index);
        if (!content) return cell;
        // Anchored at its bottom centre, the content sits centred in the row, as the container
        // stands at half the view width.
        content->setAnchorPoint(engine::Vec2(0.5f, 0));
        content->setPosition(engine::Vec2::ZERO);
        content->setTag(tag);
        container->addChild(content);
    }
    if (m_setupper) m_setupper(content, index);
    return cell;
}

void AbstractListboxView::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (m_onTouched && cell) m_onTouched(cell->getIdx());
}
void AbstractListboxView::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (m_onHighlight && cell) m_onHighlight(cell->getIdx());
}
void AbstractListboxView::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (m_onUnhighlight && cell) m_onUnhighlight(cell->getIdx());
}

void AbstractListboxView::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_scrollBar) m_scrollBar->scrollViewDidScroll(view);
}

// Rebuilds the rows and replaces the scroll bar with a new one made for the table's new content.
// Offset and visibility are kept in members so that they carry over to the new bar.
void AbstractListboxView::reloadData() {
    if (!m_table) return;
    m_table->reloadData();
    if (m_scrollBar) m_scrollBar->removeFromParent();
    m_scrollBar = SpriteBuilderScrollBar::createFromFile();
    if (!m_scrollBar) return;
    m_scrollBar->init(m_table, 0);
    m_scrollBar->setPositionY(0);
    // The position before the offset is remembered, so setScrollBarOffset replaces an earlier
    // offset instead of adding to it.
    m_scrollBarBase = m_scrollBar->getPosition();
    m_scrollBar->setPosition(m_scrollBarBase + m_scrollBarOffset);
    m_scrollBar->setVisible(m_scrollBarVisible);
    addChild(m_scrollBar);
}

void AbstractListboxView::updateCellAtIndex(long long index) {
    if (m_table) m_table->updateCellAtIndex(static_cast<ssize_t>(index));
}

// Applies to the table and the rows on stage, and is remembered for containers that enter later.
// The node's own visibility is left alone; setVisible changes both.
void AbstractListboxView::setListVisible(bool visible) {
    m_listVisible = visible;
    for (auto& entry : m_running)
        entry.second->setVisible(visible);
    if (m_table) m_table->setVisible(visible);
}

void AbstractListboxView::setVisible(bool visible) {
    setListVisible(visible);
    Node::setVisible(visible);
}

void AbstractListboxView::setBounceable(bool bounceable) {
    if (m_table) m_table->setBounceable(bounceable);
}

void AbstractListboxView::setScrollEnable(bool enable) {
    if (m_table) m_table->setTouchEnabled(enable);
}

void AbstractListboxView::setScrollBarVisible(bool visible) {
    m_scrollBarVisible = visible;
    if (m_scrollBar) m_scrollBar->setVisible(visible);
}

void AbstractListboxView::setScrollBarOffset(const engine::Vec2& offset) {
    m_scrollBarOffset = offset;
    if (m_scrollBar) m_scrollBar->setPosition(m_scrollBarBase + offset);
}

bool AbstractListboxView::isNeedScrollBar() const {
    return getContentSize().height > m_viewSize.height;
}

void AbstractListboxView::forceStopScrolling(bool animated) {
    if (m_table) m_table->forceStopScrolling(animated);
}

// Counts a finger's drag as well as the motion after it and animated scrolling.
bool AbstractListboxView::isScrolling() const {
    return m_table && (m_table->isDragging() || m_table->isDecelerating() || m_table->isAnimating());
}

bool AbstractListboxView::isTouchMoved() const {
    return m_table && m_table->isTouchMoved();
}

engine::Vec2 AbstractListboxView::getContentOffset() const {
    return m_table ? m_table->getContentOffset() : engine::Vec2::ZERO;
}
engine::Vec2 AbstractListboxView::getMinContentOffset() const {
    return m_table ? m_table->minContainerOffset() : engine::Vec2::ZERO;
}
engine::Vec2 AbstractListboxView::getMaxContentOffset() const {
    return m_table ? m_table->maxContainerOffset() : engine::Vec2::ZERO;
}

// Keeps the offset inside the table's limits: with y limits of -300 and 0, a request for 50
// becomes 0 and one for -400 becomes -300. The lower limit is applied last, so it wins should the
// two ever cross.
void AbstractListboxView::setContentOffset(const engine::Vec2& offset, bool animated) {
    if (!m_table) return;
    const engine::Vec2 lo = getMinContentOffset(), hi = getMaxContentOffset();
    const engine::Vec2 clamped(std::max(std::min(offset.x, hi.x), lo.x),
                               std::max(std::min(offset.y, hi.y), lo.y));
    m_table->setContentOffset(clamped, animated);
}

// Returns the contents in index order, as the map is sorted by index. An entry is null when its
// container has no child with the row's current tag.
std::vector<engine::Node*> AbstractListboxView::getRunningCellNodes() const {
    std::vector<engine::Node*> nodes;
    for (const auto& entry : m_running)
        nodes.push_back(entry.second->getChildByTag(rowTag(entry.first)));
    return nodes;
}

// Sorts by height on screen, lowest world y first. World space is needed because each container's
// own y is relative to its cell and would be the same for all.
std::vector<engine::Node*> AbstractListboxView::orderedContainers() const {
    std::vector<engine::Node*> containers;
    for (const auto& entry : m_running)
        containers.push_back(entry.second);
    std::stable_sort(containers.begin(), containers.end(), [](engine::Node* a, engine::Node* b) {
        auto worldY = [](engine::Node* n) {
            return n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition()).y
                                  : n->getPositionY();
        };
        return worldY(a) < worldY(b);
    });
    return containers;
}

// The list is made visible before the slide, so the table and rows entering meanwhile are shown
// too.
void AbstractListboxView::showList() {
    setListVisible(true);
    slide(true);
}

void AbstractListboxView::hideList() {
    slide(false);
}

// Moves the shown rows by one view width, in from the right or out to the right, each starting a
// little after the one before.
void AbstractListboxView::slide(bool in) {
    auto finish = [this, in] {
        m_state = in ? kShown : kHidden;
        if (in && m_onShown) m_onShown();
        if (!in && m_onHidden) m_onHidden();
    };
    // With no rows there is no action to carry the end, so the state and the callback are settled
    // at once, within the call.
    if (m_running.empty()) {
        finish();
        return;
    }
    const std::vector<engine::Node*> containers = orderedContainers();
    const float n = static_cast<float>(containers.size());
    const float w = m_viewSize.width;
    for (std::size_t i = 0; i < containers.size(); ++i) {
        engine::Node* c = containers[i];
        engine::Vec2 target;
        engine::ActionInterval* move;
        if (in) {
            target = engine::Vec2(w * 0.5f, 0);
            c->setPosition(target + engine::Vec2(w, 0));
            move = engine::EaseQuadraticActionOut::create(engine::MoveTo::create(kSlideTime, target));
        } else {
            // The target is relative to where the row stands, whereas sliding in always ends at
            // the middle of the view.
            target = c->getPosition() + engine::Vec2(w, 0);
            move = engine::EaseQuadraticActionIn::create(engine::MoveTo::create(kSlideTime, target));
        }
        c->setVisible(true);
        // The starts are spread over one slide time: 4 rows wait 0, 0.05, 0.1 and 0.15 seconds,
        // and the last arrives after 0.35.
        std::vector<engine::FiniteTimeAction*> steps{
            engine::DelayTime::create(static_cast<float>(i) * (kSlideTime / n)), move};
        // The last row starts last and all moves take equally long, so its end is the end of the
        // whole slide and finish runs just once.
        if (i + 1 == containers.size()) steps.push_back(engine::CallFunc::create(finish));
        c->runAction(engine::Sequence::create(steps));
    }
    m_state = kSliding;
}
