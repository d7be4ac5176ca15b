#pragma once
// Asks the player to link a Twitter account before the double chance.
#include "Classes/pelmora/parts/event/raffle/RaffleTweetPopupBase.h"

namespace engine {
class Sprite;
}

class EventRaffleTwitterLoginPopup : public RaffleTweetPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/event/raffle/EventRaffleTwitterLoginPopup";

    static EventRaffleTwitterLoginPopup* createFromFile();
    ~EventRaffleTwitterLoginPopup() override;
    const char* getTypeName() const override { return "EventRaffleTwitterLoginPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

private:
    engine::Sprite* _detailImage = nullptr; // retained
};
