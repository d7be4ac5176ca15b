#pragma once
// Carries one turning object of a turntable with its fixed angle on the table; the
// turntable places, scales and orders the container from that angle.
#include "Classes/pelmora/parts/common/TurnTableShadingObject.h"
#include "engine/scene/Node.h"

class TurnTableObjectContainer : public engine::Node {
public:
    static TurnTableObjectContainer* create();
    const char* getTypeName() const override { return "TurnTableObjectContainer"; }

    // The old body leaves the container; null leaves it empty.
    void setBodyObject(TurnTableShadingObject* body);
    TurnTableShadingObject* getBodyObject() const { return _body; }
    void setAngle(float radians) { _radians = radians; }
    float getAngle() const { return _radians; }

private:
    TurnTableShadingObject* _body = nullptr; // a child; the scene graph keeps it alive
    float _radians = 0;
};
