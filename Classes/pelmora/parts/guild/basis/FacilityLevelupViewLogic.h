#pragma once
// Presents a reply's facility level-ups on a screen, one popup at a time: a level-up popup
// for each facility, then the new visitors of each, then the screen's callback. The owner
// keeps it alive until that callback: the popups' callbacks refer to it.
#include <deque>
#include <functional>
#include <vector>

#include "Classes/pelmora/data/guild/FacilityLevelupStatus.h"

class PelmoraCoreLayer;

class FacilityLevelupViewLogic {
public:
    explicit FacilityLevelupViewLogic(PelmoraCoreLayer* screen) : _screen(screen) {}
    virtual ~FacilityLevelupViewLogic() = default;

    void processLevelup(const std::vector<FacilityLevelupStatus>& list,
                        const std::function<void()>& finished);
    void showNextPopup(std::function<void()> finished);
    void showLevelupPopup(const FacilityLevelupStatus& status, std::function<void()> next);
    void showNewVisitorPopup(const FacilityLevelupStatus& status, std::function<void()> next);

private:
    PelmoraCoreLayer* _screen; // not retained
    std::deque<FacilityLevelupStatus> _levelups;
    std::deque<FacilityLevelupStatus> _visitors;
};
