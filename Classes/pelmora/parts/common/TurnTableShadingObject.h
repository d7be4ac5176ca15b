#pragma once
// A picture on a turntable, darkened while it is not in front.
#include "engine/scene/Node.h"

class TurnTableShadingObject : public engine::Node {
public:
    // Takes the picture as its only child (addChild retains it); null gives an empty object.
    static TurnTableShadingObject* create(engine::Node* picture);
    const char* getTypeName() const override { return "TurnTableShadingObject"; }
    void setShaded(bool shaded);
    bool isShaded() const { return _shaded; }
    engine::Node* getPicture() const { return _picture; }

private:
    engine::Node* _picture = nullptr; // the child, not owned
    bool _shaded = false;
};
