/*
 * Keeps a y and a height for each row of the chat log, while message balloons exist as nodes just
 * near the visible band. Older pages are measured and stacked above the tail; new posts are
 * stacked below the front, and the inner node then rises by their height. The scroll view class
 * hands each log to the layout, takes over the layout's new size, refreshes the band and, for
 * logs, checks whether the reader is at the top. That check must come last, as it compares the
 * content size set just before.
 */
#include "Classes/pelmora/parts/guild/basis/GuildChatLogScrollView.h"

#include <algorithm>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/GuildChatBalloonNode.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInterval.h"

namespace {

constexpr const char* kStubLayout = "ccbi/parts/guild/basis/GuildChatStubCommentNode";

} // namespace

namespace {

const engine::Color3B kBalloonColour(125, 125, 125);

// 0 means no limit. A negative value stops nothing either, because the callers cast it to
// std::size_t, which makes it huge.
int historyLimit() {
    return PelmoraAppConfig::getAsInt(APP_CONFIG_GUILD_CHAT_LOG_MAX, 0);
}

} // namespace

GuildChatLogLayout* GuildChatLogLayout::create(const engine::Size& minSize) {
    auto* layout = new GuildChatLogLayout();
    if (!layout->initWithMinSize(minSize)) {
        // Not yet autoreleased at this point, so a failed init must delete it by hand; doing both
        // would free it twice.
        delete layout;
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

// Defined here because the header only forward-declares GuildChatBalloonNode, and releasing
// _measuring needs the full type.
GuildChatLogLayout::~GuildChatLogLayout() = default;

bool GuildChatLogLayout::initWithMinSize(const engine::Size& minSize) {
    if (!engine::Node::init()) return false;
    _minSize = minSize;
    // Scrolling moves the layout itself, so new posts slide a node of their own inside it and the
    // two movements do not overwrite each other.
    _innerNode = engine::Node::create();
    if (!_innerNode) return false;
    addChild(_innerNode);
    setContentSize(minSize);
    return true;
}

// The lower edge of the newest row in the inner node's space: 0 at first, then negative once posts
// have been added below.
float GuildChatLogLayout::getFrontPositionY() const {
    return _rows.empty() ? 0.f : _rows.front().y;
}

float GuildChatLogLayout::getTailPositionY() const {
    return _rows.empty() ? 0.f : _rows.back().y + _rows.back().size.height;
}

void GuildChatLogLayout::resizeContent() {
    float width = 0, height = 0;
    for (const Row& row : _rows) {
        width = std::max(width, row.size.width);
        height += row.size.height;
    }
    // The minimum keeps a short log as large as the view: rows of 80 and 120 in a view 300 high
    // give 300, not 200.
    setContentSize(engine::Size(std::max(width, _minSize.width), std::max(height, _minSize.height)));
}

// One hidden balloon is loaded on first use and given each message in turn, so measuring a long
// page loads the layout once. The empty size returned on failure makes the callers skip the chat.
engine::Size GuildChatLogLayout::measure(const GuildChatDto& chat) {
    if (!_measuring) _measuring = GuildChatBalloonNode::createFromFile();
    if (!_measuring) return engine::Size();
    _measuring->setMessage(chat.message);
    return _measuring->getContentSize();
}

void GuildChatLogLayout::build(Row& row) {
    // Called for each shown row at every scroll step, so a row that already has its balloon must
    // return at once.
    if (row.node) return;
    GuildChatBalloonNode* balloon = GuildChatBalloonNode::createFromFile();
    if (!balloon) return;
    balloon->setDispData(row.chat);
    balloon->setPosition(engine::Vec2(0, row.y));
    balloon->setColor(kBalloonColour);
    _innerNode->addChild(balloon); // retains it
    row.node = balloon;
}

void GuildChatLogLayout::showRowsWithin(float bottom, float top) {
    for (Row& row : _rows) {
        if (row.stub) continue; // built with its row, once
        // Both comparisons are strict: for a band from 0 to 300, a row starting at 300 or ending
        // at 0 is not built.
        const bool shown = row.y < top && row.y + row.size.height > bottom;
        if (shown) {
            build(row);
        } else if (row.node) {
            row.node->removeFromParent(); // releases it
            // The row does not retain its balloon, so the pointer has to go with it; null also
            // lets build make it anew when the row comes back.
            row.node = nullptr;
        }
    }
}

// Rows without a node are left out, so an index here need not match one in _rows. The stub is
// included. The pointers are not retained, and a later showRowsWithin may drop the nodes behind
// them.
std::vector<engine::Node*> GuildChatLogLayout::getEntries() const {
    std::vector<engine::Node*> built;
    for (const Row& row : _rows)
        if (row.node) built.push_back(row.node);
    return built;
}

// Expects the log newest first, as each chat goes above the one before. True means that at least
// one chat of the page was left out; the rows taken before it stay and are counted in the size.
bool GuildChatLogLayout::pushLogBack(const std::list<GuildChatDto>& log, bool) {
    float y = getTailPositionY();
    const int limit = historyLimit();
    for (const GuildChatDto& chat : log) {
        if (limit != 0 && _rows.size() > static_cast<std::size_t>(limit)) {
            resizeContent();
            return true;
        }
        Row row;
        row.chat = chat;
        row.size = measure(chat);
        if (row.size.height <= 0) continue; // no balloon layout: nothing to show
        row.y = y;
        y += row.size.height;
        _rows.push_back(std::move(row));
    }
    resizeContent();
    return false;
}

void GuildChatLogLayout::pushLogHead(const std::list<GuildChatDto>& log, bool animated) {
    float y = getFrontPositionY();
    std::vector<Row> added;
    float total = 0;
    // Walks from the oldest post to the newest, each placed under the last. With the front at 0
    // and heights of 40 and then 60, the rows get y -40 and -100, and the inner target rises by
    // 100, which brings the newest row back to the layout's bottom edge. Rows already present keep
    // their y.
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        Row row;
        row.chat = *it;
        row.size = measure(*it);
        if (row.size.height <= 0) continue;
        y -= row.size.height;
        row.y = y;
        total += row.size.height;
        added.insert(added.begin(), std::move(row)); // the newest ends at index 0
    }
    _rows.insert(_rows.begin(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
    resizeContent();
    // From the last target, not from where a slide still under way has got to: two posts
    // within the 0.5 s would otherwise end short by the distance the first had left, and the
    // newest balloon would not come to rest at the bottom edge.
    _innerTarget = _innerTarget + engine::Vec2(0, total);
    if (animated)
        _innerNode->runAction(
            engine::EaseQuadraticActionOut::create(engine::MoveTo::create(0.5f, _innerTarget)));
    else
        _innerNode->setPosition(_innerTarget);
}

// Belongs after the last older page, since rows pushed later would be stacked above it. Beyond the
// history limit the text names that limit; otherwise the layout's own text stays.
void GuildChatLogLayout::pushStubMessage() {
    const float y = getTailPositionY();
    engine::Node* stub = PartsBase::loadUI(kStubLayout);
    if (!stub) return;
    stub->setPosition(engine::Vec2(0, y));
    const int limit = historyLimit();
    if (limit != 0 && _rows.size() > static_cast<std::size_t>(limit))
        if (auto* part = dynamic_cast<PartsBase*>(stub))
            if (auto* label = dynamic_cast<engine::Label*>(part->getObject("_messageLabel")))
                label->setString(
                    PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02102"), limit));
    _innerNode->addChild(stub);
    Row row;
    // Keeps showRowsWithin from removing the node, which could not be rebuilt from the row's empty
    // chat.
    row.stub = true;
    row.y = y;
    row.size = stub->getContentSize();
    row.node = stub;
    _rows.push_back(std::move(row));
    resizeContent();
}

GuildChatLogScrollView* GuildChatLogScrollView::create(const engine::Size& viewSize) {
    auto* view = new GuildChatLogScrollView();
    if (!view->initWithViewSize(viewSize)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool GuildChatLogScrollView::initWithViewSize(const engine::Size& viewSize) {
    if (!engine::Node::init()) return false;
    _layout = GuildChatLogLayout::create(viewSize);
    if (!_layout) return false;
    _scrollView = engine::ScrollView::create(viewSize, _layout);
    if (!_scrollView) return false;
    _scrollView->setDelegate(this);
    _scrollView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _scrollView->setBounceable(true);
    addChild(_scrollView);
    return true;
}

void GuildChatLogScrollView::fitContent() {
    _scrollView->setContentSize(_layout->getContentSize());
    showVisibleRows();
}

void GuildChatLogScrollView::showVisibleRows() {
    // The band the view shows, in the inner node's space, where it is now and where a slide
    // takes it, with a view's height to spare on either side so a drag never shows a gap.
    const float viewHeight = _scrollView->getViewSize().height;
    const float offset = _scrollView->getContentOffset().y;
    // With a view 300 high, offset 0 and a slide from 0 to 100, now is 0 and then is -100, so rows
    // from -400 to 600 are built. Covering both ends means the slide needs no refresh while it
    // runs.
    const float now = -offset - _layout->getInnerNode()->getPositionY();
    const float then = -offset - _layout->getInnerTarget().y;
    _layout->showRowsWithin(std::min(now, then) - viewHeight, std::max(now, then) + 2 * viewHeight);
}

void GuildChatLogScrollView::setLogList(const std::list<GuildChatDto>& log) {
    _layout->pushLogBack(log, false);
    fitContent();
    checkScrollReachesOldest();
}

bool GuildChatLogScrollView::addOldLog(const std::list<GuildChatDto>& log) {
    const bool stopped = _layout->pushLogBack(log, true);
    fitContent();
    checkScrollReachesOldest();
    return stopped;
}

void GuildChatLogScrollView::addNewLog(const std::list<GuildChatDto>& log) {
    _layout->pushLogHead(log, true);
    fitContent();
    checkScrollReachesOldest();
}

// Makes no reach-oldest check of its own, unlike the three methods that add chats.
void GuildChatLogScrollView::addStubMessage() {
    _layout->pushStubMessage();
    fitContent();
}

void GuildChatLogScrollView::checkScrollReachesOldest() {
    // A log that fits the view has nothing to scroll, so it does not ask for older pages and the
    // flag is cleared.
    if (_scrollView->getContentSize().height <= _scrollView->getViewSize().height) {
        _reachedOldest = false;
        return;
    }
    // Offset 0 shows the newest end. A view of 300 over content of 1000 has its minimum at -700,
    // where the oldest row shows; a bounce can go below that, hence <=. The flag holds back
    // repeats until the reader leaves the top or an added page lowers the minimum.
    if (_scrollView->getContentOffset().y <= _scrollView->minContainerOffset().y) {
        if (!_reachedOldest && _onReachOldest) _onReachOldest();
        _reachedOldest = true;
        return;
    }
    _reachedOldest = false;
}

void GuildChatLogScrollView::scrollViewDidScroll(engine::ScrollView*) {
    if (_layout) showVisibleRows();
    checkScrollReachesOldest();
}
