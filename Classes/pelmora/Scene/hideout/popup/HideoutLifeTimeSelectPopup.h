#pragma once
// The half-hour picker of one life time. A row chooses and closes; any close hands back the
// time it holds, which is the edited one unless a row was tapped.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutDecisionPopupBase.h"

class HideoutLifeTimeData;
class HideoutLifeTimeSelectItem;
template <class T> class ListboxView;

struct HideoutLifeTimeSelectItemData {
    int hour = 0;
    int minute = 0;
};

class HideoutLifeTimeSelectPopup : public HideoutDecisionPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutLifeTimeSelectPopup";
    static HideoutLifeTimeSelectPopup* create();
    static HideoutLifeTimeSelectPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutLifeTimeSelectPopup"; }

    void setData(const std::string& title, const std::vector<std::shared_ptr<HideoutLifeTimeData>>& times,
                 std::shared_ptr<HideoutLifeTimeData> current);
    void setupListBox(const std::vector<std::shared_ptr<HideoutLifeTimeData>>& times);
    // What a tapped row does; the row's hour and minute.
    void selectActionFromCell(const HideoutLifeTimeSelectItemData& row);
    // The row callback of the list's cells.
    void selectActionFromCell(HideoutLifeTimeSelectItem* cell);

    // The rows the list box holds; none before it is built.
    const std::vector<std::shared_ptr<HideoutLifeTimeSelectItemData>>& getRows() const;
    ListboxView<std::shared_ptr<HideoutLifeTimeSelectItemData>>* getListView() const { return _listView; }

    std::function<void(std::shared_ptr<HideoutLifeTimeData>)> callbackOnClose;

protected:
    std::function<void()> takeCloseCallback() override;

private:
    ListboxView<std::shared_ptr<HideoutLifeTimeSelectItemData>>* _listView = nullptr;
    std::shared_ptr<HideoutLifeTimeData> _selectedTime;
};
