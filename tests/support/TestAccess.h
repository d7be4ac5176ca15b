#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, where a popup
// stands, and the state of the screens that keep it to themselves.
#include <cstddef>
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
    // A preloader's registered cards, and the files its next download fetches, in order.
    template <class P> static const auto& cardInfosOf(const P& preloader) { return preloader.cardInfos; }
    template <class P> static const auto& downloadTargetsOf(const P& preloader) {
        return preloader.downloadTargets;
    }

    // Fields of the home screen's parts, mission and player-info popups the tests read.
    // The part a home HUD manager keeps for a layout member name, as N (null: none kept).
    template <class N, class M> static N* hudPartOf(const M& ui, const std::string& member) {
        if (member == "ccb_MyPageLeftButtons") return ui.m_leftButtons.get();
        if (member == "ccb_MyPageRightButtons") return ui.m_rightButtons.get();
        if (member == "ccb_MyPageBanner") return ui.m_banner.get();
        if (member == "ccb_MyPageRaffle") return ui.m_raffle.get();
        if (member == "ccb_BannerOnBanner") return ui.m_bannerOnBanner.get();
        if (member == "ccb_MyPageShopSale") return ui.m_shopSale.get();
        return nullptr;
    }
    // Whether a home HUD manager has set up its normal view.
    template <class M> static bool normalViewShownOf(const M& ui) { return ui.m_normalViewShown != 0; }
    // Whether a list cell is a head cell.
    template <class C> static bool isHeadOf(const C& cell) { return cell.isHead; }
    // The quest group a list popup has chosen (0: none).
    template <class P> static long selectedQuestGroupIdOf(const P& popup) {
        return popup.selectedQuestGroupId;
    }
    // A mission row's bar share and remaining-time text, as the row works them out.
    template <class C, class... A> static float progressFractionOf(A... a) {
        return C::progressFraction(a...);
    }
    template <class C, class S> static auto remainTimeTextOf(S seconds) {
        return C::createRemainTimeText(seconds);
    }
    // A popup's OK and cancel button nodes, kept even once taken off the popup.
    template <class P> static auto* okButtonNodeOf(const P& popup) { return popup._okButtonNode.get(); }
    template <class P> static auto* cancelButtonNodeOf(const P& popup) {
        return popup._cancelButtonNode.get();
    }
    // A drum's centred row for an offset, and where its snap stands.
    template <class D, class... A> static int centredIndexOf(A... a) { return D::centredIndex(a...); }
    template <class D> static int snapStateOf(const D& drum) { return drum._snapState; }
    // A deck carousel's cell proxy for a deck, and the start of a page change as its page view reports it.
    template <class B> static auto* proxyAtOf(const B& carousel, int deckIndex) {
        return carousel.getProxyAt(deckIndex);
    }
    template <class B, class P> static void scrollStart(B& carousel, P target, P previous) {
        carousel.onScrollStart(target, previous);
    }
    // The scale a deck slot draws its picture at.
    template <class S> static float spriteScaleOf(const S& slot) { return slot._spriteScale; }
    // A prince picture's sheet scale, whether a set scale waits for the next reload, and its blink loop.
    template <class P> static float textureScaleOf(const P& picture) { return picture._textureScale; }
    template <class P> static bool needsNewSheetsOf(const P& picture) { return picture._needsNewSheets; }
    template <class P> static bool blinkingOf(const P& picture) { return picture._blinking; }
    // The rows a one-line list popup shows, in order, and the highlighted one's text.
    template <class P> static const auto& rowsOf(const P& popup) { return popup._rows; }
    template <class P> static const auto& selectedRowOf(const P& popup) { return popup._selected; }
    // The cards a goodbye popup lists, with how many of each.
    template <class P> static const auto& cardCountsOf(const P& popup) { return popup._counts; }
    // The names a name-search popup lists now.
    template <class P> static const auto& dispNameListOf(const P& popup) { return popup._dispNameList; }
    // The character types a tending popup explains.
    template <class P> static const auto& typesOf(const P& popup) { return popup.types; }
    // A supporter popup's prince and memory-piece ids by slot, and its chosen slot.
    template <class P> static const auto& princeIdsOf(const P& popup) { return popup._princeIds; }
    template <class P> static const auto& memopiIdsOf(const P& popup) { return popup._memopiIds; }
    template <class P> static int selectedSlotOf(const P& popup) { return popup._selectedSlot; }
    // Whether a gallery item shows a still the player has.
    template <class I> static bool acquiredOf(const I& item) { return item._acquired; }
    // The pages a memory-piece status part offers, in tab order.
    template <class P> static const auto& pageTypesOf(const P& part) { return part.pageTypes; }
    // The rows of a finished-story popup before and after its break.
    template <class P> static const auto& firstBlockOf(const P& popup) { return popup.firstBlock; }
    template <class P> static const auto& secondBlockOf(const P& popup) { return popup.secondBlock; }
    // The story search setting a search popup holds now.
    template <class P> static auto currentParameterOf(const P& popup) { return popup.currentParameter(); }
    // A story reward's text size, a style item's armed touch, a style view's page item (null
    // out of range), and the style release popup as the screens outside the reader open it.
    template <class P, class R> static float detailFontSizeOf(const R& reward) {
        return P::getDetailFontSize(reward);
    }
    template <class I> static bool touchArmedOf(const I& item) { return item._touchArmed; }
    template <class V> static auto* pageItemOf(const V& view, int index) {
        return index >= 0 && index < static_cast<int>(view._pageItems.size()) ? view._pageItems[index].get()
                                                                              : nullptr;
    }
    template <class P, class N, class F> static P* openReleased(N* parent, const F& onClose) {
        return P::openReleased(parent, onClose);
    }
    // The stones a continue popup counted, and its picture node.
    template <class P> static int stoneCountOf(const P& popup) { return popup.stoneCount; }
    template <class P> static auto* imageNodeOf(const P& popup) { return popup._image; }
    // The stones a stamina popup offers to spend, and the label that shows them.
    template <class P> static int stoneBalanceOf(const P& popup) { return popup.stoneBalance; }
    template <class P> static auto* stoneLabelOf(const P& popup) { return popup.stoneLabel; }
    // A finger moving over a party member cell, as its listener reports it.
    template <class C, class V> static void touchMovedTo(C& cell, const V& location) {
        cell.touchMovedTo(location);
    }
    // The member cells a party row has built, in slot order.
    template <class R> static const auto& memberCellsOf(const R& row) { return row.memberCells; }
    // The option popup's sliders (music, sound effects, voice) and its switches as it holds them.
    template <class P> static const auto& slidersOf(const P& popup) { return popup._sliders; }
    template <class P> static bool cutinOnOf(const P& popup) { return popup.cutinOn; }
    template <class P> static bool hideAnimationSpeedOf(const P& popup) { return popup.hideAnimationSpeed; }
    template <class P> static bool showKeepScreenOf(const P& popup) { return popup.showKeepScreen; }
    // The picture a skill confirmation draws its figure into.
    template <class P> static auto* charaTextureOf(const P& popup) { return popup._charaTexture; }
    // The supporter a supporter row shows.
    template <class C> static auto* supporterOf(const C& cell) { return cell._supporter; }
    // The dream parts: the step a ball or counter shows, the counter's label, a gauge segment played.
    template <class P> static int shownStepOf(const P& part) { return part._shownStep; }
    template <class P> static auto* dreamCountLabelOf(const P& part) { return part._dreamCountLabel; }
    template <class P> static bool playedOf(const P& part) { return part._played; }
    // The date spots a choices popup offers.
    template <class P> static const auto& dateSpotIdsOf(const P& popup) { return popup._dateSpotIds; }
    // The story log's entries (its list box's, or the log screen's), and its colour-tag stripping.
    template <class L> static const auto& logEntriesOf(const L& log) {
        if constexpr (requires { log._logEntries; })
            return log._logEntries;
        else
            return log._entries;
    }
    template <class L> static std::string withoutColourTags(const std::string& text) {
        return L::withoutColourTags(text);
    }
    // A prince choice's confirm popup for a candidate, as a tap on the candidate opens it.
    template <class C, class D> static void openConfirm(C& choice, const D& candidate) {
        choice.openConfirm(candidate);
    }
    // A prince choice's candidates in order, and its table rows of them.
    template <class C> static const auto& choiceDataListOf(const C& choice) { return choice._choiceDataList; }
    template <class C> static const auto& cellDataListOf(const C& choice) { return choice._cellDataList; }

    // bB's helpers
    // A list's scroll bar (null while its rows fit).
    template <class V> static auto* scrollBarOf(const V& view) { return view._scrollBar; }
    // A list screen's row tap on the entry of that code.
    template <class L> static void openEntry(L& layer, const std::string& code) { layer.openEntry(code); }
    // A list row's detail tap on that record.
    template <class L, class R> static void detailTapped(L& layer, const R& record) {
        layer.detailTapped(record);
    }
    // A grid popup's entries, in their order.
    template <class P> static const auto& dataListOf(const P& popup) { return popup._dataList; }
    // The clothes id a grid popup has chosen.
    template <class P> static auto selectedClothesIdOf(const P& popup) { return popup._selectedClothesId; }
    // A grid popup's tap on that entry.
    template <class P, class E> static void selectEntry(P& popup, const E& entry) {
        popup.selectEntry(entry);
    }
    // A grid popup's hold on that entry, which opens its detail.
    template <class P, class E> static void showDetail(P& popup, const E& entry) { popup.showDetail(entry); }
    // The dreams a give popup plans to use.
    template <class P> static auto useDreamCountOf(const P& popup) { return popup._useDreamCount; }
    // The items a give popup plans to use.
    template <class P> static auto useItemCountOf(const P& popup) { return popup._useItemCount; }
    // A timestamp as the gift popup reads its calendar day.
    template <class P> static bool readDay(const std::string& text, int& year, int& month, int& day) {
        return P::readDay(text, year, month, day);
    }
    // The times a life-time popup offers to wake up, in order.
    template <class P> static const auto& wakeUpTimeListOf(const P& popup) { return popup._wakeUpTimeList; }
    // The times a life-time popup offers to go to bed, in order.
    template <class P> static const auto& bedTimeListOf(const P& popup) { return popup._bedTimeList; }
    // A screen's flag of its post on its way.
    template <class L> static bool postingOf(const L& layer) { return layer._posting; }
    // The cards a list shows, in its order.
    template <class V> static const auto& shownCardsOf(const V& view) {
        return view._container->getAllUserCards();
    }
};

} // namespace testsupport
