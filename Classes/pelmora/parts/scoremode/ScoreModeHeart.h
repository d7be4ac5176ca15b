#pragma once
// The orb hearts: up to five hearts, the time to the next orb, the orbs held beyond five and
// the present box's orb gifts. Each refresh also advances the orb recovery and writes the
// count back to the player's account row, so the rest of the game reads it up to date.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"

class ScoreModeHeart : public PartsBase {
public:
    using Callback = std::function<void(ScoreModeHeart*)>;
    static constexpr float kRefreshInterval = 0.1f;

    static ScoreModeHeart* create() { return engine::createAutoreleased<ScoreModeHeart>(); }
    const char* getTypeName() const override { return "ScoreModeHeart"; }

    virtual Callback getCallbackOnItem() const { return _onItem; }
    virtual void setCallbackOnItem(Callback cb) { _onItem = std::move(cb); }
    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void dispData();
    // One refresh; true when five or more orbs are held.
    bool refreshOrb();

private:
    // "mm:ss" of a wait in milliseconds.
    static std::string waitText(std::int64_t waitMs);
    Callback _onItem;
};
