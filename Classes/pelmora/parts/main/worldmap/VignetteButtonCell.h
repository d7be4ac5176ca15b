#pragma once
// One country of the country strip under the country map: its vignette button, grey until
// the player has the country, with its cloud, "next", count, complete and new marks, the
// selection frame and the animation that clears the cloud of a newly released country.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/main/worldmap/AreaGroupStatusData.h"
#include "engine/events/EventListenerTouch.h"

namespace engine {
class Touch;
class Event;
} // namespace engine

class VignetteButtonCell : public PartsBase {
public:
    static constexpr int kCountLimit = 99;

    static VignetteButtonCell* create();
    const char* getTypeName() const override { return "VignetteButtonCell"; }

    // The button takes its touches through the cell, without swallowing them, so the
    // strip under it still scrolls.
    void onEnter() override;
    virtual std::function<void()> getCallbackFinishedActivationAnim() const {
        return _callbackFinishedActivationAnim;
    }
    virtual void setCallbackFinishedActivationAnim(std::function<void()> callback) {
        _callbackFinishedActivationAnim = std::move(callback);
    }

    void setupData(const AreaGroupStatusData& data);
    void showActiveMode(bool active);
    // Clears the cloud of a newly released country, then shows its marks and reports.
    void activateVignetteIcon(const AreaGroupStatusData& data);
    bool needNewBadge(const AreaGroupStatusData& data) const;
    void showNewBadge(const AreaGroupStatusData& data);

    bool onTouchBeganButton(engine::Touch* touch, engine::Event* event);
    void onTouchMovedButton(engine::Touch* touch, engine::Event* event);
    void onTouchEndedButton(engine::Touch* touch, engine::Event* event);
    void onTouchCancelledButton(engine::Touch* touch, engine::Event* event);

private:
    std::function<void()> _callbackFinishedActivationAnim;
    // The cell's own listener: the strip takes a cell out and adds it back as it scrolls, and
    // each entry replaces it rather than adding one more (each touch would reach the button
    // once per listener).
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
