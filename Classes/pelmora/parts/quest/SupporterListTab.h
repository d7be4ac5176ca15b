#pragma once
// The seven tabs of a supporter list: five card attributes, the general tab and the event tab.

class SupporterListTab {
public:
    struct TabInfo {
        bool isEffective = false; // the quest's attribute tab
        bool isEmpty = false;     // nothing to offer: drawn disabled
        bool isSelected = false;  // the list's current tab
        bool operator==(const TabInfo&) const = default;
    };
    // waits for the tab part's drawing (dispTab); only its infos are built so far.
};
