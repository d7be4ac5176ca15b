/*
 * Builds and refreshes one occupied deck slot. setUserData stores the card, piece and slot number,
 * and onEnter turns them into nodes: it hides the layout's card sprite and puts a clipped copy of
 * it under _clipParent. The copy starts with the layout's own texture, so the card's picture
 * appears only after reloadTexture or reloadTextureAsync, which both end in setSlotTexture.
 * releaseTexture undoes that step, and the next reload brings the picture back. Clip and picture
 * are found by tag each time, so nothing goes stale when an enter rebuilds them.
 */
#include "Classes/pelmora/parts/prince/DeckTopAssignedSlotNode.h"

#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/prince/PrinceSmallLevelBadge.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
// The nodes the slot makes under "_clipParent".
constexpr int kClipTag = 100001;
constexpr int kPictureTag = 100002;
constexpr int kStencilTag = 100003;
// The badge the slot adds under "levelNode", found again when the slot enters once more.
constexpr int kLevelBadgeTag = 100004;
} // namespace

// A slot made this way has no layout behind it: the member fields stay null until
// onAssignCCBMemberVariable binds them, which is why the methods test each one before use.
DeckTopAssignedSlotNode* DeckTopAssignedSlotNode::create() {
    return engine::createAutoreleased<DeckTopAssignedSlotNode>();
}

DeckTopAssignedSlotNode* DeckTopAssignedSlotNode::createNode() {
    return dynamic_cast<DeckTopAssignedSlotNode*>(PartsBase::loadUI(kLayout));
}

DeckTopAssignedSlotNode::~DeckTopAssignedSlotNode() = default;

bool DeckTopAssignedSlotNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    // The base is asked first for each name, and its answer still counts when none of the slot's
    // own fields takes the node.
    const bool taken = PartsBase::onAssignCCBMemberVariable(target, name, node);
    // A name assigned to another target is not the slot's, even when it is spelled like one of its
    // members.
    if (target != this) return taken;
    using layoutmembers::takeField;
    return takeField(name, "_cardSprite", _cardSprite, node) ||
           takeField(name, "_clipParent", _clipParent, node) ||
           takeField(name, "memoryPiece", _memoryPiece, node) ||
           takeField(name, "levelNode", _levelNode, node) ||
           takeField(name, "leaderImage", _leaderImage, node) ||
           takeField(name, "_gradientNode", _gradientNode, node) || taken;
}

// The slot's six members of their kinds; a missing or mistyped one is reported.
static const layoutmembers::Contract* membersOfDeckTopAssignedSlotNode() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_cardSprite", engine::Sprite),          LAYOUT_MEMBER("_clipParent", engine::Node),
        LAYOUT_MEMBER("memoryPiece", MemopiThumbnailViewItem), LAYOUT_MEMBER("levelNode", engine::Node),
        LAYOUT_MEMBER("leaderImage", engine::Sprite),          LAYOUT_MEMBER("_gradientNode", engine::Node),
    };
    // Static, like the member table, so the pointer handed out stays valid for the rest of the
    // run.
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/prince/DeckTopAssignedSlotNode",
                                                   kMembers, false);
    return &kContract;
}
// Registration is a side effect of initialising this constant, whose value is not read here. Only
// the function's address is passed, so this line itself does not build the contract.
[[maybe_unused]] const bool kDeckTopAssignedSlotNodeRegistered =
    registerMemberContract<DeckTopAssignedSlotNode>(&membersOfDeckTopAssignedSlotNode);

// Only stores the values. The level badge, the delegate and the leader mark are set from them in
// onEnter, so this has to run before the slot enters; a later call reaches those parts at the next
// enter.
void DeckTopAssignedSlotNode::setUserData(const TUserCard& card, const TUserMemoryPiece& piece,
                                          ThumbnailViewItemDelegate* delegate, int slotNo) {
    _userCard = card;
    _userMemoryPiece = piece;
    _delegate = delegate;
    _slotNo = slotNo;
}

void DeckTopAssignedSlotNode::onEnter() {
    PartsBase::onEnter();
    // The layout's sprite serves as a pattern: its texture, width and x position are read, and it
    // stays hidden because the clipped copy is drawn in its place.
    engine::Sprite* placeholder = _cardSprite.get();
    engine::Texture2D* texture = placeholder ? placeholder->getTexture() : nullptr;
    if (placeholder) placeholder->setVisible(false);
    const float width = placeholder ? placeholder->getContentSize().width : 0.0f;

    // A page that comes back enters again: the clip of the last visit goes first.
    engine::Node* clipParent = _clipParent.get();
    if (clipParent) {
        if (engine::Node* old = clipParent->getChildByTag(kClipTag)) clipParent->removeChild(old);
    }
    engine::ClippingNode* clip = engine::ClippingNode::create();
    clip->setTag(kClipTag);
    engine::Sprite* stencil =
        engine::Sprite::createWithTexture(texture, engine::Rect(0, 0, width * _spriteScale, kPictureHeight));
    // Stencil and picture both hang from the clip's origin by the middle of their top edge, so the
    // cut falls at the bottom. A picture 500 high at scale 0.8 is drawn 400 high, of which the
    // upper 332 show and 68 are cut off.
    stencil->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    stencil->setPosition(engine::Vec2::ZERO);
    stencil->setTag(kStencilTag);
    clip->setStencil(stencil);
    engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : engine::Sprite::create();
    picture->setScale(_spriteScale);
    picture->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    picture->setPosition(engine::Vec2::ZERO);
    picture->setTag(kPictureTag);
    clip->addChild(picture);
    // Without a _clipParent the clip is attached to nothing; getClippingNode then answers null and
    // the picture steps of later calls are skipped.
    if (clipParent) {
        clipParent->addChild(clip);
        clip->setPositionX(placeholder ? placeholder->getPositionX() : 0.0f);
    }

    if (_gradientNode) _gradientNode->setScale(_spriteScale);
    if (_memoryPiece) _memoryPiece->setDelegate(_delegate);
    // The memory piece stays empty on entering, even when one is set; setSlotTexture shows it
    // together with the card picture.
    showEmptyThumbnail();
    if (engine::Node* levelNode = _levelNode.get()) {
        if (engine::Node* old = levelNode->getChildByTag(kLevelBadgeTag)) levelNode->removeChild(old);
        if (PrinceSmallLevelBadge* badge = PrinceSmallLevelBadge::createNode()) {
            badge->setUserCard(_userCard);
            badge->setTag(kLevelBadgeTag);
            levelNode->addChild(badge);
        } else {
            // A missing badge is only logged, and the rest of the slot still comes up.
            engine::log(engine::LogLevel::Error, "DeckTopAssignedSlotNode: no level badge from %s",
                        PrinceSmallLevelBadge::kLayout);
        }
        levelNode->setVisible(true);
    }
    // The mark goes by the slot number alone; the leader flag of the deck entry is not passed to
    // the slot.
    if (_leaderImage) _leaderImage->setVisible(_slotNo == 1);
}

// Ignored while no card sprite is bound; the slot then keeps the scale it was constructed with.
void DeckTopAssignedSlotNode::scaleSprite(float scale) {
    if (_cardSprite) _spriteScale = scale;
}

engine::ClippingNode* DeckTopAssignedSlotNode::getClippingNode() const {
    return _clipParent ? dynamic_cast<engine::ClippingNode*>(_clipParent->getChildByTag(kClipTag)) : nullptr;
}

engine::Sprite* DeckTopAssignedSlotNode::getCardPicture() const {
    engine::ClippingNode* clip = getClippingNode();
    return clip ? dynamic_cast<engine::Sprite*>(clip->getChildByTag(kPictureTag)) : nullptr;
}

// Worked out anew on each call, so a reload after setUserData asks for the new card's picture.
std::string DeckTopAssignedSlotNode::picturePath() const {
    return PelmoraResourceUtil::getCardImagePath(CardStyleLogic::getDispCardId(_userCard), 2);
}

void DeckTopAssignedSlotNode::showEmptyThumbnail() {
    if (_memoryPiece)
        _memoryPiece->setStatus(MemopiThumbnailViewItem::Status::createEmptyStatus(true, 0, _slotNo));
}

void DeckTopAssignedSlotNode::setSlotTexture(engine::Texture2D* texture) {
    // Comes before the clip is looked up, so the memory piece is shown even in a slot that has no
    // clip yet.
    if (_memoryPiece)
        _memoryPiece->setStatus(MemopiThumbnailViewItem::Status::createDeckTopStatus(
            _userMemoryPiece.userMemoryPieceId, _userCard.userCardId, true, _slotNo));
    engine::ClippingNode* clip = getClippingNode();
    if (!clip) return;
    if (engine::Node* stencil = clip->getStencil()) stencil->setScaleX(_spriteScale);
    if (_gradientNode) _gradientNode->setScale(_spriteScale);
    if (engine::Sprite* picture = getCardPicture()) {
        // A texture that did not load leaves the engine's blank one; only its size is unknown.
        picture->setTexture(texture);
        // The rect follows the new texture, so the whole picture shows whatever the size of the
        // one before.
        if (texture) picture->setTextureRect(engine::Rect(engine::Vec2::ZERO, texture->getContentSize()));
        picture->setScale(_spriteScale);
        // Undoes the hiding done by releaseTexture.
        picture->setVisible(true);
    }
}

// Loads on the spot, and a failed load is passed on as it is, since setSlotTexture accepts a null
// texture.
void DeckTopAssignedSlotNode::reloadTexture() {
    setSlotTexture(engine::TextureCache::getInstance()->addImage(picturePath()));
}

void DeckTopAssignedSlotNode::reloadTextureAsync() {
    // The completion holds the node until the picture has arrived, also when the page has let
    // it go meanwhile; a cache that drops the completion unanswered drops the hold with it.
    engine::RefPtr<DeckTopAssignedSlotNode> self(this);
    engine::TextureCache::getInstance()->addImageAsync(
        picturePath(), [self](engine::Texture2D* texture) { self->setSlotTexture(texture); });
}

void DeckTopAssignedSlotNode::releaseTexture(bool keepPicture) {
    showEmptyThumbnail();
    if (keepPicture) return;
    engine::Sprite* picture = getCardPicture();
    if (!picture) return;
    // Hidden first, because a sprite without a texture would show the engine's blank one.
    picture->setVisible(false);
    // The cache drops the texture in its own sweep of unused ones.
    picture->setTexture(nullptr);
}

bool DeckTopAssignedSlotNode::isMemopiThumbnailItem(const ThumbnailViewItem* item) const {
    // Compares identity, not content. The null test matters when no thumbnail is bound: a null
    // item would otherwise equal the null field and count as a match.
    return item && item == _memoryPiece.get();
}
