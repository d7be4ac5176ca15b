/*
 * Shows one guild facility and keeps its item countdown running. setFacility resets the item
 * marks, evaluates the countdown once and, if the item is not yet due, schedules updateRemainTime,
 * which ends its own schedule when the time comes. The receivable icon's visibility doubles as the
 * state that canReceiveItem reads, so it must change only together with the countdown.
 * setVisitStatus works on a separate set of icons and can be called independently of setFacility.
 */
#include "Classes/pelmora/parts/guild/basis/GuildTopFacilityNode.h"

#include <cstdint>
#include <string>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/MFacilityBonusDao.h"
#include "Classes/pelmora/data/MFacilityLevelDao.h"
#include "Classes/pelmora/data/TConversationBookDao.h"
#include "Classes/pelmora/data/TFacilityItemStatusDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/guild/basis/FacilityNameLevelNode.h"
#include "Classes/pelmora/parts/guild/basis/FacilityPicture.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

namespace {

constexpr FacilityBonusType kItemIntervalBonus = FACILITY_BONUS_ITEM_INTERVAL;
// One key for scheduling and unscheduling, so that setFacility and updateRemainTime act on the
// same timer.
constexpr const char* kUpdateKey = "updateRemainTime";

// Lets the callers switch members that the layout did not bind.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

} // namespace

GuildTopFacilityNode* GuildTopFacilityNode::create() {
    return engine::createAutoreleased<GuildTopFacilityNode>();
}

// Balances the retains taken when the layout's members were bound; unbound ones are null.
GuildTopFacilityNode::~GuildTopFacilityNode() {
    const std::initializer_list<engine::Node*> retained = {
        _facilityImage, _itemEffect,  _visitIconNode,   _visitIconNoBonus, _visitIconWithBonus,
        _newIcon,       _specialIcon, _remainTimeLabel, _receivableIcon};
    for (engine::Node* node : retained)
        if (node) node->release();
}

// Names not listed here give false and are not passed on to the base class.
bool GuildTopFacilityNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_facilityImage")
        return guildcell::bindRetained(_facilityImage, node, name, kSourcePath, __LINE__);
    if (n == "_remainTimeLabel")
        return guildcell::bindRetained(_remainTimeLabel, node, name, kSourcePath, __LINE__);
    if (guildcell::bindNamed<engine::Node>(
            {{"_itemEffect", &_itemEffect}, {"_visitIconNode", &_visitIconNode}}, node, name, kSourcePath,
            __LINE__))
        return true;
    // The marks are parts of their own, each with its "idle" timeline.
    if (guildcell::bindNamed<PartsBase>({{"_visitIconNoBonus", &_visitIconNoBonus},
                                         {"_visitIconWithBonus", &_visitIconWithBonus},
                                         {"_newIcon", &_newIcon},
                                         {"_specialIcon", &_specialIcon},
                                         {"_receivableIcon", &_receivableIcon}},
                                        node, name, kSourcePath, __LINE__))
        return true;
    return false;
}

engine::SEL_CCControlHandler GuildTopFacilityNode::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<GuildTopFacilityNode> kButtons[] = {
        {"onClickedFacilityButton", &GuildTopFacilityNode::onClickedFacilityButton},
        {"onClickedVisitButton", &GuildTopFacilityNode::onClickedVisitButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void GuildTopFacilityNode::setFacility(const TGuildFacility& facility) {
    _facility = facility;
    // The node can be given another facility while a countdown runs. The old timer has to stop
    // here, since a facility without the interval bonus never reaches the code that would end it.
    unschedule(kUpdateKey);
    // Cleared before the check below: a receivable icon still visible from the previous facility
    // would make canReceiveItem true and keep the timer from starting.
    show(_itemEffect, false);
    show(_receivableIcon, false);
    show(_remainTimeLabel, false);
    if (MFacilityBonusDao::isById(facility.facilityId, facility.facilityLevel, kItemIntervalBonus)) {
        updateRemainTime(0);
        // The direct call above fills the label at once instead of after the first 0.1 s, and a
        // timer is needed only if the item is still pending.
        if (!canReceiveItem()) schedule([this](float dt) { updateRemainTime(dt); }, 0.1f, kUpdateKey);
    }
    // The level's own picture is looked up only while investing is open; otherwise the
    // out-of-period icon stands in.
    facilitypicture::show(
        _facilityImage,
        canInvest()
            ? std::string(
                  MFacilityLevelDao::selectById(facility.facilityId, facility.facilityLevel).imageName)
            : std::string(kOutOfPeriodImage));
}

// Reads the bonus and the last receipt anew on each tick, so a receipt stored in the meantime
// moves the due time without another setFacility. It relies on _facility having the interval
// bonus, which setFacility checks first.
void GuildTopFacilityNode::updateRemainTime(float) {
    const MFacilityBonus& bonus =
        MFacilityBonusDao::selectById(_facility.facilityId, _facility.facilityLevel, kItemIntervalBonus);
    const std::int64_t last =
        TFacilityItemStatusDao::selectById(PlatformUtils::getAccountId<long long>(), _facility.facilityId)
            .lastReceivedDate;
    // Uses the synced time, so the countdown does not follow the device clock directly.
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    // The extra second makes the item due only after the full interval has passed: with a last
    // receipt at 1000 and an interval of 3600, due is 4601, so at 4600 one second is left and at
    // 4601 the item is receivable.
    const std::int64_t due = last + static_cast<std::int64_t>(bonus.bonusParam1) + 1;
    if (now < due) {
        show(_itemEffect, false);
        show(_receivableIcon, false);
        show(_remainTimeLabel, true);
        // A date far ahead would wrap a plain cut: it stops at the 32-bit limit.
        const int remaining = saturate::clamp<int>(due - now);
        // The format takes hours, minutes and seconds: 3725 seconds left give 1, 2 and 5. Hours
        // are not cut at 24.
        if (_remainTimeLabel)
            _remainTimeLabel->setString(
                PelmoraFormat::format(CCINIParserManager::getInstance()->getCNLang("02106"), remaining / 3600,
                                      (remaining % 3600) / 60, remaining % 60));
        return;
    }
    show(_itemEffect, true);
    show(_receivableIcon, true);
    show(_remainTimeLabel, false);
    unschedule(kUpdateKey);
}

// False also when the layout has no receivable icon, or when the facility has no item interval
// bonus, because setFacility then leaves the icon hidden.
bool GuildTopFacilityNode::canReceiveItem() const {
    return _receivableIcon && _receivableIcon->isVisible();
}

bool GuildTopFacilityNode::canInvest() const {
    return FacilityNameLevelNode::isInvestOpen(_facility.facilityId);
}

// Without a visit only the parent icon node is hidden; `status` is ignored and _visitStatus keeps
// the last visit's values.
void GuildTopFacilityNode::setVisitStatus(bool visiting, const FacilityVisitStatus& status) {
    if (!visiting) {
        show(_visitIconNode, false);
        return;
    }
    _visitStatus = status;
    show(_visitIconNode, true);
    show(_visitIconWithBonus, status.bonus);
    show(_visitIconNoBonus, !status.bonus);
    // Type 2 shows the special mark whether or not the conversation was read. For other types the
    // new mark shows until the conversation is in the account's book, so the two marks are never
    // switched on together.
    if (status.conversationType == 2) {
        show(_specialIcon, true);
        show(_newIcon, false);
    } else {
        const bool read =
            TConversationBookDao::isById(PlatformUtils::getAccountId<long long>(), status.conversationId);
        show(_specialIcon, false);
        show(_newIcon, !read);
    }
}

// Stops the actions on the five marks only; the countdown timer goes on.
void GuildTopFacilityNode::pauseAnimation() {
    for (PartsBase* part : {_visitIconNoBonus, _visitIconWithBonus, _newIcon, _specialIcon, _receivableIcon})
        if (part) part->stopAllActions();
}

// Runs "idle" on hidden marks too, so a mark shown later needs no start of its own.
void GuildTopFacilityNode::startAnimation() {
    for (PartsBase* part : {_visitIconNoBonus, _visitIconWithBonus, _newIcon, _specialIcon, _receivableIcon})
        if (part) part->runAnimationsForSequenceNamed("idle", 0);
}

void GuildTopFacilityNode::onClickedFacilityButton(engine::Ref*, unsigned int) {
    if (_onFacility) _onFacility(this);
}

void GuildTopFacilityNode::onClickedVisitButton(engine::Ref*, unsigned int) {
    if (_onVisit) _onVisit(this);
}
