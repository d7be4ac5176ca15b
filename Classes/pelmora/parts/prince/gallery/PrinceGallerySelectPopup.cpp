#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"

#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

PrinceGallerySelectPopup* PrinceGallerySelectPopup::create() {
    return engine::createAutoreleased<PrinceGallerySelectPopup>();
}

PrinceGallerySelectPopup* PrinceGallerySelectPopup::createFromFile() {
    return dynamic_cast<PrinceGallerySelectPopup*>(PartsBase::loadUI(kLayout));
}

PrinceGallerySelectPopup::~PrinceGallerySelectPopup() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void PrinceGallerySelectPopup::onEnter() {
    PartsBase::onEnter();
    if (!_tableView) rebuild();
}

void PrinceGallerySelectPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PrinceGallerySelectPopup::setDispData(const std::string& title, const std::vector<std::string>& labels,
                                           const std::string& current) {
    setText("txt_title", title);
    _labels = labels;
    _dispLabels = labels;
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

void PrinceGallerySelectPopup::rebuild() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
        _tableView = nullptr;
    }
    engine::Node* area = getObject("node_scroll");
    if (!area) return;
    area->removeAllChildren();
    _tableView = engine::TableView::create(this, area->getContentSize());
    if (!_tableView) return;
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(_tableView);
    _tableView->reloadData();
    setNodeVisible("node_info", _dispLabels.empty());
}

engine::Size PrinceGallerySelectPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(260, 40);
}

ssize_t PrinceGallerySelectPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_dispLabels.size());
}

engine::TableViewCell* PrinceGallerySelectPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _dispLabels.size()) return cell;
    PrinceGallerySelectItem* item = PrinceGallerySelectItem::createFromFile();
    if (!item) return cell;
    item->setTag(kItemTag);
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    cell->addChild(item);
    item->setDispData(_dispLabels[static_cast<std::size_t>(idx)], idx == 0,
                      static_cast<std::size_t>(idx) + 1 == _dispLabels.size());
    item->setSelected(item->getDispText() == _selected);
    return cell;
}

void PrinceGallerySelectPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    auto* item = cell ? dynamic_cast<PrinceGallerySelectItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) return;
    _selected = item->getDispText();
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

void PrinceGallerySelectPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnOk") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        setIsMovePage(true);
        const long index = indexOfSelected();
        if (_callbackOnClick) _callbackOnClick(index < 0 ? 0 : index, index >= 0);
        hide(0);
    } else if (name == "btn_filter_ok" && !_conditions.empty()) {
        // The keyword narrows by name or reading, as the name search does.
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        auto* field = getObjectAs<engine::EditBox>("input_field");
        const std::string typed = field ? field->getText() : std::string();
        _dispLabels.clear();
        for (const CardSelectCondtion& c : _conditions)
            if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, c.subLabel, c.label, typed))
                _dispLabels.push_back(c.label);
        rebuild();
    }
}
