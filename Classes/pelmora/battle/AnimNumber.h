#pragma once
// Counts a text label from one whole number to another.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/actions/ActionInterval.h"

class AnimNumber : public engine::ActionInterval {
public:
    using Formatter = std::function<std::string(std::int64_t)>;

    // Without a formatter: "%lld", with a plus sign for non-zero values while the sign flag is set.
    static AnimNumber* create(float duration, std::int64_t from, std::int64_t to,
                              Formatter formatter = nullptr);
    bool initWithDuration(float duration, std::int64_t from, std::int64_t to, Formatter formatter);
    AnimNumber* clone() const override;
    AnimNumber* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    virtual bool getSign() const { return _sign; }
    virtual void setSign(bool sign) { _sign = sign; }

private:
    std::string format(std::int64_t v) const;
    void show(std::int64_t v);

    bool _sign = false;
    std::int64_t _from = 0;
    std::int64_t _to = 0;
    Formatter _formatter;
};
