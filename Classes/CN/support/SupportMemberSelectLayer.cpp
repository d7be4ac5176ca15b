/*
 * Lets the player pick the card for one support slot from a sorted grid. onEnter loads the
 * support, fills cardContainer with the cards that fit the slot's attribute and builds the table
 * over it. A tap changes only the working copy, then refreshes the totals and the cells. OK sends
 * the selected id through SupportEditLayerBase, which also handles the reply and the way back. The
 * sort settings are shared by all instances, while the scroll position travels in the scene
 * parameter.
 */
#include "Classes/CN/support/SupportMemberSelectLayer.h"

#include <vector>

#include "Classes/CN/support/SupportPrinceSortPopup.h"
#include "Classes/pelmora/Config/ConfigSupportUpdate.h"
#include "Classes/pelmora/Scene/prince/DeckEditSupport.h"
#include "Classes/pelmora/Scene/prince/PrinceBookGrid.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/support/TUserSupportDao.h"
#include "Classes/pelmora/logic/SortedCardContainer.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/navigation/PrinceDetailLayerParameter.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/PelmoraPopupBase.h"
#include "Classes/pelmora/parts/prince/story/PrinceBookItem.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/SpriteBuilderScrollBar.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/ui/Control.h"
#include "engine/ui/ControlButton.h"

// Static, so the player's sorting outlives the screen and is used again at the next visit. The
// sort popup is given its address.
ConfigSortPrince SupportMemberSelectLayer::g_configSupportSort = ConfigSortPrince(
    static_cast<ConfigSortPrince::SortType>(sortdefault::SupportMemberSelectLayer::prince.sortType),
    sortdefault::SupportMemberSelectLayer::prince.ascending,
    sortdefault::SupportMemberSelectLayer::prince.membersFirst);

SupportMemberSelectLayer* SupportMemberSelectLayer::create() {
    return engine::createAutoreleased<SupportMemberSelectLayer>();
}

SupportMemberSelectLayer::SupportMemberSelectLayer() {
    // Starts with one reference that belongs to this layer; the destructor releases it.
    cardContainer = new SortedCardContainer();
}

SupportMemberSelectLayer::~SupportMemberSelectLayer() {
    if (cardContainer) cardContainer->release();
}

bool SupportMemberSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target != this || !name) return false;
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

static const layoutmembers::Contract* membersOfSupportMemberSelectLayer() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_headerArea", engine::Node),
        LAYOUT_MEMBER("_princeListArea", engine::Node),
        LAYOUT_MEMBER("_memberCountLabel", engine::Label),
        LAYOUT_MEMBER("_supportTotalStatusNode", SupportTotalStatusNode),
        LAYOUT_MEMBER("_okButton", engine::Control),
        LAYOUT_MEMBER("_sortButton", engine::ControlButton),
    };
    static const layoutmembers::Contract kContract("Classes/CN/support/SupportMemberSelectLayer", kMembers,
                                                   false);
    return &kContract;
}
[[maybe_unused]] const bool kSupportMemberSelectLayerRegistered =
    registerMemberContract<SupportMemberSelectLayer>(&membersOfSupportMemberSelectLayer);

engine::SEL_CCControlHandler SupportMemberSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<SupportMemberSelectLayer> kButtons[] = {
        {"onClickedSortButton", &SupportMemberSelectLayer::onClickedSortButton},
        {"onClickedOkButton", &SupportMemberSelectLayer::onClickedOkButton},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

void SupportMemberSelectLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The list reaches up to the header.
    engine::Node* list = getObject("_princeListArea");
    engine::Node* header = getObject("_headerArea");
    // The width stays and the height becomes the gap between the two positions: a header at 900
    // over a list at 120 gives 780. This must be settled before onEnter, which creates the table
    // with this size.
    if (list && header)
        list->setContentSize(
            engine::Size(list->getContentSize().width, header->getPositionY() - list->getPositionY()));
}

void SupportMemberSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    showMenus();
    setCaption(SCENE_SUPPORT_MEMBER_SELECT, true, this);
    // Comes before the table is built, because the cells mark the selected card and need
    // selectedUserCardId.
    loadEditSupportPrince();

    const int attr = sceneParameter ? sceneParameter->attribute : 0;
    std::vector<TUserCard> cards;
    // Attributes 1 to 5 filter the list, so 3 keeps only cards whose master has attribute 3. Other
    // values, and the 0 used when there is no scene parameter, let every deckable card through.
    for (const TUserCard& card : deckedit::deckablePrinces())
        if (attr < 1 || attr > 5 || MCardDao::selectById(card.cardId).attr == attr) cards.push_back(card);
    // The container is filled and sorted before the table exists, since reloadData asks it for the
    // number of rows.
    cardContainer->setCardList(cards);
    cardContainer->applySortAndFilterByEnabledConfig(g_configSupportSort, g_configSupportSort);

    engine::Node* area = getObject("_princeListArea");
    // onEnter can run more than once for the same layer; a table that already exists is kept.
    if (!tableView && area) {
        tableView = engine::TableView::create(this, area->getContentSize());
        if (tableView) {
            tableView->setDelegate(this);
            // Set before reloadData so that the first layout already puts row 0 at the top.
            tableView->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
            area->addChild(tableView);
            tableView->reloadData();
        }
    }
    refreshTotalStatus();
    setupScrollBar();
}

// --- the support ---

void SupportMemberSelectLayer::loadEditSupportPrince() {
    loadedSupport = TUserSupportDao::selectById(PlatformUtils::getAccountId<long long>());
    // Taps change editSupport and selectedUserCardId, while originalUserCardId keeps the card that
    // was in the slot on entry, to compare against. No choice is stored until OK sends it.
    editSupport = loadedSupport;
    const int slot = sceneParameter ? sceneParameter->slotNo : 0;
    originalUserCardId = selectedUserCardId = TUserSupportDao::getSupportUserCardId(slot);
}

void SupportMemberSelectLayer::setUserSupportCard(std::int64_t userCardId) {
    chooseSupportCard(editSupport, selectedUserCardId, userCardId);
}

void SupportMemberSelectLayer::refreshTotalStatus() {
    auto* node = dynamic_cast<SupportTotalStatusNode*>(getObject("_supportTotalStatusNode"));
    if (!node) return;
    // Attack is worked out from the whole edited support against baselineAttack; HP and recovery
    // are given just the selected and the original card.
    node->refreshSupportAttack(editSupport, baselineAttack);
    node->refreshSupportHPAndRecovery(selectedUserCardId, originalUserCardId);
}

// --- the list ---

engine::Size SupportMemberSelectLayer::cellSizeForTable(engine::TableView*) {
    return engine::Size(princebookgrid::kCellWidth, princebookgrid::kCellHeight);
}

ssize_t SupportMemberSelectLayer::numberOfCellsInTableView(engine::TableView*) {
    // The table counts grid rows, not cards, so the card count is converted first.
    return princebookgrid::rowsFor(cardContainer->getCardCount());
}

engine::TableViewCell* SupportMemberSelectLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::TableViewCell* cell = princebookgrid::row(
        table, [this](PrinceBookItem* tapped) { callbackOnClick(tapped); },
        [this](PrinceBookItem* tapped) { callbackOnLongClick(tapped); });
    // The selection mark is set while a row is being filled. A changed selection therefore shows
    // only after the cells are filled again.
    princebookgrid::fillRow(
        cell, table, static_cast<long>(idx), *cardContainer,
        [this](PrinceBookItem* item) { item->setSupportStatus(static_cast<long>(selectedUserCardId)); });
    return cell;
}

void SupportMemberSelectLayer::scrollViewDidScroll(engine::ScrollView* view) {
    // The table gets its delegate before setupScrollBar runs, so scroll events can arrive while
    // there is no bar yet.
    if (scrollBar) scrollBar->scrollViewDidScroll(view);
}

void SupportMemberSelectLayer::reloadKeepingOffset() {
    if (!tableView) return;
    // Read before the reload and put back without animation, so the list does not jump under the
    // player's finger after a tap.
    const engine::Vec2 offset = tableView->getContentOffset();
    tableView->reloadData();
    tableView->setContentOffset(offset, false);
}

void SupportMemberSelectLayer::callbackOnClick(PrinceBookItem* item) {
    if (!item) return;
    playSound("11001");
    // The choice comes first: both the totals and the reloaded cells read selectedUserCardId.
    setUserSupportCard(item->getTUserCard().userCardId);
    refreshTotalStatus();
    reloadKeepingOffset();
}

void SupportMemberSelectLayer::callbackOnLongClick(PrinceBookItem* item) {
    if (!item) return;
    // The id is copied out and captured by value, so the lambda does not depend on the cell still
    // being there when it runs.
    const std::int64_t userCardId = item->getTUserCard().userCardId;
    playSound("11001");
    // Saved before leaving, so that the list can return to the same place.
    saveScrollPosition();
    leaveTo([userCardId] { PrinceDetailLayerParameter::changeToOwnPrince(userCardId); });
}

// --- scrolling ---

void SupportMemberSelectLayer::saveScrollPosition() {
    if (!tableView || !sceneParameter) return;
    sceneParameter->scrollDistance = princebookgrid::scrolledDistance(tableView);
}

void SupportMemberSelectLayer::loadScrollPosition() {
    // A distance of 0 or less means nothing was saved. A saved 640 is applied once and then
    // cleared, so a later setupScrollBar, for example after sorting, does not scroll back to it.
    if (!tableView || !sceneParameter || sceneParameter->scrollDistance <= 0) return;
    princebookgrid::scrollToDistance(tableView, sceneParameter->scrollDistance);
    sceneParameter->scrollDistance = 0; // used once
}

void SupportMemberSelectLayer::setupScrollBar() {
    if (!tableView) return;
    princebookgrid::setupScrollBar(tableView, scrollBar, getObject("_princeListArea"));
    loadScrollPosition();
}

// --- the sort popup ---

void SupportMemberSelectLayer::onClickedSortButton(engine::Ref*, unsigned int) {
    // The pointer doubles as the open flag: a second tap does nothing until closePrinseSortPopup
    // has cleared it.
    if (sortPopup) return;
    playSound("11001");
    SupportPrinceSortPopup* popup = SupportPrinceSortPopup::createFromFile();
    if (!popup) return;
    sortPopup = popup;
    popup->initPopup(&g_configSupportSort);
    // The second callback leads to applySort. The Yes button below only calls close(), whereas No
    // removes the popup directly and skips applySort.
    popup->setCallback(engine::CallFunc::create([] {}), engine::CallFunc::create([this] { applySort(); }));
    popup->setYesCallback([](SupportPrinceSortPopup* p) { p->close(); });
    popup->setNoCallback([this](SupportPrinceSortPopup*) { closePrinseSortPopup(); });
    addChild(popup, kSortPopupZOrder);
}

void SupportMemberSelectLayer::applySort() {
    if (!sortPopup) return;
    // Asked while sortPopup is still set, because closePrinseSortPopup clears the pointer. Without
    // a change the popup just goes and the list is not reloaded.
    if (sortPopup->isDirty()) {
        showMessage(langText("10306"), langText("10307"));
        closePrinseSortPopup();
        // Unlike after a tap, the old offset is not restored: it belonged to the previous order.
        if (tableView) tableView->reloadData();
        setupScrollBar();
        return;
    }
    closePrinseSortPopup();
}

bool SupportMemberSelectLayer::closePrinseSortPopup() {
    if (!sortPopup) return false;
    SupportPrinceSortPopup* popup = sortPopup;
    // Cleared before the removal, so code that runs during it already sees no open popup. The
    // local pointer is needed because the No button gets here from the popup's own callback.
    sortPopup = nullptr;
    deckedit::removeKeepingAlive(popup);
    return true;
}

// --- saving and leaving ---

void SupportMemberSelectLayer::onClickedOkButton(engine::Ref* sender, unsigned int) {
    // One request per choice: nothing more is sent while it runs or after it was saved.
    if (isSaveSent()) return;
    playSound("11001");
    // Card ids count from 1 here. With nothing selected a message is shown and no request goes
    // out, so OK can be tapped again after a choice.
    if (selectedUserCardId < 1) {
        showMessage(langText("10089"), langText("10088"));
        return;
    }
    // The menus stay off while the save runs; the base class turns them on again after a refusal
    // or a connection error.
    setAllGlobalMenuEnable(false, false);
    // Memory piece 0 goes along because this screen picks only the card. The sender is the tapped
    // button, which the base class then disables.
    sendSupportUpdate(selectedUserCardId, 0, sender);
}

void SupportMemberSelectLayer::keyBackClicked(engine::Event*) {
    // Each press of the back key closes one thing, from the top down: an open message popup first,
    // and the screen itself only when nothing is left above it.
    if (PelmoraPopupBase* popup = getCurrentPopup(); popup && popup->isOpen()) {
        hidePopup(true);
        return;
    }
    // The name list of the sort popup goes first, then the sort popup itself.
    if (sortPopup && sortPopup->closeNameSearch()) return;
    if (closePrinseSortPopup()) return;
    // Null is fine as the caption, since the base class's pressedBack does not read it.
    pressedBack(nullptr);
}
