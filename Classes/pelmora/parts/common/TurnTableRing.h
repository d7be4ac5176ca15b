#pragma once
// The ring of slots on a round table seen in perspective, shared by the turntable that steps
// slot by slot and the prince list whose table follows the finger: one slot stands in front,
// the others recede smaller, higher and darker.
#include <vector>

#include "Classes/pelmora/parts/prince/TurnTableObjectContainer.h"
#include "engine/scene/Node.h"

class TurnTableRing : public engine::Node {
public:
    struct Geometry {
        float radius;
        float viewPointHeight;
        float viewPointDistance;
    };

    explicit TurnTableRing(const Geometry& geometry);

    // The view scale follows the width; the table is laid out again.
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

    float radius;
    float viewPointHeight;
    float viewPointDistance;
    float baseWidth = 320.0f;
    float lightDistance = 1100.0f;
    float viewScale = 1.0f;
    float tableAngle = 0.0f;

protected:
    static int nearest(double x); // halves away from zero

    std::vector<TurnTableObjectContainer*> turningNodes; // children, not owned here
};
