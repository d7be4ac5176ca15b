#pragma once
// The animated opening of an event's cumulative bonus: its "opening" timeline, then the
// screen's next node.
#include <memory>

#include "Classes/pelmora/parts/logInBonus/LogInBonusOpeningBase.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItemList.h"

class EventLoginBonusOpening : public LogInBonusOpeningBase {
public:
    EventLoginBonusOpening();
    ~EventLoginBonusOpening() override;
    const char* getTypeName() const override { return "EventLoginBonusOpening"; }
    void onEnter() override;
    void completedAnimationSequenceNamed(const char* name) override;

private:
    engine::RefPtr<LoginBonusImageLoader> _imageLoader; // no download is started with it
};
