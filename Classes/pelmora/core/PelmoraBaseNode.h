#pragma once
// A plain node that hears the ends of its layout's timelines while it is on stage.
#include "engine/layout/LayoutInterfaces.h"
#include "engine/scene/Node.h"

namespace engine {
class LayoutAnimationManager;
}

class PelmoraBaseNode : public engine::Node, public engine::LayoutAnimationManagerDelegate {
public:
    ~PelmoraBaseNode() override = default;
    const char* getTypeName() const override { return "PelmoraBaseNode"; }
    void onEnter() override;
    void onExit() override;
    // Subclasses react to the end of the named timeline.
    void completedAnimationSequenceNamed(const char* name) override {}

protected:
    engine::LayoutAnimationManager* animationManager = nullptr; // not owned
};
