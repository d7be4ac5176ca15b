#pragma once
// What the prince and memory-piece sort popups share: the filter sheet in "_scrollView" with
// its scroll bar, the two tabs, the order buttons and the two toggles, and the centring on
// the screen. The sort keys, the filter tab's content and what OK does are each popup's own.
#include <string>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "engine/ui/ScrollView.h"

class SpriteBuilderScrollBar;

// The popup base comes first so that the Ref of the control handlers sits at the start.
class SortPopupBase : public PelmoraPopupBase, public PartsBaseObj, public engine::ScrollViewDelegate {
public:
    ~SortPopupBase() override;
    void onEnter() override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void selectAscButton(bool ascending);
    void setupOrderButton(bool ascending) { selectAscButton(ascending); }
    void selectFilterTabButton();
    void selectSortTabButton();
    void setupTabButton(bool filterTab);
    void switchTabButtonActive();
    float getScrollViewOffsetY() const;
    virtual void setScrollViewOffsetY(float y);

    bool isSelectAsc() const { return _ascending; }
    bool isSelectHighPriorityMembar() const { return _highPriorityMembers; }
    bool isSelectGrowLimit() const { return _growLimit; }

    void onClickedFilterTabButton(engine::Ref*, unsigned int);
    void onClickedSortTabButton(engine::Ref*, unsigned int);
    void onClickedAscButton(engine::Ref*, unsigned int);
    void onClickedDescButton(engine::Ref*, unsigned int);
    void onClickedHighPriorityMemberButton(engine::Ref*, unsigned int);
    void onClickedGrowLimitButton(engine::Ref*, unsigned int);

protected:
    static void play(const char* cue);
    // The handlers both popups have, by their layout names; null for another name.
    static engine::SEL_CCControlHandler sharedHandler(const char* name);

    // Centres the popup on the design screen; the background keeps covering it.
    void centreOnScreen(engine::Node* background);
    // Makes the layout's filter node the sheet's container and wires the sheet; answers the
    // offset the layout gave it (below 0: the content is taller than the sheet).
    float setUpFilterSheet();
    // A scroll bar beside a sheet taller than its view, in "_filterArea".
    void addScrollBar();
    // The saved order, tab and toggles (after the saved key, whose own order comes first), of
    // either screen's state.
    template <class State> void showSavedFlags(const State& state) {
        showFlags(state.isSelectAsc(), state.isSelectFilterTab(), state.isSelectHighPriorityMembar(),
                  state.isSelectGrowLimit());
    }
    // The shown tab back to its defaults: the filter's choices, or the default key and order.
    template <class State> void resetShownTab(const State* state) {
        resetShownTabTo(state ? state->getDefaultIsSelectAsc() : false);
    }

    void showFlags(bool ascending, bool filterTab, bool highPriorityMembers, bool growLimit);
    void resetShownTabTo(bool defaultAscending);

    virtual bool isFilterNode(engine::Node* node) const = 0;
    virtual void resetFilter() = 0;
    virtual void showDefaultKey() = 0;
    // What leaving and showing the filter sheet remember of its offset; nothing by default.
    virtual void filterSheetShown() {}
    virtual void filterSheetHidden() {}

    bool _ascending = true;
    bool _highPriorityMembers = false;
    bool _growLimit = false;
    bool _filterTabShown = true;
    engine::RefPtr<engine::ScrollView> _scrollView;
    SpriteBuilderScrollBar* _scrollBar = nullptr; // owned by "_filterArea"

private:
    void runTimeline(const char* name);
};
