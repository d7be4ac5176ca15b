/*
 * A layout node driven from outside: once its members are bound, the owner gives it a facility and
 * a visit status and registers two click callbacks. Each callback receives the node itself, so a
 * listener can read getFacility or getVisitStatus from it.
 */
#pragma once
// One facility slot of the guild top: its picture (or the out-of-period icon), the visiting
// prince's marks, and the countdown until its item can be received again, updated every
// 0.1 s until the receivable mark shows.
#include <functional>

#include "Classes/pelmora/data/TGuildFacility.h"
#include "Classes/pelmora/data/guild/FacilityVisitStatusDao.h"
#include "Classes/zelklib/layer/CoreCCBNode.h"

// Declared only, as the header holds just pointers to these types.
class PartsBase;
namespace engine {
class Label;
class Sprite;
} // namespace engine

class GuildTopFacilityNode : public CoreCCBNode {
public:
    static constexpr const char* kSourcePath = "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode";
    static constexpr const char* kOutOfPeriodImage = "images/ui/ico_00210.png";
    using Callback = std::function<void(GuildTopFacilityNode*)>;

    static GuildTopFacilityNode* create();
    ~GuildTopFacilityNode() override;
    const char* getTypeName() const override { return "GuildTopFacilityNode"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    // Copies the facility and restarts the item display; call it again after the facility's id or
    // level changes, as nothing else updates the copy.
    void setFacility(const TGuildFacility& facility);
    void setVisitStatus(bool visiting, const FacilityVisitStatus& status);
    bool canInvest() const;
    // Reflects the last evaluation of the countdown, so it can lag behind the due time by up to
    // one tick.
    bool canReceiveItem() const;
    const TGuildFacility& getFacility() const { return _facility; }
    // Meaningful only after a setVisitStatus with `visiting` true; a call with false leaves the
    // earlier value.
    const FacilityVisitStatus& getVisitStatus() const { return _visitStatus; }
    void startAnimation();
    void pauseAnimation();
    void setCallbackOnClickedFacilityButton(const Callback& callback) { _onFacility = callback; }
    void setCallbackOnClickedVisitButton(const Callback& callback) { _onVisit = callback; }

    void onClickedFacilityButton(engine::Ref* sender, unsigned int event);
    // The tick of the countdown; `dt` is unused, since the time left comes from the synced clock
    // and does not drift with missed frames.
    void updateRemainTime(float dt);

private:
    void onClickedVisitButton(engine::Ref* sender, unsigned int event);
    TGuildFacility _facility;
    FacilityVisitStatus _visitStatus;
    Callback _onFacility, _onVisit;
    engine::Sprite* _facilityImage = nullptr;  // retained
    engine::Node* _itemEffect = nullptr;       // retained
    engine::Node* _visitIconNode = nullptr;    // retained
    PartsBase* _visitIconNoBonus = nullptr;    // retained
    PartsBase* _visitIconWithBonus = nullptr;  // retained
    PartsBase* _newIcon = nullptr;             // retained
    PartsBase* _specialIcon = nullptr;         // retained
    engine::Label* _remainTimeLabel = nullptr; // retained
    PartsBase* _receivableIcon = nullptr;      // retained
};
