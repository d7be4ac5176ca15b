#pragma once
// A display node that follows a model object through the observer pattern, with the
// screen-resolution helpers such elements scale themselves by.
#include "Classes/zelklib/layer/Subject.h"
#include "engine/scene/Node.h"

class ObserverNode : public engine::Node, public IObserver {
public:
    const char* getTypeName() const override { return "ObserverNode"; }
    void attach(ISubject* subject, int eventId) override;
    void detach(ISubject* subject, int eventId) override;
    void update(ISubject* subject, int eventId, void* data) override = 0;
    using engine::Node::update;
    virtual void setNodePosition(engine::Node* node, const engine::Vec2& position);
    virtual float getDispRatio();
    virtual float getResolution(bool high);
    virtual engine::Size getWinSize();
};
