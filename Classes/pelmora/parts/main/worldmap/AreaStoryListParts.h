#pragma once
// One page of the area-story list: a country background and up to ten prince figures, one
// per story; a tapped figure is reported to the popup and stays selected on its page.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"
#include "engine/ui/LayoutWidget.h"

class AreaStorySDPrince;

class AreaStoryListParts : public PartsBaseObj,
                           public engine::Layout,
                           public engine::LayoutMemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/AreaStoryListParts";
    static constexpr int kSlots = 10;
    using SelectCallback = std::function<void(long)>;

    static AreaStoryListParts* create();
    // A page read from its layout; null when the layout gives none.
    static AreaStoryListParts* createFromFile();
    const char* getTypeName() const override { return "AreaStoryListParts"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    // `newMarkTime` 0 shows no new marks.
    void setDispData(long areaGroupId, const std::vector<long>& questGroupIds, long newMarkTime,
                     SelectCallback onSelect);
    void pageChangeRefreshPrinceInfo();
    void setupBackgroundImage(const std::string& imageId);
    void hideAllPrince();
    void setActivePrince(int slot);
    void updatePrinceDataView(int slot);

    long getLatestPlayableStartTime() const { return latestPlayableStartTime; }

protected:
    engine::Widget* createCloneInstance() override;

private:
    AreaStorySDPrince* figureAt(int slot) const;
    void onTappedFigure(long questGroupId, int slot);

    long areaGroupId = 0;
    std::map<int, long> slotQuestGroupIds;
    std::vector<long> questGroupIds;
    SelectCallback onSelectQuestGroup;
    long newMarkTime = 0;
    long latestPlayableStartTime = 0;
    int activePrinceIndex = 1;
};
