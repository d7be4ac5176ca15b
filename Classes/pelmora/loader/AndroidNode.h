#pragma once
// A layout container for content of the Android build, which this is: shown on every
// entry into the scene, whatever the layout file or a timeline left it as.
#include "engine/scene/Node.h"

class AndroidNode : public engine::Node {
public:
    void onEnter() override;
    const char* getTypeName() const override { return "AndroidNode"; }
};
