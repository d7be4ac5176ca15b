#pragma once
// The room's record player: the room music open now, in order; a row tap previews it at
// once, the decision stores the choice. The opener plays the stored music after any close.
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/Scene/hideout/popup/HideoutNoticePopupBase.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

struct HideoutRecordPlayerItemData;

class HideoutRecordPlayerPopup : public HideoutNoticePopupBase<HideoutRecordPlayerPopup> {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutRecordPlayerPopup";
    static HideoutRecordPlayerPopup* create();
    static HideoutRecordPlayerPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutRecordPlayerPopup"; }

    void onNodeLoaded() override;
    void setupListBox();
    void selectActionFromCell(const std::shared_ptr<HideoutRecordPlayerItemData>& row);

    const std::vector<std::shared_ptr<HideoutRecordPlayerItemData>>& getItemList() const { return _itemList; }
    const std::shared_ptr<HideoutRecordPlayerItemData>& getSelectedItem() const { return _selectedItem; }

    std::function<void()> callbackOnClose;

private:
    friend class HideoutNoticePopupBase<HideoutRecordPlayerPopup>;
    // On OK, before the close: the chosen music is stored.
    void decided();

    std::shared_ptr<HideoutRecordPlayerItemData> _selectedItem;
    std::vector<std::shared_ptr<HideoutRecordPlayerItemData>> _itemList;
    ListboxView<std::shared_ptr<HideoutRecordPlayerItemData>>* _listView = nullptr; // owned by the tree
};
