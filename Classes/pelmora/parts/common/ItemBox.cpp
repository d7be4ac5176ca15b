/*
 * Fills a reward box by writing to sprites of its layout by name, without keeping any state of its
 * own. setDispData comes first, since it puts the default frame picture in place; setFrameImage
 * and setKirakiraParticle then adjust the result.
 */
#include "Classes/pelmora/parts/common/ItemBox.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/logic/MemopiLogic.h"

ItemBox* ItemBox::create() {
    return engine::createAutoreleased<ItemBox>();
}

void ItemBox::onEnter() {
    PartsBase::onEnter();
}

void ItemBox::setDispData(GameObjectType type, long objectId, bool showFrame, bool showBox) {
    setImg("_itemSprite", PelmoraResourceUtil::getObjectImagePath(type, objectId));
    // Only cards, prince styles and memory pieces set a scale here; for other types the sprite
    // keeps the one it has.
    if (type == GameObjectType::Card || type == GameObjectType::PrinceStyle) {
        setNodeScale("_itemSprite", 0.8f, 0.8f);
    } else if (type == GameObjectType::MemoryPiece) {
        // A material piece (one that no deck takes) fills more of the box.
        const bool material = MemopiLogic::isMaterial(MMemoryPieceDao::selectById(objectId));
        const float scale = material ? 0.9f : 0.84f;
        setNodeScale("_itemSprite", scale, scale);
    }
    setNodeVisible("_styleLabelSprite", type == GameObjectType::PrinceStyle);
    setImg("_frameSprite", "images/ui/fra_00012.png");
    setNodeVisible("_frameSprite", showFrame);
    setImg("_boxSprite", "images/ui/tab_00154.png");
    setNodeVisible("_boxSprite", showBox);
}

void ItemBox::setKirakiraParticle(bool visible) {
    setNodeVisible("_kirakiraPatticle", visible);
}

// Call it after setDispData, which would put the default frame picture back. A null path is passed
// on as an empty one.
void ItemBox::setFrameImage(const char* path, const engine::Vec2& scale) {
    setImg("_frameSprite", path ? path : "");
    setNodeScale("_frameSprite", scale.x, scale.y);
}
