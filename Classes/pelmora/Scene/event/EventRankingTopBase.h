#pragma once
// What the two tops of a ranking event (the event's own and its guild part's) show and do
// alike: the frame with its pictures, princes and bonus text, the start button, the notice,
// the guild rewards one popup each, and the ways to the ranking, rewards and gacha.
#include <functional>
#include <string>

#include "Classes/pelmora/Scene/event/EventTopScreenBase.h"

class EventRankingTopBase : public EventTopScreenBase {
public:
    void pressedBack(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void dispEventDetailPopup();

protected:
    // The frame both tops share: background, logo, princes (full pictures of the situation),
    // bonus text; true for a point event.
    bool dispFrame(int princeSituation);
    void installEventButton();
    // The start icon's sprite in the event button: each top finds it its own way.
    virtual engine::Sprite* startIconOf(PartsBase& eventButton) const = 0;
    // A button only one top has, after the shared guard and sound; true when it was taken.
    virtual bool namedButton(const std::string&) { return false; }
    void onEventButton();
    void leaveFor(int sceneType);
    void setPicture(const char* member, const char* folder, const std::string& name);
    // The reward popup of the guild list's next entry; false when none is left.
    bool showGuildRewardPopup(const char* subTitle, std::function<void()> onCenter);

    int _guildRewardIndex = 0;
};
