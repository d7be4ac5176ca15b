#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, where a popup
// stands, and the state of the screens that keep it to themselves.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace testsupport {

struct TestAccess {
    template <class T> static void destroy() { T::destroyInstance(); }
    // The parameters removed from an application manager's history and not yet deleted.
    template <class M> static std::size_t removedParameterCount(const M& manager) {
        return manager.m_removedParameters.size();
    }
    // The parameters of changes handed to its wait manager and not yet run.
    template <class M> static std::size_t waitingParameterCount(const M& manager) {
        return manager.m_waitingParameters.size();
    }
    // Where a popup stands (AbstractPopupBase::State).
    template <class P> static int stateOf(const P& popup) { return popup.getState(); }
    // A screen's busy flag while its request, or its popup, and what follows it run.
    template <class L> static bool busyOf(const L& layer) {
        if constexpr (requires { layer._busy; })
            return layer._busy;
        else
            return layer._isBusy;
    }
    // A screen's move-page flag (its busy flag), read and set.
    template <class L> static bool movePageOf(const L& layer) { return layer.getIsMovePage(); }
    template <class L> static void setMovePage(L& layer, bool on) { layer.setIsMovePage(on); }
    // Whether a view takes touches, and whether it is held by a finger.
    template <class V> static bool touchEnabledOf(const V& view) { return view._isTouchEnabled; }
    template <class V> static bool grabbedOf(const V& view) { return view._isGrabbed; }
    // A screen's flag of a request on its way.
    template <class L> static bool connectingOf(const L& layer) { return layer._isConnecting; }
    // The model a screen counts its amounts in.
    template <class L> static auto* modelOf(const L& layer) { return layer._model.get(); }
    // The rows a list screen offers, in its order.
    template <class L> static const auto& stagesOf(const L& layer) { return layer._stages; }
    // The scene a screen leaves for once its caption has gone (0: none yet).
    template <class L> static int nextSceneOf(const L& layer) { return layer._nextScene; }
    // The birthday scene's message window, its princes in order, and whether it takes touches.
    template <class L> static auto* messagePartsOf(const L& layer) { return layer._messageParts; }
    template <class L> static const auto& princeOrderOf(const L& layer) { return layer._princeOrder; }
    template <class L> static bool touchAcceptOf(const L& layer) { return layer._touchAccept; }
    // The steps a sequence has still to run.
    template <class S> static std::size_t stepsLeftOf(const S& sequence) {
        return sequence._sequenceList.size();
    }
    // A screen's memory-piece sort settings back to its default.
    template <class L> static void resetMemopiSort() { L::s_configSortMemopi = L::s_defaultConfigSortMemopi; }
    // A screen's skip button.
    template <class L> static auto* skipButtonOf(const L& layer) { return layer._skipButton; }
    // The award top's swipe hint, due again as at the program's start.
    template <class L> static void resetSwipeHint() { L::swipeHintFirstShow = true; }
    // Whether a story row may be played, and what its key use asks, as a relation screen judges.
    template <class L, class R> static bool canPlayOf(const R& row) { return L::isCanPlay(row); }
    template <class L, class S> static auto keyUseOf(const S& story) { return L::planKeyUse(story); }
    // Whether a screen may make its popups (off: each one fails to be made).
    template <class L> static void setPopupsAllowed(L& layer, bool on) { layer.popupAllowed = on; }
    // The story ids saved under a key, as the new-story marks read them.
    template <class L> static auto storedIdsOf(const char* key, bool* saved = nullptr) {
        return L::loadIdsFromLocalData(key, saved);
    }
    // The part a screen's scroll view holds as its container, as that part's class.
    template <class P, class L> static P* containerOf(const L& layer) {
        return layer._scrollView ? dynamic_cast<P*>(layer._scrollView->getContainer()) : nullptr;
    }
    // A story list request's lists as a reply would leave them.
    template <class C, class V> static void setStoryInfos(C& config, V list) {
        config._princeStoryInfoList = std::move(list);
        config.rebuildAdditionalRewards();
    }
    template <class C, class V> static void setMemoryPieceStories(C& config, V list) {
        config._memoryPieceStoryList = std::move(list);
    }
    // Fields and steps of the prince, present, profile and party screens the tests read.
    // What a favourite, supporter or deck screen has the player edit (its select type).
    template <class L> static auto selectTypeOf(const L& layer) {
        if constexpr (requires { layer.selectType; })
            return layer.selectType;
        else if constexpr (requires { layer.supportSelectType; })
            return layer.supportSelectType;
        else
            return layer.deckSelectType;
    }
    // A favourite screen's profile prince (user card id) and its item.
    template <class L> static auto profileUserCardIdOf(const L& layer) { return layer.profileUserCardId; }
    template <class L> static auto* profileMemberOf(const L& layer) { return layer.profileMember; }
    // Whether a screen's edit differs from what is stored.
    template <class L> static bool favoriteChangedOf(const L& layer) { return layer.isFavoriteChanged; }
    // A favourite screen's slot item (1..5), and a tap on its list's reset item.
    template <class L> static auto* favoriteMemberOf(const L& layer, int slotNo) {
        return layer.getFavoriteMember(slotNo);
    }
    template <class L> static void tapResetItem(L& layer) { layer.onResetItemClicked(); }
    // A supporter screen's seven slots (princes, memory pieces), and whether OK has been pressed.
    template <class L> static const auto& supportCardIdsOf(const L& layer) {
        return layer.supportUserCardIds;
    }
    template <class L> static const auto& supportPieceIdsOf(const L& layer) {
        return layer.supportUserMemoryPieceIds;
    }
    template <class L> static bool savingOf(const L& layer) { return layer.isSaving; }
    // A tap on the first cell of a deck screen's prince grid or memory-piece grid.
    template <class L> static void tapPrinceFirstCell(L& layer) {
        if constexpr (requires { layer.onClickedPrinceFirstCell(); })
            layer.onClickedPrinceFirstCell();
        else
            layer.onClickedPrinceResetCell();
    }
    template <class L> static void tapMemopiFirstCell(L& layer) {
        if constexpr (requires { layer.onClickedMemopiFirstCell(); })
            layer.onClickedMemopiFirstCell();
        else
            layer.onClickedMemopiResetCell();
    }
    // A favourite screen's base: its group drawn over the turntable.
    template <class L> static auto* uiNodeOf(const L& layer) { return layer.uiNode; }
    // A result screen's animations, the one running (3: all played on the training result), and
    // those it picks for a training result.
    template <class L> static int animIndexOf(const L& layer) {
        if constexpr (requires { layer._animIndex; })
            return layer._animIndex;
        else
            return layer.animationIndex;
    }
    template <class L> static const auto& animFilesOf(const L& layer) { return layer._animFileList; }
    template <class L, class P> static auto animFilesFor(const P& parameter) {
        return L::animFileList(parameter);
    }
    // The prince menu's five main buttons, and whether it shows the new-story badge for the
    // sum of the badge counts.
    template <class L> static auto* mainMenusOf(const L& layer) { return layer._mainMenus; }
    template <class L, class F> static bool newStoryBadgeShownFor(int badgeSum, const F& hasNewStory) {
        return L::isNewStoryBadgeShown(badgeSum, hasNewStory);
    }
    // The tending screen: why an item cannot be used on these values, the items valid at a
    // time, and whether an item's request is on its way.
    template <class L> static auto infoPopupTypeFor(int itemType, int sun, int moon) {
        return L::infoPopupTypeFor(itemType, sun, moon);
    }
    template <class L, class T> static auto tendingItemsFor(T now) { return L::tendingItems(now); }
    template <class L> static bool usingItemOf(const L& layer) { return layer.usingItem; }
    // The partner choice: its turntable, the background of a slot, and how many pictures are in.
    template <class L> static auto* turnTableViewOf(const L& layer) { return layer._turnTableView; }
    template <class L> static const auto& backgroundNameOf(const L& layer, int slot) {
        return layer.getBackgroundName(slot);
    }
    template <class L> static int loadedCountOf(const L& layer) { return layer._loadedCount; }
    // A prince list screen's display state, and its sorted and filtered princes.
    template <class L> static int displayStateOf(const L& layer) { return layer._displayState; }
    template <class L> static const auto* sortedCardsOf(const L& layer) {
        return layer._sortedCardContainer.get();
    }
    // The farewell screen: what the chosen princes sell for, its sale request on its way, and
    // its lesson text at rest; a double tap on a prince, the sale sent, and its confirmation.
    template <class L> static auto saleTotalGoldOf(const L& layer) { return layer._saleTotalGold; }
    template <class L> static auto saleTotalRingOf(const L& layer) { return layer._saleTotalRing; }
    template <class L> static bool saleConnectingOf(const L& layer) { return layer._isSaleConnecting; }
    template <class L> static bool lessonTextIdleOf(const L& layer) { return layer._isLessonTextIdle; }
    template <class L, class C> static void doubleTapPrince(L& layer, const C& card) {
        layer.doubleTapPrince(card);
    }
    template <class L> static void sendSale(L& layer) { layer.sendSale(); }
    template <class L> static auto* goodbyePopupOf(const L& layer) { return layer.findGoodbyePopup(); }
    // The evolution screen's targets, and whether its animation screen is running one.
    template <class L> static const auto& targetsOf(const L& layer) { return layer._targets; }
    template <class L> static bool animatingOf(const L& layer) { return layer.isAnimating; }
    // The prince detail's outfits in order, their page view, and whether one is new.
    template <class L> static const auto& styleIdsOf(const L& layer) { return layer._styleIds; }
    template <class L> static auto* stylePageViewOf(const L& layer) { return layer._stylePageView; }
    template <class L> static bool newStyleOf(const L& layer) { return layer._hasNewStyle; }
    // The deck top's decks, its section tutorial running, and a scene change waiting for the
    // caption; a new deck name from the rename popup, a page turned, a long tap on a prince.
    template <class L> static const auto& userDecksOf(const L& layer) { return layer.userDecks; }
    template <class L> static bool sectionTutorialActiveOf(const L& layer) {
        return layer.sectionTutorialActive;
    }
    template <class L> static bool hasLeaveActionOf(const L& layer) {
        return static_cast<bool>(layer.leaveAction);
    }
    template <class L> static void applyNewDeckName(L& layer, const std::string& text) {
        layer.applyNewDeckName(text);
    }
    template <class L> static void pageIndexChanged(L& layer, std::int64_t page, int moveCode) {
        layer.pageIndexChanged(page, moveCode);
    }
    template <class L> static void princeLongTapped(L& layer, int deckNo, int slotNo) {
        layer.princeLongTapped(deckNo, slotNo);
    }
    // The deck choice: the deck shown and its index, the decks being edited, its four member
    // popups and the carousel; a deck change the carousel announces, and the one it makes.
    template <class L> static const auto& currentDeckOf(const L& layer) { return layer.currentDeck; }
    template <class L> static int currentDeckIndexOf(const L& layer) { return layer.currentDeckIndex; }
    template <class L> static const auto& editingDeckListOf(const L& layer) { return layer.editingDeckList; }
    template <class L> static auto* princeSimpleDetailPopupOf(const L& layer) {
        return layer.princeSimpleDetailPopup;
    }
    template <class L> static auto* memopiSimpleDetailPopupOf(const L& layer) {
        return layer.memopiSimpleDetailPopup;
    }
    template <class L> static auto* princeSkillPopupOf(const L& layer) { return layer.princeSkillPopup; }
    template <class L> static auto* memopiSkillPopupOf(const L& layer) { return layer.memopiSkillPopup; }
    template <class L> static auto* carouselOf(const L& layer) { return layer.ccbBaseDeckParts; }
    template <class L> static void willChangeDeck(L& layer, int index, int step) {
        layer.onWillChangeDeck(index, step);
    }
    template <class L> static void changeDeck(L& layer, int index) { layer.onChangeDeck(index); }
    // A deck screen's chosen slot; the member choice's deck as loaded and as edited, and its
    // failed request.
    template <class L> static int selectedSlotNoOf(const L& layer) { return layer.selectedSlotNo; }
    template <class L> static const auto& loadedDeckOf(const L& layer) { return layer.loadedDeck; }
    template <class L> static const auto& editDeckOf(const L& layer) { return layer.editDeck; }
    template <class L> static bool connectionErrorOf(const L& layer) { return layer.isConnectionError; }
    // The present box: its receive-one path, the orb tab shown, a tab's badge (null: none or no
    // such tab), the reload after receiving, the receive mode, and the orb present chosen.
    template <class L> static const auto& receiveOneApiOf(const L& layer) { return layer._receiveOneApi; }
    template <class L> static bool orbTabOf(const L& layer) { return layer._isOrbTab; }
    template <class L> static auto* badgeOf(const L& layer, int tab) {
        return tab >= 0 && static_cast<std::size_t>(tab) < layer._tabList.size()
                   ? layer._tabList[static_cast<std::size_t>(tab)].badge
                   : nullptr;
    }
    template <class L> static bool reloadAfterReceiveOf(const L& layer) {
        return layer._isReloadAfterReceive;
    }
    template <class L> static int receiveModeOf(const L& layer) { return layer._receiveMode; }
    template <class L, class P> static void setSelectedOrbPresent(L& layer, const P& info) {
        layer._selectedOrbPresent = info;
    }
    // The player profile: its profile request, its setting button's node and its birthday button.
    template <class L> static auto* profileRequestOf(const L& layer) { return layer._profileRequest.get(); }
    template <class L> static auto* settingBtnNodeOf(const L& layer) { return layer._settingBtnNode.get(); }
    template <class L> static auto* birthdayButtonOf(const L& layer) {
        return layer._birthdaySettinButton.get();
    }
    // The party animation: the party it shows, which party it picks, and where a gacha result
    // goes back to by the animation mode.
    template <class L> static const auto& partyDataOf(const L& layer) { return layer._partyData; }
    template <class L, class V> static int choosePartyIndexFor(const V& parties) {
        return L::choosePartyIndex(parties);
    }
    template <class L> static int gachaResultReturnSceneFor(int animMode) {
        return L::gachaResultReturnScene(animMode);
    }
};

} // namespace testsupport
