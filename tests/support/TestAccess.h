#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, where a popup
// stands, and the state of the screens that keep it to themselves.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Node;
}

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
    // The effects a sound manager remembers to stop as a group, by cue.
    template <class S> static const auto& limitedSeIdsOf(const S& sound) { return sound.limitedSeIds; }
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
    // The parts a home HUD manager keeps.
    template <class M> static auto* hudLeftButtonsOf(const M& ui) { return ui.m_leftButtons.get(); }
    template <class M> static auto* hudRightButtonsOf(const M& ui) { return ui.m_rightButtons.get(); }
    template <class M> static auto* hudBannerOf(const M& ui) { return ui.m_banner.get(); }
    template <class M> static auto* hudRaffleOf(const M& ui) { return ui.m_raffle.get(); }
    template <class M> static auto* hudBannerOnBannerOf(const M& ui) { return ui.m_bannerOnBanner.get(); }
    template <class M> static auto* hudShopSaleOf(const M& ui) { return ui.m_shopSale.get(); }
    // The label a one-button popup shows its button's caption in.
    template <class P> static auto* buttonLabelOf(const P& popup) { return popup._buttonLabel.get(); }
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
    // Fields and steps of the prince and story screens the tests read.
    // A deck carousel's cell proxy for a deck, and the start, the new page and the end of a page
    // change as its page view reports them.
    template <class B> static auto* proxyAtOf(const B& carousel, int deckIndex) {
        return carousel.getProxyAt(deckIndex);
    }
    template <class B, class P> static void scrollStart(B& carousel, P target, P previous) {
        carousel.onScrollStart(target, previous);
    }
    template <class B, class P> static void carouselPageChanged(B& carousel, P page, int directionCode) {
        carousel.onPageIndexChanged(page, directionCode);
    }
    template <class B> static void carouselPageTurned(B& carousel) { carousel.onPageTurned(); }
    // The scale a deck slot draws its picture at.
    template <class S> static float spriteScaleOf(const S& slot) { return slot._spriteScale; }
    // The card picture a deck slot shows in its clip; null before the slot has entered.
    template <class S> static auto* cardPictureOf(const S* slot) { return slot->getCardPicture(); }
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
    // Fields of the quest, option and dream parts the tests read.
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
    // Fields and steps of the scenario and story-log parts the tests read.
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

    // Fields and steps of the list, gift and life-time screens the tests read.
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
    // Fields and steps of the battle, core and screen parts the tests read.
    // A memory-piece viewer's zoom, pan offset, displayed size and control node.
    template <class V> static float zoomOf(const V& view) { return view._zoom; }
    template <class V> static auto panOffsetOf(const V& view) { return view._panOffset; }
    template <class V> static auto displayedSizeOf(const V& view) { return view._displayedSize; }
    template <class V> static auto* controlNodeOf(const V& view) { return view._controlNode; }
    // A board piece's picture, its bomb, twinkle, hideout and skill-mark parts, and its hint ball.
    template <class P> static auto* peaceImageOf(const P& piece) { return piece.peaceImage; }
    template <class P> static auto* bombEffectOf(const P& piece) { return piece.bombEffect; }
    template <class P> static auto* twinkleEffectOf(const P& piece) { return piece.twinkleEffect; }
    template <class P> static auto* hideoutEffectOf(const P& piece) { return piece.hideoutEffect; }
    template <class P> static auto* skillStatusEffectOf(const P& piece) { return piece.skillStatusEffect; }
    template <class P> static auto* hintBallOf(const P& piece) { return piece.hintBall; }
    // Where a highlight line starts and ends.
    template <class L> static const auto& startPosOf(const L& line) { return line.m_startPos; }
    template <class L> static const auto& endPosOf(const L& line) { return line.m_endPos; }
    // A gauge's bar and the back bar that follows it.
    template <class G> static auto* barOf(const G& gauge) { return gauge._bar; }
    template <class G> static auto* backOf(const G& gauge) { return gauge._back; }
    // Whether the fever decoration is fading out, and its streak and glitter sprites.
    template <class D> static bool dismissingOf(const D& deco) { return deco._dismissing; }
    template <class D> static const auto& streaksOf(const D& deco) { return deco._streaks; }
    template <class D> static const auto& glittersOf(const D& deco) { return deco._glitters; }
    // A figure enemy's motion, body holder and shadow scaler.
    template <class M> static int motionOf(const M& monster) { return monster._motion; }
    template <class M> static auto* bodyHolderOf(const M& monster) { return monster._bodyHolder; }
    template <class M> static auto* shadowScalerOf(const M& monster) { return monster._shadowScaler; }
    // Whether a skill button's gauge is full and whether it is sealed; its touch-began step.
    template <class B> static bool skillFullOf(const B& button) { return button._skillFullFlag; }
    template <class B> static bool sealedOf(const B& button) { return button._sealed; }
    template <class B, class T> static bool handleTouchOf(B& button, T* touch) {
        return button.handleTouch(touch);
    }
    // A status icon's shown type, whether it is switching, and its loaded parts; the shared
    // blink node, and a table as the icons filter it.
    template <class I> static auto dispIconTypeOf(const I& icon) { return icon._dispType; }
    template <class I> static bool switchingOf(const I& icon) { return icon._switching; }
    template <class I> static const auto& loadedIconsOf(const I& icon) { return icon._icons; }
    template <class I> static auto* animNodeOf() { return I::getAnimNode(); }
    template <class I, class T>
    static auto filteredTableOf(const T& table, std::initializer_list<int> slots) {
        return I::filteredTable(table, slots);
    }
    // The board wrapper's offscreen copy, mask holder, inverted clip, grey map and shader state.
    template <class N> static auto* offscreenOf(const N& node) { return node._offscreen; }
    template <class N> static auto* maskHolderOf(const N& node) { return node._maskHolder; }
    template <class N> static auto* invertedClipOf(const N& node) { return node._invertedClip; }
    template <class N> static auto* grayMapOf(const N& node) { return node._grayMap; }
    template <class N> static auto* shaderStateOf(const N& node) { return node._shaderState; }
    // A streak effect's streak and its ring.
    template <class E> static auto* streakOf(const E& effect) { return effect._streak; }
    template <class E> static auto* ringOf(const E& effect) { return effect._ring; }
    // The clear banner's letter pictures and a monster cut-in's skill text.
    template <class C> static const auto& letterPathsOf() { return C::letterPaths(); }
    template <class C> static const auto& skillTextOf(const C& cutIn) { return cutIn._skillText; }
    // A turn-result cut-in's thresholds, its grade now, and the first Fantastic slot of a party.
    template <class C> static auto thresholdsOf() { return C::readThresholds(); }
    template <class C> static auto gradeOf(const C& cutIn) { return cutIn.getGrade(); }
    template <class C> static int firstFantasticSlotOf(int n) { return C::firstFantasticSlot(n); }
    // The lesson, and its status, whose guide list a lesson repository builds.
    template <class R, class I, class S> static void setLesson(R& repository, I id, S status) {
        repository._lessonId = id;
        repository._lessonStatus = status;
    }
    // A preloader's pending and total counts, and its fixed battle tables.
    template <class P> static int pendingItemsOf(const P& preloader) { return preloader.pendingItems; }
    template <class P> static int totalItemsOf(const P& preloader) { return preloader.totalItems; }
    template <class P> static const auto& questBattleTexturesOf() { return P::questBattleTextures(); }
    template <class P> static const auto& questBattleItemsOf() { return P::questBattleItems(); }
    // A save-data manager's key hash and keystream.
    template <class M> static auto keyHashOf(const std::string& key) { return M::keyHash(key); }
    template <class M, class... A> static void applyKeystream(A&&... args) {
        M::applyKeystream(std::forward<A>(args)...);
    }
    // The head of the web views' pages.
    template <class W> static const std::string& htmlHeadOf() { return W::htmlHead(); }
    // A downloader's retry mode, and the popup its back key goes to.
    template <class D> static int retryModeOf(const D& downloader) { return downloader.retryMode; }
    template <class D, class P> static void setPopupOf(D& downloader, P* popup) { downloader.popup = popup; }
    // Whether the material merge is out.
    template <class L> static bool mergingOf() { return L::isMerging(); }
    // A version selector's versions, the versions it builds around an id, and the page it has
    // built for an index (none before it is shown).
    template <class V> static const auto& versionIdsOf(const V& view) { return view._versionIds; }
    template <class V> static auto versionListOf(long id, bool isCard, long& index) {
        return V::buildVersionList(id, isCard, index);
    }
    template <class V> static auto* builtPageOf(const V& view, long index) {
        auto it = view._builtPages.find(index);
        return it == view._builtPages.end() ? nullptr : it->second;
    }
    // What a voice cell says unlocks a locked voice.
    template <class C> static std::string requiredConditionTextOf(std::int64_t cardId, int voiceType) {
        return C::requiredConditionText(cardId, voiceType);
    }
    // A comic popup's searched prince, and its pick of a prince.
    template <class P> static long searchTargetOf(const P& popup) { return popup._selectedPrince; }
    template <class P, class I> static void pickPrince(P& popup, long cardId, I* item, long page) {
        popup.pickPrince(cardId, item, page);
    }
    // A list box's state (hidden, shown, sliding) and its default cell size.
    template <class L> static int listStateOf(const L& list) { return list.m_state; }
    template <class L> static const auto& defaultCellSizeOf(const L& list) { return list.m_defaultCellSize; }
    // A name search popup's items and its list box.
    template <class P> static const auto& itemDataListOf(const P& popup) { return popup._itemDataList; }
    template <class P> static auto* listboxViewOf(const P& popup) { return popup._listboxView; }
    // The node a themed screen puts its background effect on.
    template <class S> static auto* backgroundEffectBaseOf(const S& screen) {
        return screen.backgroundEffectBase;
    }
    // A caption's title and second-line labels and its back button's text.
    template <class C> static auto* captionNameLabelOf(const C& caption) { return caption.m_captionName; }
    template <class C> static auto* captionSubNameLabelOf(const C& caption) {
        return caption.m_captionSubName;
    }
    template <class C> static auto* backButtonTxtOf(const C& caption) { return caption.m_backButtonTxt; }
    // The icon moves an enhance icon manager has queued.
    template <class M> static const auto& requestsOf(const M& manager) { return manager.m_requests; }
    // A popup's list box (its m_list), none without one.
    template <class P> static auto* listOf(const P& popup) { return popup.m_list; }
    // A header figure's figure, its current and requested levels, its taps and its last
    // motion; the pull-down's figures.
    template <class H> static auto* chibiSelfyOf(const H& header) { return header.m_chibiSelfy; }
    template <class H> static int currentLevelOf(const H& header) { return header.m_currentLevel; }
    template <class H> static int requestedLevelOf(const H& header) { return header.m_requestedLevel; }
    template <class H> static int tapCountOf(const H& header) { return header.m_tapCount; }
    template <class H> static int lastActionOf(const H& header) { return header.m_lastAction; }
    template <class P> static const auto& chibiSelfyListOf(const P& pullDown) {
        return pullDown.m_chibiSelfyList;
    }
    // A popup's rule text (its m_ruleText).
    template <class P> static const auto& ruleTextOf(const P& popup) { return popup.m_ruleText; }
    // A badge's label.
    template <class B> static auto* badgeLabelOf(const B& badge) { return badge.m_badgeLabel; }
    // A badge's text, or the fallback when there is no badge or it has no label.
    template <class B> static std::string badgeTextOf(const B* badge, const char* fallback) {
        const auto* label = badge ? badgeLabelOf(*badge) : nullptr;
        return label ? std::string(label->getString()) : std::string(fallback);
    }
    // A loading cover's fade layer (none while the cover is down).
    template <class M> static auto* fadeLayerOf(const M& module) { return module.m_fade; }
    // The loading cover is up: its fade layer exists and is in the scene.
    template <class M> static bool coverUpOf(const M* module) {
        const auto* fade = module ? fadeLayerOf(*module) : nullptr;
        return fade && fade->getParent();
    }
    // A memory-piece panel's grids, in the ascending or the descending order.
    template <class P> static const auto& gridsOf(const P& panel, bool ascending) {
        return panel.getGrids(ascending);
    }
    // A message window's guide arrows, its current path segment, and the scene and gacha mode
    // of its section tutorial.
    template <class M> static int arrowCountOf(const M& parts) { return parts.m_arrowCount; }
    template <class M> static int currentSegmentTagOf(const M& parts) { return parts.m_currentSegmentTag; }
    template <class M> static auto sectionSceneTypeOf(const M& parts) { return parts.m_sceneType; }
    template <class M> static auto sectionGachaModeOf(const M& parts) { return parts.m_gachaMode; }
    // A movie node's progress bar, connection cover and download icon.
    template <class N> static auto* progressBarOf(const N& node) { return node.progressBar; }
    template <class N> static auto* connectCoverOf(const N& node) { return node.connectCover; }
    template <class N> static auto* downloadIconOf(const N& node) { return node.downloadIcon; }
    // The sound effects a sound node plays only once.
    template <class N> static const auto& onceSeListOf() { return N::s_onceSeList; }
    // A silhouette's colour sprite.
    template <class N> static auto* colourSpriteOf(const N& node) { return node.m_colour; }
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
    template <class L> static bool animatingOf(const L& layer) {
        if constexpr (requires { layer._isAnimating; })
            return layer._isAnimating;
        else
            return layer.isAnimating;
    }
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

    // bA's helpers
    // The tab a tabbed screen has selected.
    template <class L> static int selectedTabOf(const L& layer) { return layer._selectedTab; }
    // Whether the list that fills a screen's tab has a reply on its way.
    template <class L> static bool waitingForTabOf(const L& layer, int tab) {
        return layer.isWaitingFor(tab);
    }
    // The candidate thinking times of the automatic play.
    template <class A> static const auto& thinkingTimesOf(const A& ai) { return ai.thinkingTimeList; }

    // The state of the present list, the yes-or-no popups, the studio, and the choice,
    // gallery, story and reward screens.
    // The number of presents a list box took at its last build.
    template <class B> static std::int64_t presentCountOf(const B& box) { return box._presentCount; }
    // Whether a yes-or-no popup was closed by its decision.
    template <class P> static bool decidedOf(const P& popup) { return popup._isDecided; }
    // The stamp a studio has chosen (-1: none).
    template <class L> static int selectedStampIndexOf(const L& layer) { return layer.selectedStampIndex; }
    // Whether a prince is chosen on a studio's canvas.
    template <class L> static bool princeSelectedOf(const L& layer) { return layer.isPrinceSelected; }
    // Whether what a finger drags is over the studio's bin.
    template <class L> static bool overGarbageOf(const L& layer) { return layer.isOverGarbage; }
    // The frame and the background a studio shows.
    template <class L> static int foregroundIdOf(const L& layer) { return layer.foregroundId; }
    template <class L> static int backgroundIdOf(const L& layer) { return layer.backgroundId; }
    // The rows of a studio's stamp catalogue and its grid.
    template <class L> static const auto& stampDataListOf(const L& layer) { return layer.stampDataList; }
    template <class L> static auto* stampThumbnailViewOf(const L& layer) {
        return layer.stampThumbnailView.get();
    }
    // Whether a studio's unlock request is on its way.
    template <class L> static bool sendingUnlockOf(const L& layer) { return layer.isUnlockSending; }
    // Whether a studio's live camera is on, and whether it is still switching.
    template <class L> static bool cameraOnOf(const L& layer) { return layer.isCameraOn; }
    template <class L> static bool cameraBusyOf(const L& layer) { return layer.isCameraBusy; }
    // The file of a studio's last photo.
    template <class L> static const auto& lastPhotoPathOf(const L& layer) { return layer.lastPhotoPath; }
    // A studio's open menu, its princes and stamps, the chosen prince, and whether the menus slide.
    template <class L> static auto currentMenuTypeOf(const L& layer) { return layer.currentMenuType; }
    template <class L> static const auto& princeInfosOf(const L& layer) { return layer.princeInfos; }
    template <class L> static auto& princeInfosOf(L& layer) { return layer.princeInfos; }
    template <class L> static const auto& stampInfosOf(const L& layer) { return layer.stampInfos; }
    template <class L> static std::size_t selectedPrinceIndexOf(const L& layer) {
        return layer.selectedPrinceIndex;
    }
    template <class L> static bool slidingMenusOf(const L& layer) { return layer.isMenuSliding; }
    // A choice screen's stage, the prince last touched, its crystals in order and its OK button.
    template <class L> static int animationStateOf(const L& layer) { return layer._animationState; }
    template <class L> static std::int64_t selectedCardIdOf(const L& layer) { return layer._selectedCardId; }
    template <class L> static const auto& selectButtonsOf(const L& layer) { return layer._selectButtons; }
    template <class L> static auto* okButtonOf(const L& layer) { return layer._confirmButton.get(); }
    // Whether a screen's request is on its way (its isSending flag).
    template <class L> static bool sendingOf(const L& layer) { return layer.isSending; }
    // Whether a gallery page shows its menu, and the picture part of a built page (null: none).
    template <class L> static bool menuShownOf(const L& layer) { return layer._menuShown; }
    template <class L> static auto* pageImageOf(const L& layer, int page) { return layer.getPageImage(page); }
    // What a gallery image's loading mark waits for, and whether its picture is on its way.
    template <class V> static int loadingReasonsOf(const V& view) { return view._loadingReasons; }
    template <class V> static bool pictureLoadingOf(const V& view) { return view._pictureLoading; }
    // The forms a prince gallery lists for a card (and the form they come from), and how many
    // of its cells it keeps for reuse.
    template <class L> static auto listFormsOf(std::int64_t cardId, std::int64_t& base) {
        return L::listForms(cardId, base);
    }
    template <class L> static std::size_t itemPoolSizeOf(const L& layer) { return layer._itemPool.size(); }
    // The events a story list of a kind offers at a time for a search, and the ones it shows.
    template <class L, class K, class S>
    static auto findEventsOf(const K& kind, const S& search, std::int64_t now) {
        return L::findEvents(kind, search, now);
    }
    template <class L> static const auto& eventGroupsOf(const L& layer) { return layer._eventGroups; }
    // A chapter list's chosen groups for a scene type, its rows, and the opening of a row.
    template <class L, class P, class G>
    static auto chooseChapterGroupsOf(int sceneType, const P& parameter, std::int64_t dataIndex,
                                      G& firstFree) {
        return L::chooseChapterGroups(sceneType, parameter, dataIndex, firstFree);
    }
    template <class L> static const auto& chapterRowsOf(const L& layer) { return layer._chapterRows; }
    template <class L> static bool openChapterOf(L& layer, std::size_t row) { return layer.openChapter(row); }
    // A main story list's groups sorted into its tabs, and the rows of each tab.
    template <class L, class E> static auto sortMainStoryByPartOf(const E& main) {
        return L::sortMainStoryByPart(main);
    }
    template <class L> static const auto& storyListsOf(const L& layer) { return layer._storyLists; }
    // Who reads an episode of a prince story list, and whether as a replay.
    template <class L, class E>
    static auto readerOfEpisode(const E& episode, std::int64_t selectedUserCardId) {
        return L::readerOf(episode, selectedUserCardId);
    }
    // A story book thumbnail's counts: stories, read, secret stories, secret ones read.
    template <class T> static std::array<int, 4> storyCountsOf(const T& thumbnail) {
        return {thumbnail._storyCount, thumbnail._readCount, thumbnail._secretCount,
                thumbnail._secretReadCount};
    }
    // A story menu opening the list of a kind of story (false: the row does not open).
    template <class L, class S> static bool openStoryTypeOf(L& layer, int storyType, S state) {
        return layer.openStoryType(storyType, state);
    }
    // The node a vote reward popup holds for a member of its layout (null: none bound).
    template <class P> static const engine::Node* rewardMemberOf(const P& popup, std::string_view name) {
        if (name == "_titleLabel") return popup._titleLabel.get();
        if (name == "_subTitleLabel") return popup._subTitleLabel.get();
        if (name == "_itemSprite") return popup._itemSprite.get();
        if (name == "_princeFace") return popup._princeFace.get();
        if (name == "_obtainedItemLabel") return popup._obtainedItemLabel.get();
        if (name == "_nextPointBaseNode") return popup._nextPointBaseNode.get();
        if (name == "_nextRewardLabel") return popup._nextRewardLabel.get();
        for (std::size_t i = 0; i < popup._nextPointLabel.size(); ++i)
            if (name == "_nextPointLabel[" + std::to_string(i) + "]") return popup._nextPointLabel[i].get();
        return nullptr;
    }
    // The sort popup a screen runs itself, or null.
    template <class L> static auto* sortPopupOf(const L& layer) { return layer._sortPopup.get(); }

    // The area effect one priority below another, as a quest map judges it at a time.
    template <class M, class E> static auto previousAreaEffectOf(const E& effect, std::int64_t now) {
        return M::previousAreaEffect(effect, now);
    }
    // The tier picture a weekly high-score popup shows for a passing amount (null: none).
    template <class P> static const char* tierImageOf(std::int64_t passingAmount) {
        return P::tierImage(passingAmount);
    }
    // The decision a confirm popup runs after closing on Decide; no screen of the game opens
    // these popups, so only a test gives them one.
    template <class P, class F> static void setDecisionOf(P& popup, F decision) {
        popup._onDecision = std::move(decision);
    }
    // A reward row's count label as it was bound from its layout (null: none bound).
    template <class R> static auto* countLabelOf(const R& row) { return row._txtNum.get(); }
    // The term line a beginner's offer shows for the seconds it has left.
    template <class C> static std::string termTextOf(long long secondsLeft) {
        return C::termText(secondsLeft);
    }
    // The page a confirmation popup's web view was given (empty until shown).
    template <class P> static const std::string& pageOf(const P& popup) { return popup._page; }
    // A prince resource table read so far: the shipped one and the downloaded one.
    template <class C> static const auto& resConfigMapOf(const C& controller) {
        return controller.resConfigMap;
    }
    template <class C> static const auto& resConfigDynMapOf(const C& controller) {
        return controller.resConfigDynMap;
    }
    // Whether the password panel is in its resetting mode (a password was registered).
    template <class N> static bool reconfigOf(const N& panel) { return panel._isReconfig; }
    // A marked tutorial text without its colour marks, and how many of its characters take a
    // run's colour.
    template <class L> static std::pair<std::string, std::size_t> stripMarksOf(const std::string& text) {
        std::vector<typename L::Run> runs;
        std::string plain = L::stripMarks(text, runs);
        std::size_t coloured = 0;
        for (const auto& run : runs)
            coloured += run.hasColour ? 1 : 0;
        return {plain, coloured};
    }
    // The overlay of a box page in a box slide view, and whether a page view's touch keeps to the
    // vertical axis.
    template <class V> static auto* dispInfoOf(const V& view, int houseId) {
        return view.getDispInfo(houseId);
    }
    template <class V> static bool verticalLockOf(const V& view) { return view._verticalLock; }
    // The end of a web animation's new-mark period for its show start.
    template <class C> static std::string newPeriodEndOf(const std::string& showStartDate) {
        return C::newPeriodEnd(showStartDate);
    }
    // One touch on a cell's thumbnail through its own listener's steps: it begins at `begin`
    // (false: the thumbnail did not take it), moves to `move` and ends at `end`.
    template <class C, class T, class P>
    static bool thumbnailTouchOf(C& cell, T& touch, const P& begin, const P& move, const P& end) {
        touch.setTouchInfo(0, begin);
        if (!cell.onThumbnailTouchBegan(&touch)) return false;
        touch.setTouchInfo(0, move);
        cell.onThumbnailTouchMoved(&touch);
        touch.setTouchInfo(0, end);
        cell.onThumbnailTouchEnded(&touch);
        return true;
    }
    // The page a help popup's web view is to show (empty: none).
    template <class P> static const std::string& htmlOf(const P& popup) { return popup.m_html; }
};

} // namespace testsupport
