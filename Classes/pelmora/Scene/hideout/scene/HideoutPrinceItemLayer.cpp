/*
 * Lists the other princes with the items held for them, and lets the player narrow the list or
 * switch prince. Data runs from originList, built once on loading, through the static filter into
 * shownList, which the grid callbacks read by index. A tap on a cell opens a detail popup, whose
 * decision goes to changePrince() in the base class. The search popup edits the filter, after
 * which the button picture and the shown list must both be refreshed.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceItemLayer.h"

#include <cstring>

#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemDetailPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceItemSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridList.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MItemDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/ui/Control.h"

namespace {

constexpr int kItemObjectType = 19;

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

// Static, so the chosen filter outlives the layer: opening the screen again starts with the last
// search. searchParameter() hands out this same object, not a copy.
HideoutPrinceItemSearchParameter s_filter;

} // namespace

HideoutPrinceItemSearchParameter& HideoutPrinceItemLayer::searchParameter() {
    return s_filter;
}

HideoutPrinceItemLayer::~HideoutPrinceItemLayer() {
    forgetCaption();
}

HideoutPrinceItemLayer* HideoutPrinceItemLayer::create() {
    return engine::createAutoreleased<HideoutPrinceItemLayer>();
}

HideoutPrinceItemLayer* HideoutPrinceItemLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutPrinceItemLayer>("HideoutPrinceItemLayer");
}

engine::SEL_CCControlHandler HideoutPrinceItemLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const char* name) {
    static constexpr handlertable::Button<HideoutPrinceItemLayer> kButtons[] = {
        {"pressedSearch:", &HideoutPrinceItemLayer::pressedSearch},
    };
    // Only buttons whose target is this layer are bound; for others null is returned.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The order at the end matters: the origin list feeds the shown list, and the shown list has to be
// ready before the table is created, because the table's callbacks read it.
void HideoutPrinceItemLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                          "images/backgrounds/bgh_menu_%s.jpg");
    setupCaption("03047");
    const MCharacter character = HideoutWork::getCurrentCharacterMaster();
    const MItem item = HideoutWork::getCurrentCharacterPrinceItem();
    const int count = HideoutWork::getCurrentCharacterPrinceItemCount();
    setImg(std::string("_iconSprite"), PelmoraResourceUtil::getCardImagePath(character.cardId, 1));
    setImg(std::string("_itemSprite"), PelmoraResourceUtil::getObjectImagePath(
                                           static_cast<GameObjectType>(kItemObjectType), item.itemId));
    setText("_nameLabel", PelmoraFormat::format(
                              "%s", PelmoraResourceUtil::getObjectName(
                                        static_cast<GameObjectType>(kItemObjectType), item.itemId, false)));
    setText("_countLabel", PelmoraResourceUtil::createItemCountAndUnitString(
                               static_cast<GameObjectType>(kItemObjectType), count, item.itemId, false));
    updateSearchState();
    createDataListOrigin();
    // No grid exists yet at this point, so the reload inside does nothing; the call is needed for
    // shownList and the empty label.
    updateDataList();
    setupTableView();
}

bool HideoutPrinceItemLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

// The caption is shown on entering rather than on loading, and only if loading has provided one.
void HideoutPrinceItemLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    HideoutWork::playHideoutBgm();
    if (_captionView) _captionView->show();
}

// Has to follow each change of s_filter, since the picture depends on whether the filter is at its
// default.
void HideoutPrinceItemLayer::updateSearchState() {
    setBtnimg("_searchButton", s_filter.isDefault() ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

void HideoutPrinceItemLayer::createDataListOrigin() {
    originList.clear();
    const std::string current = HideoutWork::getCurrentCharacterId();
    for (const MHideoutPrince& row : HideoutWork::getHideoutPrinceList()) {
        // The current prince is left out, as his item is shown at the top of the screen. Rows
        // whose item or character is not in the master data are skipped before selectById() is
        // called for them.
        if (row.characterId == current || !MItemDao::isById(row.itemId) ||
            !MCharacterDao::isById(row.characterId))
            continue;
        const MCharacter& character = MCharacterDao::selectById(row.characterId);
        auto entry = std::make_shared<HideoutPrinceItemTableViewItemData>();
        entry->characterId = row.characterId;
        entry->cardId = character.cardId;
        entry->characterName = character.characterName;
        entry->kanaName = character.kanaName;
        entry->itemId = row.itemId;
        // The count is taken once, when the entry is made. Filtering and sorting use this stored
        // number and do not ask HideoutWork again.
        entry->itemCount = HideoutWork::getCharacterPrinceItemCount(row.characterId);
        entry->isSelectable = HideoutWork::isSelectableHideoutPrince(character);
        originList.push_back(std::move(entry));
    }
}

// Works from originList each time, so loosening the filter brings entries back. With counts 0, 3
// and 1, hasOnly set and a descending sort by number, the list becomes 3, 1. The empty label
// follows the result.
void HideoutPrinceItemLayer::updateDataList() {
    const bool hasOnly = s_filter.hasOnly;
    shownList = hideoutprincegrid::shownList(
        originList, s_filter.name, s_filter.sort, s_filter.orderState,
        [](const HideoutPrinceItemTableViewItemData& e) { return e.itemCount; },
        [hasOnly](const HideoutPrinceItemTableViewItemData& e) { return !hasOnly || e.itemCount > 0; });
    reloadGrid();
    setNodeVisible("_emptyLabel", shownList.empty());
}

void HideoutPrinceItemLayer::setupTableView() {
    setupGrid(
        getObject("_scrollArea"), [this] { return static_cast<int>(shownList.size()); },
        engine::Size(290, 140),
        [this](ThumbnailView* view, int column, int row) { return createTableViewItem(view, column, row); },
        [this](ThumbnailViewItem* item, std::size_t index) {
            auto* cell = dynamic_cast<HideoutPrinceItemTableViewItem*>(item);
            if (!cell) return;
            // Cells past the end are hidden, not removed: five entries make two rows of three, and
            // the sixth cell gets index 5 and stays invisible. Visibility is set both ways because
            // a cell may be filled again after the list has changed.
            cell->setVisible(index < shownList.size());
            if (index < shownList.size()) cell->setData(shownList[index]);
        });
}

ThumbnailViewItem* HideoutPrinceItemLayer::createTableViewItem(ThumbnailView*, int column, int) {
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [this](ThumbnailViewItem* item, int, int) { onTapped(item); };
    HideoutPrinceItemTableViewItem* cell = HideoutPrinceItemTableViewItem::createFromCcb(delegate);
    // Only the horizontal place is set here, with a gap of 4 and a left margin of 15. For a cell
    // 290 wide, column 2 lands at 2 * 294 + 15 = 603.
    if (cell) cell->setPositionX(static_cast<float>(column) * (cell->getContentSize().width + 4) + 15);
    return cell;
}

// The scrolling is stopped first, so the list does not drift on beneath the popup.
void HideoutPrinceItemLayer::onTapped(ThumbnailViewItem* item) {
    if (grid) grid->forceStopScrolling();
    playSE("11001");
    displayDetailPopup(dynamic_cast<HideoutPrinceItemTableViewItem*>(item));
}

void HideoutPrinceItemLayer::displayDetailPopup(HideoutPrinceItemTableViewItem* cell) {
    // An item of another type arrives as null from the cast in onTapped(), and a cell without data
    // has nothing to show; both end here without a popup.
    if (!cell || !cell->getData()) return;
    HideoutPrinceItemDetailPopup* popup = HideoutPrinceItemDetailPopup::createFromCcb();
    if (!popup) return;
    const std::shared_ptr<HideoutPrinceItemTableViewItemData> entry = cell->getData();
    popup->setData(entry->cardId, entry->characterName, entry->itemId, entry->itemCount, entry->isSelectable);
    // Copied by value into the callback, so the decision still names the tapped prince even if the
    // cell is refilled while the popup is open.
    const std::string characterId = entry->characterId;
    const std::int64_t cardId = entry->cardId;
    popup->_decisionCallback = [this, characterId, cardId] { changePrince(characterId, cardId); };
    addChild(popup, kPopupZOrder);
    popup->open();
}

void HideoutPrinceItemLayer::pressedSearch(engine::Ref*, unsigned int event) {
    // Other control events are ignored, and so are releases while the screen's touch is locked.
    if (event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) || !touchEnabled)
        return;
    playSE("11001");
    HideoutPrinceItemSearchPopup* popup = HideoutPrinceItemSearchPopup::createFromCcb();
    if (!popup) return;
    // The popup starts from the current filter. s_filter is written only in the decision callback,
    // so closing the popup without a decision leaves the list as it was.
    popup->setParameter(s_filter);
    popup->_decisionCallback = [this](HideoutPrinceItemSearchParameter edited) {
        s_filter.name = edited.name;
        s_filter.sort = edited.sort;
        s_filter.orderState = edited.orderState;
        s_filter.hasOnly = edited.hasOnly;
        // Both refreshes come after the four fields are stored, because they read s_filter
        // directly.
        updateSearchState();
        updateDataList();
    };
    addChild(popup, kPopupZOrder);
    popup->open();
}
