#pragma once
// Eased actions: an inner interval action run on a curve of its time. The curves
// are in Easing.h; every one keeps t = 1 at the end, so the inner action still
// ends on its final value.
#include "engine/actions/ActionInterval.h"

namespace engine {

class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action); // retains the inner action
    ~ActionEase() override;

    ActionInterval* getInnerAction() const { return _inner; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionEase* clone() const override = 0;
    ActionEase* reverse() const override = 0;

    // The curve: eased time of the normalised time t.
    virtual float easeTime(float t) const = 0;

protected:
    ActionInterval* _inner = nullptr; // retained
};

// Curves with a rate: in is t^rate, out is t^(1/rate).
class EaseRateAction : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float rate);
    float getRate() const { return _rate; }
    void setRate(float rate) { _rate = rate; }

protected:
    float _rate = 2.f;
};

#define ENGINE_RATE_EASE(Name)                                                                               \
    class Name : public EaseRateAction {                                                                     \
    public:                                                                                                  \
        static Name* create(ActionInterval* action, float rate);                                             \
        Name* clone() const override;                                                                        \
        EaseRateAction* reverse() const override;                                                            \
        float easeTime(float t) const override;                                                              \
    };

// The reverse of an in of a rate is the out of that rate, and the other way round.
ENGINE_RATE_EASE(EaseIn)
ENGINE_RATE_EASE(EaseOut)
ENGINE_RATE_EASE(EaseInOut)
#undef ENGINE_RATE_EASE

// Elastic curves; period is the length of one swing in normalised time (0.3 by
// default).
class EaseElastic : public ActionEase {
public:
    bool initWithAction(ActionInterval* action, float period = 0.3f);
    float getPeriod() const { return _period; }
    void setPeriod(float period) { _period = period; }

protected:
    float _period = 0.3f;
};

#define ENGINE_ELASTIC_EASE(Name)                                                                            \
    class Name : public EaseElastic {                                                                        \
    public:                                                                                                  \
        static Name* create(ActionInterval* action);                                                         \
        static Name* create(ActionInterval* action, float period);                                           \
        Name* clone() const override;                                                                        \
        EaseElastic* reverse() const override;                                                               \
        float easeTime(float t) const override;                                                              \
    };

ENGINE_ELASTIC_EASE(EaseElasticIn)
ENGINE_ELASTIC_EASE(EaseElasticOut)
ENGINE_ELASTIC_EASE(EaseElasticInOut)
#undef ENGINE_ELASTIC_EASE

#define ENGINE_SIMPLE_EASE(Name)                                                                             \
    class Name : public ActionEase {                                                                         \
    public:                                                                                                  \
        static Name* create(ActionInterval* action);                                                         \
        Name* clone() const override;                                                                        \
        ActionEase* reverse() const override;                                                                \
        float easeTime(float t) const override;                                                              \
    };

ENGINE_SIMPLE_EASE(EaseSineIn)
ENGINE_SIMPLE_EASE(EaseSineOut)
ENGINE_SIMPLE_EASE(EaseSineInOut)
ENGINE_SIMPLE_EASE(EaseQuadraticActionIn)
ENGINE_SIMPLE_EASE(EaseQuadraticActionOut)
ENGINE_SIMPLE_EASE(EaseQuadraticActionInOut)
ENGINE_SIMPLE_EASE(EaseCubicActionIn)
ENGINE_SIMPLE_EASE(EaseCubicActionOut)
ENGINE_SIMPLE_EASE(EaseCubicActionInOut)
ENGINE_SIMPLE_EASE(EaseQuinticActionIn)
ENGINE_SIMPLE_EASE(EaseQuinticActionOut)
ENGINE_SIMPLE_EASE(EaseQuinticActionInOut)
ENGINE_SIMPLE_EASE(EaseExponentialIn)
ENGINE_SIMPLE_EASE(EaseExponentialOut)
ENGINE_SIMPLE_EASE(EaseExponentialInOut)
ENGINE_SIMPLE_EASE(EaseBackIn)
ENGINE_SIMPLE_EASE(EaseBackOut)
ENGINE_SIMPLE_EASE(EaseBackInOut)
ENGINE_SIMPLE_EASE(EaseBounceIn)
ENGINE_SIMPLE_EASE(EaseBounceOut)
ENGINE_SIMPLE_EASE(EaseBounceInOut)
#undef ENGINE_SIMPLE_EASE

} // namespace engine
