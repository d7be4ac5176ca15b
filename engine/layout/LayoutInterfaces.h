#pragma once
// What the layout reader asks of the objects it builds: member assignment, selector
// resolution, custom properties, the end-of-loading notice and timeline completion.
#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"

namespace engine {

class Node;
class NodeLoader;
class Value;

// sender, control event bits
using SEL_CCControlHandler = void (Ref::*)(Ref*, unsigned int);
#define cccontrol_selector(_SELECTOR) static_cast<engine::SEL_CCControlHandler>(&_SELECTOR)

class LayoutSelectorResolver {
public:
    virtual ~LayoutSelectorResolver() = default;
    virtual SEL_MenuHandler onResolveCCBCCMenuItemSelector(Ref* target, const char* selectorName) = 0;
    virtual SEL_CallFuncN onResolveCCBCCCallFuncSelector(Ref* target, const char* selectorName) {
        (void)target;
        (void)selectorName;
        return nullptr;
    }
    virtual SEL_CCControlHandler onResolveCCBCCControlSelector(Ref* target, const char* selectorName) = 0;
};

class LayoutMemberVariableAssigner {
public:
    virtual ~LayoutMemberVariableAssigner() = default;
    // Returns whether the member was taken.
    virtual bool onAssignCCBMemberVariable(Ref* target, const char* memberVariableName, Node* node) = 0;
    // Called on the node that carries the property; returns whether it was taken.
    virtual bool onAssignCCBCustomProperty(Ref* target, const char* memberVariableName, const Value& value) {
        (void)target;
        (void)memberVariableName;
        (void)value;
        return false;
    }
};

class LayoutNodeLoaderListener {
public:
    virtual ~LayoutNodeLoaderListener() = default;
    // After the node, its properties and all its children were read.
    virtual void onNodeLoaded(Node* node, NodeLoader* nodeLoader) = 0;
};

class LayoutAnimationManagerDelegate {
public:
    virtual ~LayoutAnimationManagerDelegate() = default;
    virtual void completedAnimationSequenceNamed(const char* name) = 0;
};

// A menu or call-function binding read from a file, resolved against its target.
struct LayoutBlockData {
    SEL_MenuHandler selMenuHandler = nullptr;
    Ref* target = nullptr;
};

// A control binding: which control events call which handler on which target.
struct LayoutBlockControlData {
    SEL_CCControlHandler selControlHandler = nullptr;
    Ref* target = nullptr;
    unsigned int controlEvents = 0;
};

} // namespace engine
