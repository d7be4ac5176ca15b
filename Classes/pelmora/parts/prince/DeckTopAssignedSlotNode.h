#pragma once
// One occupied slot of a deck top page: the prince picture (clipped), its level badge,
// the memory-piece thumbnail and, in slot 1, the leader mark. Pages far from the shown
// one drop their pictures and take them back when they come near again.
#include <memory>

#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ThumbnailViewItem;
class ThumbnailViewItemDelegate;

class DeckTopAssignedSlotNode : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/prince/DeckTopAssignedSlotNode";
    static constexpr float kPictureHeight = 332.0f;

    static DeckTopAssignedSlotNode* create();
    // Null when the layout is missing or its root is of another class.
    static DeckTopAssignedSlotNode* createNode();
    ~DeckTopAssignedSlotNode() override;
    const char* getTypeName() const override { return "DeckTopAssignedSlotNode"; }
    void onEnter() override;

    void setUserData(const TUserCard& card, const TUserMemoryPiece& piece,
                     ThumbnailViewItemDelegate* delegate, int slotNo);
    void scaleSprite(float scale);
    void reloadTexture();
    void reloadTextureAsync();
    // Memory pieces only keeps the prince picture on screen.
    void releaseTexture(bool memoryPiecesOnly);
    bool isMemopiThumbnailItem(const ThumbnailViewItem* item) const;

    const TUserCard& getUserCard() const { return _card; }
    const TUserMemoryPiece& getUserMemoryPiece() const { return _piece; }
    int getSlotNo() const { return _slotNo; }
    float getSpriteScale() const { return _scale; }

private:
    std::string picturePath() const;
    void showPicture(const std::string& path);
    void showThumbnailStatus();

    TUserCard _card;
    TUserMemoryPiece _piece;
    ThumbnailViewItemDelegate* _delegate = nullptr; // retained
    int _slotNo = 0;
    float _scale = 1.0f;
    std::string _loadedPath;                                     // the picture's texture key while shown
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true); // false once destroyed
};
