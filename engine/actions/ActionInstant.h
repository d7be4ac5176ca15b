#pragma once
// Actions that happen at once, on their first step (or where their time falls in
// a sequence).
#include <functional>

#include "engine/actions/Action.h"
#include "engine/base/Selectors.h"
#include "engine/math/Geometry.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override = 0;

protected:
    bool _done = false;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float time) override;
    Show* clone() const override;
    ActionInstant* reverse() const override; // a Hide
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float time) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override; // a Show
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float time) override;
    ToggleVisibility* clone() const override;
    ToggleVisibility* reverse() const override;
};

// Removes the node from its parent (with cleanup by default).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float time) override;
    RemoveSelf* clone() const override;
    RemoveSelf* reverse() const override;

private:
    bool _cleanup = true;
};

class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool initWithPosition(const Vec2& position);
    void update(float time) override;
    Place* clone() const override;
    Place* reverse() const override;

private:
    Vec2 _position;
};

// Calls a function, or a member function of a target that it keeps retained. It
// may also be run directly, with no node, through execute().
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> func);
    static CallFunc* create(Ref* target, SEL_CallFunc selector); // retains target while it lives
    bool initWithFunction(std::function<void()> func);
    bool initWithTarget(Ref* target, SEL_CallFunc selector);
    ~CallFunc() override;

    // Runs the call; the action stays alive until it returns, whatever the call
    // releases.
    virtual void execute();
    void update(float time) override;
    CallFunc* clone() const override;
    CallFunc* reverse() const override;

    Ref* getTargetCallback() const { return _selectorTarget; }
    void setTargetCallback(Ref* target); // retains it; releases the old one

protected:
    std::function<void()> _function;
    Ref* _selectorTarget = nullptr; // retained
    SEL_CallFunc _callFunc = nullptr;
};

// Calls a function with the node the action runs on (null when run directly).
class CallFuncN : public CallFunc {
public:
    static CallFuncN* create(std::function<void(Node*)> func);
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector); // retains target while it lives
    bool initWithFunction(std::function<void(Node*)> func);
    bool initWithTarget(Ref* target, SEL_CallFuncN selector);

    void execute() override;
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override;

private:
    std::function<void(Node*)> _functionN;
    SEL_CallFuncN _callFuncN = nullptr;
};

} // namespace engine
