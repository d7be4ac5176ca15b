#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"

#include <algorithm>

#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"

PrinceGallerySelectPopup* PrinceGallerySelectPopup::create() {
    return engine::createAutoreleased<PrinceGallerySelectPopup>();
}

PrinceGallerySelectPopup* PrinceGallerySelectPopup::createFromFile() {
    return dynamic_cast<PrinceGallerySelectPopup*>(PartsBase::loadUI(kLayout));
}

void PrinceGallerySelectPopup::setDispData(const std::string& title, const std::vector<std::string>& labels,
                                           const std::string& current) {
    setText("txt_title", title);
    _labels = labels;
    _rows = labels;
    _conditions.clear();
    _selected = std::find(labels.begin(), labels.end(), current) != labels.end() ? current : std::string();
}

void PrinceGallerySelectPopup::setDispData(const std::string& title,
                                           const std::vector<CardSelectCondtion>& conditions,
                                           const std::string& current) {
    setDispData(title, CardSelectLogic::convertToLabelList(conditions), current);
    _conditions = conditions;
}

void PrinceGallerySelectPopup::setTextbox() {
    setNodeVisible("customNode", true);
    setNodeContentSize("node_scroll", engine::Size(255, 224));
}

long PrinceGallerySelectPopup::indexOfSelected() const {
    for (std::size_t i = 0; i < _labels.size(); ++i)
        if (_labels[i] == _selected) return static_cast<long>(i);
    return -1;
}

void PrinceGallerySelectPopup::answer() {
    const long index = indexOfSelected();
    if (_callbackOnClick) _callbackOnClick(index < 0 ? 0 : index, index >= 0);
}

void PrinceGallerySelectPopup::pressButton(const std::string&) {
    const std::string typed = typedKeyword();
    _rows.clear();
    for (const CardSelectCondtion& c : _conditions)
        if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, c.subLabel, c.label, typed))
            _rows.push_back(c.label);
    rebuild();
}
