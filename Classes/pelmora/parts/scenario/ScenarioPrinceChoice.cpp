/*
 * Lets the reader pick which prince a story line continues with, from a scrolling grid, and
 * records the pick for the story. Showing a line filters the choice rows into a sorted list, cuts
 * the list into rows, and hands those to a table view that builds its cells on demand. A tap on a
 * prince opens a confirm popup, whose OK writes the next unit and the quest's choice map before
 * the confirm callback runs; a once choice puts a last popup in between. Applying a search runs
 * the same display path again, so the grid is rebuilt rather than patched. A separate pair of
 * static functions keeps one choice per unit in the device's user defaults.
 */
#include "Classes/pelmora/parts/scenario/ScenarioPrinceChoice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Classes/pelmora/Config/ConfigPrinceStory.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/core/CNUserDefault.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryPrinceChoiceDao.h"
#include "Classes/pelmora/data/story/TSelectedStoryPrinceChoiceDao.h"
#include "Classes/pelmora/parts/common/CommonDoubleButtonPopup.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySerchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/network/ConfigBase.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/TableViewCell.h"

namespace {

// Once choices show a subtitle, and these two lengths make room for it: the list loses 26 units of
// height and the search node moves down by 13.
constexpr float kOnceChoiceShorter = 26.0f;
constexpr float kOnceChoiceSearchDrop = 13.0f;
constexpr const char* kOnceLayout = "ccbi/parts/scenario/ScenarioPrinceChoiceOnceConfirmPopup";

} // namespace

namespace names::ScenarioPrinceChoice {
// The header's kConfirmPopupName and kSearchPopupName are references to these two strings, so a
// change here also changes the node names given to the popups.
const std::string CONFIRM_POPUP = "ScenarioPrinceChoiceConfirmPopup";
const std::string SEARCH_POPUP = "ScenarioPrinceChoiceSearchPopup";
} // namespace names::ScenarioPrinceChoice

namespace {
// Loading and saving both build their key here, for example "ScenarioPrinceChoice_1200" for unit
// 1200. Changing the format would leave choices already stored on a device unread.
std::string choiceKey(std::int64_t unitId) {
    return PelmoraFormat::format("ScenarioPrinceChoice_%lld", static_cast<long long>(unitId));
}

void playSound(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// The five card conditions of the choice's search, each only when it has a test.
bool passesSearch(const SearchParameter& search, const MCard& card) {
    // The conditions are joined by "and": the first one whose test rejects the card ends the loop.
    // A search with no tests set lets each card through.
    for (const CardSelectCondtion* c :
         {&search.rarityCondition, &search.attributeCondition, &search.princeNameCondition,
          &search.voiceActorCondition, &search.ageCondition})
        if (c->predicate && !c->predicate(card)) return false;
    return true;
}
} // namespace

// ---- the cell

ScenarioPrinceChoiceCell* ScenarioPrinceChoiceCell::createFromFile() {
    return dynamic_cast<ScenarioPrinceChoiceCell*>(PartsBase::loadUI(kLayout));
}

void ScenarioPrinceChoiceCell::setDispData(const PrincechoiceData* data, engine::TableView* tableView,
                                           bool nameOn) {
    _tableView = tableView;
    // The data is copied, so the cell does not depend on the caller's object afterwards. Null data
    // redraws the cell from the info it already holds.
    if (data) _cellInfo = *data;
    setImg("img_prince", PelmoraResourceUtil::getCardImagePath(_cellInfo.card.cardId, 1).c_str());
    DispUtils::PartsRunSequenceNamed(this, nameOn ? "NameOn" : "NameOff");
    setupPrinceName(_cellInfo.card.name);
    // From here the button gets its touches through the four handlers below, which pass them on to
    // the table as well. That sharing is what lets a drag starting on a prince scroll the grid;
    // onExit releases the listener.
    selectbutton::takeOver(
        this, getObjectAs<engine::ControlButton>("btn_select"), _listener,
        &ScenarioPrinceChoiceCell::onTouchBeganButton, &ScenarioPrinceChoiceCell::onTouchMovedButton,
        &ScenarioPrinceChoiceCell::onTouchEndedButton, &ScenarioPrinceChoiceCell::onTouchCancelledButton);
}

// The label's present width is read and set as the text width before the new name goes in. Reading
// it after setText could pick up a width that already follows the new text.
void ScenarioPrinceChoiceCell::setupPrinceName(const std::string& name) {
    if (engine::Node* label = getObject("_princeName"))
        setTextDimensions("_princeName", label->getContentSize().width, 0);
    setText("_princeName", name);
}

// The listener is released before the base class handles the exit, so its handlers do not outlive
// the cell's time on stage.
void ScenarioPrinceChoiceCell::onExit() {
    selectbutton::release(this, _listener);
    PartsBase::onExit();
}

// Decides whether the cell claims the touch; returning false leaves it to others. The button has
// to accept first, and only then are the drag state reset and the table told, so a refused touch
// changes nothing in the cell.
bool ScenarioPrinceChoiceCell::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    if (_tableView) {
        // A prince scrolled out of the grid's view takes no touch.
        const engine::Vec2 inTable = _tableView->convertToNodeSpace(touch->getStartLocation());
        // The touch's start point is compared in the table's own coordinates, where the visible
        // window runs from (0, 0) to the view size. In the confirm popup there is no table, and
        // this test is skipped.
        const engine::Size size = _tableView->getViewSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(inTable)) return false;
    }
    auto* button = getObjectAs<engine::ControlButton>("btn_select");
    if (!button || !button->onTouchBegan(touch, event)) return false;
    _touchBeganPoint = touch->getLocation();
    _isMoved = false;
    if (_tableView) _tableView->onTouchBegan(touch, event);
    return true;
}

void ScenarioPrinceChoiceCell::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchMoved(touch, event);
    const engine::Vec2 p = touch->getLocation();
    // Each axis is measured from the start point on its own, and exactly 10 still counts as a tap:
    // a move of (9, 9) can still click, one of (11, 0) cannot. Once set, the flag stays set until
    // the next touch begins, so dragging back to the start does not turn the drag into a tap.
    if (std::fabs(p.x - _touchBeganPoint.x) > kMoveThreshold ||
        std::fabs(p.y - _touchBeganPoint.y) > kMoveThreshold)
        _isMoved = true;
    if (_tableView) _tableView->onTouchMoved(touch, event);
}

void ScenarioPrinceChoiceCell::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    // The button's release can run the click callback, and that callback may remove the cell. The
    // reference keeps the cell alive so that _tableView can still be read afterwards.
    engine::RefPtr<ScenarioPrinceChoiceCell> keep(this);
    // The button's own release reports the tap (btnEvent); it is reported once.
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select")) button->onTouchEnded(touch, event);
    if (_tableView) _tableView->onTouchEnded(touch, event);
}

void ScenarioPrinceChoiceCell::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    if (auto* button = getObjectAs<engine::ControlButton>("btn_select"))
        button->onTouchCancelled(touch, event);
    if (_tableView) _tableView->onTouchCancelled(touch, event);
}

void ScenarioPrinceChoiceCell::btnEvent(engine::Ref* sender, unsigned int event) {
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || button->getName() != "btn_select") return;
    // A release outside the button counts too, because click() rejects drags by _isMoved and not
    // by where the finger was lifted.
    if (event == kTouchUpInside || event == kTouchUpOutside) click();
}

void ScenarioPrinceChoiceCell::click() {
    // A cell without a callback, such as the one in the confirm popup, ignores taps.
    if (!_callbackOnClick || _isMoved) return;
    // Retain followed by autorelease keeps the cell alive until the autorelease pool is next
    // drained, so the callback may remove it from the grid while it is still running.
    retain();
    autorelease();
    _callbackOnClick(this);
}

// ---- the rarity badge

ScenarioPrinceChoiceRarityLabel* ScenarioPrinceChoiceRarityLabel::createFromFile() {
    return dynamic_cast<ScenarioPrinceChoiceRarityLabel*>(PartsBase::loadUI(kLayout));
}

void ScenarioPrinceChoiceRarityLabel::setup(int rarity) {
    // The timeline name is built from the number, so rarity 5 runs "Rarity5".
    DispUtils::PartsRunSequenceNamed(this, PelmoraFormat::format("Rarity%d", rarity));
}

// ---- the picker

ScenarioPrinceChoice* ScenarioPrinceChoice::createFromFile() {
    // A layout that fails to load and one whose root is another type both end as null here, so the
    // one check below covers both.
    auto* picker = dynamic_cast<ScenarioPrinceChoice*>(PartsBase::loadUI(kLayout));
    if (!picker) engine::log(engine::LogLevel::Error, "ScenarioPrinceChoice: %s yields no picker", kLayout);
    return picker;
}

ScenarioPrinceChoice::~ScenarioPrinceChoice() = default;

engine::SEL_CCControlHandler ScenarioPrinceChoice::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<ScenarioPrinceChoice> kButtons[] = {
        {"onClickedFilterButton", &ScenarioPrinceChoice::onClickedFilterButton},
    };
    // The picker's own handlers are tried first; a name not in the table goes to the base class.
    if (auto handler = handlertable::find(kButtons, name)) return handler;
    return PartsBase::onResolveCCBCCControlSelector(target, name);
}

// Can be called again on a picker already on screen, as the search popup does after a new search.
// It keeps its arguments so that such a rebuild can repeat them.
void ScenarioPrinceChoice::setDispData(const MStoryText& line, bool openAllChoices, bool onceChoice) {
    _storyText = line;
    _openAllChoices = openAllChoices;
    _onceChoice = onceChoice;
    // Loaded only to read where the princes stand in a row. The picker holds the reference because
    // this node is not added to the scene.
    _rowTemplate = dynamic_cast<PartsBase*>(PartsBase::loadUI(kRowLayout));
    if (!_rowTemplate)
        engine::log(engine::LogLevel::Error, "ScenarioPrinceChoice: %s cannot be read", kRowLayout);
    setText("_txtTitle", line.textString);
    // An unset _tableView marks the first display, so this test has to come before the grid is
    // created further down.
    if (onceChoice && !_tableView) {
        // Only the first display moves the search down, however often the grid is rebuilt.
        setNodeVisible("_txtSubTitle", true);
        if (engine::Node* search = getObject("_nodeSearch"))
            search->setPositionY(search->getPositionY() - kOnceChoiceSearchDrop);
    }
    // List first, then rows: convertToCellData cuts up what createTableViewData collected, and
    // reloadData below asks for the rows at once.
    createTableViewData(line, openAllChoices);
    convertToCellData();
    // The old grid and bar are children of the list area, and these members are plain pointers.
    // They must be cleared after the removal, or setupScrollBar would take the removed bar for a
    // usable one.
    if (_tableView) _tableView->removeFromParent();
    if (_scrollBar) _scrollBar->removeFromParent();
    _tableView = nullptr;
    _scrollBar = nullptr;
    engine::Node* area = getObject("_princeListArea");
    if (!area) {
        engine::log(engine::LogLevel::Error, "ScenarioPrinceChoice: the layout has no _princeListArea");
        return;
    }
    engine::Size size = area->getContentSize();
    // An area 300 high gives a list of 274 in a once choice.
    if (onceChoice) size.height -= kOnceChoiceShorter;
    _tableView = engine::TableView::create(this, size);
    _tableView->setDirection(engine::ScrollView::Direction::VERTICAL);
    _tableView->setDelegate(this);
    _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    area->addChild(_tableView);
    _tableView->reloadData();
    setupScrollBar();
}

// Rebuilds the candidate list from nothing. A row stays when it belongs to this line, its card is
// released, the player may see it and the card passes the search.
void ScenarioPrinceChoice::createTableViewData(const MStoryText& line, bool openAllChoices) {
    _choiceDataList.clear();
    _searchParameter = ConfigPrinceStory::getInstance()->getSearchParamStoryPrinceChoice();
    const std::int64_t account = PlatformUtils::getAccountId<long long>();
    const std::int64_t now = ConfigBase::_ttServerTime;
    auto [it, end] = MStoryPrinceChoiceDao::selectAll();
    for (; it != end; ++it) {
        const MStoryPrinceChoice& row = it->second;
        if (row.textUnitId != line.unitId) continue;
        const MCard& card = MCardDao::selectById(row.cardId);
        // A card counts as released from the very second of its release date, since only an
        // earlier server time is turned away.
        if (now < DateUtil::timeValueOf(card.releaseDate)) continue;
        // Whether this account has chosen the row before. It is stored with the candidate, and
        // without openAllChoices it also decides whether the prince is listed at all.
        const bool selected = TSelectedStoryPrinceChoiceDao::isById(account, row.choicePrinceStoryId);
        if (!selected && !openAllChoices) continue;
        if (!passesSearch(_searchParameter, card)) continue;
        _choiceDataList.push_back(PrincechoiceData{row, card, selected});
    }
    // Sorted by the kana reading of the name. The sort is stable, so cards with equal readings
    // keep the order in which the rows were read.
    std::stable_sort(_choiceDataList.begin(), _choiceDataList.end(),
                     [](const PrincechoiceData& a, const PrincechoiceData& b) {
                         return a.card.kanaName < b.card.kanaName;
                     });
}

void ScenarioPrinceChoice::convertToCellData() {
    _cellDataList.clear();
    // Cuts the list into rows of four, with the last row's end held to the list size. Ten princes
    // give rows 0-3, 4-7 and 8-9, as the last end is min(8 + 4, 10) = 10. An empty list gives no
    // rows.
    for (std::size_t i = 0; i < _choiceDataList.size(); i += kPerRow)
        _cellDataList.emplace_back(_choiceDataList.begin() + static_cast<std::ptrdiff_t>(i),
                                   _choiceDataList.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                 i + kPerRow, _choiceDataList.size())));
}

engine::TableViewCell* ScenarioPrinceChoice::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // A recycled cell is taken from the table's queue and dropped, not refilled. The new cell
    // therefore carries no princes or callbacks from an earlier row.
    if (engine::TableViewCell* reused = table->dequeueCell()) reused->removeFromParent();
    auto* cell = engine::TableViewCell::create();
    // An index outside the rows gets an empty cell, so the table receives a cell object in that
    // case too.
    if (idx < 0 || static_cast<std::size_t>(idx) >= _cellDataList.size()) return cell;
    const auto& row = _cellDataList[static_cast<std::size_t>(idx)];
    for (std::size_t k = 0; k < row.size(); ++k) {
        ScenarioPrinceChoiceCell* prince = ScenarioPrinceChoiceCell::createFromFile();
        if (!prince) continue;
        prince->setDispData(&row[k], table, true);
        prince->setVisible(true);
        // The callback gets its own copy of the candidate. A reference into _cellDataList would
        // dangle once a new search rebuilds the rows.
        const PrincechoiceData candidate = row[k];
        prince->setCallbackOnClick([this, candidate](ScenarioPrinceChoiceCell*) {
            playSound("11001");
            openConfirm(candidate);
        });
        // Column k stands where the row layout puts "cellPosition0" to "cellPosition3". Without
        // the template or that node, the prince keeps its default position.
        if (_rowTemplate)
            if (engine::Node* place = _rowTemplate->getObject(
                    (PelmoraFormat::format("cellPosition%d", static_cast<int>(k))).c_str()))
                prince->setPosition(place->getPosition());
        cell->addChild(prince);
    }
    return cell;
}

void ScenarioPrinceChoice::openConfirm(const PrincechoiceData& candidate) {
    ScenarioPrinceChoiceConfirmPopup* popup = ScenarioPrinceChoiceConfirmPopup::createFromFile(_onceChoice);
    // The popup goes onto the picker's parent, so a picker not yet added to a scene cannot ask for
    // confirmation.
    if (!popup || !getParent()) return;
    popup->setDispData(candidate, _openAllChoices, _onceChoice);
    // Both callbacks capture the popup as a plain pointer. They are stored in the popup itself,
    // and a counted reference there would keep it alive for good.
    popup->setCallbackOnOkButton([this, candidate, popup] { confirm(candidate, popup); });
    popup->setCallbackOnCancelButton([popup] {
        playSound("11002");
        popup->close();
    });
    popup->setName(kConfirmPopupName);
    getParent()->addChild(popup);
    popup->open();
}

void ScenarioPrinceChoice::confirm(const PrincechoiceData& candidate, PelmoraPopupBase* confirmPopup) {
    playSound("11001");
    // The next unit and the quest's choice are both written before callbackOnConfirm can run, so
    // whoever continues the story from that callback finds them in place.
    ConfigScenario::getInstance()->choiceUnitId = candidate.choice.nextTextUnitId;
    ConfigQuest* quest = ConfigQuest::getInstance();
    std::map<std::int64_t, int> choices = quest->storyPrinceChoiceMap;
    // Keyed by the line's unit, so choosing again at the same line replaces the earlier entry.
    choices[candidate.choice.textUnitId] = candidate.choice.choicePrinceStoryId;
    quest->storyPrinceChoiceMap = choices;
    if (!_onceChoice) {
        // The confirm popup stays until the reader has the next unit.
        if (callbackOnConfirm) callbackOnConfirm();
        return;
    }
    // Reached by once choices only. The first popup is closed before the last one is shown, so the
    // two questions do not stay open together.
    CommonDoubleButtonPopup* last = CommonDoubleButtonPopup::createPopup(kLastConfirmLayout);
    if (confirmPopup) confirmPopup->close();
    if (!last || !getParent()) return;
    last->setText("_txtPrinceName", PelmoraFormat::format("%s %s", candidate.card.shortDetail.c_str(),
                                                          candidate.card.name.c_str()));
    // The story goes on only from this button; closing the last popup does not run
    // callbackOnConfirm.
    last->setCallbackOnNext([this](CommonDoubleButtonPopup* p) {
        if (callbackOnConfirm) callbackOnConfirm();
        p->close();
    });
    last->setCallbackOnClose([](CommonDoubleButtonPopup* p) {
        p->close();
        p->removeFromParent();
    });
    last->setName(kLastConfirmPopupName);
    getParent()->addChild(last);
    last->open();
}

// Opens the prince search over the picker, starting from the search now in force. Applying it
// rebuilds the grid with the same line and flags.
void ScenarioPrinceChoice::onClickedFilterButton(engine::Ref*, unsigned int) {
    playSound("11001");
    PrinceGallerySerchPopup* popup = PrinceGallerySerchPopup::createForPrinceChoice();
    if (!popup || !getParent()) return;
    const std::int64_t unitId = _storyText.unitId;
    // Limits the search popup to cards that have a choice row at this line. The unit id is
    // captured by value, so the filter does not reach back into the picker.
    popup->setPrinceDispFilter([unitId](const MCard& card) {
        auto [it, end] = MStoryPrinceChoiceDao::selectAll();
        for (; it != end; ++it)
            if (it->second.textUnitId == unitId && it->second.cardId == card.cardId) return true;
        return false;
    });
    popup->setDispData(PrinceGallerySerchPopup::DISP_PRINCE_CHOICE, _searchParameter);
    popup->setCallbackOnClick([this](PrinceGallerySerchPopup* p) {
        p->setIsMovePage(true);
        _searchParameter = p->getSearchParameter();
        setDispData(_storyText, _openAllChoices, _onceChoice);
    });
    popup->setName(kSearchPopupName);
    getParent()->addChild(popup);
}

// Needs a loaded table, since the content offset tells whether a bar is wanted. It can be called
// repeatedly: an existing bar is set up again and not added twice.
void ScenarioPrinceChoice::setupScrollBar() {
    if (!_tableView) return;
    engine::Node* area = getObject("_princeListArea");
    // At its top, the grid's offset is the view height less the content height. With rows 90 high
    // and a view of 300, five rows give 300 - 450 = -150 and get a bar; three rows give 30 and do
    // not.
    if (_tableView->getContentOffset().y < 0) {
        if (!_scrollBar) {
            _scrollBar = SpriteBuilderScrollBar::createFromFile();
            if (_scrollBar && area) area->addChild(_scrollBar);
        }
        if (_scrollBar) {
            _scrollBar->init(_tableView, 0);
            // The bar stands 5 units inside the table's right edge: a table at x 0 and 320 wide
            // puts it at 315.
            _scrollBar->setPosition(
                engine::Vec2(_tableView->getPositionX() + _tableView->getViewSize().width - 5,
                             _tableView->getPositionY()));
        }
    } else if (_scrollBar) {
        // The grid fits its view, so a bar left from an earlier setup is removed and its pointer
        // cleared, which lets scrollViewDidScroll skip it.
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParent();
        _scrollBar = nullptr;
    }
    // The scroll view moves by a scheduled step, not by actions: stopping actions stops nothing.
    _tableView->forceStopScrolling(false);
}

void ScenarioPrinceChoice::scrollViewDidScroll(engine::ScrollView* view) {
    // There is no bar while the table is being loaded or when the grid is short, so the pointer is
    // checked on each scroll.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}

int ScenarioPrinceChoice::loadPrinceChoiceId(std::int64_t unitId) {
    const std::string stored = CNUserDefault::getStringForKey(choiceKey(unitId).c_str(), "0");
    // A missing key reads as "0", and strtol gives 0 for text that does not begin with a number,
    // so both come back as no choice.
    return static_cast<int>(std::strtol(stored.c_str(), nullptr, 10));
}

// Works as a switch. With nothing stored and 7 in the quest's map for the unit, it stores "7";
// called again, it finds 7 stored and writes "0".
void ScenarioPrinceChoice::savePrinceChoiceId(std::int64_t unitId) {
    const int stored = loadPrinceChoiceId(unitId);
    const auto& choices = ConfigQuest::getInstance()->storyPrinceChoiceMap;
    auto it = choices.find(unitId);
    // A line without an entry in the quest's map also stores "0", whatever was kept before.
    const std::string value = it != choices.end() && stored <= 0 ? std::to_string(it->second) : "0";
    CNUserDefault::setStringForKey(choiceKey(unitId).c_str(), value);
    CNUserDefault::flush();
}

// ---- the confirm popup

ScenarioPrinceChoiceConfirmPopup* ScenarioPrinceChoiceConfirmPopup::createFromFile(bool onceChoice) {
    // Both layouts must have this popup class as their root, because the cast below turns anything
    // else into null.
    const char* layout = onceChoice ? kOnceLayout : kLayout;
    auto* popup = dynamic_cast<ScenarioPrinceChoiceConfirmPopup*>(PartsBase::loadUI(layout));
    if (!popup) {
        engine::log(engine::LogLevel::Error, "ScenarioPrinceChoiceConfirmPopup: %s yields no such popup",
                    layout);
        return nullptr;
    }
    popup->initPopup();
    // The second callback takes the popup out of its parent. It captures a plain pointer, which
    // does not retain the popup.
    popup->setCallback(nullptr,
                       engine::CallFunc::create([popup] { popup->removeFromParentAndCleanup(true); }));
    return popup;
}

// Lists the nodes the picker expects from its layout, each with its type. The contract is a
// function-local static, built on the first call, so the returned pointer stays valid while the
// program runs.
static const layoutmembers::Contract* membersOfScenarioPrinceChoice() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_headerArea", engine::Node), LAYOUT_MEMBER("_princeListArea", engine::Node),
        LAYOUT_MEMBER("_nodeSearch", engine::Node), LAYOUT_MEMBER("_filterButton", engine::ControlButton),
        LAYOUT_MEMBER("_txtTitle", engine::Label),  LAYOUT_MEMBER("_txtSubTitle", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/scenario/ScenarioPrinceChoice",
                                                   kMembers, false);
    return &kContract;
}
// Initialising this constant performs the registration at program start. Nothing needs its value,
// hence the maybe_unused.
[[maybe_unused]] const bool kScenarioPrinceChoiceRegistered =
    registerMemberContract<ScenarioPrinceChoice>(&membersOfScenarioPrinceChoice);

// The popup's counterpart of the picker's list above. onAssignCCBMemberVariable below assigns
// nodes through the popup's contract.
static const layoutmembers::Contract* membersOfScenarioPrinceChoiceConfirmPopup() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_subPrince", engine::Node),
        LAYOUT_MEMBER("_txtPrinceName", engine::Label),
        LAYOUT_MEMBER("_txtCaution", engine::Label),
    };
    static const layoutmembers::Contract kContract("Classes/pelmora/parts/scenario/ScenarioPrinceChoice",
                                                   kMembers, false);
    return &kContract;
}
[[maybe_unused]] const bool kScenarioPrinceChoiceConfirmPopupRegistered =
    registerMemberContract<ScenarioPrinceChoiceConfirmPopup>(&membersOfScenarioPrinceChoiceConfirmPopup);

bool ScenarioPrinceChoiceConfirmPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                                 engine::Node* node) {
    if (!name) return false;
    // The popup base takes the names it knows first; what it leaves is matched against the
    // contract.
    if (PelmoraPopupBase::onAssignCCBMemberVariable(target, name, node)) return true;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

engine::SEL_CCControlHandler
ScenarioPrinceChoiceConfirmPopup::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<ScenarioPrinceChoiceConfirmPopup> kButtons[] = {
        {"onClickedOkButton", &ScenarioPrinceChoiceConfirmPopup::onClickedOkButton},
        {"onClickedCancelButton", &ScenarioPrinceChoiceConfirmPopup::onClickedCancelButton},
    };
    // Answers only for controls aimed at this popup. Another target, or a name not in the table,
    // is not passed on to a base class.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void ScenarioPrinceChoiceConfirmPopup::setDispData(const PrincechoiceData& data, bool openAllChoices,
                                                   bool onceChoice) {
    // The prince is shown by the same cell class as in the grid, but with no table and no click
    // callback: it scrolls nothing and a tap on it does nothing.
    if (auto* cell = dynamic_cast<ScenarioPrinceChoiceCell*>(getObject("_subPrince")))
        cell->setDispData(&data, nullptr, false);
    setText("_txtPrinceName",
            PelmoraFormat::format("%s %s", data.card.shortDetail.c_str(), data.card.name.c_str()));
    // A once choice uses another layout, and its caution label is not touched here. Otherwise the
    // caution depends on whether all princes were open to choose or only those chosen before.
    if (!onceChoice)
        setText("_txtCaution",
                CCINIParserManager::getInstance()->getCNLang(openAllChoices ? "02448" : "02449"));
}

void ScenarioPrinceChoiceConfirmPopup::onClickedOkButton(engine::Ref*, unsigned int) {
    if (!_callbackOnOkButton || _isDecided) return;
    // Set before the callback runs, so a second OK arriving during or after it is ignored. Without
    // a callback the flag stays unset, and an OK pressed before one is given does not use up the
    // answer.
    _isDecided = true;
    _callbackOnOkButton();
}

void ScenarioPrinceChoiceConfirmPopup::onClickedCancelButton(engine::Ref*, unsigned int) {
    if (_callbackOnCancelButton) _callbackOnCancelButton();
}
