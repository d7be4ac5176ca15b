#pragma once
// A picture on a turntable, tinted grey by its depth on the table.
#include "engine/scene/Node.h"

class TurnTableShadingObject : public engine::Node {
public:
    static TurnTableShadingObject* create();
    // Takes the body as its child (addChild retains it); null gives an empty object.
    static TurnTableShadingObject* create(engine::Node* body);
    const char* getTypeName() const override { return "TurnTableShadingObject"; }
    // The previous body leaves (removeFromParent releases it); the new one is the child at z 1.
    void setBodyObject(engine::Node* body);
    engine::Node* getBodyObject() const { return _bodyObject; }
    // 0 is full light, 1 black; values outside are clamped.
    void updateShade(float shade);
    // The eyes of a prince body blink; any other body has none.
    void startBlinking();
    void stopBlinking();

private:
    engine::Node* _bodyObject = nullptr; // the child, not owned
};
