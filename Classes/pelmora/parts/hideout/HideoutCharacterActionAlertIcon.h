#pragma once
// The tappable alert over the hideout prince (or the bed): he waits to be put to bed, to
// hand over a present, to be woken or to ask for a date. One timeline per kind.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/hideout/HideoutCharacterModel.h"

namespace engine {
class Touch;
class Event;
} // namespace engine

class HideoutCharacterActionAlertIcon : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutCharacterActionAlertIcon";
    static HideoutCharacterActionAlertIcon* create();
    // Null when the layout's root is not an icon.
    static HideoutCharacterActionAlertIcon* createFromCcb();
    ~HideoutCharacterActionAlertIcon() override;
    const char* getTypeName() const override { return "HideoutCharacterActionAlertIcon"; }

    // A kind without a timeline (NONE) changes nothing.
    void setDispData(HideoutCharacterTapWaitKind kind, const engine::Rect& rect);
    void registerTouchEvent();
    // True once the touch has moved beyond 1 % of the window.
    bool isMoveDelta(engine::Touch* touch) const;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    engine::RefPtr<engine::Node> _touchRectNode;
    std::function<void()> _pressedCallback;
    bool _isMoved = false;
    engine::Vec2 _touchStartLocation;
};

// Over a rectangle in the parent's coordinates; y is the rectangle's height.
void placeOverHideoutRect(engine::Node* node, const engine::Rect& rect);
