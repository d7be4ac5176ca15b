/*
 * Shows the chosen base card and up to ten material cards as icons and animates them between their
 * slots and the card grid. Card ids, nodes and thumbnails come from the delegate's callbacks,
 * asked anew at each use; the icons are found by tag under the icon node. A change is shown in two
 * steps: a request method queues moves worked out from the delegate's current ids, and update()
 * plays and clears the queue. Queue a request before the ids change, because slots are counted
 * from the old list. reset() puts the icons straight into the state the delegate reports.
 */
#include "Classes/pelmora/parts/common/EnhanceIconManager.h"

#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

namespace {

// The base icon has tag 1 and material slot i has tag i + 2, so the materials use 2 to 11.
constexpr int kBaseIconTag = 1;
// Must fit the two rows of five laid out by getMaterialIconDispPosition.
constexpr int kMaterialIconCount = 10;
constexpr float kMaterialScale = 0.63f;
constexpr float kMoveDuration = 0.2f;

} // namespace

const std::vector<std::int64_t> EnhanceIconManagerDelegate::s_nullMaterialIds;

// The result is autoreleased: a holder has to retain it, as setDelegate does.
EnhanceIconManagerDelegate* EnhanceIconManagerDelegate::create() {
    auto* d = new EnhanceIconManagerDelegate();
    d->autorelease();
    return d;
}

// The icons stay in the icon node, which the manager does not own. Their callbacks hold only a
// weak handle from alive() and do nothing once the manager is gone.
EnhanceIconManager::~EnhanceIconManager() {
    if (m_delegate) m_delegate->release();
    m_requests.clear();
}

void EnhanceIconManager::setDelegate(EnhanceIconManagerDelegate* delegate) {
    // Retained before the old one is released, so that setting the same delegate again cannot free
    // it. Null clears the delegate.
    if (delegate) delegate->retain();
    if (m_delegate) m_delegate->release();
    m_delegate = delegate;
}

// This and the forwarders below accept a missing delegate or an unset callback: they then give 0,
// an empty list or null, or do nothing. An id of 0 counts as no card.
std::int64_t EnhanceIconManager::getBaseId() const {
    return m_delegate && m_delegate->getBaseId ? m_delegate->getBaseId() : 0;
}
std::vector<std::int64_t> EnhanceIconManager::getMaterialIds() const {
    return m_delegate && m_delegate->getMaterialIds ? m_delegate->getMaterialIds()
                                                    : EnhanceIconManagerDelegate::s_nullMaterialIds;
}
engine::Node* EnhanceIconManager::getIconNode() const {
    return m_delegate && m_delegate->getIconNode ? m_delegate->getIconNode() : nullptr;
}
engine::Node* EnhanceIconManager::getBaseNode() const {
    return m_delegate && m_delegate->getBaseNode ? m_delegate->getBaseNode() : nullptr;
}
engine::Node* EnhanceIconManager::getMaterialNode() const {
    return m_delegate && m_delegate->getMaterialNode ? m_delegate->getMaterialNode() : nullptr;
}
ThumbnailViewItem* EnhanceIconManager::getThumbnailItem(std::int64_t id) const {
    return m_delegate && m_delegate->getThumbnailItem ? m_delegate->getThumbnailItem(id) : nullptr;
}
void EnhanceIconManager::singleBaseIconTouched() {
    if (m_delegate && m_delegate->singleBaseIconTouched) m_delegate->singleBaseIconTouched();
}
void EnhanceIconManager::singleMaterialIconTouched(int index) {
    if (m_delegate && m_delegate->singleMaterialIconTouched) m_delegate->singleMaterialIconTouched(index);
}
void EnhanceIconManager::longTouched(std::int64_t id) {
    if (m_delegate && m_delegate->longTouched) m_delegate->longTouched(id);
}

ThumbnailViewItem* EnhanceIconManager::getBaseIcon() const {
    engine::Node* icons = getIconNode();
    return icons ? dynamic_cast<ThumbnailViewItem*>(icons->getChildByTag(kBaseIconTag)) : nullptr;
}

// The index must not be negative: -1 would give tag 1, the base icon. A slot without an icon gives
// null.
ThumbnailViewItem* EnhanceIconManager::getMaterialIcon(int index) const {
    engine::Node* icons = getIconNode();
    return icons ? dynamic_cast<ThumbnailViewItem*>(icons->getChildByTag(index + 2)) : nullptr;
}

// The point is in the coordinates of from's parent, as node positions are, and goes through world
// space into the icon node. Without a parent it is taken as a world point.
engine::Vec2 EnhanceIconManager::toIconSpace(const engine::Node* from, const engine::Vec2& point) const {
    engine::Node* icons = getIconNode();
    if (!icons || !from) return engine::Vec2::ZERO;
    const engine::Node* parent = from->getParent();
    const engine::Vec2 world = parent ? parent->convertToWorldSpace(point) : point;
    return icons->convertToNodeSpace(world);
}

engine::Vec2 EnhanceIconManager::getBaseIconDispPosition() const {
    engine::Node* marker = getBaseNode();
    if (!getIconNode() || !marker) return engine::Vec2::ZERO;
    return toIconSpace(marker, marker->getPosition());
}

// Slot 7 is column 2 of the second row: 33 * 2 = 66 across and 2 up from the marker. The offset is
// added before the conversion, so it follows the scale of the marker's parent.
engine::Vec2 EnhanceIconManager::getMaterialIconDispPosition(int index) const {
    engine::Node* marker = getMaterialNode();
    if (!getIconNode() || !marker) return engine::Vec2::ZERO;
    // Two rows of five; the second row stands 34 points lower.
    const engine::Vec2 slot(33.f * static_cast<float>(index % 5), index <= 4 ? 36.f : 2.f);
    return toIconSpace(marker, marker->getPosition() + slot);
}

// ZERO also means that the card has no thumbnail to fly from or to; update and sendBackToGrid test
// for it.
engine::Vec2 EnhanceIconManager::getIconThumbnailPosition(std::int64_t id) const {
    ThumbnailViewItem* thumbnail = getThumbnailItem(id);
    if (!getIconNode() || !thumbnail) return engine::Vec2::ZERO;
    return toIconSpace(thumbnail, thumbnail->getPosition());
}

// Call it once for an icon node: neither half looks for existing icons, so a second run would add
// more with the same tags.
void EnhanceIconManager::createIcon() {
    createBaseIcon();
    createMaterialIcon();
}

void EnhanceIconManager::createBaseIcon() {
    engine::Node* icons = getIconNode();
    if (!icons) return;
    auto* delegate = ThumbnailViewItemDelegate::create();
    // The tap callback can outlive the manager along with the icon, so it holds a weak handle and
    // locks it at each tap.
    delegate->onTap = [self = alive()](ThumbnailViewItem*, int, int) {
        if (auto m = self.lock()) (*m)->singleBaseIconTouched();
    };
    delegate->onDoubleTap = [](ThumbnailViewItem*, int, int) {};
    delegate->onLongTap = [self = alive()](ThumbnailViewItem* item, int, int) {
        if (auto m = self.lock()) (*m)->longTouched((*m)->getIconId(item));
    };
    ThumbnailViewItem* item = createThumbnailViewItem(delegate);
    if (!item) return;
    item->setTag(kBaseIconTag);
    item->setVisible(false);
    icons->addChild(item);
    item->setPosition(getBaseIconDispPosition());
    const std::int64_t base = getBaseId();
    if (base >= 1) {
        setIconStatus(item, base);
        item->setVisible(true);
    }
}

void EnhanceIconManager::createMaterialIcon() {
    engine::Node* icons = getIconNode();
    if (!icons) return;
    // One delegate serves all the material icons; a tap finds its slot from the tag of the touched
    // item.
    auto* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [self = alive()](ThumbnailViewItem* item, int, int) {
        if (auto m = self.lock()) (*m)->singleMaterialIconTouched(item->getTag() - 2);
    };
    delegate->onDoubleTap = [](ThumbnailViewItem*, int, int) {};
    delegate->onLongTap = [self = alive()](ThumbnailViewItem* item, int, int) {
        if (auto m = self.lock()) (*m)->longTouched((*m)->getIconId(item));
    };
    const std::vector<std::int64_t> ids = getMaterialIds();
    for (int i = 0; i < kMaterialIconCount; ++i) {
        ThumbnailViewItem* item = createThumbnailViewItem(delegate);
        // A failed icon leaves a gap, but the others keep their tags, since these follow the slot
        // and not the number made.
        if (!item) continue;
        item->setTag(i + 2);
        item->setVisible(false);
        icons->addChild(item);
        item->setPosition(getMaterialIconDispPosition(i));
        // Slots beyond the list get an icon as well, hidden until a move or reset fills them.
        if (i < static_cast<int>(ids.size())) {
            setIconStatus(item, ids[static_cast<std::size_t>(i)]);
            item->setScale(kMaterialScale);
            item->setVisible(true);
        }
    }
}

// Stops no running action, so a move still under way would go on changing the icon's position and
// scale. Call it when the moves have ended.
void EnhanceIconManager::reset() {
    if (ThumbnailViewItem* base = getBaseIcon()) {
        base->setPosition(getBaseIconDispPosition());
        const std::int64_t id = getBaseId();
        base->setVisible(id > 0);
        setIconStatus(base, id);
    }
    const std::vector<std::int64_t> ids = getMaterialIds();
    for (int i = 0; i < kMaterialIconCount; ++i) {
        ThumbnailViewItem* icon = getMaterialIcon(i);
        if (!icon) continue;
        icon->setPosition(getMaterialIconDispPosition(i));
        icon->setScale(kMaterialScale);
        // Slots past the end of the list get id 0, which hides the icon and also replaces the card
        // it showed before.
        const std::int64_t id = i < static_cast<int>(ids.size()) ? ids[static_cast<std::size_t>(i)] : 0;
        icon->setVisible(i < static_cast<int>(ids.size()) && id > 0);
        setIconStatus(icon, id);
    }
}

// Moves and scales at the same time, then runs the completion, which may be null. The icon's
// action may finish after the manager is gone: the count is then skipped, but the completion still
// runs, so it must not rely on the manager.
void EnhanceIconManager::moveIcon(ThumbnailViewItem* item, float duration, const engine::Vec2& position,
                                  float scale, std::function<void()> completion) {
    if (!item) return;
    ++m_movingCount;
    item->setVisible(true);
    item->runAction(engine::Sequence::create(engine::Spawn::create(engine::MoveTo::create(duration, position),
                                                                   engine::ScaleTo::create(duration, scale)),
                                             engine::CallFunc::create([self = alive(), completion] {
                                                 if (auto manager = self.lock()) --(*manager)->m_movingCount;
                                                 if (completion) completion();
                                             })));
}

// The target is looked up by the card the icon shows, so the icon's status must be set before the
// call.
void EnhanceIconManager::sendBackToGrid(ThumbnailViewItem* icon, float scale) {
    const engine::Vec2 to = getIconThumbnailPosition(getIconId(icon));
    // A card without a thumbnail has nowhere to fly to, so its icon just disappears.
    if (to == engine::Vec2::ZERO) {
        icon->setVisible(false);
        return;
    }
    moveIcon(icon, kMoveDuration, to, scale, [icon] { icon->setVisible(false); });
}

void EnhanceIconManager::update() {
    // The loop runs over a copy because the calls inside reach the delegate's callbacks, and a
    // request queued by one of them could invalidate iterators into m_requests.
    const std::vector<RequestMoveIcon> requests = m_requests;
    for (const RequestMoveIcon& r : requests) {
        // An iconIndex of -1 means the base icon. In fromIndex and toIndex, -1 means the grid, and
        // other values are slots.
        if (r.iconIndex == -1) {
            ThumbnailViewItem* base = getBaseIcon();
            if (!base) continue;
            if (r.fromIndex == -1) {
                setIconStatus(base, r.cardId);
                const engine::Vec2 from = getIconThumbnailPosition(r.cardId);
                // Without a thumbnail the icon starts in its own slot, so it appears there instead
                // of flying in.
                base->setPosition(from == engine::Vec2::ZERO ? getBaseIconDispPosition() : from);
                moveIcon(base, kMoveDuration, getBaseIconDispPosition(), 1.0f, nullptr);
            } else if (r.toIndex == -1) {
                // The base icon already shows the leaving card, so its status is not set again.
                sendBackToGrid(base, 1.0f);
            }
            continue;
        }
        ThumbnailViewItem* icon = getMaterialIcon(r.iconIndex);
        if (!icon) continue;
        if (r.fromIndex != -1 && r.toIndex == -1) {
            setIconStatus(icon, r.cardId);
            // The icon may not be the one that showed this card so far. It takes over the card and
            // jumps to the card's old slot first, so the change of icon does not show.
            icon->setPosition(getMaterialIconDispPosition(r.fromIndex));
            sendBackToGrid(icon, 1.0f);
        } else if (r.fromIndex != -1) {
            setIconStatus(icon, r.cardId);
            icon->setPosition(getMaterialIconDispPosition(r.fromIndex));
            moveIcon(icon, kMoveDuration, getMaterialIconDispPosition(r.toIndex), kMaterialScale, nullptr);
        } else if (r.toIndex != -1) {
            setIconStatus(icon, r.cardId);
            const engine::Vec2 from = getIconThumbnailPosition(r.cardId);
            icon->setPosition(from == engine::Vec2::ZERO ? getMaterialIconDispPosition(r.toIndex) : from);
            moveIcon(icon, kMoveDuration, getMaterialIconDispPosition(r.toIndex), kMaterialScale, nullptr);
        }
    }
    // Requests that found no icon are dropped here too.
    m_requests.clear();
}

void EnhanceIconManager::requestMoveIconBySetBase(std::int64_t id) {
    m_requests.push_back({id, -1, -1, 0});
}

// The list must not hold the new cards yet, as its size gives the first free slot. With 3
// materials and a count of 2, slots 3 and 4 are filled. Slots past 9 have no icon, and update
// skips them.
void EnhanceIconManager::requestMoveIconByAddMaterial(std::int64_t id, int count) {
    const int n = static_cast<int>(getMaterialIds().size());
    for (int i = 0; i < count; ++i)
        m_requests.push_back({id, n + i, -1, n + i});
}

// The later cards each move up one slot, and the last icon, freed by that, carries the removed
// card away. With 4 cards and index 1, icon 1 goes from slot 2 to 1, icon 2 from 3 to 2, and icon
// 3 takes card 1 from slot 1 to the grid. An index outside the list queues nothing.
void EnhanceIconManager::requestMoveIconByRemoveMaterial(int index) {
    const std::vector<std::int64_t> ids = getMaterialIds();
    const int n = static_cast<int>(ids.size());
    if (index < 0 || index >= n) return;
    for (int i = index + 1; i < n; ++i)
        m_requests.push_back({ids[static_cast<std::size_t>(i)], i - 1, i, i - 1});
    m_requests.push_back({ids[static_cast<std::size_t>(index)], n - 1, index, -1});
}

// The cards that stay take the first icons in order, and the leaving ones use the rest, so no icon
// is used twice. For ids 7, 8, 7, 9 without 7: icon 0 brings 8 from slot 1 to 0, icon 1 brings 9
// from 3 to 1, and icons 2 and 3 carry the 7s from slots 0 and 2 to the grid.
void EnhanceIconManager::requestMoveIconByRemoveSameMaterial(std::int64_t id) {
    const std::vector<std::int64_t> ids = getMaterialIds();
    int k = 0;
    for (int i = 0; i < static_cast<int>(ids.size()); ++i)
        if (ids[static_cast<std::size_t>(i)] != id) {
            m_requests.push_back({ids[static_cast<std::size_t>(i)], k, i, k});
            ++k;
        }
    for (int j = 0; j < static_cast<int>(ids.size()); ++j)
        if (ids[static_cast<std::size_t>(j)] == id) {
            m_requests.push_back({id, k, j, -1});
            ++k;
        }
}

// Nothing closes up here, so each icon leaves from its own slot.
void EnhanceIconManager::requestMoveIconByRemoveAllMaterial() {
    const std::vector<std::int64_t> ids = getMaterialIds();
    for (int i = 0; i < static_cast<int>(ids.size()); ++i)
        m_requests.push_back({ids[static_cast<std::size_t>(i)], i, i, -1});
}

// Removing the base sends the materials back as well.
void EnhanceIconManager::requestMoveIconByRemoveBase() {
    requestMoveIconByRemoveAllMaterial();
    m_requests.push_back({getBaseId(), -1, 0, -1});
}
