#pragma once
// A plain node with an observer list and an empty life cycle: the base of the popup
// view manager and the number renderers.
#include "Classes/zelklib/layer/Subject.h"
#include "engine/scene/Node.h"

class NodeObject : public engine::Node, public ISubject {
public:
    static NodeObject* create();
    const char* getTypeName() const override { return "NodeObject"; }

    virtual void load() {}
    virtual void unload() {}
    virtual void setupView() {}
    virtual void start() {}
    virtual void end() {}
    virtual void pauseObject() {}
    virtual void resumeObject() {}
    void attachObserver(IObserver* observer, int eventId) override;
    void detachObserver(IObserver* observer, int eventId) override;
    void notify(int eventId, void* data) override;
    // True when any observer is attached, whichever is asked about.
    bool isAttached(IObserver* observer, int eventId) override;
    virtual void setNodePosition(engine::Node* node, const engine::Vec2& position);
    virtual float getDispRatio() { return 1.0f; }
    virtual float getResolution(bool) { return 1.0f; }
    virtual engine::Size getWinSize();

private:
    ObserverList m_observerList;
};
