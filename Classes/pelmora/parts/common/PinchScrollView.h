#pragma once
// The engine's scroll view with owner-set zoom limits for the two-finger pinch.
#include "engine/ui/ScrollView.h"

class PinchScrollView : public engine::ScrollView {
public:
    static PinchScrollView* create(const engine::Size& viewSize, engine::Node* container);
    ~PinchScrollView() override = default;
    const char* getTypeName() const override { return "PinchScrollView"; }
    void minScale(float scale) { setMinScale(scale); }
    void maxScale(float scale) { setMaxScale(scale); }
};
