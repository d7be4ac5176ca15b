/*
 * Lists the stills of a prince's related forms as a paged grid and opens the still viewer on the
 * one touched. Entering gathers the forms, filters and sorts their stills into _entries and has
 * the base class build the pages, which take their items from a pool. Going back or choosing from
 * the menu stores the scene change in _pendingAction and hides the caption;
 * notifyCaptionEndComplete then runs it. Opening a still changes scene directly and keeps the
 * static search parameter, which onExit otherwise resets.
 */
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayer.h"

#include <algorithm>

#include "Classes/pelmora/Config/ConfigNaviVoice.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryDetailLayerParameter.h"
#include "Classes/pelmora/Scene/prince/gallery/PrinceGalleryLayerParameter.h"
#include "Classes/pelmora/Scene/prince/story/PrinceStoryScreenSupport.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/data/story/MStillDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/CharacterTypeUtil.h"
#include "Classes/pelmora/logic/StillLogic.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryItem.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGalleryPagePopup.h"
#include "Classes/pelmora/parts/prince/gallery/PrinceGallerySelectPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/base/Log.h"
#include "engine/ui/ControlButton.h"

// Static, so it outlives the layer that the constructor hands it to; what it holds is still there
// after a trip to the viewer.
SearchParameter PrinceGalleryLayer::_serchParamGallery;

PrinceGalleryLayer* PrinceGalleryLayer::create() {
    return engine::createAutoreleased<PrinceGalleryLayer>();
}

PrinceGalleryLayer::PrinceGalleryLayer()
    : PrincePagedGridLayer({"PrinceGalleryLayer", SCENE_PRINCE_GALLERY, kItemHeight, false, true, true},
                           _serchParamGallery) {}

PrinceGalleryLayer::~PrinceGalleryLayer() {
    _pendingAction = nullptr;
}

// ---- the list

std::vector<std::int64_t> PrinceGalleryLayer::listForms(std::int64_t cardId, std::int64_t& base) {
    // The card that the given one evolved from, or the fallback when it has no predecessor. Where
    // several cards lead to it, the first row is taken.
    auto predecessorOf = [](std::int64_t card, std::int64_t fallback) {
        const auto leading = MCardEvolutionCustomDao::selectByEvolutionedCardId(card);
        return leading.begin() != leading.end() ? leading.begin()->cardId : fallback;
    };
    std::vector<std::int64_t> forms;
    // For a first form, which has no predecessor, this is the card itself.
    base = predecessorOf(cardId, cardId);
    // The form reached from both the sun and the moon form: itself, then the forms of the
    // card its predecessor evolved from.
    if (CharacterTypeUtil::getType(cardId) == CharacterType::Twinkle) {
        // Two steps back are needed here. If 1 evolves into 2 and 3, and both into 4, opening 4
        // gives base 2, then base 1, and the forms 4, 1, 2, 3. Opening 1, 2 or 3 gives 1, 2, 3
        // without 4.
        forms.push_back(cardId);
        base = predecessorOf(base, base);
    }
    forms.push_back(base);
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(base))
        forms.push_back(row.evoAfterCardId);
    return forms;
}

std::vector<PrinceGalleryLayer::Entry> PrinceGalleryLayer::listEntries(const std::vector<std::int64_t>& forms,
                                                                       std::int64_t now) {
    const long account = PlatformUtils::getAccountId<long>();
    std::vector<Entry> entries;
    for (std::int64_t form : forms)
        for (const MCardStill& row : MCardStillCustomDao::selectByCardId(form)) {
            // Checked before selectById: a card may name a still that has no master row.
            if (!MStillDao::isById(row.stillId)) continue;
            const MStill& still = MStillDao::selectById(row.stillId);
            // Stills not yet released at the given time are left out altogether, so they add
            // nothing to the total in txt_num either.
            if (!StillLogic::isReleasedStill(now, still)) continue;
            entries.emplace_back(TGetStillDao::isById(account, row.stillId), still);
        }
    // The stills were gathered form by form; seqNo now orders them across forms. Equal numbers
    // keep the order of the forms because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.second.seqNo < b.second.seqNo; });
    return entries;
}

void PrinceGalleryLayer::createTableViewData() {
    const std::int64_t cardId = _sceneParameter ? _sceneParameter->cardId : 0;
    if (!_sceneParameter) engine::log(engine::LogLevel::Error, "PrinceGalleryLayer: opened without a prince");
    // listForms also writes _baseCardId, which onTouchStill later passes to the viewer. Without a
    // parameter the card id is 0 and the lookups go on with that.
    _entries = listEntries(listForms(cardId, _baseCardId), TimeSyncLogic::getInstance()->getSyncedUnixTime());
    _acquiredCount = static_cast<unsigned int>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.first; }));
    // Owned over listed: 3 acquired stills among 12 entries read "3/12".
    setText("txt_num", PelmoraFormat::format("%d/%zu", static_cast<int>(_acquiredCount), _entries.size()));
}

void PrinceGalleryLayer::createTableView() {
    buildPageView();
}

// ---- items

PrinceGalleryItem* PrinceGalleryLayer::reusePrinceGalleryItem() {
    for (const auto& item : _itemPool)
        if (!item->getParent()) return item.get();
    auto* item = dynamic_cast<PrinceGalleryItem*>(PartsBase::loadUI(PrinceGalleryItem::kLayout));
    if (!item) {
        engine::log(engine::LogLevel::Error, "PrinceGalleryLayer: %s cannot be read",
                    PrinceGalleryItem::kLayout);
        return nullptr;
    }
    // The pool's hold keeps an item alive while it is on no page.
    _itemPool.emplace_back(item);
    return item;
}

engine::Node* PrinceGalleryLayer::pageNodeAt(int index, int row, int column) {
    PrinceGalleryItem* item = createPageNode(index, row, column);
    return item;
}

PrinceGalleryItem* PrinceGalleryLayer::createPageNode(int index, int row, int column) {
    PrinceGalleryItem* item = reusePrinceGalleryItem();
    if (!item) return nullptr;
    // A pooled item still carries the tag, callback and still of its last place, so these are set
    // anew each time. index must lie within _entries; it is not checked here.
    item->setTag(index + kItemTagBase);
    item->setCallbackOnClick([this](PrinceGalleryItem* touched) { onTouchStill(touched); });
    item->setDispData(_entries[index].second, _entries[index].first);
    placeItem(item, row, column);
    return item;
}

// ---- entering

void PrinceGalleryLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    // With the root node in place, entering again must not build the frame and the pages a second
    // time.
    if (m_rootNode) return;
    showFrame(SCENE_PRINCE_GALLERY, [this](PelmoraSceneType type) {
        // Captures the scene type by value, because the action runs after this callback has
        // returned, once the caption is gone.
        _pendingAction = [type] {
            ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(type, nullptr));
        };
        hideCaption();
        return true;
    });
    // Has to precede createTableView: the items are filled from _entries by index.
    createTableViewData();
    stretchScroll();
    createTableView();
    bindArrows();
    setNodeVisible("node_page_controll", false);
}

void PrinceGalleryLayer::onEnterTransitionDidFinish() {
    PelmoraCoreLayer::onEnterTransitionDidFinish();
    showCaption();
    ConfigNaviVoice* naviVoice = ConfigNaviVoice::getInstance();
    if (naviVoice->getIsPlayNaviVoice()) {
        if (MVoiceDao::isById(kNaviVoiceId))
            PelmoraSoundManager::getInstance()->playVOICE(
                MVoiceDao::selectById(kNaviVoiceId).voiceFileId.c_str());
        // The request is good for one entry; it is cleared even when the voice has no row, so it
        // does not linger for a later visit.
        naviVoice->setIsPlayNaviVoice(false);
    }
    princestory::checkSectionTutorial(this, SCENE_PRINCE_GALLERY);
}

// ---- buttons and stills

void PrinceGalleryLayer::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button || (event != PartsBase::kTouchUpInside && event != PartsBase::kTouchUpOutside)) return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
    if (button->getName() == "btn_move") openPagePopup();
}

void PrinceGalleryLayer::onTouchStill(PrinceGalleryItem* item) {
    // Must be set before the scene changes, since onExit reads it to decide whether the search
    // parameter survives.
    _resetPageOnExit = false;
    PrinceGalleryDetailLayerParameter parameter;
    // The base card, not the form the gallery was opened with, so the viewer's title does not
    // depend on which form was chosen.
    parameter.cardId = _baseCardId;
    parameter.stillId = item->getMStill().stillId;
    // Passes the whole list in grid order, stills not yet acquired included, so the viewer pages
    // through the same sequence.
    for (const Entry& entry : _entries)
        parameter.stillIds.push_back(entry.second.stillId);
    ApplicationManager::getInstance()->changeScene(SCENE_PRINCE_GALLERY_DETAIL, parameter);
}

// ---- leaving

PartsBase* PrinceGalleryLayer::backKeyPopup(engine::Node* holder) {
    // One popup is returned at a time, and the select popup goes before the page popup.
    PartsBase* popup = closable<PrinceGallerySelectPopup>(holder, "pelmora-popup-PrinceSelectPopup");
    if (!popup) popup = closable<PrinceGalleryPagePopup>(holder, "pelmora-popup-PrinceGalleryPagePopup");
    return popup;
}

void PrinceGalleryLayer::pressedBack(Caption*) {
    PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
    // Stored before hideCaption, so the action is in place even if the caption reports its end at
    // once.
    _pendingAction = [] { ApplicationManager::getInstance()->changePreviousScene(); };
    hideCaption();
}

void PrinceGalleryLayer::notifyCaptionEndComplete(Caption*) {
    // Empty when the caption ended without a scene change waiting.
    if (_pendingAction) _pendingAction();
}

void PrinceGalleryLayer::onExit() {
    // The pool is not used after this.
    _itemPool.clear();
    PelmoraCoreLayer::onExit();
    // Skipped after a touch on a still; every other way out starts the next visit from a fresh
    // parameter.
    if (_resetPageOnExit) _serchParamGallery.reset();
}
