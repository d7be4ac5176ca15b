/*
 * Builds the clothes picker from the hideout's current state and keeps the choice local until it
 * is decided. Loading reads the worn clothes id, then builds the figure, the entry list and the
 * grid from it. A tap changes _selectedClothesId, rebuilds the figure and rewrites the selection
 * flags of the shared entries, which the cells then reload. The decision sends that id for the
 * current character, and _isSending holds back a second decision and every cancel until a
 * per-popup watch finds the call finished. A successful answer closes the popup.
 */
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup.h"

#include "Classes/pelmora/Config/HideoutApiRequest.h"
#include "Classes/pelmora/Config/HideoutApiRequestParameterFactory.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutClothDetailPopup.h"
#include "Classes/pelmora/data/MHideoutClothesDao.h"
#include "Classes/pelmora/data/MHideoutClothesGroupDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/common/ThumbnailView.h"
#include "Classes/pelmora/parts/hideout/HideoutListCells.h"
#include "Classes/pelmora/parts/prince/ClickEventNode.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/PelmoraTableView.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kChangeEffect = "ccbi/parts/hideout/HideoutClothesChangeEffect";

} // namespace

namespace {
constexpr const char* kMemberSource = "Classes/pelmora/Scene/hideout/popup/HideoutClothesSelectPopup";
} // namespace

HideoutClothesSelectPopup* HideoutClothesSelectPopup::create() {
    return engine::createAutoreleased<HideoutClothesSelectPopup>();
}

HideoutClothesSelectPopup* HideoutClothesSelectPopup::createFromCcb() {
    // Gives null when the layout's root is not this class, so callers have to test the result.
    return dynamic_cast<HideoutClothesSelectPopup*>(PartsBase::loadUI(kLayout));
}

// Defined here and not in the header because the unique_ptr member needs the full ThumbnailView
// type to delete it, and the header only declares that class.
HideoutClothesSelectPopup::~HideoutClothesSelectPopup() = default;

engine::SEL_CCControlHandler HideoutClothesSelectPopup::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                      const char* name) {
    // The names must match the layout's selector strings exactly, with the trailing colon. Both
    // point at this class's own methods, so the layout's buttons pass the _isSending checks.
    static constexpr handlertable::Button<HideoutClothesSelectPopup> kButtons[] = {
        {"pressedDecision:", &HideoutClothesSelectPopup::pressedDecision},
        {"pressedCancel:", &HideoutClothesSelectPopup::pressedCancel},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool HideoutClothesSelectPopup::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                          engine::Node* node) {
    // Binds only for this popup as the target. What is not bound here goes on to the base class.
    if (target == this && name) {
        PELMORA_BIND_LISTED_MEMBER(kMemberSource, "_openTriggerNode", _openTriggerNode)
    }
    return AbstractPopupBase::onAssignCCBMemberVariable(target, name, node);
}

// The order matters. The clothes id comes first because the figure and the selection flags are
// both made from it, and the list comes before the grid because the grid takes its row count from
// the finished list. The check of required members runs before all of them, so a missing trigger
// node is reported before setupSpineAction passes over it.
void HideoutClothesSelectPopup::onNodeLoaded() {
    static constexpr memberbinding::Required kRequired[] = {{"_openTriggerNode", __LINE__}};
    memberbinding::reportLeftOut(kMemberSource, kRequired, _offeredMembers);
    setupClothesId();
    setupSpine();
    setupSpineAction();
    setupMaskBackground();
    createDataList();
    setupTableView();
}

void HideoutClothesSelectPopup::setupClothesId() {
    _selectedClothesId = HideoutWork::getCurrentClothesId();
}

// Replaces the figure with one wearing _selectedClothesId; used on loading and after each new
// selection. The tree owns the figure, so the pointer is cleared as soon as the old one is
// removed. An unknown character or a failed creation then leaves null, which the motion trigger
// and the change effect both test, and not a pointer to a removed node.
void HideoutClothesSelectPopup::setupSpine() {
    engine::Node* parent = getObject("_spineNode");
    if (!parent) return;
    if (_princeView) _princeView->removeFromParent();
    _princeView = nullptr;
    const std::string characterId = HideoutWork::getCurrentCharacterId();
    if (!MCharacterDao::isById(characterId)) return;
    _princeView = HideoutUICharacterViewController::createSelectedClothes(characterId, _selectedClothesId);
    if (!_princeView) return;
    _princeView->setPosition(0, 0);
    parent->addChild(_princeView);
}

void HideoutClothesSelectPopup::setupSpineAction() {
    if (!_openTriggerNode) return;
    // Reads _princeView when the trigger fires instead of capturing the figure. This is set up
    // once, while selectEntry puts new figures in place later, and the motion has to reach the
    // current one.
    _openTriggerNode->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
        if (_princeView) _princeView->playMotionByTriggerNode(properties);
    };
}

void HideoutClothesSelectPopup::setupMaskBackground() {
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_imageNode"),
                                          "images/ui/img_hideout_menu%s.png");
    // The anchor is made to count and set to the centre before convertMaskNode takes the mask, so
    // the conversion works from the final placement.
    if (engine::Node* mask = getObject("_maskNode")) {
        mask->setIgnoreAnchorPointForPosition(false);
        mask->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        convertMaskNode("_maskNode", "_imageNode", 0.01f);
    }
}

// Rebuilds the entries in grid order, with the entry for taking clothes off at index 0. That entry
// starts out selected when the current id is 0, the value that stands for no clothes.
void HideoutClothesSelectPopup::createDataList() {
    _dataList.clear();
    auto unequip = std::make_shared<HideoutClothesTableViewItemData>();
    unequip->isUnequip = true;
    unequip->isSelected = _selectedClothesId == 0;
    _dataList.push_back(unequip);
    for (const MHideoutPrinceClothes& row : HideoutWork::getTypeSelectPrinceClothesList()) {
        // Each row is checked before it is read: clothes missing from the master data are skipped,
        // and so are those whose group is unknown or not owned. One bad row therefore drops only
        // its own entry.
        if (!MHideoutClothesDao::isById(row.hideoutClothesId)) continue;
        const MHideoutClothes clothes = MHideoutClothesDao::selectById(row.hideoutClothesId);
        if (!MHideoutClothesGroupDao::isById(clothes.hideoutClothesGroupId) ||
            !HideoutWork::hasClothesGroup(clothes.hideoutClothesGroupId))
            continue;
        const MHideoutClothesGroup group = MHideoutClothesGroupDao::selectById(clothes.hideoutClothesGroupId);
        auto entry = std::make_shared<HideoutClothesTableViewItemData>();
        entry->hideoutClothesGroupId = group.hideoutClothesGroupId;
        entry->displayClothesName = group.displayClothesName;
        entry->addLimitDearnessLevel = group.addLimitDearnessLevel;
        entry->clothesText = group.clothesText;
        entry->clothesImageId = group.clothesImageId;
        // The action mark is set when at least one prince action belongs to the group. Like the
        // gift mark it hangs on the group id, so clothes of the same group share both marks.
        entry->hasAction =
            !HideoutWork::getHideoutPrinceActionListByClothesGroupId(group.hideoutClothesGroupId).empty();
        entry->hideoutClothesId = clothes.hideoutClothesId;
        entry->isSelected = clothes.hideoutClothesId == _selectedClothesId;
        entry->hasGift = HideoutWork::isAddGiftByClothesGroupId(group.hideoutClothesGroupId);
        _dataList.push_back(std::move(entry));
    }
    // A prince without clothes of his own shows the empty state, not a lone default entry.
    if (_dataList.size() == 1) _dataList.clear();
}

void HideoutClothesSelectPopup::setupTableView() {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    // With nothing to choose, the decision is disabled and greyed and no grid is made.
    // _thumbnailView then stays null, which is why the other methods test it before use.
    if (_dataList.empty()) {
        setNodeVisible("_emptyTextNode", true);
        const engine::Color3B grey(128, 128, 128);
        setBtnEnableWithColor("_decisionButton", false, grey);
        setTextColor("_decisionButtonLabel", grey);
        return;
    }
    const int count = static_cast<int>(_dataList.size());
    // The callbacks below hold the popup and the scroll area as plain pointers, so none of them
    // may run after either is gone. The count is captured by value: a list that changes its size
    // later needs a new grid.
    ThumbnailViewDelegate* delegate = ThumbnailViewDelegate::create();
    delegate->columnNum = [] { return kColumns; };
    // Rounds up so that a partly filled last row is counted: 10 entries give 14 / 5 = 2 rows, 11
    // give 15 / 5 = 3.
    delegate->rowNum = [count] { return (count + kColumns - 1) / kColumns; };
    delegate->cellSize = [](int) { return engine::Size(50, 60); };
    delegate->viewSize = [area] { return area->getContentSize(); };
    delegate->onTableViewCreated = [area](PelmoraTableView* table) {
        area->addChild(table);
        // Touches on the grid reach the table and its cells through this node.
        if (ClickEventNode* click = ClickEventNode::create()) {
            click->setTableView(table);
            click->setContentSize(table->getContentSize());
            area->addChild(click);
        }
    };
    delegate->onScrollBarCreated = [area](SpriteBuilderScrollBar* bar) { area->addChild(bar); };
    delegate->createItem = [this](ThumbnailView* view, int column, int row) {
        return createTableViewItem(view, column, row);
    };
    delegate->updateItem = [this](ThumbnailView*, ThumbnailViewItem* item, int column, int row) {
        auto* cell = dynamic_cast<HideoutClothesTableViewItem*>(item);
        if (!cell) return;
        // Entries run row by row: column 2 in row 1 is index 7. With 11 entries the last row holds
        // only index 10, and its columns 1 to 4 give 11 to 14, past the end, so those cells are
        // hidden.
        const std::size_t index = static_cast<std::size_t>(column + row * kColumns);
        if (index < _dataList.size()) {
            // Needed because the same cell may have been hidden by an earlier update.
            cell->setVisible(true);
            cell->setData(_dataList[index]);
        } else {
            cell->setVisible(false);
        }
    };
    _thumbnailView.reset(ThumbnailView::create(delegate));
    _thumbnailView->setScrollBarOffset(engine::Vec2(8, 0));
}

// Makes one cell with its own tap and hold handlers. They ask the cell for its data at the moment
// of the touch, so a cell that has been given another entry since acts on the one it shows now.
ThumbnailViewItem* HideoutClothesSelectPopup::createTableViewItem(ThumbnailView*, int column, int) {
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [this](ThumbnailViewItem* item, int, int) {
        if (auto* cell = dynamic_cast<HideoutClothesTableViewItem*>(item)) selectEntry(cell->getData());
    };
    delegate->onLongTap = [this](ThumbnailViewItem* item, int, int) {
        if (auto* cell = dynamic_cast<HideoutClothesTableViewItem*>(item)) showDetail(cell->getData());
    };
    HideoutClothesTableViewItem* cell = HideoutClothesTableViewItem::createFromCcb(delegate);
    // Only the horizontal place is set here. With a cell 50 wide, column 0 lies at 7 and column 2
    // at 2 * 50 + 7 = 107.
    if (cell) cell->setPositionX(static_cast<float>(column) * cell->getContentSize().width + 7);
    return cell;
}

// Dresses the figure without telling the server; only pressedDecision sends the id. A tap on the
// selected entry ends at once, with no sound and no rebuilt figure. The id must be stored before
// setupSpine, which reads it.
void HideoutClothesSelectPopup::selectEntry(const std::shared_ptr<HideoutClothesTableViewItemData>& entry) {
    if (!entry || entry->isSelected) return;
    _selectedClothesId = entry->hideoutClothesId;
    if (_thumbnailView) _thumbnailView->forceStopScrolling();
    PelmoraSoundManager::getInstance()->playSE("15009", false, 0.0f);
    setupSpine();
    // Restarted only after setupSpine, so the opening motion plays on the new figure.
    if (_openTriggerNode) _openTriggerNode->restartAction();
    playChangeEffect();
    // The flags of all entries are worked out again from the id, which clears the old mark and
    // sets the new one in a single pass.
    for (const auto& e : _dataList)
        e->isSelected = e->hideoutClothesId == _selectedClothesId;
    if (_thumbnailView) {
        // The scroll offset is kept across the reload so that the grid stays where the player left
        // it.
        const float offset = _thumbnailView->getScrollOffset();
        _thumbnailView->updateAllItems();
        _thumbnailView->setScrollOffset(offset);
    }
}

// The entry for taking clothes off has no group data, so a hold on it shows nothing. The detail
// gets its data before it is added and opened.
void HideoutClothesSelectPopup::showDetail(const std::shared_ptr<HideoutClothesTableViewItemData>& entry) {
    if (!entry || entry->isUnequip) return;
    HideoutClothDetailPopup* detail = HideoutClothDetailPopup::createFromCcb();
    if (!detail) return;
    if (_thumbnailView) _thumbnailView->forceStopScrolling();
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    detail->setData(entry);
    addChild(detail);
    detail->open();
}

// Runs after setupSpine in selectEntry, so the effect goes to the new figure. Without a figure
// there is no effect.
void HideoutClothesSelectPopup::playChangeEffect() {
    if (!_princeView) return;
    DispUtils::PartsLoadUI(_princeView, kChangeEffect, [](PartsBase* part) {
        if (auto* node = dynamic_cast<engine::Node*>(part)) node->removeFromParent();
    });
}

void HideoutClothesSelectPopup::pressedDecision(engine::Ref*, unsigned int event) {
    // One call per decision while its answer is due; after a failed call whose error has
    // gone, deciding again sends a new one.
    if (!isAllowInput(event) || _isSending) return;
    _isDecided = true;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    HideoutApiRequest* request = HideoutApiRequest::create(
        HideoutApiRequest::ApiType::PrinceClothes, HideoutApiRequest::LoadingType::Dim,
        HideoutApiRequestParameterFactory::createPrinceClothes(HideoutWork::getCurrentCharacterId(),
                                                               _selectedClothesId));
    if (!request) return;
    _isSending = true;
    request->addTargetScene(dynamic_cast<PelmoraCoreLayer*>(getParent()));
    // The counted reference keeps the popup alive for as long as the callback exists, even if it
    // has left the tree. The state check then closes it only when it is at rest, not while it is
    // already opening or closing.
    engine::RefPtr<HideoutClothesSelectPopup> self(this);
    request->successCallback = [self] {
        if (self->getState() == kAtRest) self->close();
    };
    request->sendRequest();
    // Started for every send, whether it will succeed or fail. It runs until watchFailedSend
    // removes it, so both places must use the same key.
    schedule([this](float dt) { watchFailedSend(dt); }, "clothesSendWatch");
}

void HideoutClothesSelectPopup::pressedCancel(engine::Ref* sender, unsigned int event) {
    // The back key reaches the popup through the call's cover: a cancel then would close it on
    // the cancel road while the server takes the new clothes, and the answer, finding the
    // popup gone, would never rebuild the room.
    if (_isSending) return;
    HideoutChoicePopupBase::pressedCancel(sender, event);
}

// Goes through this class's pressedCancel so that the back key obeys the _isSending check too. A
// key has no button event, so it passes the one of a released button.
void HideoutClothesSelectPopup::onKeyBackClicked(engine::Event*) {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

// A touch outside the frame counts as a cancel and is likewise ignored while a call is due.
void HideoutClothesSelectPopup::onTouchedOutOfFrame() {
    pressedCancel(nullptr, PartsBase::kTouchUpInside);
}

// Tests on each run whether the call is over. A call under way holds the lock, so the flag stays;
// if an error popup then opens, the flag stays until it closes; with no open popup and no lock,
// the flag drops and the watch ends. If the parent is not a PelmoraCoreLayer, only the lock
// decides.
void HideoutClothesSelectPopup::watchFailedSend(float) {
    auto* layer = dynamic_cast<PelmoraCoreLayer*>(getParent());
    PelmoraPopupBase* shown = layer ? layer->getCurrentPopup() : nullptr;
    // The request layer holds its lock while anything is on its way, silent re-sends included.
    // Once the failed call has ended the flag goes: left set, it would keep the decision and the
    // way out of the popup dead.
    if ((shown && shown->isOpen()) || ApplicationManager::getInstance()->isLocked()) return;
    _isSending = false;
    unschedule("clothesSendWatch");
}
