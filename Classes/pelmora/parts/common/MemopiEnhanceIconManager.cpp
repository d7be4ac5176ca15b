/*
 * Supplies the memory-piece side of the training icons: it makes the thumbnail items, fills their
 * status from the current base and material ids, and exchanges or reads what they show. Items
 * arrive as the general ThumbnailViewItem, so each method casts first and passes over one of
 * another kind.
 */
#include "Classes/pelmora/parts/common/MemopiEnhanceIconManager.h"

#include <new>

#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"

MemopiEnhanceIconManager* MemopiEnhanceIconManager::create(EnhanceIconManagerDelegate* delegate) {
    auto* manager = new (std::nothrow) MemopiEnhanceIconManager();
    if (!manager) return nullptr;
    manager->setDelegate(delegate);
    manager->createIcon();
    return manager;
}

ThumbnailViewItem* MemopiEnhanceIconManager::createThumbnailViewItem(ThumbnailViewItemDelegate* delegate) {
    return MemopiThumbnailViewItem::createFromFile(delegate);
}

void MemopiEnhanceIconManager::setIconStatus(ThumbnailViewItem* item, std::int64_t id) {
    if (auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item))
        memopi->setStatus(MemopiThumbnailViewItem::Status::createTrainingStatus(id, getBaseId(), getMaterialIds(), 0,
                                                                                false));
}

void MemopiEnhanceIconManager::swapMaterialIcon(int a, int b) {
    auto* first = dynamic_cast<MemopiThumbnailViewItem*>(getMaterialIcon(a));
    auto* second = dynamic_cast<MemopiThumbnailViewItem*>(getMaterialIcon(b));
    if (!first || !second) return;
    // Copied by value, because first's status is overwritten before second takes it. Status and
    // position both change hands: if a shows piece 10 at x 0 and b piece 20 at x 100, a ends with
    // 20 at 100 and b with 10 at 0, so the screen looks the same while the indices have traded
    // pieces.
    const MemopiThumbnailViewItem::Status status = first->getStatus();
    const engine::Vec2 position = first->getPosition();
    first->setStatus(second->getStatus());
    first->setPosition(second->getPosition());
    second->setStatus(status);
    second->setPosition(position);
}

std::int64_t MemopiEnhanceIconManager::getIconId(ThumbnailViewItem* item) {
    auto* memopi = dynamic_cast<MemopiThumbnailViewItem*>(item);
    // Zero stands for no piece, which covers a null item as well.
    return memopi ? memopi->getStatus().userMemoryPieceId : 0;
}
