#pragma once
// An hourglass whose upper sand empties and lower sand fills over the show time that
// ends at the end time; when the upper sand is gone it calls back and removes itself.
#include <cstdint>
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

namespace engine {
class ProgressTimer;
}

class Hourglass : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/anim/common/Hourglass";

    static Hourglass* create();
    static Hourglass* createGlass();
    ~Hourglass() override;
    const char* getTypeName() const override { return "Hourglass"; }

    virtual float getShowTime() const { return m_showTime; }
    virtual void setShowTime(float seconds) { m_showTime = seconds; }
    virtual std::int64_t getEndTime() const { return m_endTime; }
    virtual void setEndTime(std::int64_t seconds) { m_endTime = seconds; }

    void onEnter() override;
    void setEndAnimationCallback(std::function<void()> callback) { m_endCallback = std::move(callback); }
    void startAnimation();
    // The share of the show time already run, in percent: 100 once the end time has
    // passed, 0 without a show time, below 0 while more than the show time remains.
    float calcPercentage();
    void setHourglass();
    void fallSand(float);

private:
    engine::ProgressTimer* m_upper = nullptr; // a child of the hourglass
    engine::ProgressTimer* m_lower = nullptr; // a child of the hourglass
    std::int64_t m_endTime = 0;
    float m_showTime = 0;
    std::function<void()> m_endCallback;
};
