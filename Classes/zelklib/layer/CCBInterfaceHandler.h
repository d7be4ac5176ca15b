#pragma once
// The layout reader's callbacks with defaults that resolve and bind nothing, so that
// layers, nodes and sprites read from layout files override only what they need.
#include "engine/layout/LayoutInterfaces.h"

class CCBInterfaceHandler : public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner,
                            public engine::LayoutAnimationManagerDelegate {
public:
    ~CCBInterfaceHandler() override = default;
    engine::SEL_MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CallFuncN onResolveCCBCCCallFuncSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref*, const char*, engine::Node*) override { return false; }
    bool onAssignCCBCustomProperty(engine::Ref*, const char*, const engine::Value&) override { return false; }
    void completedAnimationSequenceNamed(const char*) override {}
};
