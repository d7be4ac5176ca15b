/*
 * Splits a cut-in into virtual steps that a subclass can replace one by one: views, appear effect,
 * disappear effect, completion and removal. The times and effect types are read when their step
 * begins, so they must be set before it. The protected flags record how far the layer has gone,
 * and an override that skips the base version of start() or finish() has to keep them itself.
 */
#pragma once
// A full-screen layer that comes in with an effect, stays at least a minimum time,
// goes out with an effect on a tap (or when its owner finishes it), tells its owner
// and removes itself. Subclasses add their pictures in buildViews.
#include <functional>

#include "Classes/zelklib/layer/CoreLayer.h"

namespace engine {
class FiniteTimeAction;
}

class CutInLayer : public CoreLayer {
public:
    enum Effect {
        kEffectNone = 0,
        kEffectFade = 1,
        kEffectScale = 2,
        kEffectScaleFade = 3,
        kEffectLeft = 4,
        kEffectRight = 5,
        kEffectBottom = 6,
        kEffectTop = 7
    };
    using CompleteCallback = std::function<void(int)>;

    // The three create functions make a plain CutInLayer; a subclass uses make() to get its own
    // type.
    static CutInLayer* create(CompleteCallback callback);
    static CutInLayer* createWithSizeColor(const engine::Color4B& colour, float width, float height,
                                           CompleteCallback callback);
    static CutInLayer* createWithColor(const engine::Color4B& colour, CompleteCallback callback);
    CutInLayer();
    const char* getTypeName() const override { return "CutInLayer"; }

    bool init() override;
    bool initWithColor(const engine::Color4B& colour, float width, float height) override;
    bool initWithColor(const engine::Color4B& colour) override;
    virtual void dispose();
    // Does not look at m_finishable or the minimum time, so a direct call closes the layer early.
    virtual void finish();
    virtual void setStartAnimationTime(float t) { m_startAnimationTime = t; }
    virtual float getStartAnimationTime() const { return m_startAnimationTime; }
    virtual void setEndAnimationTime(float t) { m_endAnimationTime = t; }
    virtual float getEndAnimationTime() const { return m_endAnimationTime; }
    virtual engine::FiniteTimeAction* getAppearEffect();
    virtual engine::FiniteTimeAction* getDisappearEffect();
    // Must be set before endAnimation() runs, which adds the callback step only if there is a
    // callback by then.
    virtual void setCompleteCallback(CompleteCallback callback) { m_completeCallback = std::move(callback); }
    virtual const CompleteCallback& getCompleteCallback() const { return m_completeCallback; }
    virtual void executeCompleteFunc();
    virtual void setMinimumDispTime(double t) { m_minimumDispTime = t; }
    virtual double getMinimumDispTime() const { return m_minimumDispTime; }
    virtual void finishDelayHandler(float);
    virtual void startAnimation();
    virtual void endAnimation();

    void buildViews() override {}
    void start() override;
    void end() override {}
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch*, engine::Event*) override {}

protected:
    // What every kind's create() does: init, the callback, autoreleased; null (and deleted)
    // when init fails.
    template <class T> static T* make(T* cutIn, const CompleteCallback& onComplete) {
        // Calls the virtual init(), so the views of T are built before the callback is set.
        if (!cutIn->init()) {
            delete cutIn;
            return nullptr;
        }
        cutIn->setCompleteCallback(onComplete);
        cutIn->autorelease();
        return cutIn;
    }

    float m_startAnimationTime = 0.15f;
    float m_endAnimationTime = 0.15f;
    // Holds an Effect value; one outside the enum acts like kEffectNone.
    int m_appearEffectType = kEffectScale;
    int m_disappearEffectType = kEffectScale;
    double m_displayStartTime = 0;
    // Same unit as TimeUtil::getTime(), and the remainder is passed to the scheduler as a delay.
    double m_minimumDispTime = 0.7;
    bool m_viewsBuilt = false;
    bool m_touching = false;
    // True from start() until the first tap ends or finish() runs.
    bool m_finishable = false;
    bool m_closing = false;
    CompleteCallback m_completeCallback;

private:
    void initOnce(bool build);
    // True only while CoreLayer::init runs, so that the nested initWithColor leaves the building
    // to it.
    bool m_inCoreInit = false;
};
