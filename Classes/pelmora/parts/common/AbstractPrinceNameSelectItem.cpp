/*
 * Builds one list row from its layout and paints it from an item shared with the popup.
 * setDispData() stores the item and calls updateSelfData(), which sets the text, picks one of
 * three backgrounds by position and tints them by choice.
 */
#include "Classes/pelmora/parts/common/AbstractPrinceNameSelectItem.h"

#include "Classes/pelmora/base/BaseNodeLoader.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {
const engine::Color3B kChosenColour(255, 255, 255);
const engine::Color3B kPlainColour(228, 218, 154);
} // namespace

AbstractPrinceNameSelectItem* AbstractPrinceNameSelectItem::create() {
    return engine::createAutoreleased<AbstractPrinceNameSelectItem>();
}

AbstractPrinceNameSelectItem* AbstractPrinceNameSelectItem::createFromCcb() {
    auto* library = engine::NodeLoaderLibrary::getInstance();
    // Read without the layout class table (a test's own library), the cell brings its loader.
    if (!library->hasNodeLoader("AbstractPrinceNameSelectItem"))
        library->registerNodeLoader("AbstractPrinceNameSelectItem",
                                    BaseNodeLoader<AbstractPrinceNameSelectItem>::loader());
    auto* cell = dynamic_cast<AbstractPrinceNameSelectItem*>(PartsBase::loadUI(kLayout));
    if (!cell) engine::log(engine::LogLevel::Error, "AbstractPrinceNameSelectItem: no cell from %s", kLayout);
    return cell;
}

void AbstractPrinceNameSelectItem::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    convertMaskNode("_lastMask", "_lastBackground", 0.01f);
    convertMaskNode("_topMask", "_topBackground", 0.01f);
}

void AbstractPrinceNameSelectItem::setDispData(const AbstractPrinceNameSelectItemDataPtr& item) {
    // The pointer is shared, not the data copied, so later changes to the item's flags show only
    // when updateSelfData() runs again.
    _dispData = item;
    updateSelfData();
}

void AbstractPrinceNameSelectItem::updateSelfData() {
    if (!_dispData) return;
    const AbstractPrinceNameSelectItemData& d = *_dispData;
    setText("_titleLabel", d.name);
    // Exactly one background is visible. A lone row has both isTop and isLast set, and top wins.
    setNodeVisible("_background", !d.isTop && !d.isLast);
    setNodeVisible("_topBackgroundNode", d.isTop);
    setNodeVisible("_lastBackgroundNode", d.isLast && !d.isTop);
    // All three are tinted, including the hidden ones, so the colour is right whichever is shown.
    // A chosen row drops to opacity 76 of 255, about 30 percent.
    for (const char* name : {"_background", "_topBackground", "_lastBackground"}) {
        setNodeColor(name, d.isSelected ? kChosenColour : kPlainColour);
        setNodeOpacity(name, d.isSelected ? 76 : 255);
    }
}
