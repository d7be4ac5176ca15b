#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "engine/2d/Sprite.h"
#include "engine/renderer/TextureCache.h"

DeckTopAssignedSlotNode* DeckTopAssignedSlotNode::create() {
    return engine::createAutoreleased<DeckTopAssignedSlotNode>();
}

DeckTopAssignedSlotNode* DeckTopAssignedSlotNode::createNode() {
    return dynamic_cast<DeckTopAssignedSlotNode*>(PartsBase::loadUI(kLayout));
}

DeckTopAssignedSlotNode::~DeckTopAssignedSlotNode() {
    *_alive = false;
    if (_delegate) _delegate->release();
}

void DeckTopAssignedSlotNode::setUserData(const TUserCard& card, const TUserMemoryPiece& piece,
                                          ThumbnailViewItemDelegate* delegate, int slotNo) {
    _card = card;
    _piece = piece;
    if (delegate) delegate->retain();
    if (_delegate) _delegate->release();
    _delegate = delegate;
    _slotNo = slotNo;
}

void DeckTopAssignedSlotNode::onEnter() {
    PartsBase::onEnter();
    setNodeContentHeight("node_clip", kPictureHeight);
    setText("txt_level", std::to_string(_card.cardLevel));
    setNodeVisible("img_leader", _slotNo == 1);
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail"))
        thumbnail->setDelegate(_delegate);
}

void DeckTopAssignedSlotNode::scaleSprite(float scale) {
    _scale = scale;
    setNodeScale("img_prince", scale, scale);
    setNodeScale("node_clip", scale, scale);
}

std::string DeckTopAssignedSlotNode::picturePath() const {
    return PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(_card), 2);
}

void DeckTopAssignedSlotNode::showPicture(const std::string& path) {
    setImg("img_prince", path);
    setNodeScale("img_prince", _scale, _scale);
    setNodeVisible("img_prince", true);
    _loadedPath = path;
}

void DeckTopAssignedSlotNode::showThumbnailStatus() {
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail"))
        thumbnail->setStatus(MemopiThumbnailViewItem::Status::createDeckTopStatus(
            _piece.userMemoryPieceId, _card.userCardId, false, _slotNo));
}

void DeckTopAssignedSlotNode::reloadTexture() {
    showPicture(picturePath());
    showThumbnailStatus();
}

void DeckTopAssignedSlotNode::reloadTextureAsync() {
    const std::string path = picturePath();
    // The picture may arrive after the page let this node go, or never when the cache is shut
    // down first; the node is not kept for it, the arrival only looks whether it is still there.
    std::shared_ptr<bool> alive = _alive;
    engine::TextureCache::getInstance()->addImageAsync(path, [this, path, alive](engine::Texture2D* texture) {
        if (!*alive) return;
        if (texture) showPicture(path);
        showThumbnailStatus();
    });
}

void DeckTopAssignedSlotNode::releaseTexture(bool memoryPiecesOnly) {
    if (auto* thumbnail = getObjectAs<MemopiThumbnailViewItem>("memopi_thumbnail"))
        thumbnail->setStatus(MemopiThumbnailViewItem::Status::createEmptyStatus(false, 0, _slotNo));
    if (memoryPiecesOnly) return;
    setNodeVisible("img_prince", false);
    if (auto* sprite = getObjectAs<engine::Sprite>("img_prince")) sprite->setTexture(nullptr);
    if (!_loadedPath.empty()) engine::TextureCache::getInstance()->removeTextureForKey(_loadedPath);
    _loadedPath.clear();
}

bool DeckTopAssignedSlotNode::isMemopiThumbnailItem(const ThumbnailViewItem* item) const {
    return item && item == getObject("memopi_thumbnail");
}
