#include "Classes/pelmora/parts/prince/PrinceCountrySearchPopup.h"

#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

PrinceCountrySearchPopup* PrinceCountrySearchPopup::create() {
    return engine::createAutoreleased<PrinceCountrySearchPopup>();
}

PrinceCountrySearchPopup* PrinceCountrySearchPopup::createFromFile() {
    return dynamic_cast<PrinceCountrySearchPopup*>(PartsBase::loadUI(kLayout));
}

PrinceCountrySearchPopup::~PrinceCountrySearchPopup() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void PrinceCountrySearchPopup::onEnter() {
    PartsBase::onEnter();
    if (!_tableView) rebuild();
}

void PrinceCountrySearchPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PrinceCountrySearchPopup::setDispData(const std::map<std::string, std::string>& countries,
                                           const std::string& current) {
    _countries.assign(countries.begin(), countries.end());
    _dispNames.clear();
    for (const auto& entry : _countries)
        _dispNames.push_back(entry.second);
    _selected = current;
}

void PrinceCountrySearchPopup::setTextbox() {
    setNodeVisible("customNode", true);
}

void PrinceCountrySearchPopup::rebuild() {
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
    setNodeVisible("node_info", _dispNames.empty());
}

engine::Size PrinceCountrySearchPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(260, 40);
}

ssize_t PrinceCountrySearchPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_dispNames.size());
}

engine::TableViewCell* PrinceCountrySearchPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _dispNames.size()) return cell;
    PrinceGallerySelectItem* item = PrinceGallerySelectItem::createFromFile();
    if (!item) return cell;
    item->setTag(kItemTag);
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    cell->addChild(item);
    item->setDispData(_dispNames[static_cast<std::size_t>(idx)], idx == 0,
                      static_cast<std::size_t>(idx) + 1 == _dispNames.size());
    item->setSelected(item->getDispText() == _selected);
    return cell;
}

void PrinceCountrySearchPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    auto* item = cell ? dynamic_cast<PrinceGallerySelectItem*>(cell->getChildByTag(kItemTag)) : nullptr;
    if (!item) return;
    _selected = item->getDispText();
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

void PrinceCountrySearchPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || getIsMovePage() || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnOk") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        setIsMovePage(true);
        bool listed = false;
        for (const auto& entry : _countries)
            if (entry.second == _selected) listed = true;
        if (_callbackOnClick) _callbackOnClick(_selected, listed);
        hide(0);
    } else if (name == "btn_filter_ok") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 1.0f);
        auto* field = getObjectAs<engine::EditBox>("input_field");
        const std::string typed = field ? field->getText() : std::string();
        _dispNames.clear();
        for (const auto& [kana, country] : _countries)
            if (PrinceNameSearchPopup::isMatchRowAndPrefix({}, kana, country, typed))
                _dispNames.push_back(country);
        rebuild();
    }
}
