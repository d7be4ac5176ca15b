#pragma once
// One name row of the name search popups: the name on a plain, top or bottom background,
// lighter when chosen.
#include <memory>
#include <string>

#include "Classes/pelmora/parts/common/ListboxView.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/layout/LayoutInterfaces.h"

// One name item; the popup's list, the list box rows and the cell share it.
struct AbstractPrinceNameSelectItemData {
    std::string name;
    std::string kanaName; // reading of the name, for the row and prefix match
    StrUtil::KanaRowType kanaRowType = StrUtil::KANA_ROW_A;
    bool isSelected = false;
    bool isTop = false;
    bool isLast = false;
};
using AbstractPrinceNameSelectItemDataPtr = std::shared_ptr<AbstractPrinceNameSelectItemData>;

class AbstractPrinceNameSelectItem : public PartsBase,
                                     public ListboxCell<AbstractPrinceNameSelectItemDataPtr>,
                                     public engine::LayoutNodeLoaderListener {
public:
    static constexpr const char* kLayout = "ccbi/parts/common/AbstractPrinceNameSelectItem";

    static AbstractPrinceNameSelectItem* create();
    // Null when the layout cannot be read or its root is another class.
    static AbstractPrinceNameSelectItem* createFromCcb();
    const char* getTypeName() const override { return "AbstractPrinceNameSelectItem"; }

    void setDispData(const AbstractPrinceNameSelectItemDataPtr& item) override;
    void updateSelfData();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    const AbstractPrinceNameSelectItemDataPtr& getDispData() const { return _dispData; }

private:
    AbstractPrinceNameSelectItemDataPtr _dispData;
};
