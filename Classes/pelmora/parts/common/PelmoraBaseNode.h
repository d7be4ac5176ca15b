#pragma once
// A plain node that hears the ends of its layout's timelines while it is on stage.
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Node.h"

namespace engine {
class LayoutAnimationManager;
}

class PelmoraBaseNode : public engine::Node, public engine::LayoutAnimationManagerDelegate {
public:
    const char* getTypeName() const override { return "PelmoraBaseNode"; }
    void onEnter() override;
    void onExit() override;
    void completedAnimationSequenceNamed(const char*) override {}

protected:
    engine::LayoutAnimationManager* animationManager = nullptr; // not owned
};
