/*
 * Fills one list row, paints its chosen state and turns a button release into the click callback.
 * The text is kept both in the label and in _dispText, which SelectListPopup reads back to learn
 * which row was tapped. setSelected changes the flag and the background alone, so the mark can
 * change without laying out the row again.
 */
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"

#include "engine/ui/ControlButton.h"

PrinceGallerySelectItem* PrinceGallerySelectItem::create() {
    return engine::createAutoreleased<PrinceGallerySelectItem>();
}

PrinceGallerySelectItem* PrinceGallerySelectItem::createFromFile() {
    return dynamic_cast<PrinceGallerySelectItem*>(PartsBase::loadUI(kLayout));
}

void PrinceGallerySelectItem::setDispData(const std::string& text, bool isTop, bool isLast) {
    _dispText = text;
    setText("txt_title", text);
    setNodeVisible("cellBgMaskUp", false);
    setNodeVisible("cellBgMaskBottom", false);
    // The sole row of a one-row list comes with both flags true; isTop is tested first, so it
    // takes the upper mask.
    if (isTop)
        convertMaskNode("cellBgMaskUp", "cellBgNode", 0.01f);
    else if (isLast)
        convertMaskNode("cellBgMaskBottom", "cellBgNode", 0.01f);
}

void PrinceGallerySelectItem::setSelected(bool selected) {
    _selected = selected;
    setNodeColor("cellBgNode", selected ? engine::Color3B(255, 255, 255) : engine::Color3B(228, 218, 154));
    setNodeOpacity("cellBgNode", selected ? 76 : 255);
}

void PrinceGallerySelectItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getName() != "btn_select") return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    if (_onClick) {
        const std::function<void()> click = _onClick; // it may replace itself
        click();
    }
}
