/*
 * Puts a furniture body on screen and passes taps on it to the room. A create call makes the node,
 * the init for that kind of load data builds the body and registers for touches, and setAction
 * then switches tapping on. The effect switches work through the layout's named members, while the
 * touch handlers share the action, start point and state.
 */
#pragma once
// Ordinary room furniture: one image or one layout file. It reports taps only once the
// room has attached an action, and offers the label and effect members the room drives.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Event;
class Sprite;
class Touch;
} // namespace engine
class HideoutCCBFurnitureLoadData;
class HideoutImageFurnitureLoadData;
class PartsBase;

struct HideoutImageFurnitureAction {
    std::function<void()> onTapped;
};

class HideoutImageFurnitureViewController : public engine::Node {
public:
    // Dispatched after onTapped and without data, so it does not tell which furniture was tapped.
    static constexpr const char* kTappedEvent = "HideoutImageFurnitureEvent::ViewEvent::Tapped";
    static HideoutImageFurnitureViewController*
    create(const std::shared_ptr<HideoutImageFurnitureLoadData>& data);
    static HideoutImageFurnitureViewController*
    create(const std::shared_ptr<HideoutCCBFurnitureLoadData>& data);
    ~HideoutImageFurnitureViewController() override;
    const char* getTypeName() const override { return "HideoutImageFurnitureViewController"; }

    // False only when the base node fails to initialise; a body that cannot be loaded still gives
    // true.
    bool init(const std::shared_ptr<HideoutImageFurnitureLoadData>& data);
    bool init(const std::shared_ptr<HideoutCCBFurnitureLoadData>& data);
    // Does nothing when a sprite exists already, so a second call does not stack another one.
    void createSprite(const std::shared_ptr<HideoutImageFurnitureLoadData>& data);
    void createCCB(const std::shared_ptr<HideoutCCBFurnitureLoadData>& data);
    void registerTouchEvent();
    // Null switches tapping off: new touches are not claimed, and one under way ends unreported.
    void setAction(const std::shared_ptr<HideoutImageFurnitureAction>& action) { _action = action; }

    // Layout body only; a missing member is ignored.
    void setFurnitureText(const std::string& text);
    void setBackEffectVisible(bool visible);
    void setFrontEffectVisible(bool visible);
    void setMaxEffectVisible(bool visible);

    engine::Rect getViewBoundingBox() const;
    engine::Vec2 getViewAnchorPoint() const;
    bool containsPointInView(const engine::Vec2& point) const;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    bool isMoveDelta(engine::Touch* touch) const;

    engine::Sprite* getSprite() const { return _sprite; }
    PartsBase* getCcb() const { return _ccb; }

private:
    void setMemberVisible(const char* name, bool visible);

    // Both bodies are children of this node. Creation fills at most one, and the getter of the
    // other returns null.
    engine::Sprite* _sprite = nullptr;
    PartsBase* _ccb = nullptr;
    std::shared_ptr<HideoutImageFurnitureAction> _action;
    engine::Vec2 _touchStartLocation;
    int _touchState = 0;
};
