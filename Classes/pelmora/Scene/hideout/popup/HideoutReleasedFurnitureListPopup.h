#pragma once
// The furniture newly released and not shown before, by name. Each piece is marked shown
// when the popup is made, so it is offered once even if the popup never opens.
#include <functional>
#include <memory>
#include <vector>

#include "Classes/pelmora/parts/common/AbstractPopupBase.h"
#include "Classes/pelmora/parts/common/ListboxView.h"

struct HideoutReleasedFurnitureListCellData;
namespace testsupport {
struct TestAccess;
}

class HideoutReleasedFurnitureListPopup : public AbstractPopupBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/popup/HideoutReleasedFurnitureListPopup";
    static HideoutReleasedFurnitureListPopup* create();
    static HideoutReleasedFurnitureListPopup* createFromCcb();
    const char* getTypeName() const override { return "HideoutReleasedFurnitureListPopup"; }

    bool init() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    void onNodeLoaded() override;
    void onTouchedOutOfFrame() override;
    void onCompletedOpen() override {}
    void onCompletedClose() override;
    void onKeyBackClicked(engine::Event* event) override;
    void pressedDecision(engine::Ref* sender, unsigned int event);

    std::function<void()> callbackOnClose;

private:
    friend struct testsupport::TestAccess;
    void setupData();
    void setupScrollView();

    std::vector<std::shared_ptr<HideoutReleasedFurnitureListCellData>> _itemList;
    ListboxView<std::shared_ptr<HideoutReleasedFurnitureListCellData>>* _listView =
        nullptr; // owned by the tree
};
