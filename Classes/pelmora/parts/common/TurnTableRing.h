#pragma once
// The ring of slots on a round table seen in perspective, shared by the turntable that steps
// slot by slot and the prince list whose table follows the finger: one slot stands in front,
// the others recede smaller, higher and darker. The view is a transparent layer the size of
// the window; its touches come through the core layer's listener, registered once the enter
// transition has finished.
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"
#include "Classes/zelklib/utils/ScrollingUtil.h"

namespace engine {
class Event;
class Touch;
} // namespace engine

class TurnTableRing : public PelmoraCoreLayer {
public:
    struct Geometry {
        float radius;
        float viewPointHeight;
        float viewPointDistance;
    };

    // `popupCreation` false switches off the core layer's own popups on the view.
    TurnTableRing(const Geometry& geometry, bool popupCreation);
    ~TurnTableRing() override;
    void onEnter() override;

    // The view scale follows the width of the table area; the table is laid out again.
    void setViewSize(const engine::Size& size);
    // Appends a slot holding the object (null keeps an empty place); its index.
    int addTurningNode(TurnTableShadingObject* object);
    // Gives every slot its angle and lays the table out at the current angle.
    void relocate();
    float getUnitAngle() const;
    int getCurrentIndex() const;
    void updateTableAngle(float angle);

    int getSlotCount() const { return static_cast<int>(turningNodes.size()); }
    // The slot's object, or null for an empty place or an index outside.
    TurnTableShadingObject* getTurningNode(int index) const;

    // Tuning modes for adjusting the projection by dragging: while one is on, touches change its
    // parameters instead of turning the table.
    using TouchFunction = std::function<void(engine::Touch*, engine::Event*)>;
    void setTouchFunctionToNormal();
    // Across: the eye's distance; up and down: its height.
    void setTouchFunctionToViewPoint();
    // Across: the table's radius.
    void setTouchFunctionToRadius();
    // Up and down: the light's distance.
    void setTouchFunctionToLight();
    bool isTuning() const { return static_cast<bool>(touchBeganFunction); }

protected:
    // The views' touch handlers ask these first: true when a tuning mode took the touch, which
    // it gets with the handler's event.
    bool tuningTouchBegan(engine::Touch* touch, engine::Event* event);
    bool tuningTouchMoved(engine::Touch* touch, engine::Event* event);
    bool tuningTouchEnded(engine::Touch* touch, engine::Event* event);

    static int nearest(double x); // halves away from zero

    std::vector<TurnTableObjectContainer*> turningNodes; // children, not owned here

public:
    float radius;
    float viewPointHeight;
    float viewPointDistance;
    float baseWidth = 320.0f;
    float lightDistance = 1100.0f;
    float viewScale = 1.0f;
    float tableAngle = 0.0f;

protected:
    // A drag across the table, as an angle on its rim.
    ScrollingUtil scrollingUtil;

public:
    TouchFunction touchBeganFunction;
    TouchFunction touchMovedFunction;
    TouchFunction touchEndedFunction;

private:
    // One tuning mode: `save` keeps the parameters as the drag starts, `apply` sets them from
    // the saved values and the drag's offset.
    void setTuning(std::function<void()> save, std::function<void(const engine::Vec2&)> apply);

    engine::Vec2 tuningTouchStart;
    float savedHorizontalParameter = 0.0f;
    float savedVerticalParameter = 0.0f;
};
