#pragma once
// The bar of seven tabs above a supporter list: five card attributes, the general tab and
// the event tab. The owner fills it once and registers one callback per tab.
#include <array>
#include <functional>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"

// One value per tab; tab t is drawn by the layout members numbered t + 1.
enum AttributeSupportTab : int {
    ATTRIBUTE_SUPPORT_TAB_FIRST = 0,
    ATTRIBUTE_SUPPORT_TAB_GENERAL = 5,
    ATTRIBUTE_SUPPORT_TAB_EVENT = 6,
};

class SupporterListTab : public PartsBase {
public:
    static constexpr int kTabCount = 7;
    static constexpr const char* kLayout = "ccbi/parts/quest/SupporterListTab";

    struct TabInfo {
        bool isEffective = false; // the tab suits the quest
        bool isEmpty = false;     // nothing to offer; only the event tab is greyed for it
        bool isSelected = false;  // the tab selected when the bar is filled
        bool operator==(const TabInfo&) const = default;
    };

    static SupporterListTab* createNode();
    const char* getTypeName() const override { return "SupporterListTab"; }
    ~SupporterListTab() override = default;

    // Does nothing unless there are exactly seven infos.
    void dispTab(const std::vector<TabInfo>& infos, bool eventTabAvailable);
    void setCallbackOnTabTouched(std::function<void()> callback, AttributeSupportTab tab);
    bool isTabSelected(AttributeSupportTab tab) const { return tab == selectedTab; }
    void setTabSelected(AttributeSupportTab newTab, AttributeSupportTab oldTab, bool select);
    // Opens the frame under the bar at the tab.
    void setTabFrameBorder(AttributeSupportTab tab);
    void setEmptyTab(AttributeSupportTab tab);
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    std::array<std::function<void()>, kTabCount> tabTouchedCallbacks;
    AttributeSupportTab selectedTab = ATTRIBUTE_SUPPORT_TAB_FIRST;
};
