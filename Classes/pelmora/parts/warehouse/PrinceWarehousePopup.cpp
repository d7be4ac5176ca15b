/*
 * Shows the boxes two to a row and turns taps into callbacks for the opener. createPopup reads the
 * layout, whose nodes are bound and retained, and onEnter then adds the touch listener, the table,
 * the scroll bar and the texts. _dispType drives both the look and the callback a tap on an owned
 * box reaches, so it and _currentIndex must be set before the popup enters the scene. The flag
 * behind setIsMovePage is raised by the box, edit and all-members taps and keeps a later touch
 * outside the window from cancelling.
 */
#include "Classes/pelmora/parts/warehouse/PrinceWarehousePopup.h"

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/card/TUserCardDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseDao.h"
#include "Classes/pelmora/data/card/TUserCardWarehouseStatusDao.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/parts/warehouse/PrinceWarehousePopup";
} // namespace

PrinceWarehousePopup* PrinceWarehousePopup::create() {
    return engine::createAutoreleased<PrinceWarehousePopup>();
}

// The cast yields null for a failed read as well as for a foreign root, so one check covers both.
// The reader was made with new and is released by hand as soon as the node graph exists.
PrinceWarehousePopup* PrinceWarehousePopup::createPopup() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* popup = dynamic_cast<PrinceWarehousePopup*>(root);
    if (!popup) engine::log(engine::LogLevel::Error, "PrinceWarehousePopup: no popup from %s", kLayout);
    return popup;
}

// The table keeps plain pointers to this object as its source and delegate, so both are cleared
// first. _tableView is not retained here but lives as a child of _nodeListArea, which is why the
// area may only be released afterwards.
PrinceWarehousePopup::~PrinceWarehousePopup() {
    if (_tableView) {
        _tableView->setDataSource(nullptr);
        _tableView->setDelegate(nullptr);
    }
    memberbinding::release(_nodeListArea);
    memberbinding::release(_imgWindow);
    memberbinding::release(_numAllMember);
    memberbinding::release(_capaAllMember);
    memberbinding::release(_btnMemberAll);
    memberbinding::release(_nodeAllMask);
    memberbinding::release(_nodeAll);
    memberbinding::release(_nodeClose);
    memberbinding::release(_nodeDec);
    memberbinding::release(_labelTitle);
}

// Nodes offered for another target are refused. The ten names bound here are the ten that
// reportMissingMembers asks for, so a change to one list belongs in the other too.
bool PrinceWarehousePopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                     engine::Node* node) {
    if (target != this || !name) return false;
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_list_area", _nodeListArea)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "img_window", _imgWindow)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "num_all_member", _numAllMember)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "capa_all_member", _capaAllMember)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "btn_member_all", _btnMemberAll)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_all_mask", _nodeAllMask)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_all", _nodeAll)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_close", _nodeClose)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "node_dec", _nodeDec)
    PELMORA_BIND_LISTED_MEMBER(kMemberSource, "label_title", _labelTitle)
    return false;
}

void PrinceWarehousePopup::reportMissingMembers() const {
    static constexpr memberbinding::Required kRequired[] = {
        {"node_list_area", __LINE__},  {"img_window", __LINE__},     {"num_all_member", __LINE__},
        {"capa_all_member", __LINE__}, {"btn_member_all", __LINE__}, {"node_all_mask", __LINE__},
        {"node_all", __LINE__},        {"node_close", __LINE__},     {"node_dec", __LINE__},
        {"label_title", __LINE__},
    };
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
}
// The registration runs as the initialiser of this constant during static initialisation, so no
// method of the popup has to request it.
[[maybe_unused]] const bool kPrinceWarehousePopupCheckRegistered =
    layoutmembers::registerOwnCheck<PrinceWarehousePopup>();

engine::SEL_CCControlHandler PrinceWarehousePopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                 const char* name) {
    static constexpr handlertable::Button<PrinceWarehousePopup> kButtons[] = {
        {"onClickedAllButton", &PrinceWarehousePopup::onClickedAllButton},
        {"onClickedCloseButton", &PrinceWarehousePopup::onClickedCloseButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void PrinceWarehousePopup::onEnter() {
    PartsBase::onEnter();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    // The start of the touch counts, not its end: a drag that begins inside the window and is let
    // go outside does not cancel.
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (!_imgWindow) return;
        engine::Node* parent = _imgWindow->getParent();
        // getBoundingBox is given in the coordinates of the parent, so the touch has to be
        // converted to that space before the two are compared.
        const engine::Vec2 at =
            parent ? parent->convertToNodeSpace(touch->getStartLocation()) : touch->getStartLocation();
        if (!_imgWindow->getBoundingBox().containsPoint(at)) onClickedCancel();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    if (!_tableView && _nodeListArea) {
        _tableView = engine::TableView::create(this, _nodeListArea->getContentSize());
        if (_tableView) {
            _tableView->setDelegate(this);
            _tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
            _nodeListArea->addChild(_tableView);
            // The rows are loaded before setupScrollBar runs below, because that method judges by
            // the content offset whether the list overflows.
            _tableView->reloadData();
        }
    }
    setupScrollBar();
    updateButtonInfo();
}

void PrinceWarehousePopup::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

void PrinceWarehousePopup::completedAnimationSequenceNamed(const char* sequence) {
    PartsBase::completedAnimationSequenceNamed(sequence);
    // Only the sequence "end" takes the popup out of the scene. The null test must stay in front,
    // since a std::string cannot be built from a null pointer.
    if (!sequence || std::string(sequence) != "end") return;
    engine::RefPtr<engine::Node> keep(this); // the closed callback may drop the host's reference
    if (_onClosed) _onClosed(this);
    removeFromParent();
}

int PrinceWarehousePopup::boxCount() {
    return PelmoraAppConfig::getWarehouseHouseCount();
}

engine::Size PrinceWarehousePopup::tableCellSizeForIndex(engine::TableView*, ssize_t) {
    return engine::Size(kRowWidth, kRowHeight);
}

ssize_t PrinceWarehousePopup::numberOfCellsInTableView(engine::TableView*) {
    const int n = boxCount();
    // Rounds up so that an odd last box gets a row of its own: 7 boxes give 3 + 1 = 4 rows, 8 give
    // 4 + 0 = 4, and 0 give none.
    return n / 2 + n % 2;
}

// A new cell gets its two items once, with their place, tag and _dispType; a recycled cell keeps
// them. The second half runs for both kinds and sets all that depends on the row.
engine::TableViewCell* PrinceWarehousePopup::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        for (int c = 0; c < 2; ++c) {
            PrinceWarehouseItem* item = PrinceWarehouseItem::createFromFile();
            // An item that could not be loaded is left out; the lookup by tag further down then
            // finds nothing for that column and skips it.
            if (!item) continue;
            const engine::Size size = item->getContentSize();
            item->setTag(kItemTag + c);
            // With a view 280 wide and items 130 wide, the columns get x = 140 - 135 = 5 and 5 +
            // 135 = 140, which leaves 5 between them. An item 70 high is raised by 74 - 70 = 4.
            item->setPosition(table->getViewSize().width / 2 - (size.width + 5) + c * (size.width + 5),
                              item->getPositionY() + kRowHeight - size.height);
            item->_dispType = _dispType;
            cell->addChild(item);
        }
    }
    const int n = boxCount();
    const int row = static_cast<int>(idx);
    for (int c = 0; c < 2; ++c) {
        auto* item = dynamic_cast<PrinceWarehouseItem*>(cell->getChildByTag(kItemTag + c));
        if (!item) continue;
        const int i = 2 * row + c;
        // With 7 boxes, row 3 column 1 gives index 7 and is hidden. The visible branch has to
        // switch the item on again, as a recycled cell may have hidden it for an earlier row.
        if (i >= n) {
            item->setVisible(false);
            continue;
        }
        item->setVisible(true);
        // Both callbacks are replaced on every fill, because they carry the row and a recycled
        // cell would otherwise report its former one.
        item->setCallbackOnClickHouse([this, row, c] { onHouseTapped(row, c); });
        item->setCallbackOnClickEdit([this, row, c] { onEditTapped(row, c); });
        item->setDispData(table, i, _currentIndex);
    }
    return cell;
}

// Owned boxes take the first indices. With 3 owned, 0 to 2 reach the callback of the current mode,
// while 3 and above ask the opener to expand. The count is read at the tap, not when the row was
// filled.
void PrinceWarehousePopup::onHouseTapped(int row, int column) {
    setIsMovePage(true);
    const int owned = static_cast<int>(TUserCardWarehouseDao::countAll());
    const int i = 2 * row + column;
    if (i >= owned) {
        if (_onExpand) _onExpand(this);
        return;
    }
    switch (_dispType) {
    case PrinceWarehouseItem::DISP_TYPE_JUMP:
        if (_onJump) _onJump(this, i);
        break;
    case PrinceWarehouseItem::DISP_TYPE_REPLACE:
        if (_onReplace) _onReplace(this, i);
        break;
    // The default here stands for the present mode, whereas in updateButtonInfo it stands for the
    // jump mode. A further DispType value would need its own case in both.
    default:
        if (_onGetPresent) _onGetPresent(this, i);
        break;
    }
}

void PrinceWarehousePopup::onEditTapped(int row, int column) {
    setIsMovePage(true);
    if (_onEdit) _onEdit(this, 2 * row + column);
}

void PrinceWarehousePopup::onClickedAllButton(engine::Ref*, unsigned int) {
    setIsMovePage(true);
    if (_onMemberAll) _onMemberAll(this);
}

void PrinceWarehousePopup::onClickedCloseButton(engine::Ref*, unsigned int) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Closes at once, without waiting for an "end" sequence. The callback may drop the last
    // outside reference, and removeFromParent still needs a living object.
    engine::RefPtr<engine::Node> keep(this);
    if (_onClosed) _onClosed(this);
    removeFromParent();
}

// The flag is raised before the callback, so a second touch outside does not report another cancel
// while it stays up.
void PrinceWarehousePopup::onClickedCancel() {
    if (getIsMovePage()) return;
    setIsMovePage(true);
    if (_onCancel) _onCancel(this);
}

void PrinceWarehousePopup::updateButtonInfo() {
    // Both counts become signed before the subtraction, so the result cannot wrap around. For
    // example, 40 cards with 12 status rows show 28.
    const long outside = static_cast<long>(TUserCardDao::countAll()) -
                         static_cast<long>(TUserCardWarehouseStatusDao::countAll());
    if (_numAllMember) _numAllMember->setString(std::to_string(outside));
    if (_capaAllMember)
        _capaAllMember->setString(
            std::to_string(TAccountDao::selectById(PlatformUtils::getAccountId<long>()).cardLimit));
    auto lang = [](const char* id) { return CCINIParserManager::getInstance()->getCNLang(id); };
    auto moveDown = [](engine::Node* node, float by) {
        if (node) node->setPositionY(node->getPositionY() - by);
    };
    switch (_dispType) {
    case PrinceWarehouseItem::DISP_TYPE_REPLACE:
        if (_labelTitle) _labelTitle->setString(lang("02575"));
        // -1 is the initial _currentIndex, meaning that the opener named no box. Only then is the
        // all-members button switched off and masked in this mode; an index from 0 up leaves both
        // as they are.
        if (_currentIndex == -1) {
            if (_btnMemberAll) _btnMemberAll->setEnabled(false);
            if (_nodeAllMask) _nodeAllMask->setVisible(true);
        }
        if (_nodeDec) _nodeDec->setVisible(false);
        break;
    case PrinceWarehouseItem::DISP_TYPE_GET_PRESENT:
        if (_labelTitle) _labelTitle->setString(lang("02576"));
        if (_nodeAll) _nodeAll->setVisible(false);
        moveDown(_nodeListArea, 28);
        if (_nodeDec) _nodeDec->setVisible(false);
        break;
    default:
        if (_labelTitle) _labelTitle->setString(lang("02577"));
        if (_nodeDec) _nodeDec->setVisible(true);
        if (_nodeClose) _nodeClose->setVisible(false);
        moveDown(_nodeListArea, 24);
        moveDown(_nodeAll, 24);
        break;
    }
}

void PrinceWarehousePopup::setupScrollBar() {
    if (!_tableView) return;
    // A negative offset means the rows are taller than the view: 5 rows of 74 make 370, and in a
    // view 300 high a list resting at its top has the offset 300 - 370 = -70.
    if (_tableView->getContentOffset().y < 0) {
        if (!_scrollBar) {
            _scrollBar =
                dynamic_cast<SpriteBuilderScrollBar*>(PartsBase::loadUI("ccbi/parts/ScrollBar.ccbi"));
            if (_scrollBar && _nodeListArea) {
                _nodeListArea->addChild(_scrollBar);
                _scrollBar->init(_tableView, 0);
                _scrollBar->setPosition(_tableView->getPositionX() + _tableView->getViewSize().width,
                                        _tableView->getPositionY());
            } else {
                // A bar without a parent has nothing here to keep it alive, so the pointer must
                // not stay set.
                _scrollBar = nullptr;
            }
        }
    } else if (_scrollBar) {
        _scrollBar->removeAllChildren();
        _scrollBar->removeFromParentAndCleanup(true);
        _scrollBar = nullptr;
    }
    _tableView->forceStopScrolling(false);
}

void PrinceWarehousePopup::scrollViewDidScroll(engine::ScrollView* view) {
    // Scroll events can come before the bar exists, since onEnter sets the delegate and loads the
    // rows ahead of setupScrollBar.
    if (_scrollBar) _scrollBar->scrollViewDidScroll(view);
}
