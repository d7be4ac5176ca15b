/*
 * Keeps a full label list beside the rows now showing, and narrows the rows by keyword. The
 * condition overloads of setDispData go through the plain one, which empties both condition lists,
 * so at most one of them is filled and pressButton can tell by that which search to run. A search
 * or reset changes _rows, clears the mark and rebuilds the table, while _labels stays whole for
 * the answer.
 */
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
    _storyConditions.clear();
    // A current label missing from the list leaves no row marked, so OK without a tap then reports
    // no choice.
    _selected = std::find(labels.begin(), labels.end(), current) != labels.end() ? current : std::string();
}

void PrinceGallerySelectPopup::setDispData(const std::string& title,
                                           const std::vector<CardSelectCondtion>& conditions,
                                           const std::string& current) {
    setDispData(title, CardSelectLogic::convertToLabelList(conditions), current);
    // Stored after the shared overload, which would otherwise clear it.
    _conditions = conditions;
}

void PrinceGallerySelectPopup::setDispData(const std::string& title,
                                           const std::vector<CardStorySelectCondition>& conditions,
                                           const std::string& current) {
    setDispData(title, CardSelectLogic::convertToLabelList(conditions), current);
    _storyConditions = conditions;
}

void PrinceGallerySelectPopup::setTextbox() {
    setNodeVisible("customNode", true);
    // rebuild takes the table's size from this node, so the call belongs before the list enters
    // the screen; later it counts from the next rebuild.
    setNodeContentSize("node_scroll", engine::Size(255, 224));
}

std::int64_t PrinceGallerySelectPopup::getItemListIndex(const std::string& label) const {
    for (std::size_t i = 0; i < _labels.size(); ++i)
        if (_labels[i] == label) return static_cast<std::int64_t>(i);
    return -1;
}

void PrinceGallerySelectPopup::answer() {
    // Looked up in _labels, not _rows: with A, B, C narrowed to C, choosing C reports 2 and true.
    // A label that is not found gives 0 and false, so the flag must be read before the index.
    const std::int64_t index = getItemListIndex(_selected);
    if (_callbackOnClick) _callbackOnClick(index < 0 ? 0 : index, index >= 0);
}

void PrinceGallerySelectPopup::refleshTableView() {
    _selected.clear(); // every filter and reset clears the mark
    rebuild();
}

template <class Condition>
void PrinceGallerySelectPopup::filterBy(const std::vector<Condition>& conditions, const std::string& typed) {
    _rows.clear();
    for (const Condition& c : conditions)
        if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, c.subLabel, c.label, typed))
            _rows.push_back(c.label);
    refleshTableView();
}

void PrinceGallerySelectPopup::filter() {
    filterBy(_conditions, typedKeyword());
}

void PrinceGallerySelectPopup::filterStory() {
    if (!getObject("input_field")) return;
    const std::string typed = typedKeyword();
    // An empty keyword leaves the rows and the mark as they are.
    if (typed.empty()) {
        if (_callbackOnEmptyKeyWord) _callbackOnEmptyKeyWord();
        return;
    }
    filterBy(_storyConditions, typed);
}

void PrinceGallerySelectPopup::pressButton(const std::string& name) {
    if (name == "_btnReset") {
        _rows = _labels;
        refleshTableView();
    } else if (!_conditions.empty()) {
        filter();
    } else if (!_storyConditions.empty()) {
        filterStory();
    }
}
