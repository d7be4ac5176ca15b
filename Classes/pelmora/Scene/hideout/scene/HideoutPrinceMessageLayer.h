#pragma once
// The overlays in which the prince speaks to the player over the room (greetings, the date
// ask, the date invitation): his picture fades in with his line, a touch on him gives hearts,
// and the outcome goes to the opener through its callbacks, each run once.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/events/EventListenerTouch.h"

class EmotionalPrince;
class MVoice;

class HideoutPrinceMessageLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    ~HideoutPrinceMessageLayer() override;

    void onEnter() override;
    void onExit() override;
    void eventConnectionStart(std::string) override {}
    void eventConnectionEnd(std::string, engine::Ref*) override {}
    void keyBackClicked(engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    bool isFinishedPreloadResource() override;

    // A touch on the prince while input is on: hearts, a little squeeze, "11005".
    bool onPrinceTouchBegan(engine::Touch* touch, engine::Event* event);
    void onPrinceTouchEnded(engine::Touch* touch, engine::Event* event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void runTimeline(const char* name);

    bool isInputEnabled() const { return _isInputEnabled; }
    EmotionalPrince* getPrince() const { return _prince; }

    std::function<void()> cancelCallback;

protected:
    // The line and face of the prince, and what runs after the fade-in.
    virtual MVoice voice() const = 0;
    // False: no picture, line or labels at all.
    virtual bool setsUp() const { return true; }
    // Before the picture and the line, and after them.
    virtual void beforeSetup() {}
    virtual void afterSetup() {}
    virtual void afterFadeIn() {}
    // The back key's button.
    virtual void backKey() { pressedCancel(nullptr, PartsBase::kTouchUpInside); }
    // The handler acts for a touch-up-inside while input is on.
    bool acts(unsigned int event) const { return event == PartsBase::kTouchUpInside && _isInputEnabled; }

    bool _isInputEnabled = true;

private:
    EmotionalPrince* _prince = nullptr; // under "_princeNode"
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
};
