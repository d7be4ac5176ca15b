/*
 * Shows the current prince and a grid of the others, and carries a choice through to the room.
 * Loading the layout fills the labels, restores the saved search, builds the full list, derives
 * the shown list from it and sets up the grid; entering then adds the animated character and picks
 * the timeline. A new search saves the filter and derives the shown list again. A tap on a cell
 * opens the confirm popup, whose decision starts the change through the base class. In tutorial
 * mode the room waits for one more server reply.
 */
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer.h"

#include <cstring>

#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Scene/ScreenLayout.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSearchPopup.h"
#include "Classes/pelmora/Scene/hideout/popup/HideoutPrinceSelectConfirmPopup.h"
#include "Classes/pelmora/Scene/hideout/scene/HideoutPrinceGridList.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideCustomDao.h"
#include "Classes/pelmora/data/card/MCharacterDao.h"
#include "Classes/pelmora/hideout/HideoutTutorialWork.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/hideout/HideoutPrinceCells.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/ui/Control.h"

namespace {

void playSE(const char* cue) {
    PelmoraSoundManager::getInstance()->playSE(cue, false, 0.0f);
}

} // namespace

HideoutPrinceSelectLayer::~HideoutPrinceSelectLayer() {
    forgetCaption();
}

HideoutPrinceSelectLayer* HideoutPrinceSelectLayer::create() {
    return engine::createAutoreleased<HideoutPrinceSelectLayer>();
}

HideoutPrinceSelectLayer* HideoutPrinceSelectLayer::createFromCcb() {
    return screenlayout::ownLayout<HideoutPrinceSelectLayer>("HideoutPrinceSelectLayer");
}

bool HideoutPrinceSelectLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    // This member is handled apart from the base's because it needs a type check. A node of
    // another type is reported and leaves the member null, which onNodeLoaded() allows for. True
    // is returned either way, as the name has been dealt with.
    if (target == this && name && std::strcmp(name, "_triggerNode") == 0) {
        auto* trigger = dynamic_cast<PelmoraTriggerNode*>(node);
        if (!trigger)
            layoutmembers::reportAssertion("Classes/pelmora/Scene/hideout/scene/HideoutPrinceSelectLayer",
                                           __LINE__);
        _triggerNode = trigger;
        return true;
    }
    return HideoutPrinceGridLayerBase::onAssignCCBMemberVariable(target, name, node);
}

engine::SEL_CCControlHandler HideoutPrinceSelectLayer::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                     const char* name) {
    static constexpr handlertable::Button<HideoutPrinceSelectLayer> kButtons[] = {
        {"pressedSearch:", &HideoutPrinceSelectLayer::pressedSearch},
    };
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

// The order of the last steps matters: tutorialMode selects the scroll area in setupTableView(),
// the filter must be restored before the button image and the shown list are derived from it, and
// the full list must exist before it is filtered.
void HideoutPrinceSelectLayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    HideoutWork::updateBackgroundMenuType(getObjectAs<engine::Sprite>("_background"),
                                          "images/backgrounds/bgh_menu_%s.jpg");
    setupCaption("03048");
    const MCharacter character = HideoutWork::getCurrentCharacterMaster();
    int cvId = 0;
    // Just the first linked row counts. Without one cvId stays 0, and the label is left empty if
    // no record has that id.
    for (const auto& link : MCvInsideCustomDao::selectByCardId(character.cardId)) {
        cvId = link.cvId;
        break;
    }
    setImg(std::string("_iconSprite"), PelmoraResourceUtil::getCardImagePath(character.cardId, 1));
    setText("_nameLabel", character.characterName);
    setText("_cvLabel", MCvDao::isById(cvId) ? MCvDao::selectById(cvId).cvName : std::string());
    setText("_levelLabel", PelmoraFormat::format("%d", HideoutWork::getCurrentCharacterDearnessLevel()));
    if (_triggerNode)
        _triggerNode->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
            if (characterView) characterView->playMotionByTriggerNode(properties);
        };
    tutorialMode = !HideoutTutorialWork::isFinishedTutorialAtFirstTransition();
    setSearchParameter();
    updateSearchState();
    createDataListOrigin();
    updateDataList();
    setupTableView();
}

void HideoutPrinceSelectLayer::startPreloadResource() {
    ResourcePreloader* preloader = getResourcePreloader();
    preloader->registerHideoutPrince(HideoutWork::getCurrentCharacterId());
    // The completion callback is empty because isFinishedPreloadResource() asks the preloader for
    // its state instead.
    preloader->download([] {}, true, true);
}

bool HideoutPrinceSelectLayer::isFinishedPreloadResource() {
    return getResourcePreloader()->isFinished();
}

void HideoutPrinceSelectLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    HideoutWork::playHideoutBgm();
    // Done before the caption is shown, so the tutorial never offers a way back.
    if (tutorialMode && _captionView) _captionView->hideBackButton();
    setupSpine();
    if (_captionView) _captionView->show();
    const char* timeline = tutorialMode ? "tutorial" : "default";
    // The layout need not have the named sequence; without it the screen simply keeps its loaded
    // state. The zero duration starts the timeline with no blend.
    if (engine::LayoutAnimationManager* manager = getAnimationManager();
        manager && manager->hasSequenceNamed(timeline))
        manager->runAnimationsForSequenceNamedTweenDuration(timeline, 0);
}

void HideoutPrinceSelectLayer::setupSpine() {
    engine::Node* parent = getObject("_spineNode");
    if (!parent) return;
    const std::string characterId = HideoutWork::getCurrentCharacterMaster().characterId;
    if (!MCharacterDao::isById(characterId)) return;
    // onEnter() can run more than once, so the earlier view is removed first; otherwise two
    // characters would stand on top of each other. The member is a plain pointer, valid as long as
    // the parent node holds the view.
    if (characterView) characterView->removeFromParent();
    characterView = HideoutUICharacterViewController::create(characterId);
    if (!characterView) return;
    characterView->setPosition(0, 0);
    parent->addChild(characterView);
}

// Counterpart of saveSearchParameter(): HideoutWork keeps the search between visits to this
// screen. A field added to the filter has to go into both methods, or it is lost on the next
// visit.
void HideoutPrinceSelectLayer::setSearchParameter() {
    filter.name = HideoutWork::getPrinceSearchName();
    filter.sort = HideoutWork::getPrinceSearchSortTypeValue();
    filter.orderState = HideoutWork::getPrinceSearchOrderStateAsc();
}

void HideoutPrinceSelectLayer::saveSearchParameter() {
    HideoutWork::savePrinceSearchName(filter.name);
    HideoutWork::savePrinceSearchSortTypeValue(filter.sort);
    HideoutWork::savePrinceSearchOrderStateAsc(filter.orderState);
}

// The button doesn't follow the filter by itself, so this must be called after each change to it.
void HideoutPrinceSelectLayer::updateSearchState() {
    setBtnimg("_searchButton", filter.isDefault() ? "images/ui/btn_00254.png" : "images/ui/btn_00253.png");
}

void HideoutPrinceSelectLayer::createDataListOrigin() {
    originList.clear();
    const std::string current = HideoutWork::getCurrentCharacterId();
    for (const MHideoutPrince& row : HideoutWork::getHideoutPrinceList()) {
        // The current prince is left out, being shown above the grid. Rows without a character
        // record are skipped too, so the lookup on the next line finds its record.
        if (row.characterId == current || !MCharacterDao::isById(row.characterId)) continue;
        const MCharacter& character = MCharacterDao::selectById(row.characterId);
        auto entry = std::make_shared<HideoutPrinceSelectTableViewItemData>();
        entry->characterId = row.characterId;
        entry->cardId = character.cardId;
        entry->characterName = character.characterName;
        entry->kanaName = character.kanaName;
        entry->isSelectable = HideoutWork::isSelectableHideoutPrince(character);
        // A prince who cannot be chosen gets -1 in place of a level: a selectable one at level 12
        // carries 12, a locked one -1. updateDataList() hands this number on as his level.
        entry->dearnessLevel =
            entry->isSelectable ? HideoutWork::getCharacterDearnessLevel(row.characterId) : -1;
        originList.push_back(std::move(entry));
    }
}

void HideoutPrinceSelectLayer::updateDataList() {
    // The full list is the source each time and stays as it is, so loosening the filter brings
    // entries back without rebuilding them. The last predicate accepts every entry, as this screen
    // has no further condition.
    shownList = hideoutprincegrid::shownList(
        originList, filter.name, filter.sort, filter.orderState,
        [](const HideoutPrinceSelectTableViewItemData& e) { return e.dearnessLevel; },
        [](const HideoutPrinceSelectTableViewItemData&) { return true; });
    // Reloading comes after the list is replaced, since the grid takes its count and cell contents
    // from shownList.
    reloadGrid();
    setNodeVisible("_emptyLabel", shownList.empty());
}

void HideoutPrinceSelectLayer::setupTableView() {
    setupGrid(
        getObject(tutorialMode ? "_scrollAreaTutorial" : "_scrollArea"),
        [this] { return static_cast<int>(shownList.size()); }, engine::Size(304, 120),
        [this](ThumbnailView* view, int column, int row) { return createTableViewItem(view, column, row); },
        [this](ThumbnailViewItem* item, std::size_t index) {
            auto* cell = dynamic_cast<HideoutPrinceSelectTableViewItem*>(item);
            if (!cell) return;
            // A cell can be asked for an index past the end of the list. With five entries, index
            // 5 hides the cell, while 0 to 4 show it and give it data. The bounds check also keeps
            // the access below valid.
            cell->setVisible(index < shownList.size());
            if (index < shownList.size()) cell->setData(shownList[index]);
        });
}

ThumbnailViewItem* HideoutPrinceSelectLayer::createTableViewItem(ThumbnailView*, int column, int) {
    ThumbnailViewItemDelegate* delegate = ThumbnailViewItemDelegate::create();
    delegate->onTap = [this](ThumbnailViewItem* item, int, int) { onTapped(item); };
    HideoutPrinceSelectTableViewItem* cell = HideoutPrinceSelectTableViewItem::createFromCcb(delegate);
    // Only the horizontal place is set here. For a cell 272 wide, columns 0 and 1 stand at 18 and
    // 322, a step of 304 that equals the cell width given to setupGrid().
    if (cell) cell->setPositionX(static_cast<float>(column) * (cell->getContentSize().width + 32) + 18);
    return cell;
}

void HideoutPrinceSelectLayer::onTapped(ThumbnailViewItem* item) {
    // Stops a list that is still gliding, so it doesn't move on beneath the popup.
    if (grid) grid->forceStopScrolling();
    playSE("11001");
    // The cast gives null for another kind of item; displayConfirmPopup() checks for that.
    displayConfirmPopup(dynamic_cast<HideoutPrinceSelectTableViewItem*>(item));
}

void HideoutPrinceSelectLayer::displayConfirmPopup(HideoutPrinceSelectTableViewItem* cell) {
    if (!cell || !cell->getData()) return;
    HideoutPrinceSelectConfirmPopup* popup = HideoutPrinceSelectConfirmPopup::createFromCcb();
    if (!popup) return;
    // Both ids are copied out because the decision comes later, when the cell may show another
    // entry or be gone. The lambda therefore holds values and not the cell.
    const std::string characterId = cell->getData()->characterId;
    const std::int64_t cardId = cell->getData()->cardId;
    popup->setData(characterId);
    popup->_decisionCallback = [this, characterId, cardId] { changePrince(characterId, cardId); };
    addChild(popup, kPopupZOrder);
    popup->open();
}

// Outside the tutorial the room opens at once. In it, touches are switched off and the finish
// request is sent with this layer as receiver; eventConnectionEnd() then opens the room.
void HideoutPrinceSelectLayer::onPrinceChanged() {
    if (!tutorialMode) {
        changeToRoom();
        return;
    }
    // The room opens once the tutorial section is finished.
    setTouchEnabled(false);
    ConfigSectionTutorial::getInstance()->sendFinishSectionTutorial(
        HideoutTutorialWork::getTutorialIdAtFirstTransition(), this);
}

void HideoutPrinceSelectLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    // Replies to other requests can arrive here as well, so the path decides; just the tutorial's
    // finish leads to the room.
    if (apiPath == ConfigSectionTutorial::kFinishPath) changeToRoom();
}

void HideoutPrinceSelectLayer::pressedSearch(engine::Ref*, unsigned int event) {
    if (event != static_cast<unsigned int>(engine::Control::EventType::TOUCH_UP_INSIDE) || !touchEnabled)
        return;
    playSE("11001");
    HideoutPrinceSearchPopup* popup = HideoutPrinceSearchPopup::createFromCcb();
    if (!popup) return;
    popup->_decisionCallback = [this](HideoutPrinceSearchParameter edited) {
        // The three fields are copied first because the calls after them all read the filter: one
        // stores it, one picks the button image and one rebuilds the shown list.
        filter.name = edited.name;
        filter.sort = edited.sort;
        filter.orderState = edited.orderState;
        saveSearchParameter();
        updateSearchState();
        updateDataList();
    };
    popup->setParameter(filter);
    addChild(popup, kPopupZOrder);
    popup->open();
}
