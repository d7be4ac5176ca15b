/*
 * Runs the level-up popups as a chain of callbacks instead of a loop, since each popup has to wait
 * for its OK. processLevelup fills two queues and starts the chain; showNextPopup takes one entry,
 * level-ups first, and hands the show methods a continuation that calls it again. When both queues
 * are empty the caller's callback ends the chain.
 */
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupViewLogic.h"

#include "Classes/pelmora/data/MFacilityVisitCardCustomDao.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/guild/basis/FacilityLevelupPopup.h"
#include "Classes/pelmora/parts/guild/basis/NewVisitorPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"

namespace {
constexpr int kTopZOrder = 2147483647;
}

void FacilityLevelupViewLogic::processLevelup(const std::vector<FacilityLevelupStatus>& list,
                                              const std::function<void()>& finished) {
    // Each status goes into both queues: for facilities A and B the order is level-up A, level-up
    // B, visitors of A, visitors of B.
    for (const FacilityLevelupStatus& status : list) {
        _levelups.push_back(status);
        _visitors.push_back(status);
    }
    showNextPopup(finished);
}

void FacilityLevelupViewLogic::showNextPopup(std::function<void()> finished) {
    // The continuation carries its own copy of finished, so the callback survives from popup to
    // popup.
    auto next = [this, finished] { showNextPopup(finished); };
    if (!_levelups.empty()) {
        // Copied before pop_front, which destroys the element a reference would point to.
        const FacilityLevelupStatus status = _levelups.front();
        _levelups.pop_front();
        showLevelupPopup(status, next);
    } else if (!_visitors.empty()) {
        const FacilityLevelupStatus status = _visitors.front();
        _visitors.pop_front();
        showNewVisitorPopup(status, next);
    } else if (finished) {
        finished();
    }
}

void FacilityLevelupViewLogic::showLevelupPopup(const FacilityLevelupStatus& status,
                                                std::function<void()> next) {
    FacilityLevelupPopup* popup = FacilityLevelupPopup::createFromFile();
    // A popup that can't be shown is skipped by calling next at once, so the chain still reaches
    // finished.
    if (!popup || !_screen) {
        if (next) next();
        return;
    }
    popup->setDispData(status);
    popup->setCallbackOnOk([popup, next] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        popup->close();
        if (next) next();
    });
    popup->open();
    _screen->addChild(popup, kTopZOrder);
}

void FacilityLevelupViewLogic::showNewVisitorPopup(const FacilityLevelupStatus& status,
                                                   std::function<void()> next) {
    // Levels on both sides of the level-up go into the query; no visitors means no popup, and the
    // chain moves on.
    const std::vector<MFacilityVisitCard> visitors = MFacilityVisitCardCustomDao::selectNewVisitor(
        status.facilityId, status.beforeLevel, status.afterLevel);
    NewVisitorPopup* popup = visitors.empty() ? nullptr : NewVisitorPopup::createFromFile();
    if (!popup || !_screen) {
        if (next) next();
        return;
    }
    popup->setDispData(status.facilityId, visitors);
    popup->setCallbackOnOk([popup, next] {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
        popup->close();
        if (next) next();
    });
    popup->open();
    _screen->addChild(popup, kTopZOrder);
}
