#pragma once
// The support top's row of five attribute slots: a filled slot as a slot node, an empty one
// as the empty edit mark. A touch that stays within 10 points reports a tap on the slot where
// it began when released, or a long press once it is held past half a second (then the
// release reports nothing).
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/ui/LayoutWidget.h"

class SupportTopAssignedSlotNode;
class ThumbnailViewItemDelegate;
namespace testsupport {
struct TestAccess;
}

class SupportTopMembersLayout : public engine::Layout {
public:
    static constexpr const char* kEmptyMarkLayout = "ccbi/parts/prince/DeckTopEditMarkNode_empty";
    static constexpr int kSlotCount = 5;
    static constexpr double kLongPressSeconds = 0.5;
    static constexpr float kMoveLimitSquared = 100.0f;
    using Callback = std::function<void(int tag, int slotNo)>;
    // The user card id keeps its 64 bits.
    using LongPressCallback = std::function<void(int tag, std::int64_t userCardId)>;

    static SupportTopMembersLayout* create();
    const char* getTypeName() const override { return "SupportTopMembersLayout"; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Builds the five slots from the support table, once, after the content size is set.
    void setUserSupport(ThumbnailViewItemDelegate* delegate);
    // (tag, slot number 1-5).
    void setCallbackOnSelected(const Callback& f) { callbackOnSelected = f; }
    // (tag, the slot's user card id, -1 for an empty slot).
    void setCallbackOnLongTimeTapped(const LongPressCallback& f) { callbackOnLongTimeTapped = f; }
    // The empty mark at a 0-based index; null for a filled slot or an index out of range.
    engine::Node* getSlotNode(int index) const;
    void setBadgeVisible(bool visible);
    void releaseTexture();
    void reloadTexture();
    void reloadTextureAsync();
    // Touches are taken only within this height around the row's middle; 0: anywhere.
    void setTouchBandHeight(float height) { touchBandHeight = height; }

    static std::int64_t getTick();
    // In the row's own space.
    float slotNoToPointX(int slotNo) const;
    int pointToSlotNo(const engine::Vec2& point) const;
    void checkLongTimePressed(float);

    const std::vector<SupportTopAssignedSlotNode*>& getSlotNodes() const { return slotNodes; }

private:
    friend struct testsupport::TestAccess;
    void place(engine::Node* node, int slotNo, engine::Node* container);
    void stopCheck();

    std::vector<SupportTopAssignedSlotNode*> slotNodes; // children of slotContainer; null for empty
    Callback callbackOnSelected;
    LongPressCallback callbackOnLongTimeTapped;
    engine::Node* slotContainer = nullptr;      // child
    engine::Node* emptyMarkContainer = nullptr; // child
    std::vector<engine::Node*> emptyMarkNodes;  // children of emptyMarkContainer; null for filled
    int callbackTag = 0;
    engine::Vec2 touchStartPoint;
    std::int64_t touchStartTick = 0;
    bool touchMoved = false;
    float touchBandHeight = 0;
};
