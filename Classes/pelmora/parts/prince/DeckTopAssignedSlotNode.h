#pragma once
// One occupied slot of a deck top page: the prince picture cut to the slot's frame, its
// level badge, the memory-piece thumbnail and, in slot 1, the leader mark. Pages far from
// the shown one drop their pictures and take them back when they come near again.
#include <string>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/MemopiThumbnailViewItem.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/Sprite.h"

namespace engine {
class ClippingNode;
class Texture2D;
} // namespace engine
class ThumbnailViewItem;
class ThumbnailViewItemDelegate;
namespace testsupport {
struct TestAccess;
}

class DeckTopAssignedSlotNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/DeckTopAssignedSlotNode";
    // The picture shows only this band below its top edge.
    static constexpr float kPictureHeight = 332.0f;

    static DeckTopAssignedSlotNode* create();
    // Null when the layout is missing or its root is of another class.
    static DeckTopAssignedSlotNode* createNode();
    DeckTopAssignedSlotNode() = default;
    ~DeckTopAssignedSlotNode() override;
    const char* getTypeName() const override { return "DeckTopAssignedSlotNode"; }
    void onEnter() override;
    // The six members are the slot's own fields (the node bound last); other names go to the map.
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setUserData(const TUserCard& card, const TUserMemoryPiece& piece,
                     ThumbnailViewItemDelegate* delegate, int slotNo);
    // Takes effect at the next enter or loaded picture.
    void scaleSprite(float scale);
    void reloadTexture();
    void reloadTextureAsync();
    void setSlotTexture(engine::Texture2D* texture);
    // Keeping the picture only resets the memory-piece thumbnail.
    void releaseTexture(bool keepPicture);
    bool isMemopiThumbnailItem(const ThumbnailViewItem* item) const;

    const TUserCard& getUserCard() const { return _userCard; }
    const TUserMemoryPiece& getUserMemoryPiece() const { return _userMemoryPiece; }
    int getSlotNo() const { return _slotNo; }
    // Null before the slot has entered.
    engine::ClippingNode* getClippingNode() const;

protected:
    // The scale a slot starts from, whether or not its picture is bound yet.
    explicit DeckTopAssignedSlotNode(float spriteScale) : _spriteScale(spriteScale) {}

private:
    friend struct testsupport::TestAccess;

    engine::Sprite* getCardPicture() const;
    std::string picturePath() const;
    void showEmptyThumbnail();

    engine::RefPtr<engine::Sprite> _cardSprite;
    engine::RefPtr<engine::Node> _clipParent;
    engine::RefPtr<MemopiThumbnailViewItem> _memoryPiece;
    engine::RefPtr<engine::Node> _levelNode;
    engine::RefPtr<engine::Sprite> _leaderImage;
    engine::RefPtr<engine::Node> _gradientNode;
    TUserCard _userCard;
    ThumbnailViewItemDelegate* _delegate = nullptr; // not owned: the screen holding the slot
    TUserMemoryPiece _userMemoryPiece;
    float _spriteScale = 1.0f;
    int _slotNo = 0;
};
