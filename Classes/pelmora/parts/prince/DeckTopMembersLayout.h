#pragma once
// One deck top page: the deck's slots in a row, an occupied slot as an assigned-slot node,
// an empty one as the empty edit mark. A tap selects the slot where the touch began; a
// press held for more than half a second is a long tap on it.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "Classes/pelmora/data/deck/TUserDeck.h"
#include "Classes/pelmora/parts/common/ThumbnailViewItem.h"
#include "engine/base/Ref.h"
#include "engine/ui/LayoutWidget.h"

class DeckTopAssignedSlotNode;
namespace testsupport {
struct TestAccess;
}

class DeckTopMembersLayout : public engine::Layout {
public:
    static constexpr const char* kEmptyMarkLayout = "ccbi/parts/prince/DeckTopEditMarkNode_empty";
    static constexpr double kLongPressSeconds = 0.5;
    static constexpr float kMoveLimitSquared = 100.0f;
    using SlotCallback = std::function<void(int deckNo, int slotNo)>;

    static DeckTopMembersLayout* create();
    const char* getTypeName() const override { return "DeckTopMembersLayout"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Rebuilds the row; the delegate goes to every memory-piece thumbnail (may be null).
    void setUserDeck(const TUserDeck& deck, ThumbnailViewItemDelegate* delegate);
    void setCallbackOnSelected(SlotCallback f) { _callbackOnSelected = std::move(f); }
    void setCallbackOnLongTapped(SlotCallback f) { _callbackOnLongTapped = std::move(f); }
    void setSpriteScale(float scale);
    void releaseTexture(bool memoryPiecesOnly);
    void reloadTexture();
    void reloadTextureAsync();
    bool existThumbnailItem(const ThumbnailViewItem* item) const;
    void setBadgeVisible(bool visible);
    // The caller keeps index below the number of empty slots.
    engine::Node* getSlotNode(int index) const { return _emptyMarks[static_cast<std::size_t>(index)]; }

    static float getSlotNoToPointX(int slotNo, float width, int count);
    float slotNoToPointX(int slotNo) const;
    int pointToSlotNo(const engine::Vec2& point) const;
    static std::int64_t getTick();
    void checkLongPressed(float);

    int getDeckNo() const { return _deckNo; }

    float touchAreaAbove = 0;
    float touchAreaBelow = 0;

private:
    friend struct testsupport::TestAccess;
    void place(engine::Node* node, int slotNo, engine::Node* container);

    SlotCallback _callbackOnSelected;
    SlotCallback _callbackOnLongTapped;
    // Its slots hold it unowned: a delegate made for one rebuild would be gone before they enter.
    engine::RefPtr<ThumbnailViewItemDelegate> _delegate;
    engine::Node* _assignedContainer = nullptr;           // child
    engine::Node* _emptyContainer = nullptr;              // child
    std::vector<engine::Node*> _emptyMarks;               // children of the empty container
    std::vector<DeckTopAssignedSlotNode*> _assignedSlots; // children of the assigned container
    int _deckNo = 0;
    std::vector<TUserDeckCard> _members; // by slot number
    std::set<int> _emptySlots;
    engine::Vec2 _touchStart;
    std::int64_t _touchStartTick = 0;
    bool _moved = false;
    bool _longTapped = false;
    int _slotCount = 0;
};
