#pragma once
// The newer name search popup: a list box of names narrowed by typed text and initial-letter
// rows, one name chosen at most; the chosen name (or the earlier one on cancel) goes to the
// opener once the popup has closed. Subclasses supply the names and the layout.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"

namespace testsupport {
struct TestAccess;
}

class AbstractPrinceNameSearchPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/AbstractPrinceNameSearchPopup";
    using Item = AbstractPrinceNameSelectItemDataPtr;

    const char* getTypeName() const override { return "AbstractPrinceNameSearchPopup"; }

    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;
    virtual std::vector<Item> createDataList() = 0;

    void setDefaultSelectedName(const std::string& name);
    void setTitle(const std::string& title);
    void updateList(bool keepOffset);
    void selectActionFromCell(const Item& item);
    void setupListBox();

    void pressedDecision(engine::Ref* sender, unsigned int event);
    void pressedCancel(engine::Ref* sender, unsigned int event);
    void pressedReset(engine::Ref* sender, unsigned int event);
    void pressedRowType(engine::Ref* sender, unsigned int event);
    void pressedSearch(engine::Ref* sender, unsigned int event);

    // Whether the item passes the typed text and the rows switched on.
    bool isShown(const AbstractPrinceNameSelectItemData& item) const;

    std::function<void(const std::string&)> _callbackOnClose;

    const Item& getSelectedItem() const { return _selectedItem; }

private:
    friend struct testsupport::TestAccess;

    bool isOpenForInput() const { return getState() == kAtRest; }

    Item _defaultSelectedItem;
    Item _selectedItem;
    std::vector<Item> _itemDataList;
    ListboxView<Item>* _listboxView = nullptr; // a child of "_scrollArea"
    std::set<StrUtil::KanaRowType> _selectedKanaRowSet;
    std::string _searchText;
};
