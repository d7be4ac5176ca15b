#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"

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
