// The party screen's automatic building of the shown deck: the option popup, the deck the
// rules build, its save, and the member cell rebuilt once the new members are downloaded.
#include "Classes/pelmora/Config/ConfigDeckUpdate.h"
#include "Classes/pelmora/Config/ConfigQuest.h"
#include "Classes/pelmora/Scene/quest/QuestMemberLayer.h"
#include "Classes/pelmora/data/deck/TUserDeckDao.h"
#include "Classes/pelmora/data/quest/MQuestDao.h"
#include "Classes/pelmora/logic/CardStyleLogic.h"
#include "Classes/pelmora/logic/DeckStatusLogic.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/PrinceAutoSelectPopup.h"
#include "Classes/pelmora/parts/quest/QuestMemberTableCell.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/LayoutWidget.h"

// Only shows the option popup; the building itself starts from the yes callback, through
// execAutoMemberSelect.
void QuestMemberLayer::pressedAutoEditButton() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    PrinceAutoSelectPopup* popup = PrinceAutoSelectPopup::createFromFile();
    if (!popup) return;
    popup->setTag(kOptionPopupTag);
    popup->setYesCallback([this](PrinceAutoSelectPopup* chosen) {
        if (!chosen) return;
        chosen->rememberChoice();
        // The three choices are copied out of the popup while it is still a child of this screen,
        // since the removal below may destroy it.
        const ConfigSortPrince::EditTarget target = chosen->getEditTarget();
        const ConfigSortPrince::AutoEditType type = chosen->getAutoEditType();
        const CardAttr attr = chosen->getPrinceSortAttrType();
        execAutoMemberSelect(target, type, attr);
        removeChildByTag(kOptionPopupTag, true);
    });
    popup->setNoCallback([this] { removeChildByTag(kOptionPopupTag, true); });
    popup->setBackgroundTouchEnable(false);
    // One below the largest int, so the popup lies above the guides at kGuideZOrder (2147483643).
    addChild(popup, 2147483646);
}

void QuestMemberLayer::execAutoMemberSelect(ConfigSortPrince::EditTarget target,
                                            ConfigSortPrince::AutoEditType type, CardAttr attr) {
    // Leaves before the loading layer goes up, so there is nothing to take down again on this
    // path.
    if (target == ConfigSortPrince::EditTarget::None || !shownDeck()) return;
    showLoadingConnectLayerWithBand(engine::Color4B(0, 0, 0, 0), 0, 0);
    // Deck numbers start at 1 and page indexes at 0: the page with index 2 is deck 3.
    const int deckNo = _shownDeckIndex + 1;
    const TUserDeck built = DeckStatusLogic::getAutoSelectDeck(deckNo, target, type, attr, false);
    // An earlier update is let go first. Its delegate is cleared only if it is still this screen,
    // and the release balances the retain made below.
    if (_deckUpdate) {
        if (_deckUpdate->getDelegate() == this) _deckUpdate->setDelegate(nullptr);
        _deckUpdate->release();
        _deckUpdate = nullptr;
    }
    // The cards are only registered here, by display card id rather than user card id; the
    // download starts in the save's callback.
    ResourcePreloader* preloader = getResourcePreloader();
    for (const TUserDeckCard& slot : built.deckCardList)
        preloader->registerCard(static_cast<long>(CardStyleLogic::getDispCardId(slot.userCardId)),
                                ResourcePreloader::FLAG_ALL, false);
    _deckUpdate = engine::createAutoreleased<ConfigDeckUpdate>();
    _deckUpdate->retain();
    _deckUpdate->setDelegate(this);
    _deckUpdate->editDeckNo = deckNo;
    _deckUpdate->setUserDeckList({built});
    // The index is captured by value with the built deck, so a page turned before the answer
    // cannot send the deck to another entry of the list.
    const int index = _shownDeckIndex;
    _deckUpdate->setCallback([this, built, index](const engine::ValueMap&) {
        TUserDeckDao::updateEntity(built);
        if (index < 0 || index >= static_cast<int>(_deckList.size())) return;
        _deckList[static_cast<size_t>(index)] = built;
        setLeaderSkill(built.deckCardList);
        showTotalStatus(built);
        setRestriction();
        displayMissionWarning(built);
        getResourcePreloader()->download(getFinishedDownloadCallback(), false, true);
    });
    // A send refused at once answers nothing: the back key must not stay held.
    _deckSaveOnItsWay = _deckUpdate->setEditType(ConfigDeckUpdate::Normal);
}

std::function<void()> QuestMemberLayer::getFinishedDownloadCallback() {
    // Deck and quest are read when the download ends, not when the callback is made, so the cell
    // is built from the state of that moment.
    return [this] {
        const TUserDeck* deck = shownDeck();
        const std::int64_t questId = ConfigQuest::getInstance()->questId;
        const std::int64_t questGroupId = MQuestDao::selectById(questId).questGroupId;
        QuestMemberTableCell* cell = nullptr;
        if (deck) {
            cell = createRestrictedCell(
                *deck, getBonusEffectList(PlatformUtils::getAccountId<long long>(), questGroupId),
                getMQuestRestriction(questId), questGroupId);
        }
        engine::Layout* page = _pageView ? _pageView->getPage(_pageView->getCurPageIndex()) : nullptr;
        if (page && cell) {
            // The old cell goes first, and the entries in _cells and deckCells are replaced right
            // after, as they are plain pointers that do not keep a cell alive.
            page->removeAllChildren();
            cell->setPositionY(-_memberCellOffset);
            cell->setTag(kCellTag);
            page->addChild(cell);
            // The bound is taken from _cells alone, so deckCells must keep the same length.
            if (_shownDeckIndex >= 0 && _shownDeckIndex < static_cast<int>(_cells.size())) {
                _cells[static_cast<size_t>(_shownDeckIndex)] = cell;
                deckCells[static_cast<size_t>(_shownDeckIndex)] = dynamic_cast<QuestMemberTableCellCN*>(cell);
            }
        }
        // The cast also yields null for a null cell. An edition cell gets its member cells from
        // the timer, restarted here for this deck alone instead of with -1 for every deck.
        if (page && dynamic_cast<QuestMemberTableCellCN*>(cell)) regSchedule(_shownDeckIndex);
        // Runs even when no deck, page or cell was found, and so ends the loading layer that
        // execAutoMemberSelect put up.
        hideLoadingLayer(0, 0);
    };
}
