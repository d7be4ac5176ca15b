/*
 * Ties a layout part to the list box: the list fills the cell through setDispData(), and the cell
 * reports a tap through selectFunction. The cell decides nothing itself; the picker reads the
 * row's data and closes.
 */
#pragma once
// One row of the life-time picker: the time as text and a button that hands the row to the
// picker.
#include <functional>
#include <memory>

#include "Classes/pelmora/Scene/hideout/popup/HideoutLifeTimeSelectPopup.h"
#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/layout/LayoutInterfaces.h"

class HideoutLifeTimeSelectItem : public PartsBase,
                                  public ListboxCell<std::shared_ptr<HideoutLifeTimeSelectItemData>>,
                                  public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/hideout/HideoutLifeTimeSelectItem";
    static HideoutLifeTimeSelectItem* create();
    static HideoutLifeTimeSelectItem* createFromCcb();
    const char* getTypeName() const override { return "HideoutLifeTimeSelectItem"; }

    void setDispData(const std::shared_ptr<HideoutLifeTimeSelectItemData>& data) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    // Nothing to do at load: the text depends on data that arrives later, with setDispData().
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void pressedSelect(engine::Ref* sender, unsigned int event);

    const std::shared_ptr<HideoutLifeTimeSelectItemData>& getData() const { return _data; }

    // Set by the picker's cell loader right after the row is created. It may be empty, and then a
    // tap only plays the sound.
    std::function<void(HideoutLifeTimeSelectItem*)> selectFunction;

private:
    // Null until the first setDispData() with data; the picker ignores a tap on such a row.
    std::shared_ptr<HideoutLifeTimeSelectItemData> _data;
};
