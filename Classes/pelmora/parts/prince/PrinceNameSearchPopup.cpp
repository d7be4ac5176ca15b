/*
 * Keeps a full list of names from the opener and a shown list that feeds the table, and narrows
 * the second by rows and typed text. The display data has to be set before onEnter() builds the
 * table, since setting it does not reload a table already there. Row buttons and the filter button
 * run filter(), which ends in refleshTableView() and so in a new table and scroll bar. Touching a
 * row changes only _selectedName. OK looks that name up in the full list, so narrowing does not
 * shift the index it reports.
 */
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"

#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/EditBox.h"

namespace {
const engine::Size kRowSize(260, 40);

// An empty head matches every text, so an empty input field rules nothing out.
bool beginsWith(const std::string& text, const std::string& head) {
    return text.compare(0, head.size(), head) == 0 && text.size() >= head.size();
}

// Each state gets a sprite of its own. A state whose sprite cannot be created keeps its present
// look.
void setButtonLook(engine::ControlButton* button, const char* image) {
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED}) {
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
    }
}
} // namespace

// Read in both directions: from a pressed button to its row, and from a selected row back to its
// button on reset. The last button covers two rows through the single value KANA_ROW_RA_WA.
const std::vector<std::pair<std::string, StrUtil::KanaRowType>> PrinceNameSearchPopup::kanaRowButtonMap = {
    {"_aButton", StrUtil::KANA_ROW_A},      {"_kaButton", StrUtil::KANA_ROW_KA},
    {"_saButton", StrUtil::KANA_ROW_SA},    {"_taButton", StrUtil::KANA_ROW_TA},
    {"_naButton", StrUtil::KANA_ROW_NA},    {"_haButton", StrUtil::KANA_ROW_HA},
    {"_maButton", StrUtil::KANA_ROW_MA},    {"_yaButton", StrUtil::KANA_ROW_YA},
    {"_raButton", StrUtil::KANA_ROW_RA_WA},
};

// Returns an int rather than the enum so that -1 can stand for no row; check the sign before
// casting back.
int PrinceNameSearchPopup::kanaRowOfButton(const std::string& name) {
    for (const auto& entry : kanaRowButtonMap)
        if (entry.first == name) return static_cast<int>(entry.second);
    return -1;
}

bool PrinceNameSearchPopup::isMatchRowAndPrefix(const std::vector<KanaRowType>& rows,
                                                const std::string& kanaName, const std::string& label,
                                                const std::string& typed) {
    // The rows are alternatives to each other, but the text test comes on top of them. With KA and
    // SA on, a kana name starting in SA goes on to the prefix test, while one starting in TA is
    // dropped here whatever was typed.
    if (!rows.empty()) {
        bool inRow = false;
        for (KanaRowType r : rows)
            if (StrUtil::isFirstCharContainsKanaRow(r, kanaName)) inRow = true;
        if (!inRow) return false;
    }
    // The label is compared with the text as typed, the kana name with its getPureText() form, and
    // either match is enough. With nothing typed both match, so the rows alone decide.
    return beginsWith(label, typed) || beginsWith(kanaName, StrUtil::getPureText(typed));
}

PrinceNameSearchPopup* PrinceNameSearchPopup::create() {
    return engine::createAutoreleased<PrinceNameSearchPopup>();
}

PrinceNameSearchPopup* PrinceNameSearchPopup::createFromFile() {
    return dynamic_cast<PrinceNameSearchPopup*>(PartsBase::loadUI(kLayout));
}

PrinceNameSearchPopup::PrinceNameSearchPopup() {
    // Room for one entry per row button; toggling removes a row that is already there, so the
    // buttons never push the list past nine.
    _selectedKanaRowList.reserve(9);
}

PrinceNameSearchPopup::~PrinceNameSearchPopup() {
    // A table that something else still retains would otherwise call back into a destroyed popup.
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
}

void PrinceNameSearchPopup::onEnter() {
    PartsBase::onEnter();
    // Entering again keeps the first table, because createTableView() returns early when there is
    // one.
    createTableView();
}

engine::SEL_CCControlHandler PrinceNameSearchPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                  const char* name) {
    static constexpr handlertable::Button<PrinceNameSearchPopup> kButtons[] = {
        {"onClickedRowButton", &PrinceNameSearchPopup::onClickedRowButton},
    };
    // Only selectors aimed at this popup are looked up here; other targets and unknown names go to
    // the base class.
    if (target == this) {
        if (auto handler = handlertable::find(kButtons, name)) return handler;
    }
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

void PrinceNameSearchPopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // Kept last, since leaving the parent may release the final reference to this popup.
    if (sequence && std::string(sequence) == "end") removeFromParent();
}

void PrinceNameSearchPopup::setDispData(const std::string& title,
                                        const std::vector<CardSelectCondtion>& conditions,
                                        const std::string& currentName) {
    setText("txt_title", title);
    _selectConditionList = conditions;
    _allNameList = CardSelectLogic::convertToLabelList(conditions);
    _dispNameList = _allNameList;
    // The lookup reads _allNameList, so the list must be filled first. A current name that is not
    // in it leaves nothing selected.
    _selectedName = getItemListIndex(currentName) != -1 ? currentName : std::string();
    // filter() looks at the story conditions first, so old ones left here would hide the
    // conditions just set.
    _storySelectConditionList.clear();
}

void PrinceNameSearchPopup::setDispDataByCardStorySelectCondition(
    const std::string& title, const std::vector<CardStorySelectCondition>& conditions,
    const std::string& currentName) {
    setText("txt_title", title);
    _storySelectConditionList = conditions;
    _allNameList = CardSelectLogic::convertToLabelList(conditions);
    _dispNameList = _allNameList;
    _selectedName = getItemListIndex(currentName) != -1 ? currentName : std::string();
    // Only one kind of condition is kept at a time, as in the overload for plain conditions.
    _selectConditionList.clear();
}

void PrinceNameSearchPopup::setDispData(const std::string& title, const std::vector<std::string>& names,
                                        const std::string& currentName) {
    setText("txt_title", title);
    _allNameList = names;
    _dispNameList = names;
    _selectedName = getItemListIndex(currentName) != -1 ? currentName : std::string();
}

// The table takes its view size from node_scroll when it is created, so a call after that shows in
// the table only once refleshTableView() has run.
void PrinceNameSearchPopup::setTextbox() {
    setNodeVisible("customNode", true);
    setNodeContentSize("node_scroll", engine::Size(255, 180));
}

// Searches the full list, not the shown one: with A, B and C given and only C shown, C still
// yields 2. Of equal names the first one's index is returned.
std::int64_t PrinceNameSearchPopup::getItemListIndex(const std::string& name) const {
    for (std::size_t i = 0; i < _allNameList.size(); ++i)
        if (_allNameList[i] == name) return static_cast<std::int64_t>(i);
    return -1;
}

// An empty string means that no button stands for the row.
std::string PrinceNameSearchPopup::findButtonNameByKanaRowType(KanaRowType row) {
    for (const auto& entry : kanaRowButtonMap)
        if (entry.second == row) return entry.first;
    return std::string();
}

bool PrinceNameSearchPopup::hasElement(const std::vector<KanaRowType>& rowList, KanaRowType row) {
    for (KanaRowType r : rowList)
        if (r == row) return true;
    return false;
}

void PrinceNameSearchPopup::createTableView() {
    if (_tableView) return;
    engine::Node* area = getObject("node_scroll");
    if (!area) return;
    _tableView = engine::TableView::create(this, area->getContentSize());
    if (!_tableView) return;
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    // The area owns the table from here on; _tableView is a plain pointer that must be cleared
    // whenever the area's children are removed.
    area->addChild(_tableView);
    _tableView->reloadData();
    // A negative offset means the rows are taller than the view. Six rows of 40 in a height of 180
    // give 180 - 240 = -60 and get a scroll bar; four rows give 20 and get none. The offset is
    // valid only after reloadData().
    if (_tableView->getContentOffset().y < 0) {
        _scrollBar = SpriteBuilderScrollBar::createFromFile();
        if (_scrollBar) {
            area->addChild(_scrollBar);
            _scrollBar->init(_tableView, 2);
            _scrollBar->setPosition(_tableView->getPositionX() + _tableView->getViewSize().width + 5,
                                    _tableView->getPositionY());
        }
    }
}

void PrinceNameSearchPopup::refleshTableView() {
    if (_tableView) {
        // Cells still being touched may call back before the table goes.
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    // Both pointers are dropped before their nodes are removed. If _tableView stayed set,
    // createTableView() would return at once and the area would stay empty.
    _tableView = nullptr;
    _scrollBar = nullptr;
    removeAllChildrenObject("node_scroll");
    createTableView();
    // node_info appears only when no name is left to show.
    setNodeVisible("node_info", _dispNameList.empty());
}

engine::Size PrinceNameSearchPopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return kRowSize;
}

ssize_t PrinceNameSearchPopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_dispNameList.size());
}

engine::TableViewCell* PrinceNameSearchPopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    // A reused cell still holds the item of its former row, which would otherwise show under the
    // new one and share its tag.
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    if (idx < 0 || static_cast<std::size_t>(idx) >= _dispNameList.size()) return cell;
    PrinceGallerySelectItem* item = PrinceGallerySelectItem::createFromFile();
    if (!item) return cell;
    item->setTag(kItemTag);
    item->setPositionX((table->getViewSize().width - item->getContentSize().width) / 2);
    cell->addChild(item);
    const std::string& name = _dispNameList[static_cast<std::size_t>(idx)];
    // The two flags mark the first and the last row; a lone name gets both.
    item->setDispData(name, idx == 0, static_cast<std::size_t>(idx) + 1 == _dispNameList.size());
    // Compares the item's displayed text, which is also what tableCellTouched() stores, so the two
    // agree. Equal names are all marked together.
    item->setSelected(item->getDispText() == _selectedName);
    return cell;
}

void PrinceNameSearchPopup::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (!cell) return;
    auto* item = dynamic_cast<PrinceGallerySelectItem*>(cell->getChildByTag(kItemTag));
    if (!item) return;
    // The name is stored before the reload, which takes the items out of their cells.
    _selectedName = item->getDispText();
    // The reload redraws the marks on the old and new rows; restoring the offset keeps the list
    // from jumping under the finger.
    const engine::Vec2 offset = table->getContentOffset();
    table->reloadData();
    table->setContentOffset(offset, false);
}

void PrinceNameSearchPopup::scrollViewDidScroll(engine::ScrollView* view) {
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

void PrinceNameSearchPopup::onClickedRowButton(engine::Ref* sender, unsigned int) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button) return;
    const int row = kanaRowOfButton(button->getName());
    if (row < 0) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    pressedToggleButton(_selectedKanaRowList, static_cast<KanaRowType>(row), button->getName());
}

// The list changes before selectButton(), because that call ends in filter(), which reads
// _selectedKanaRowList. Pressing KA while the list holds KA and SA leaves SA, and the names are
// narrowed by SA alone.
void PrinceNameSearchPopup::pressedToggleButton(std::vector<KanaRowType>& rowList, KanaRowType row,
                                                const std::string& buttonName) {
    if (hasElement(rowList, row))
        std::erase(rowList, row);
    else
        rowList.push_back(row);
    selectButton(buttonName);
}

void PrinceNameSearchPopup::selectButton(const std::string& buttonName) {
    auto* button = getObjectAs<engine::ControlButton>(buttonName);
    if (!button) return;
    // This is the state before the press, so the image chosen is for the opposite state: btn_00005
    // for a button being switched on, btn_00246 for one being switched off.
    const bool on = button->isSelected();
    setButtonLook(button, on ? "images/ui/btn_00246.png" : "images/ui/btn_00005.png");
    button->setSelected(!on);
    filter();
}

// Starts from the stored conditions each time, not from the names now shown, so switching a row
// off brings its names back. With neither condition list filled there is no reading to test, and
// the full list is shown.
void PrinceNameSearchPopup::filter() {
    if (!_storySelectConditionList.empty())
        updateFilteringListBySelectCondition(_storySelectConditionList);
    else if (_selectConditionList.empty())
        _dispNameList = _allNameList;
    else
        updateFilteringListBySelectCondition(_selectConditionList);
    // The table is rebuilt rather than reloaded because the need for a scroll bar depends on the
    // new number of rows.
    refleshTableView();
}

// Serves both condition types, which need only a label and a subLabel; the subLabel is tested as
// the kana name. Matches keep their given order. _selectedName is left alone, so a chosen name
// that is filtered out stays chosen.
template <class Condition>
void PrinceNameSearchPopup::filterConditions(const std::vector<Condition>& conditions) {
    if (conditions.empty()) return;
    auto* field = getObjectAs<engine::EditBox>("input_field");
    // Without an input field the text counts as empty and only the rows narrow the list.
    const std::string typed = field ? field->getText() : std::string();
    _dispNameList.clear();
    for (const Condition& c : conditions)
        if (isMatchRowAndPrefix(_selectedKanaRowList, c.subLabel, c.label, typed))
            _dispNameList.push_back(c.label);
}

void PrinceNameSearchPopup::updateFilteringListBySelectCondition(
    const std::vector<CardSelectCondtion>& conditions) {
    filterConditions(conditions);
}

void PrinceNameSearchPopup::updateFilteringListBySelectCondition(
    const std::vector<CardStorySelectCondition>& conditions) {
    filterConditions(conditions);
}

void PrinceNameSearchPopup::resetInputTextField() {
    if (auto* field = getObjectAs<engine::EditBox>("input_field")) field->setText("");
}

// selectButton() flips a button whatever its state, so this relies on the listed rows being
// exactly those whose buttons are on. Each flip also filters with the list still full, so the
// caller has to set the shown names afterwards.
void PrinceNameSearchPopup::resetSelectKanaRowButton() {
    const std::vector<KanaRowType> rows = _selectedKanaRowList;
    for (KanaRowType row : rows) {
        const std::string name = findButtonNameByKanaRowType(row);
        if (!name.empty()) selectButton(name);
    }
    _selectedKanaRowList.clear();
}

void PrinceNameSearchPopup::btnEvent(engine::Ref* sender, unsigned int event) {
    // Once OK has set the flag, further presses are ignored.
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    const std::string& name = button->getName();
    if (name == "_btnOk") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // Set before the callback so that a second press cannot report twice.
        setIsMovePage(true);
        if (_callbackOnClick) {
            const std::int64_t index = getItemListIndex(_selectedName);
            // With no valid choice the callback gets 0 and false, so the flag must be checked
            // before the index is used; the third name gives 2 and true.
            _callbackOnClick(index < 0 ? 0 : index, index >= 0);
        }
        hide(0);
    } else if (name == "_btnReset") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        _selectedName.clear();
        resetSelectKanaRowButton();
        resetInputTextField();
        // Replaces whatever the row reset filtered, so it has to follow
        // resetSelectKanaRowButton().
        _dispNameList = _allNameList;
        refleshTableView();
    } else if (name == "btn_filter_ok") {
        PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
        // Typed text takes effect here or at the next row press, not while typing.
        filter();
    }
}
