/*
 * Loads the bonus-hour layouts, fills them and turns their button presses into callbacks. Each
 * class registers the list of layout members it binds, and the loader's assignments are checked
 * against that list after the popup base has had its turn. The two-hour popups latch through their
 * shared base, while the hour list latches through answer(), which its rows and its no-change
 * button both go through. The list popup filters the hours, builds a table over the remainder and
 * acts as the table's data source and delegate.
 */
#include "Classes/pelmora/parts/event/EventBonusTimePopup.h"

#include <cstdlib>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/CNLang.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/utils/Saturate.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

namespace {

// These are compared with MPlanEvent::planEventType. For a type that is neither 3 nor 4 the popups
// below set no title or description, so the layout's own texts stay.
constexpr int kPointEvent = 3;
constexpr int kCoinEvent = 4;

using cnlang::lang;

// Read from its layout and made a popup that removes itself when closed; null (logged) when
// the layout does not load as the class.
template <class T> T* readPopup(const char* layout) {
    // The cast yields null both when nothing was loaded and when the layout's root is of another
    // class, so one check covers the two cases.
    auto* popup = dynamic_cast<T*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "bonus hours: no popup from %s", layout);
        return nullptr;
    }
    popup->initRemovedOnClose();
    return popup;
}

} // namespace

// Names the popup base does not take are looked up in the contract registered for the concrete
// popup. The two subclasses share this override and differ only in the contract they register.
bool EventBonusTimePopupBase::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                        engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

namespace {
constexpr const char* kSource = "Classes/pelmora/parts/event/EventBonusTimePopup";
} // namespace

// The members both popups' layouts bind: the two hours and the title.
static const layoutmembers::Contract& sharedMembers() {
    // Static because the contract is built from this array and lives until the program ends. Both
    // are made once, on the first call, so it does not matter in which order the static
    // initialisers of other sources run.
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("firstTime", engine::Label),
        LAYOUT_MEMBER("secondTime", engine::Label),
        LAYOUT_MEMBER("txt_title", engine::Label),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return kContract;
}

static const layoutmembers::Contract* membersOfEventBonusTimePopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_description", engine::Label),
    };
    // The shared contract is handed over as the parent, so this list needs only the one label the
    // confirmation popup lacks.
    static const layoutmembers::Contract kContract(kSource, kMembers, false, &sharedMembers());
    return &kContract;
}
// The constant exists for its initialiser, which registers the contract during static
// initialisation, before a layout is read. Nothing reads the value, hence maybe_unused.
[[maybe_unused]] const bool kEventBonusTimePopupRegistered =
    registerMemberContract<EventBonusTimePopup>(&membersOfEventBonusTimePopup);

static const layoutmembers::Contract* membersOfEventChangeBonusTimePopup() {
    // The confirmation has no members of its own, so it returns the shared contract and not an
    // extended copy.
    return &sharedMembers();
}
[[maybe_unused]] const bool kEventChangeBonusTimePopupRegistered =
    registerMemberContract<EventChangeBonusTimePopup>(&membersOfEventChangeBonusTimePopup);

static const layoutmembers::Contract* membersOfEventSelectBonusTimeItem() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_title", engine::Label),
        LAYOUT_MEMBER("btn_select", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kEventSelectBonusTimeItemRegistered =
    registerMemberContract<EventSelectBonusTimeItem>(&membersOfEventSelectBonusTimeItem);

static const layoutmembers::Contract* membersOfEventSelectBonusTimePopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("txt_title", engine::Label),
        LAYOUT_MEMBER("node_scroll", engine::Node),
    };
    static const layoutmembers::Contract kContract(kSource, kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kEventSelectBonusTimePopupRegistered =
    registerMemberContract<EventSelectBonusTimePopup>(&membersOfEventSelectBonusTimePopup);

EventBonusTimePopup* EventBonusTimePopup::createPopup() {
    return readPopup<EventBonusTimePopup>(kLayout);
}

engine::SEL_CCControlHandler EventBonusTimePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                const char* name) {
    static constexpr handlertable::Button<EventBonusTimePopup> kButtons[] = {
        {"onClickedFirstButton", &EventBonusTimePopup::onClickedFirstButton},
        {"onClickedSecondButton", &EventBonusTimePopup::onClickedSecondButton},
        {"onClickedNoChangeButton", &EventBonusTimePopup::onClickedNoChangeButton},
        {"onClickedChangeButton", &EventBonusTimePopup::onClickedChangeButton},
    };
    // The popup's own names are tried first. A name missing from the table goes on to the base, so
    // a button added to the layout needs a row in the table or a handler in the base.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

// The hours are shown without padding: 9 gives "9:00". The same numbers are kept as the selection,
// so the owner can read them back from the popup inside a callback.
void EventBonusTimePopup::setDispData(int first, int second, const MPlanEvent& event) {
    setText("firstTime", PelmoraFormat::format("%d:00", first));
    setText("secondTime", PelmoraFormat::format("%d:00", second));
    selectedFirst = first;
    selectedSecond = second;
    if (event.planEventType == kPointEvent) {
        setText("txt_title", lang("01843"));
        setText("txt_description", lang("01844"));
    } else if (event.planEventType == kCoinEvent) {
        setText("txt_title", lang("01845"));
        setText("txt_description", lang("01846"));
    }
}

EventChangeBonusTimePopup* EventChangeBonusTimePopup::createPopup() {
    return readPopup<EventChangeBonusTimePopup>(kLayout);
}

engine::SEL_CCControlHandler EventChangeBonusTimePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<EventChangeBonusTimePopup> kButtons[] = {
        {"onClickedBackButton", &EventChangeBonusTimePopup::onClickedBackButton},
        {"onClickedOkButton", &EventChangeBonusTimePopup::onClickedOkButton},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventChangeBonusTimePopup::setDispData(int first, int second, int period, const MPlanEvent& event) {
    // Hours and the period are app-config texts: sums saturate.
    setText("firstTime", PelmoraFormat::format("%d:00~%d:00", first, saturate::add(first, period)));
    // With hours 12 and 19 and a period of 2 the labels read "12:00~14:00" and "19:00~21:00". Only
    // the start hours are stored as the selection; the end is worked out for display alone.
    setText("secondTime", PelmoraFormat::format("%d:00~%d:00", second, saturate::add(second, period)));
    selectedFirst = first;
    selectedSecond = second;
    if (event.planEventType == kPointEvent) setText("txt_title", lang("01847"));
    if (event.planEventType == kCoinEvent) setText("txt_title", lang("01848"));
}

EventSelectBonusTimeItem* EventSelectBonusTimeItem::createFromFile() {
    // A null result is passed on after logging; tableCellAtIndex then returns a cell without a
    // row.
    auto* item = dynamic_cast<EventSelectBonusTimeItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "EventSelectBonusTimeItem: %s does not load", kLayout);
    return item;
}

void EventSelectBonusTimeItem::setDispData(const std::string& hourText) {
    dispText = hourText;
    // This is the same parser the popup's filter uses, so the number a row reports is the one its
    // text was filtered by. The text "9" is stored as 9 and shown as "9:00".
    selectValue = gamedata::parseTextInt(hourText.c_str());
    setText("txt_title", PelmoraFormat::format("%s:00", hourText));
}

void EventSelectBonusTimeItem::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != kTouchUpInside && event != kTouchUpOutside)) return;
    if (button->getName() != "btn_select") return;
    // The sound comes before the callback, and the once-only check sits inside the callback the
    // popup sets. A second tap on a row is therefore heard but changes nothing.
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (_onClick) _onClick();
}

EventSelectBonusTimePopup* EventSelectBonusTimePopup::createPopup() {
    return readPopup<EventSelectBonusTimePopup>(kLayout);
}

EventSelectBonusTimePopup::~EventSelectBonusTimePopup() {
    // Balances the retain in buildTable; the pointer is null if no table was ever made.
    if (_tableView) _tableView->release();
}

// Repeats the lookup of EventBonusTimePopupBase because this class derives from PelmoraPopupBase
// directly.
bool EventSelectBonusTimePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler EventSelectBonusTimePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    static constexpr handlertable::Button<EventSelectBonusTimePopup> kButtons[] = {
        {"onClickedNoChange", &EventSelectBonusTimePopup::onClickedNoChange},
    };
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PelmoraPopupBase::onResolveCCBCCControlSelector(target, name);
}

void EventSelectBonusTimePopup::onClickedNoChange(engine::Ref*, unsigned int) {
    // Unlike a row tap, this path does not call close() itself; the callback receives the popup
    // and decides what follows. The latch is taken even when no callback is set.
    if (!answer()) return;
    if (_onNoChange) _onNoChange(this);
}

// A row or no-change answers once: a second tap while the popup closes would open a second
// bonus-hour popup over the first.
bool EventSelectBonusTimePopup::answer() {
    if (_answered) return false;
    _answered = true;
    return true;
}

void EventSelectBonusTimePopup::setDispData(const std::string& title,
                                            const std::vector<std::string>& hourTexts, int otherHour,
                                            int period) {
    setText("txt_title", title);
    for (const std::string& text : hourTexts) {
        const int h = gamedata::parseTextInt(text.c_str());
        if ((otherHour < h && h < saturate::add(otherHour, period)) || saturate::add(h, 1) == otherHour)
            continue;
        // Texts are appended in the order given and the list is not emptied first, while
        // buildTable returns early once a table exists. Fill each popup only once.
        _hours.push_back(text);
    }
    buildTable();
}

void EventSelectBonusTimePopup::buildTable() {
    engine::Node* holder = getObject("node_scroll");
    // Without the holder there is nothing to attach to, and an existing table is kept as it is. In
    // both cases the popup simply goes on without a new list.
    if (_tableView || !holder) return;
    _tableView = engine::TableView::create(this, holder->getContentSize());
    if (!_tableView) return;
    // A reference of the popup's own, besides the one the holder takes as parent, so _tableView
    // stays valid until the destructor even if the table is removed from the holder.
    _tableView->retain();
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    holder->addChild(_tableView);
    _tableView->reloadData();
    // After loading, a top-down table rests at view height minus content height. Ten rows of 34
    // need 340; in a view 200 high the offset is -140 and a bar is made, while five rows need 170
    // and get none.
    if (_tableView->getContentOffset().y >= 0) return; // the rows fit the view
    // The bar is optional: if its layout fails to load, the table is already in place and scrolls
    // without it.
    _scrollBar = dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
    if (!_scrollBar) return;
    holder->addChild(_scrollBar);
    _scrollBar->init(_tableView, 0);
    _scrollBar->setPosition(_tableView->getPositionX() + _tableView->getContentSize().width,
                            _tableView->getPositionY());
}

engine::Size EventSelectBonusTimePopup::cellSizeForTable(engine::TableView*) {
    // One size for all rows, which lets the table work out its content height from the row count
    // alone.
    return engine::Size(200, 34);
}

ssize_t EventSelectBonusTimePopup::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<ssize_t>(_hours.size());
}

engine::TableViewCell* EventSelectBonusTimePopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A recycled cell still carries the row from its earlier use, found by its tag, so the layout
    // is loaded only for cells that have none.
    auto* row = dynamic_cast<EventSelectBonusTimeItem*>(cell->getChildByTag(kRowTag));
    if (!row) {
        row = EventSelectBonusTimeItem::createFromFile();
        if (!row) return cell;
        cell->addChild(row);
    }
    // The index is checked for a negative value before the cast, which would turn it into a huge
    // unsigned number.
    if (idx < 0 || static_cast<std::size_t>(idx) >= _hours.size()) return cell;
    row->setDispData(_hours[static_cast<std::size_t>(idx)]);
    // Without this tag the lookup above would miss the row on reuse and a second one would be
    // stacked in the same cell.
    row->setTag(kRowTag);
    // Centres the row: in a table 300 wide, a row 200 wide gets x = 150 - 100 = 50.
    row->setPositionX(table->getContentSize().width * 0.5f - row->getContentSize().width * 0.5f);
    // Set again on each reuse, replacing the former callback. The hour is read from the row when
    // it is tapped, so a recycled row reports the hour it shows now.
    row->setCallbackOnClick([this, row] {
        if (!answer()) return;
        // The owner hears of the choice while the popup is still open; closing comes last.
        if (_onClick) _onClick(this, row->getSelectValue());
        close();
    });
    return cell;
}

void EventSelectBonusTimePopup::scrollViewDidScroll(engine::ScrollView* view) {
    // The table has its delegate before the bar is created, and a short list never gets a bar, so
    // the pointer may be null here.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
