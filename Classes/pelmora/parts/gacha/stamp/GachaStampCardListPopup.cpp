/*
 * Lists every loop of a stamp card, up to a limit, as a scrolling column of cards in list mode,
 * closed by a decision button or the back key. setup builds the data first, then the table that
 * reads it through callbacks, and last a touch listener that puts the button ahead of the table.
 * The table asks for row items and fills them from _cards by row index. The listener is registered
 * outside the node tree, so setup and the destructor both have to remove it.
 */
#include "Classes/pelmora/parts/gacha/stamp/GachaStampCardListPopup.h"

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/MStampCardDao.h"
#include "Classes/pelmora/data/ReplyLimits.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

// --- a row ---

GachaStampCardListItem* GachaStampCardListItem::create() {
    return engine::createAutoreleased<GachaStampCardListItem>();
}

// Null if the layout's root is not of this class; createTableViewItem passes that null on to the
// table.
GachaStampCardListItem* GachaStampCardListItem::createFromCcb(ThumbnailViewItemDelegate* delegate) {
    return dynamic_cast<GachaStampCardListItem*>(ThumbnailViewItem::createFromFile(kLayout, delegate));
}

// Has to run before setData, because the nested card reads its type while it is being filled.
void GachaStampCardListItem::setType(GachaStampCardType type) {
    if (auto* card = getObjectAs<GachaStampCard>("_gachaStampCard")) card->type = type;
}

void GachaStampCardListItem::setData(const GachaStampCard::Parameter& parameter) {
    if (auto* card = getObjectAs<GachaStampCard>("_gachaStampCard")) card->setData(parameter);
}

// --- the popup ---

GachaStampCardListPopup* GachaStampCardListPopup::create() {
    return engine::createAutoreleased<GachaStampCardListPopup>();
}

// The reader is needed only for the one read, so the reference from new is given back at once. The
// cast gives null if the layout could not be read or its root is of another class.
GachaStampCardListPopup* GachaStampCardListPopup::createFromCcb() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    return dynamic_cast<GachaStampCardListPopup*>(root);
}

GachaStampCardListPopup::~GachaStampCardListPopup() {
    // A listener with a fixed priority is not tied to a node's lifetime, and its callbacks hold a
    // plain pointer to the popup's button, so it must go with the popup.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener);
}

engine::SEL_CCControlHandler GachaStampCardListPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                    const char* name) {
    static constexpr handlertable::Button<GachaStampCardListPopup> kButtons[] = {
        {"pressedDecision:", &GachaStampCardListPopup::pressedDecision},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// Clears first, so an unknown id leaves an empty list and not the previous card's. Card numbers
// start at 1 and progress is 0: a loopNumber of 3 gives cards 1, 2 and 3 in rows 0, 1 and 2.
void GachaStampCardListPopup::createDataList(std::int64_t stampCardId) {
    _cards.clear();
    if (!MStampCardDao::isById(stampCardId)) return;
    // One entry per loop of the master's card: bounded (a loopNumber of 2147483647 would push
    // two billion entries).
    const int last =
        static_cast<int>(replylimits::bounded(MStampCardDao::selectById(stampCardId).loopNumber,
                                              replylimits::kMaxStampCardLoops, "stamp card loopNumber"));
    for (int i = 1; i <= last; ++i)
        _cards.push_back({stampCardId, i, 0});
}

void GachaStampCardListPopup::setup(std::int64_t stampCardId) {
    createDataList(stampCardId);
    setupTableView();
    // Without a table the method ends here and no listener is added.
    if (!_view) return;
    auto* decision = getObjectAs<engine::ControlButton>("_decisionButton");
    // Set up again: the earlier listener goes, or it would outlive the popup.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // Swallowing applies once onTouchBegan returns true, so a touch the button takes does not also
    // scroll the list. A touch it refuses, or a missing button, returns false and lets the touch
    // travel on to the table.
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [decision](engine::Touch* t, engine::Event* e) {
        return decision && decision->onTouchBegan(t, e);
    };
    _touchListener->onTouchMoved = [decision](engine::Touch* t, engine::Event* e) {
        if (decision) decision->onTouchMoved(t, e);
    };
    _touchListener->onTouchEnded = [decision](engine::Touch* t, engine::Event* e) {
        if (decision) decision->onTouchEnded(t, e);
    };
    _touchListener->onTouchCancelled = [decision](engine::Touch* t, engine::Event* e) {
        if (decision) decision->onTouchCancelled(t, e);
    };
    // Lower numbers are served first: -3 puts the button ahead of the table's -2. Changing one
    // value means checking the other.
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, -3);
    _view->setTouchPriority(-2);
}

// The callbacks read _cards when they are called, so the row count follows the vector and not a
// copy. They capture this and the scroll area as plain pointers, and the table and scroll bar are
// added as children of that area.
void GachaStampCardListPopup::setupTableView() {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    auto* delegate = ThumbnailViewDelegate::create();
    delegate->columnNum = [] { return 1; };
    delegate->rowNum = [this] { return static_cast<int>(_cards.size()); };
    delegate->cellSize = [](int) { return palette::GachaStampCardListPopup::CELL_SIZE; };
    delegate->viewSize = [area] { return area->getContentSize(); };
    delegate->onTableViewCreated = [area](PelmoraTableView* view) { area->addChild(view); };
    delegate->onScrollBarCreated = [area](SpriteBuilderScrollBar* bar) { area->addChild(bar); };
    delegate->createItem = [this](ThumbnailView* view, int column, int row) {
        return createTableViewItem(view, column, row);
    };
    delegate->updateItem = [this](ThumbnailView*, ThumbnailViewItem* item, int, int row) {
        auto* listItem = dynamic_cast<GachaStampCardListItem*>(item);
        if (!listItem) return;
        // Visibility is set in both branches, so an item hidden for a row past the end appears
        // again when it is later given a valid row.
        if (row >= 0 && static_cast<std::size_t>(row) < _cards.size()) {
            listItem->setVisible(true);
            listItem->setData(_cards[static_cast<std::size_t>(row)]);
        } else {
            listItem->setVisible(false);
        }
    };
    _view.reset(ThumbnailView::create(delegate));
    if (_view) _view->setScrollBarOffset(engine::Vec2(8, 0));
}

// Sets what is the same for every row, the scale and the list type; the card's data comes later
// through updateItem.
ThumbnailViewItem* GachaStampCardListPopup::createTableViewItem(ThumbnailView*, int, int) {
    GachaStampCardListItem* item = GachaStampCardListItem::createFromCcb(ThumbnailViewItemDelegate::create());
    if (!item) return nullptr;
    item->setScale(0.9f);
    item->setType(GACHA_STAMP_CARD_LIST);
    return item;
}

// Shared by the button and the back key. A refused event ends before the sound, so a press that
// does not close the popup is silent.
void GachaStampCardListPopup::pressedDecision(engine::Ref*, unsigned int event) {
    if (!isAllowInput(event)) return;
    PelmoraSoundManager::getInstance()->playSE(_backKeyPressed ? "11002" : "11001", false, 0.0f);
    close();
}

void GachaStampCardListPopup::onKeyBackClicked(engine::Event*) {
    // Raised before the call because pressedDecision reads it to pick the cue. The key takes the
    // button's own path, so isAllowInput can refuse it as well.
    _backKeyPressed = true;
    pressedDecision(nullptr, 32);
    // The back cue belongs to this key only: one refused while the popup moves would
    // otherwise give the decision button's later press the back cue.
    _backKeyPressed = false;
}
