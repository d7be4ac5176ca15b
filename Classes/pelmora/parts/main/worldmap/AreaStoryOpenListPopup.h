#pragma once
// The area stories that have just opened, grouped by country: the player picks one and goes
// to its area's quest list, or cancels. Either way the opened list in the quest state is
// emptied, so each opening is announced once.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"

namespace testsupport {
struct TestAccess;
}

class AreaStoryOpenListCell : public PartsBase, public ListboxCell<long> {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/AreaStoryOpenListCell";

    static AreaStoryOpenListCell* create();
    // A cell of the head or the normal layout; null when the layout gives no cell.
    static AreaStoryOpenListCell* createFromFile(bool isHead);
    const char* getTypeName() const override { return "AreaStoryOpenListCell"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref*, const char*) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    void setDispData(const long& questGroupId) override;
    void setGetSelectQuestGroupIdCallback(std::function<long()> f) {
        getSelectQuestGroupIdCallback = std::move(f);
    }
    // Highlights the cell when it is the newly selected story; true when it did.
    bool setupCellBackgroundColor(long previousId, long selectedId);
    void setupCountryName(long areaId);
    void setAppearancePrince(int number, long cardId);
    void setupCellAnim(long cardId);

    long getQuestGroupId() const { return questGroupId; }

private:
    friend struct testsupport::TestAccess;

    long questGroupId = 0;
    bool isHead = false;
    std::function<long()> getSelectQuestGroupIdCallback;
};

class AreaStoryOpenListPopup : public PartsBaseObj, public PelmoraPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/main/worldmap/AreaStoryOpenListPopup";

    static AreaStoryOpenListPopup* create();
    // The ids are shown in the order given; a head cell starts each id of `headQuestGroupIds`.
    static AreaStoryOpenListPopup* createFromFile(const std::vector<long>& questGroupIds,
                                                  const std::set<long>& headQuestGroupIds);
    const char* getTypeName() const override { return "AreaStoryOpenListPopup"; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;

    void initialize(const std::vector<long>& questGroupIds, const std::set<long>& headIds);
    void setupCellList(const std::vector<long>& questGroupIds);
    void setOkButtonEnable(bool enabled);
    void onTouchedCell(long questGroupId);
    void onClickedOkButton(engine::Ref* sender, unsigned int event);
    void onClickedCancelButton(engine::Ref* sender, unsigned int event);

    ListboxView<long>* getListView() const { return listView; }

private:
    friend struct testsupport::TestAccess;

    ListboxView<long>* listView = nullptr; // a child of "_scrollArea"
    std::set<long> headQuestGroupIds;
    long selectedQuestGroupId = 0;
};
