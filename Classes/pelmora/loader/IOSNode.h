#pragma once
// A layout container for content of the iOS build: hidden on every entry into the
// scene in this (Android) build, so nothing under it is drawn.
#include "engine/scene/Node.h"

class IOSNode : public engine::Node {
public:
    void onEnter() override;
    const char* getTypeName() const override { return "IOSNode"; }
};
