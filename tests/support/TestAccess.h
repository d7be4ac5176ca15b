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
#include <type_traits>
#include <utility>
#include <vector>

class PeaceBoardLayer;
class PeaceView;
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
    // out of range), and the style release popup as the screens outside the story screen open it.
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
    template <class P> static auto* imageNodeOf(const P& popup) { return popup.node_img; }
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
    template <class P> static auto slidersOf(P& popup) {
        const auto fields = popup.sliders();
        return std::array{*fields[0], *fields[1], *fields[2]};
    }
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
    template <class V> static auto* scrollBarOf(const V& view) {
        if constexpr (requires { view._scrollBar; })
            return view._scrollBar;
        else
            return view.scrollBar;
    }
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
    template <class L> static auto styleIdsOf(const L& layer) { return layer.buildStyleIdList(); }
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

    // State and steps of the tab, present, studio, gallery, story-list and quest screens the tests read.
    // The tab a tabbed screen has selected.
    template <class L> static int selectedTabOf(const L& layer) { return layer._selectedTab; }
    // Whether the list that fills a screen's tab has a reply on its way.
    template <class L> static bool waitingForTabOf(const L& layer, int tab) {
        return layer.isWaitingFor(tab);
    }
    // Whether a screen holds the request object as having a reply on its way.
    template <class L, class R> static bool waitingOnOf(const L& layer, const R* request) {
        return layer.isWaitingOn(request);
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

    // State and steps of the event, shop, support, archive and award screens the tests read.
    // Whether a challenge top offers its daily reward now.
    template <class L> static bool presentReceivableOf(const L& layer) { return layer.isPresentReceivable; }
    // A challenge top's seconds from a time to its reward's hour and minute.
    template <class L, class... A> static int remainSecondsAtOf(A... a) { return L::remainSecondsAt(a...); }
    // The text a challenge top's reward countdown shows for a number of seconds.
    template <class L> static std::string countdownTextOf(int seconds) { return L::countdownText(seconds); }
    // The text a challenge top shows for a rank.
    template <class L> static std::string rankTextOf(int rank) { return L::rankText(rank); }
    // The state a challenge top's reward panel takes, as it works it out.
    template <class L, class... A> static auto panelFor(A... a) { return L::panelOf(a...); }
    // The band mark a challenge top's ranking row shows.
    template <class L, class R> static int bandMarkOf(const R& rows, std::size_t index) {
        return L::bandMarkOf(rows, index);
    }
    // The seconds a purchase cover's countdown shows now.
    template <class P> static int countdownOf(const P& cover) { return cover._countdown; }
    // The present state a card page's receive button shows, and the items it sells.
    template <class L> static int presentTypeOf(const L& layer) { return layer._presentType; }
    template <class L> static const auto& itemsOf(const L& layer) { return layer._items; }
    // A fund screen's list filled as its info reply would, its info and receive requests, and
    // the get-all button set for its list.
    template <class L, class V> static void setEntries(L& layer, V entries) {
        layer._entries = std::move(entries);
    }
    template <class L> static auto* infoRequestOf(const L& layer) { return layer._info.get(); }
    template <class L> static auto* receiveRequestOf(const L& layer) { return layer._receive.get(); }
    template <class L> static void checkGetAll(L& layer) { layer.checkGetAll(); }
    // A VIP card list's entries and the banners it fetches, and a tap on a card's cell.
    template <class L> static const auto& cardEntriesOf(const L& layer) { return layer._cardEntries; }
    template <class L> static const auto& bannerNamesOf(const L& layer) { return layer._bannerNames; }
    template <class L> static void openCard(L& layer, std::size_t index) { layer.openCard(index); }
    // A VIP card page's message for a finished purchase, and its scene change after the fresh cards.
    template <class L> static std::string purchaseMessageOf(const L& layer) {
        return layer.purchaseMessage();
    }
    template <class L, class V> static void changeSceneByCards(L& layer, const V& cards) {
        layer.changeSceneByCards(cards);
    }
    // The prince a supporter slot held when its choice screen opened, and the one its deck
    // choice has chosen.
    template <class L> static auto originalUserCardIdOf(const L& layer) { return layer.originalUserCardId; }
    template <class L> static auto deckSelectUserCardIdOf(const L& layer) {
        return layer.deckSelectUserCardId;
    }
    // The support top's slots part, and a tap and a long press on one of its slots.
    template <class L> static auto* membersLayoutOf(const L& layer) { return layer.membersLayout; }
    template <class L> static void slotSelected(L& layer, int tag, int slotNo) {
        layer.onSlotSelected(tag, slotNo);
    }
    template <class L> static void slotLongPressed(L& layer, int tag, std::int64_t userCardId) {
        layer.onSlotLongPressed(tag, userCardId);
    }
    // The empty marks of a support slot row, one per slot (null for a filled slot).
    template <class L> static const auto& emptyMarkNodesOf(const L& layout) { return layout.emptyMarkNodes; }
    // When a jewel exchange's daily counts start again after a time, for a boundary minute.
    template <class C> static std::int64_t nextBoundaryAfterOf(std::int64_t now, int dateBoundaryMinute) {
        return C::nextBoundaryAfter(now, dateBoundaryMinute);
    }
    // Whether a combined load's master group named no master version.
    template <class C> static bool noMasterVersionOf(const C& config) { return config._noMasterVersion; }
    // The mission panel's sheet in use, and whether its top screen was left by the back button.
    template <class C> static int currentSheetOf(const C& config) { return config._currentSheet; }
    template <class C> static bool returnPanelOf(const C& config) { return config._returnPanel; }
    // A present read from one element of a present list reply.
    template <class P, class M> static P presentInfoFrom(const M& element) { return P::fromElement(element); }
    // The princes a farewell request parts with, and how many copies of each.
    template <class C> static const auto& selectedCardsOf(const C& config) { return config.selectedCards; }
    // The texts a quest finish signs for its challenge "point" and its "hash".
    template <class C, class... A> static std::string ultimatePointMessageOf(A... a) {
        return C::ultimatePointMessage(a...);
    }
    template <class C, class M> static std::string battleHashMessageOf(const M& body) {
        return C::battleHashMessage(body);
    }
    // The shop's sale window in force at a time, if any.
    template <class C> static auto saleAtOf(const C& shop, std::int64_t now) { return shop.findSaleAt(now); }
    // The title entries the title configuration has read, emptied before a test reads its own.
    template <class C> static auto& titleConfigListOf(C& config) { return config.titleConfigList; }
    // A shared state dropped whatever it holds, so the next getInstance starts clean.
    template <class T> static void resetInstance() { T::resetInstance(); }
    // The tutorial's message units of a step's text, as its story file would give them (a
    // row outside the step table is left alone), and its skip flag.
    template <class C>
    static void setStepMessageUnits(C& info, int row, const std::vector<typename C::MessageUnit>& units) {
        info.setStepMessageUnits(row, units);
    }
    template <class C> static void setSkipped(C& info, bool skipped) { info.m_skipped = skipped; }
    // The purchase manager's sale id, the screen it calls back, and its orders paid but not
    // yet confirmed by the server.
    template <class M> static int saleIdOf(const M& manager) { return manager._saleId; }
    template <class M> static auto* calledClassOf(const M& manager) { return manager._calledClass; }
    template <class M> static int keptOrderCountOf(const M& manager) { return manager.keptOrderCount(); }
    // The scene factory forgetting the screen a test registered for a type, or every screen.
    template <class F> static void unregisterScreen(int type) { F::unregisterScreen(type); }
    template <class F> static void unregisterAllScreens() { F::unregisterAllScreens(); }
    // Whether the restore entrance shows its help button for an app version.
    template <class L> static bool showsSupportButtonFor(const std::string& version) {
        return L::showsSupportButton(version);
    }
    // Whether a screen has taken its one button press (its isButtonPressed flag).
    template <class L> static bool buttonPressedOf(const L& layer) { return layer.isButtonPressed; }
    // Whether a login screen still waits for its window's outcome.
    template <class L> static bool waitingOutcomeOf(const L& layer) { return layer._waitingOutcome; }
    // What the archive prince detail shows (card or style).
    template <class L> static auto archiveTypeOf(const L& layer) { return layer._archiveType; }
    // The forms the archive prince detail's evolution button steps through.
    template <class L> static const auto& evolutionListOf(const L& layer) { return layer._evolutionList; }
    // The form the archive prince detail shows, as an index into those forms.
    template <class L> static int evolutionIndexOf(const L& layer) { return layer._evolutionIndex; }
    // The archive prince detail's profile text.
    template <class L> static const auto& profileTextOf(const L& layer) { return layer._profileText; }
    // The archive prince detail's figure.
    template <class L> static auto* figureOf(const L& layer) { return layer._figure; }
    // The archive prince detail's version selector.
    template <class L> static auto* versionSelectViewOf(const L& layer) { return layer._versionSelectView; }
    // The archive list's memory pieces in shown order.
    template <class L> static const auto& memopiListOf(const L& layer) { return layer._memopiList; }
    // The archive list's princes by page.
    template <class L> static const auto& princePagesOf(const L& layer) { return layer._princePages; }
    // How many entries of an archive list's view the player owns.
    template <class L, class V> static int ownCountOf(const L& layer, V view) {
        return layer.getOwnCount(view);
    }
    // How many entries an archive list's view lists.
    template <class L, class V> static int listCountOf(const L& layer, V view) {
        return layer.getListCount(view);
    }
    // The archive list view the screens of a run keep shown.
    template <class L> static auto currentStateOf() { return L::s_currentState; }
    // The order the screens of a run keep for an archive list view.
    template <class L, class V> static auto orderStateOf(V view) { return L::s_orderStates[view]; }
    // The prince search the archive list screens of a run keep.
    template <class L> static const auto& princeSearchParameterOf() { return L::s_princeSearchParameter; }
    // The still search the archive list screens of a run keep.
    template <class L> static const auto& stillSearchParameterOf() { return L::s_stillSearchParameter; }
    // The rows of the story archive's prince tab.
    template <class L> static const auto& princeStoryRowsOf(const L& layer) { return layer._princeStoryRows; }
    // The rows of the story archive's relation tab.
    template <class L> static const auto& relationStoryRowsOf(const L& layer) {
        return layer._relationStoryRows;
    }
    // The table of the story archive's prince tab.
    template <class L> static auto* princeStoryTableOf(const L& layer) { return layer._princeStoryTable; }
    // The table of the story archive's relation tab.
    template <class L> static auto* relationStoryTableOf(const L& layer) { return layer._relationStoryTable; }
    // The page view of the story archive's relation tab.
    template <class L> static auto* relationPageViewOf(const L& layer) { return layer._relationPageView; }
    // The event story list of the story archive's relation tab.
    template <class L> static auto* eventStoryListOf(const L& layer) { return layer._eventStoryList; }
    // The tab the story archive shows.
    template <class L> static int shownTabOf(const L& layer) { return layer._shownTab; }
    // The story archive page a visit keeps shown.
    template <class L> static int currentPageTypeOf() { return L::_currentPageType; }
    // The scroll position of the story archive's relation list that a visit keeps.
    template <class L> static float scrollCorrelativeStoryOf() { return L::_scrollCorrelativeStory; }
    // The scroll position of the story archive's event list that a visit keeps.
    template <class L> static float scrollEventStoryOf() { return L::_scrollEventStory; }
    // The voice archive's form tabs, and the card or style whose voices it shows.
    template <class L> static const auto& tabEntriesOf(const L& layer) { return layer._tabEntries; }
    template <class L> static std::int64_t shownIdOf(const L& layer) { return layer.getShownId(); }
    // The campaign top's button over the prince that shows the touch effect.
    template <class L> static auto* touchEffectButtonOf(const L& layer) { return layer._touchEffectButton; }
    // The comic archive's kept list and filter emptied, as on leaving it.
    template <class L> static void resetClassStorage() { L::resetClassStorage(); }
    // The comic archive's filter answer for its comics, prince and popup page.
    template <class L>
    static void applyFilter(L& layer, const std::vector<int>& comicIds, long princeId, long popupPage) {
        layer.applyFilter(comicIds, princeId, popupPage);
    }
    // A comic archive thumbnail in the cache.
    template <class L, class P> static void thumbnailReady(L& layer, P* part, const std::string& path) {
        layer.thumbnailReady(part, path);
    }
    // The comic page viewer: a comic picture in the cache for a request, its pinch view and the
    // area that holds it.
    template <class L>
    static void comicPictureReady(L& layer, std::uint64_t request, const std::string& path) {
        layer.comicPictureReady(request, path);
    }
    template <class L> static auto* pinchViewOf(const L& layer) { return layer._pinchView; }
    template <class L> static auto* scrollAreaOf(const L& layer) { return layer._scrollArea.get(); }
    // Whether a screen change closes the old screen and opens the new one through the iris
    // mask, and the frames it spent waiting for the new screen's resources.
    template <class T> static bool maskedExitOf(const T& fade) { return fade.m_maskedExit; }
    template <class T> static bool maskedEntryOf(const T& fade) { return fade.m_maskedEntry; }
    template <class T> static int readinessChecksOf(const T& fade) { return fade.m_readinessChecks; }
    // The award closing show's princes still to say their lines, and whether an animation end
    // waits to run its next step.
    template <class L> static const auto& messageCardIdsOf(const L& layer) { return layer.messageCardIds; }
    template <class L> static bool hasAnimCallbackOf(const L& layer) {
        return static_cast<bool>(layer.animCallback);
    }
    // The award favourites' main-mode rows from an event's vote rows.
    template <class L, class E> static auto grandprixRowsOf(const E& event) {
        return L::grandprixRows(event);
    }
    // The award favourites' category-mode rows from an event's vote rows.
    template <class L, class E> static auto categoryRowsOf(const E& event) { return L::categoryRows(event); }
    // The rows the award favourites' list shows (none before it is built).
    template <class L> static const auto& shownRowsOf(const L& layer) { return layer.getShownRows(); }
    // Whether the award favourites' share view is up.
    template <class L> static bool fullscreenOf(const L& layer) { return layer.isFullscreen; }
    // The list of the award favourites' share view.
    template <class L> static auto* fullscreenListViewOf(const L& layer) { return layer.fullscreenListView; }
    // A nominated prince's poster file extension for an address, and his alternative cards.
    template <class L> static std::string posterExtensionOf(const std::string& url) {
        return L::posterExtension(url);
    }
    template <class L> static const auto& alternativeListOf(const L& layer) { return layer.alternativeList; }
    // The nominated list: the search and order every list shares back to a first visit, and a
    // tap on a prince's cell of a page.
    template <class L> static void resetSharedState() { L::resetSharedState(); }
    template <class L> static void cellClicked(L& layer, long page, long cardId) {
        layer.onCellClicked(page, cardId);
    }
    // The award top's event, the princes it shows, and whether they may be swiped.
    template <class L> static const auto& eventInfoOf(const L& layer) { return layer.eventInfo; }
    template <class L> static const auto& viewCardInfoListOf(const L& layer) {
        return layer.viewCardInfoList;
    }
    template <class L> static bool swipeEnabledOf(const L& layer) { return layer.isSwipeEnabled; }
    // An award vote screen's vote process (null before its first vote).
    template <class L> static auto* voteProcessOf(const L& layer) { return layer.voteProcess.get(); }
    // The event points screen's next point reward entry of a list from an index.
    template <class L, class V> static int nextPointRewardEntryOf(const V& list, int& index, bool& last) {
        return L::nextPointRewardEntry(list, index, last);
    }
    // The scene an event reward's story returns to, as the result sequence would choose it.
    template <class L> static int storyReturnSceneOf() { return L::storyReturnScene(); }
    // The coin reward list's once-only and super rewards.
    template <class L> static const auto& onceRewardsOf(const L& layer) { return layer._onceRewards; }
    template <class L> static const auto& superRewardsOf(const L& layer) { return layer._superRewards; }
    // The event top: its bonus-hour badge for a clock, the player's two hours, a period and the
    // event's dates; the "M/D" of a start date; whether the next entry plays the second pair of
    // princes first; the princes it shows and the escort partner's card.
    template <class L, class... A> static auto bonusBadgeOf(A&&... a) {
        return L::bonusBadgeAt(std::forward<A>(a)...);
    }
    template <class L> static std::string waitingDateTextOf(const std::string& startDate) {
        return L::waitingDateText(startDate);
    }
    template <class L> static bool princeRandomDispOf() { return L::_princeRandomDispFlg; }
    template <class L> static const auto& displayListOf(const L& layer) { return layer._displayList; }
    template <class L> static std::int64_t escortCardIdOf(const L& layer) { return layer._escortCardId; }
    // The x of a reward holder of a row of shown holders on the guild event's reward list.
    template <class L> static float holderXOf(int shown, int index) { return L::holderX(shown, index); }
    // The point rewards list: the rows of a list's entries, the list shown, and the first-time
    // rewards.
    template <class L, class V> static auto readRewardsOf(const V& entries) {
        return L::readRewards(entries);
    }
    template <class L> static int listTypeOf(const L& layer) { return layer._listType; }
    template <class L> static const auto& firstTimeRewardsOf(const L& layer) {
        return layer._firstTimeRewards;
    }
    // The puzzle-mission ranking's ranking request.
    template <class L> static auto* rankingRequestOf(const L& layer) { return layer._rankingRequest.get(); }
    // The puzzle-mission result's animation steps still to run, whether everything is shown,
    // and the rewards still to show.
    template <class L> static const auto& animationStepsOf(const L& layer) { return layer._animationSteps; }
    template <class L> static bool allShownOf(const L& layer) { return layer._allShown; }
    template <class L> static std::size_t pendingRewardsOf(const L& layer) {
        return layer._rewardInfos.size();
    }
    // The puzzle-mission rewards: the last row of a list marked next (`none` without one), the
    // mission rows, the completed stills, the full-screen viewer and its pages.
    template <class L>
    static int lastNextIndexOf(const std::vector<typename L::PuzzleReward>& rows, int none) {
        return L::lastNextIndex(rows, none);
    }
    template <class L> static const auto& missionRewardsOf(const L& layer) { return layer.missionRewards; }
    template <class L> static const auto& completedStillsOf(const L& layer) { return layer.completedStills; }
    template <class L> static auto* stillViewerOf(const L& layer) { return layer.stillViewer; }
    template <class L> static auto* stillPagesOf(const L& layer) { return layer.stillPages; }
    // State and steps of the map, story, mission, party, training and battle screens the tests read.
    // The story key item a screen would spend now (null: none), as its key label counts it.
    template <class L> static const auto* keyItemOf() { return L::findKeyItem(); }
    // The country map's countries, as its strip and vignette show them.
    template <class L> static const auto& vignettesOf(const L& layer) { return layer._vignettes; }
    // Whether a screen takes touches on its interface now (off while it moves or waits).
    template <class L> static bool interfaceTouchableOf(const L& layer) {
        return layer._isInterfaceTouchable;
    }
    // Whether the country map has its badge rewards, the gate before its vignette comes alive.
    template <class L> static bool badgeRewardLoadedOf(const L& layer) { return layer._isBadgeRewardLoaded; }
    // The country whose release the country map has still to show (0: none).
    template <class L> static std::int64_t pendingNewAreaGroupIdOf(const L& layer) {
        return layer._pendingNewAreaGroupId;
    }
    // The country map's vignette part, its second switch button, the vignette's click area and
    // the cloud cover, as bound from its layout.
    template <class L> static auto* vignettePartOf(const L& layer) { return layer._wmapVinet.get(); }
    template <class L> static auto* secondSwitchButtonOf(const L& layer) {
        return layer._worldSwitchButton2.get();
    }
    template <class L> static auto* vinetClickAreaOf(const L& layer) {
        return layer._nodeVinetClickArea.get();
    }
    template <class L> static auto* cloudCoverOf(const L& layer) { return layer._nodeCloudCover.get(); }
    // The strip's offset for a move between countries (false: the strip stays).
    template <class L, class... A> static bool autoScrollOffsetFor(A&&... args) {
        return L::calcAutoScrollOffset(std::forward<A>(args)...);
    }
    // Which scenery images of each side a draw shows.
    template <class L, class... A> static void chooseSceneryImagesFor(A&&... args) {
        L::chooseSceneryImages(std::forward<A>(args)...);
    }
    // The transition part of a switch between two worlds (null: none).
    template <class L, class W> static const char* transitionLayoutFor(W from, W to) {
        return L::transitionLayoutOf(from, to);
    }
    // The world map's rotation group for a player at a time.
    template <class L, class... A> static int rotationGroupFor(A&&... args) {
        return L::calcRotationGroup(std::forward<A>(args)...);
    }
    // Whether the world map has opened world switching for the player.
    template <class L> static bool worldSwitchOpenOf(const L& layer) { return layer._isWorldSwitchOpen; }
    // Whether the world map shows its second page.
    template <class L> static bool secondMapOf(const L& layer) { return layer._hasSecondMap; }
    // Where a screen's touches stand (loading, ready, leaving), the gate on its buttons.
    template <class L> static auto touchStateOf(const L& layer) { return layer._touchState; }
    // The image a memory-piece detail gave its story button (empty: the button is hidden).
    template <class L> static const char* storyButtonImageOf(const L& layer) {
        return layer._storyButtonImage;
    }
    // The display mode a memory-piece wall stored for the next visit.
    template <class L> static auto storedModeFor() { return L::storedMode(); }
    // A memory-piece wall taking what its search popup confirmed, as the popup's OK button does.
    template <class L, class P> static void confirmSearchOn(L& layer, P* popup) {
        layer.confirmSearch(popup);
    }
    // The wall's automatic refresh: the slot that changes next, and the one changing (-1: none).
    template <class L> static int refreshCursorOf(const L& layer) { return layer.refreshCursor; }
    template <class L> static int refreshingIndexOf(const L& layer) { return layer.refreshingIndex; }
    // The pieces a memory-piece wall shows in its normal and its high slots (0: empty).
    template <class L> static const auto& normalPieceIdsOf(const L& layer) { return layer.normalPieceIds; }
    template <class L> static const auto& highPieceIdsOf(const L& layer) { return layer.highPieceIds; }
    // The wall part and the piece selector of a memory-piece wall.
    template <class L> static auto* wallPartOf(const L& layer) { return layer.wallPart.get(); }
    template <class L> static auto* selectPartsOf(const L& layer) { return layer.selectParts; }
    // A story screen's page shown and its newest page, as its page turns move them.
    template <class L> static int shownPageIndexOf(const L& layer) { return layer._shownPageIndex; }
    template <class L> static int newestPageIndexOf(const L& layer) { return layer._newestPageIndex; }
    // The story line a story screen shows next.
    template <class L> static int lineIndexOf(const L& layer) { return layer._lineIndex; }
    // A story screen's finished pages, and the text of the page it is filling.
    template <class L> static const auto& pageTextsOf(const L& layer) { return layer._pageTexts; }
    template <class L> static const auto& pageTextOf(const L& layer) { return layer._pageText; }
    // The levels a celebration mission screen lists, in its order.
    template <class L> static const auto& levelsOf(const L& layer) { return layer._levels; }
    // The purchase offer a screen has open (null: none).
    template <class L> static auto* purchasePopupOf(const L& layer) { return layer._purchasePopup; }
    // The list a mission screen opens first, for a request, a level and the lists' new marks.
    template <class L, class... A> static int chooseFirstListFor(A&&... args) {
        return L::chooseFirstList(std::forward<A>(args)...);
    }
    // The rewards a mission screen's receive all acknowledges one by one.
    template <class L, class R> static auto directRewardsFor(const R& rewards, bool& dropped) {
        return L::directRewards(rewards, dropped);
    }
    // Whether a screen's rows are locked until a reward is acknowledged (its list: listTypeOf).
    template <class L> static bool rowLockOf(const L& layer) { return layer._rowLock; }
    // A panel mission screen's parts: the sheet of the top screen, the detail of the reward screen.
    template <class L> static auto* topPartsOf(const L& layer) { return layer._topParts.get(); }
    template <class L> static auto* detailPartsOf(const L& layer) { return layer._detailParts.get(); }
    // The card a reward detail shows.
    template <class L> static std::int64_t rewardObjectIdOf(const L& layer) { return layer._rewardObjectId; }
    // Whether a movie screen holds its movie paused (under its skip question).
    template <class L> static bool pausedOf(const L& layer) { return layer._isPaused; }
    // The comment being typed on a party detail, kept when its edit popup is cancelled.
    template <class L> static const auto& editingTextOf(const L& layer) { return layer._editingText; }
    // The comment list of a party detail.
    template <class L> static auto* commentListViewOf(const L& layer) { return layer._commentListView; }
    // The parties a party screen lists as invitations, as the reply gave them.
    template <class L> static const auto& invitePartiesOf(const L& layer) { return layer._inviteParties; }
    // The list request a party screen keeps, whose new counts its badges show.
    template <class L> static auto* dispListRequestOf(const L& layer) { return layer._dispListRequest; }
    // Whether a party screen's celebration is on its way (its celebrate buttons wait).
    template <class L> static bool celebratingOf(const L& layer) { return layer._celebrating; }
    // The row a prince story list builds for an episode after the one before it.
    template <class L, class... A> static auto buildCellFor(A&&... args) {
        return L::buildCell(std::forward<A>(args)...);
    }
    // A touch on a prince story list's episode at an index (false: ignored).
    template <class L> static bool openEpisodeOf(L& layer, std::size_t index) {
        return layer.openEpisode(index);
    }
    // The steps a screen's entry chain has still to run.
    template <class L> static std::size_t pendingStepCountOf(const L& layer) {
        return layer._functionOrder.size();
    }
    // Whether the training screen waits to run its memory-piece lesson.
    template <class L> static bool memopiIntroPendingOf(const L& layer) {
        return layer._isMemopiIntroPending;
    }
    // The training screen's memory-piece grids: the pieces to train and their materials.
    template <class L> static auto* memopiPieceThumbnailViewOf(const L& layer) {
        return layer._memopiPieceThumbnailView;
    }
    template <class L> static auto* memopiMaterialThumbnailViewOf(const L& layer) {
        return layer._memopiMaterialThumbnailView;
    }
    // The key items a story screen counts as held now.
    template <class L> static int heldKeyItemsFor() { return L::heldKeyItems(); }
    // A warehouse screen's card box table (tab A) and its slide view of boxes (tab B).
    template <class L> static auto* tabATableOf(const L& layer) { return layer._tabATable; }
    template <class L> static auto* slideViewOf(const L& layer) { return layer._slideView; }
    // A warehouse box screen's prince table and the box it shows.
    template <class L> static auto* princeTableViewOf(const L& layer) { return layer._princeTableView; }
    template <class L> static const auto& boxOf(const L& layer) { return layer._box; }
    // The automatic player's attack by colour, as it read the party.
    template <class A> static const auto& partyAttackOf(const A& ai) { return ai._partyAttack; }
    // Whether the automatic player may use its fast mode in this battle.
    template <class A> static bool fastModeAllowedOf(A& ai) { return ai.isEnableFastMode(); }
    // The automatic player's groups of a board, and the members of the group it targets.
    template <class A>
    static const auto& boardPieceGroupOf(const A& ai, const std::vector<PeaceView*>& board) {
        return ai.getBoardPieceGroup(board);
    }
    template <class A> static const auto& boardTargetGroupOf(A& ai, const std::vector<PeaceView*>& board) {
        return ai.getBoardTargetGroup(board);
    }
    // The automatic player's chain through a group's members.
    template <class A> static std::vector<int> chainPathOf(const A& ai, const std::vector<int>& members) {
        return ai.findChainPath(members);
    }
    // The automatic player's best flick line over its groups.
    template <class A> static auto flickLineOf(A& ai, const std::vector<typename A::PieceGroup>& groups) {
        return ai.selectFlickLine(groups);
    }
    // Whether a battle has a board render waiting for the frame's end.
    template <class B> static bool renderScheduledOf(const B& battle) {
        return battle.isScheduled(B::kRenderKey);
    }
    // Whether a battle keeps its resume file when it closes.
    template <class B> static bool keepSaveDataOnExitOf(const B& battle) {
        return battle._keepSaveDataOnExit;
    }
    // A battle taken as an ultimate score battle, as its quest's row would make it.
    template <class B> static void setScoremodeUltimate(B& battle, bool on) {
        battle._isScoremodeUltimate = on;
    }
    // A battle's attackers that have still to report their attack's end.
    template <class B> static int pendingAttackCountOf(const B& battle) { return battle._pendingAttackCount; }
    // The attack point a battle would show on a prince's skill meter (0: none).
    template <class B, class P> static int popAttackPointValueOf(B& battle, P* prince) {
        return battle.getPopAttackPointValue(prince);
    }
    // A battle given a board layer and the node its pieces live in, without its layout.
    template <class B> static void setPieceBoard(B& battle, PeaceBoardLayer* board, engine::Node* container) {
        battle._pieceBoard = board;
        battle._pieceContainer = container;
    }
    // A battle's break particles kept for reuse, by kind.
    template <class B> static const auto& particlePoolOf(const B& battle, int kind) {
        return battle._particlePool[kind & 1];
    }
    // Whether a battle's chain follows the automatic play.
    template <class B> static bool aiEnabledOf(const B& battle) { return battle._aiEnabled; }
    // The reader a battle screen builds its view with (null: its layout's), for a stub view.
    template <class L, class R> static void setViewReader(R&& reader) {
        L::setViewReader(std::forward<R>(reader));
    }
    // A battle's built-in tuning entries, in their order.
    template <class B> static const auto& defaultDebugParamsOf() { return B::defaultDebugParams(); }
    // A battle's action on a changed tuning entry: on the screen (false: not one of those), and
    // on the party and the enemies.
    template <class B, class T>
    static bool screenDebugParamChanged(B& battle, const std::string& name, const T& table) {
        return battle.onScreenDebugParamChanged(name, table);
    }
    template <class B> static void debugParamChanged(B& battle, const std::string& name) {
        battle.onDebugParamChanged(name);
    }
    // The special skill an enemy's percents pick for a draw (-1: none).
    template <class B, class... A> static int pickSpecialLogicSkillFor(A&&... args) {
        return B::pickSpecialLogicSkill(std::forward<A>(args)...);
    }
    // A dream battle's dream count read back from its resume file, and whether its dream phase began.
    template <class B> static int restoredDreamCountOf(const B& battle) { return battle._restoredDreamCount; }
    template <class B> static bool dreamPhaseStartedOf(const B& battle) { return battle._dreamPhaseStarted; }
    // A dream battle's ball, counter and gauge.
    template <class B> static auto* dreamBallOf(const B& battle) { return battle._dreamBall.get(); }
    template <class B> static auto* dreamCounterOf(const B& battle) { return battle._dreamCounter.get(); }
    template <class B> static auto* dreamGaugeOf(const B& battle) { return battle._dreamGauge.get(); }
    // The enemy skill types whose tutorial a battle has noted, in order.
    template <class B> static const auto& monsterSkillTutorialTypesOf(const B& battle) {
        return battle._monsterSkillTutorialTypes;
    }
    // A battle's score attack result written into a quest's finish request.
    template <class B, class Q> static void setScoreAttackResult(const B& battle, Q* quest) {
        battle.setScoreAttackResult(quest);
    }
    // A battle showing a loaded part that closes at its end or at a tap.
    template <class B, class P, class D>
    static void presentTapClosingPart(B& battle, P* part, int tag, D&& done) {
        battle.presentTapClosingPart(part, tag, std::forward<D>(done));
    }
    // The fever level a battle's gauge shows now (it follows the level over frames).
    template <class B> static float displayFeverLevelOf(const B& battle) { return battle._displayFeverLevel; }
    // A battle's open popups: its menu, tips, retire question, continue reminder and options.
    template <class B> static auto* menuPopupOf(const B& battle) { return battle._menuPopup; }
    template <class B> static auto* tipsPopupOf(const B& battle) { return battle._tipsPopup; }
    template <class B> static auto* retireConfirmPopupOf(const B& battle) {
        return battle._retireConfirmPopup;
    }
    template <class B> static auto* continueRemindPopupOf(const B& battle) {
        return battle._continueRemindPopup;
    }
    template <class B> static auto* optionPopupOf(const B& battle) { return battle._optionPopup; }
    // The steps waiting in a battle's action queue.
    template <class B> static std::size_t queueSizeOf(const B& battle) { return battle._actionQueue.size(); }
    // The active skill of a prince's configuration, as a battle reads it.
    template <class B, class P> static auto activeSkillFor(const P* player) {
        return B::getActiveSkill(player);
    }
    // A battle's open skill question.
    template <class B> static auto* skillConfirmPopupOf(const B& battle) {
        return battle._skillConfirmPopup.get();
    }
    // The board cells of a battle's vertical and horizontal streaks, and of a horizontal line.
    template <class B>
    static std::vector<int> skillVerticalColumnsOf(const B& battle, int target, int count) {
        return battle.getSkillVerticalColumns(target, count);
    }
    template <class B>
    static std::vector<int> skillStreakHorizonRowsOf(const B& battle, int target, int count) {
        return battle.getSkillStreakHorizonRows(target, count);
    }
    template <class B> static auto skillLineHorizonRowsOf(const B& battle, int target, int count) {
        return battle.getSkillLineHorizonRows(target, count);
    }
    // A battle's stage background and its fever background.
    template <class B> static auto* backgroundLayerOf(const B& battle) { return battle._background.get(); }
    template <class B> static auto* feverBackgroundLayerOf(const B& battle) {
        return battle._feverBackground.get();
    }
    // A puzzle mission battle's royal attack parts and their pictures, loaded for its grade cut-in.
    template <class B> static const auto& royalAttackLayoutListOf(const B& battle) {
        return battle._royalAttackLayoutList;
    }
    template <class B> static const auto& royalAttackTextureListOf(const B& battle) {
        return battle._royalAttackTextureList;
    }
    // A quest list taking a limit-status reply, as its request's answer hands it over.
    template <class L, class R> static void limitStatusReply(L& layer, const R& result) {
        layer.onLimitStatusReply(result);
    }
    // The section tutorial parts a quest list lays over itself.
    template <class L> static auto* addSectionParts(L& layer, bool windowHidden) {
        return layer.addSectionParts(windowHidden);
    }
    // The quest list's row whose quest group holds a quest (-1: none).
    template <class L> static int findRowOfQuest(const L& layer, std::int64_t questId) {
        return layer.findRowOfQuest(questId);
    }
    // A tap on a row's score-attack badge.
    template <class L, class I> static void tapBadgeDetail(L& layer, I* item) {
        layer.onBadgeDetailTapped(item);
    }
    // A quest list asking for a supporter's detail, as its supporter row does.
    template <class L, class S> static void requestSupporterDetail(L& layer, S* supporter) {
        layer.requestSupporterDetail(supporter);
    }
    // The quest list's supporter list box.
    template <class L> static auto* supporterListViewOf(const L& layer) { return layer._supporterListView; }
    // The playable quest groups of a map's special quest banner, and a tap on that banner.
    template <class L> static int countSpecialQuestGroups(const L& layer) {
        return layer.countSpecialQuestGroups();
    }
    template <class L> static void tapSpecialQuest(L& layer) { layer.onSpecialQuestTapped(); }
    // Fields and steps of the event, friend, gacha, guild, hideout and home screens the tests read.
    // The mission a screen's mission frame shows, as the frame's OK will challenge or confirm it.
    template <class L> static int frameMissionIdOf(const L& layer) { return layer._frameMissionId; }
    // The mission a screen will choose by itself once its top reply is read (0: none).
    template <class L> static int pendingAutoMissionIdOf(const L& layer) {
        return layer._pendingAutoMissionId;
    }
    // The missions a screen has chosen, one per piece type: four once its top reply is read.
    template <class L> static const auto& selectedMissionIdsOf(const L& layer) {
        return layer._selectedMissionIds;
    }
    // Which effect of a screen's entry sequence waits for a tap (its effect stage).
    template <class L> static int effectStageOf(const L& layer) { return layer._effectStage; }
    // The jigsaw board a screen shows (null: none built).
    template <class L> static auto* jigsawNodeOf(const L& layer) { return layer._jigsawNode; }
    // Whether a ranking screen waits for the rows it asked for (another tab then waits too).
    template <class L> static bool waitingForRowsOf(const L& layer) { return layer._waitingForRows; }
    // The offset a ranking screen asks for around a rank, worked out on its own.
    template <class L> static int nearOffsetOf(int rank) { return L::nearOffset(rank); }
    // Where a score result's quest badge popups start, worked out from the badges on their own.
    template <class L, class V> static int firstQuestBadgeIndexOf(const V& rewards) {
        return L::firstQuestBadgeIndex(rewards);
    }
    // The count a score result shows with an area badge, worked out on its own.
    template <class L> static int areaBadgeCountOf(int owned, int rewards, int index) {
        return L::areaBadgeCountAt(owned, rewards, index);
    }
    // Whether a presentation screen waits for a tap to go on (it has a tap handler set).
    template <class L> static bool tapArmedOf(const L& layer) { return static_cast<bool>(layer.tapHandler); }
    // The card a presentation screen has reached.
    template <class L> static int princeIndexOf(const L& layer) { return layer.princeIndex; }
    // The face pictures a presentation screen still waits for before it starts.
    template <class L> static int pendingFaceLoadsOf(const L& layer) { return layer.pendingFaceLoads; }
    // Whether a screen holds its back key while a step of its own runs.
    template <class L> static bool backKeyBusyOf(const L& layer) { return layer._backKeyBusy; }
    // Whether a raffle screen's entry is on its way.
    template <class L> static bool applyingOf(const L& layer) { return layer._applying; }
    // A prize count a raffle screen adds to an owned count, kept within its column, on its own.
    template <class L> static int addedCountOf(int num, long long count) { return L::addedCount(num, count); }
    // The winner form address a raffle screen opens for a link, on its own ("" for a refused one).
    template <class L> static std::string winnerFormAddressOf(const std::string& url) {
        return L::winnerFormAddress(url);
    }
    // The attribute whose button a filtered list screen has on.
    template <class L> static auto selectedAttrOf(const L& layer) { return layer._selectedAttr; }
    // The targets a filtered list screen shows, its rows in order.
    template <class L> static const auto& shownTargetsOf(const L& layer) { return layer._shownTargets; }
    // What a screen's back key does while its message is open (0 home, 1 close only, 2 nothing).
    template <class L> static int messageBackKeyModeOf(const L& layer) { return layer._messageBackKeyMode; }
    // The friends a friend screen lists, in its sort order.
    template <class L> static const auto& friendDataListOf(const L& layer) { return layer._friendDataList; }
    // A friend screen's search page (null before the search tab is shown).
    template <class L> static auto* searchPageOf(const L& layer) { return layer._searchPage; }
    // The cell a friend screen shows a found player in (null: none found).
    template <class L> static auto* searchResultCellOf(const L& layer) { return layer._searchResultCell; }
    // Whether a friend screen's receive switch change is on its way.
    template <class L> static bool switchChangingOf(const L& layer) { return layer._isSwitchChanging; }
    // The contacts a mail invitation screen lists (name, address), in the order picked.
    template <class L> static const auto& addressListOf(const L& layer) { return layer._addressList; }
    // The link a mail invitation screen's send button opens (empty without an entry).
    template <class L> static std::string mailLinkOf(const L& layer) { return layer.buildMailLink(); }
    // The results a draw animation shows for a draw's results, picked on their own.
    template <class L, class V> static auto collectShownResultsOf(const V& results) {
        return L::collectShownResults(results);
    }
    // A draw animation's memory-piece wall filled with backgrounds by a shuffle of that seed.
    template <class L, class T> static void fillMemoryWall(T& tiles, unsigned seed) {
        L::fillMemoryWall(tiles, seed);
    }
    // The tiles of a draw animation's memory-piece wall.
    template <class L> static const auto& memopiAnimInfoListOf(const L& layer) {
        return layer._memopiAnimInfoList;
    }
    // How far a draw animation has gone through its results (0: the opening).
    template <class L> static int animStepOf(const L& layer) { return layer._animStep; }
    // How many results a draw animation has to show.
    template <class L> static int animCountOf(const L& layer) { return layer._animCount; }
    // The result a draw animation shows now (-1: none yet).
    template <class L> static int shownIndexOf(const L& layer) { return layer._shownIndex; }
    // The openings a draw animation chose, in order.
    template <class L> static const auto& animLayoutListOf(const L& layer) { return layer._animLayoutList; }
    // The layout path of the part a draw animation plays now (empty: none).
    template <class L> static const auto& playingLayoutOf(const L& layer) { return layer._playingLayout; }
    // The stage a dream animation screen has reached.
    template <class L> static int animStateOf(const L& layer) { return layer._animState; }
    // The entries of an exchange screen's two tabs made from exchange records on their own.
    template <class L, class V, class E> static void buildEntries(const V& records, E& princes, E& others) {
        L::buildEntries(records, princes, others);
    }
    // The entries of an exchange screen's second tab, in the server's order.
    template <class L> static const auto& othersItemListOf(const L& layer) { return layer._othersItemList; }
    // The tab an exchange screen shows (0: the first).
    template <class L> static int tabIndexOf(const L& layer) { return layer._tabIndex; }
    // A gacha cell's draw, as the cell hands it to its screen (record, type, buttons, cell).
    template <class L, class... A> static void cellDraw(L& layer, A&&... a) {
        layer.onCellDraw(std::forward<A>(a)...);
    }
    // The part of that index of one tab's list on a gacha screen (null: not built).
    template <class L> static auto* cellPartOf(const L& layer, int mode, long index) {
        return layer.getCellPart(mode, index);
    }
    // The gacha a gacha screen brings its list to when the player comes back (0: none).
    template <class L> static auto returnGachaIdOf(const L& layer) { return layer._returnGachaId; }
    // The face-centre anchors a gacha screen measured, by card id.
    template <class L> static const auto& pickupFaceAnchorMapOf(const L& layer) {
        return layer._pickupFaceAnchorMap;
    }
    // The prince pictures a gacha screen still waits for to measure their anchors.
    template <class L> static int pendingPrinceLoadsOf(const L& layer) { return layer._pendingPrinceLoads; }
    // The introduction a gacha screen's tab shows (-1: none), worked out on its own.
    template <class L> static int sectionOptionOf(int mode) { return L::sectionOptionOf(mode); }
    // The banner a gacha screen's prince tab picks among banners, and the ticket shown with it.
    template <class L, class B, class T, class S>
    static auto chooseGachaBannerOf(const B& banners, const T& tickets, S& ticket) {
        return L::chooseGachaBanner(banners, tickets, ticket);
    }
    // The kind of a list screen's row at an index, as its table asks for it.
    template <class L, class I> static auto rowAtOf(const L& layer, I index) { return layer.rowAt(index); }
    // Sets the flag a list screen's touch listener keeps (the last touch began in its list or not).
    template <class L> static void setTouchInList(L& layer, bool inside) { layer._isTouchInList = inside; }
    // Whether a result list's automatic popups are still to run or running.
    template <class L> static bool autoPopupShowingOf(const L& layer) { return layer._isAutoPopupShowing; }
    // Whether a result list found the draw's stamp card completed.
    template <class L> static bool stampAchievedOf(const L& layer) { return layer._isStampAchieved; }
    // What a result list shows (0 gacha results, 1 battle results).
    template <class L> static int listModeOf(const L& layer) { return layer._listMode; }
    // The ring exchange row a result list read for its popups.
    template <class L> static const auto& ringExchangeMultiDtoOf(const L& layer) {
        return layer._ringExchangeMultiDto;
    }
    // Whether a result list takes a stamp card as completed, worked out on its own.
    template <class L> static bool stampCardCompletedOf(int before, int after, int pushes) {
        return L::stampCardCompleted(before, after, pushes);
    }
    // The stamp whose reward a result list gives, worked out on its own.
    template <class L> static int stampRewardProgressOf(int before, int after, int pushes) {
        return L::stampRewardProgress(before, after, pushes);
    }
    // The attribute tab a prince picker shows.
    template <class L> static auto currentAttrOf(const L& layer) { return layer._currentAttr; }
    // The registration request of a prince picker, which holds the body it sent.
    template <class L> static auto* registerApiOf(const L& layer) { return layer._registerApi; }
    // The princes a dream picker holds in its slots, by slot (0: empty).
    template <class L> static const auto& selectedCardIdsOf(const L& layer) { return layer._selectedCardIds; }
    // The princes a pickup picker holds, by slot.
    template <class L> static const auto& selectPrinceMapOf(const L& layer) { return layer._selectPrinceMap; }
    // The playing policy a guild form shows as chosen (0: none).
    template <class L> static int chosenPlayingPolicyOf(const L& layer) { return layer._chosenPlayingPolicy; }
    // The favourite card a guild form shows as chosen (0: none).
    template <class L> static int chosenFavoriteCardOf(const L& layer) { return layer._chosenFavoriteCard; }
    // The list of a record screen's history tab (null until the tab first shows).
    template <class L> static auto* historyListOf(const L& layer) { return layer._historyList; }
    // The list of a record screen's ranking tab (null until the tab first shows).
    template <class L> static auto* rankingListOf(const L& layer) { return layer._rankingList; }
    // The list view a list screen shows its rows in.
    template <class L> static auto* listViewOf(const L& layer) { return layer._list.get(); }
    // The log view a chat screen shows its posts in.
    template <class L> static auto* logViewOf(const L& layer) { return layer._logView.get(); }
    // Whether a chat screen may still page back to older posts.
    template <class L> static bool pagingOf(const L& layer) { return layer._paging; }
    // Whether a chat screen's chat request is on its way.
    template <class L> static bool chatRequestRunningOf(const L& layer) { return layer._chatRequestRunning; }
    // The area a list screen lays its lists out in.
    template <class L> static auto* listAreaOf(const L& layer) { return layer._listArea.get(); }
    // The members a guild top shows in its figure slots, in slot order.
    template <class L> static const auto& shownMembersOf(const L& layer) { return layer._shownMembers; }
    // A guild top's member figure of a slot (null past the slots).
    template <class L> static auto* selfyNodeOf(const L& layer, std::size_t slot) {
        return layer.getSelfyNode(slot);
    }
    // The points a hideout room's fountain shows, worked out on their own.
    template <class C>
    static long long fountainPointsOf(long long stored, long long accrued, long long limit) {
        return C::fountainPoints(stored, accrued, limit);
    }
    // A hideout room's furniture slots, in layout order.
    template <class C> static const auto& furnitureNodesOf(const C& content) {
        return content._furnitureNodes;
    }
    // A hideout room's record player (null: none placed).
    template <class C> static auto* recordPlayerOf(const C& content) { return content._recordPlayer; }
    // A hideout room's closet (null: none placed).
    template <class C> static auto* closetOf(const C& content) { return content._closet; }
    // Where a hideout's camera puts its room for a point, an anchor and a zoom, on its own.
    template <class L, class V, class S>
    static auto targetOffsetOf(const V& point, const V& anchor, float scale, const S& viewSize,
                               const S& contentSize) {
        return L::targetOffset(point, anchor, scale, viewSize, contentSize);
    }
    // An offset a hideout's camera keeps within its smallest and largest offsets, on its own.
    template <class L, class V>
    static auto clampOffsetOf(const V& position, const V& smallest, const V& largest) {
        return L::clampOffset(position, smallest, largest);
    }
    // Whether a hideout takes the player's controls now.
    template <class L> static bool controlEnabledOf(const L& layer) { return layer._isControlEnabled; }
    // The controller of a hideout's prince (null: none yet).
    template <class L> static auto* characterControllerOf(const L& layer) {
        return layer._characterController.get();
    }
    // The level-up rewards a hideout has still to show, in order.
    template <class L> static const auto& levelUpRewardQueueOf(const L& layer) {
        return layer._levelUpRewardQueue;
    }
    // The stories a hideout has still to announce as released, in order.
    template <class L> static const auto& releasedStoryQueueOf(const L& layer) {
        return layer._releasedStoryQueue;
    }
    // The furniture a hideout has still to announce as released, in order.
    template <class L> static const auto& releasedFurnitureQueueOf(const L& layer) {
        return layer._releasedFurnitureQueue;
    }
    // The item a hideout present animation hands over.
    template <class L> static auto presentItemIdOf(const L& layer) { return layer._presentItemId; }
    // Where an exchange screen's reply leads for its reward maps, worked out on its own.
    template <class L, class V> static auto routeOfResults(const V& results, bool set) {
        return L::routeOf(results, set);
    }
    // The layout files a login bonus screen shows for a parameter, picked on their own.
    template <class L, class P> static auto chooseLayoutFilesOf(const P& parameter) {
        return L::chooseLayoutFiles(parameter);
    }
    // The bonus node a login bonus screen shows now (null: none).
    template <class L> static auto* bonusNodeOf(const L& layer) { return layer._bonusNode; }
    // The layout files a login bonus screen has still to show, in order.
    template <class L> static const auto& pendingLayoutFilesOf(const L& layer) {
        return layer._pendingLayoutFiles;
    }
    // Whether a login bonus screen lets a tap skip on.
    template <class L> static bool skipEnabledOf(const L& layer) { return layer._skipEnabled; }
    // Whether a login bonus screen has handed control back to the login sequence.
    template <class L> static bool returnedOf(const L& layer) { return layer._returned; }
    // The stage part a promotion screen shows now (null: none).
    template <class L> static auto* currentPartOf(const L& layer) { return layer._currentPart.get(); }
    // The transition part a promotion screen played between its princes and its memory pieces.
    template <class L> static auto* transitionPartOf(const L& layer) { return layer._transitionPart.get(); }
    // Where a key-quest screen sends a row it is given, worked out on its own.
    template <class L, class K> static auto decideKeyquestOf(const K& keyquest) {
        return L::decideKeyquest(keyquest);
    }
    // The rows a key-quest screen's current list shows, in order.
    template <class L> static const auto& currentRowsOf(const L& layer) { return layer.currentRows(); }
    // A key-quest screen's current list built again, as its reply handlers do.
    template <class L> static void refreshCurrentList(L& layer) { layer.refreshCurrentList(); }
    // A key-quest screen's open request for a key quest.
    template <class L> static void requestOpen(L& layer, int keyquestId) { layer.requestOpenAPI(keyquestId); }
    // Whether a key-quest screen has a section tutorial due.
    template <class L> static bool sectionTutorialDueOf(const L& layer) { return layer._hasSectionTutorial; }
    // The key quest a key-quest screen's lesson arrow points at (-1: none).
    template <class L> static int arrowKeyquestIdOf(const L& layer) { return layer._arrowKeyquestId; }
    // Whether a key-quest screen has been entered (its first enter reply is in).
    template <class L> static bool enteredOf(const L& layer) { return layer._isEntered; }
    // Whether a key-quest screen ignores its back roads now.
    template <class L> static bool inputLockedOf(const L& layer) { return layer._isInputLocked; }
    // The key-quest area a key-quest screen shows.
    template <class L> static int keyquestAreaIdOf(const L& layer) { return layer._keyquestAreaId; }
    // A banner's tap on the home screen, as its banner part reports it.
    template <class L, class B> static void bannerTouched(L& layer, const B& banner) {
        layer.onBannerTouched(banner);
    }
    // A press of a home button column's button ("hideout", "story", "friend", "party",
    // "community", "present" or "mission"), as the button parts report it.
    // False, and nothing pressed, for a name not in that list.
    template <class L> [[nodiscard]] static bool homeButtonPressed(L& layer, std::string_view button) {
        if (button == "hideout")
            layer.onHideoutPressed(nullptr);
        else if (button == "story")
            layer.onStoryPressed();
        else if (button == "friend")
            layer.onFriendPressed();
        else if (button == "party")
            layer.onPartyPressed();
        else if (button == "community")
            layer.onCommunityPressed();
        else if (button == "present")
            layer.onPresentPressed();
        else if (button == "mission")
            layer.onMissionPressed();
        else
            return false;
        return true;
    }
    // The prince the home screen shows now.
    template <class L> static auto* currentPrinceOf(const L& layer) { return layer.currentPrince(); }
    // The card of the prince the home screen shows now.
    template <class L> static auto currentDispCardIdOf(const L& layer) { return layer.currentDispCardId(); }
    // The scale the home screen's prince stands at before any zoom.
    template <class L> static float princeBaseScaleOf(const L& layer) { return layer.princeBaseScale(); }
    // The number of princes a grid screen lists after its sort and filter.
    template <class L> static int listedCountOf(const L& layer) {
        return layer._cardContainer->getCardCount();
    }
    // A story list's rows set as a search would leave them, for its own sort.
    template <class L, class V> static void setEventGroups(L& layer, V rows) {
        layer._eventGroups = std::move(rows);
    }
    // A list box's scroll bar (null before its first reload), which no owner reads.
    template <class L> static auto* listScrollBarOf(const L& list) { return list.m_scrollBar; }
    // The caption's title picture, which hiding the title hides.
    template <class C> static auto* titleImageOf(const C& caption) { return caption.m_captionTitleImg; }
    // Whether a scene type has a caption row, as the layer asks before it makes its caption.
    template <class L> static bool hasCaptionEntryOf(int sceneType) { return L::hasCaptionEntry(sceneType); }
    // A cover added to a screen's leave, as the layer's own leaves add it.
    template <class L, class N> static void leaveCoverOn(L& layer, N* cover) { layer.leaveCover(cover); }
    // A screen's controls taken or given back (its buttons and pages answer or not).
    template <class L> static bool controlsEnabledOf(const L& layer) { return layer._controlsEnabled; }
    // The party screen's page cells, in page order, and the edition's same cells by their class.
    template <class L> static const auto& deckCellsOf(const L& layer) { return layer._cells; }
    template <class L> static const auto& editionCellsOf(const L& layer) { return layer.deckCells; }
    // The party screen's automatic building's save, until its answer.
    template <class L> static bool deckSaveOnItsWayOf(const L& layer) { return layer._deckSaveOnItsWay; }
    // The party screen's restriction plate and the invalid record of the deck shown last.
    template <class L> static auto* restrictionPartOf(const L& layer) { return layer._restrictionPart; }
    template <class L> static const auto& restrictionInfoOf(const L& layer) { return layer._restrictionInfo; }
    // The party screen's repetition tickets to use and the stamina recoveries they need.
    template <class L> static int ticketUseCountOf(const L& layer) { return layer._ticketUseCount; }
    template <class L> static int recoveryItemCountOf(const L& layer) { return layer._recoveryItemCount; }
    template <class L> static int recoveryCoinCountOf(const L& layer) { return layer._recoveryCoinCount; }
    // Whether a party screen plays a key quest, and the background file it chose.
    template <class L> static bool keyquestOf(const L& layer) { return layer._isKeyquest; }
    template <class L> static const std::string& backgroundFileOf(const L& layer) {
        return layer._backgroundFile;
    }
    // The orb recovery that spends coins, until its answer.
    template <class L> static bool orbCurePendingOf(const L& layer) { return layer._orbCurePending; }
    // The party screen's start checks, story scene and bonus rotation, and its mission panel.
    template <class L, class D> static auto startRefusalOf(const D& deck, int restriction) {
        return L::checkStart(deck, restriction);
    }
    template <class L, class Q> static int storySceneOf(const Q& played, std::int64_t userCardId) {
        return L::storyBeforeBattleScene(played, userCardId);
    }
    template <class L> static std::int64_t bonusRotationOf(std::int64_t accountId, std::int64_t serverTime) {
        return L::bonusRotationIndex(accountId, serverTime);
    }
    template <class L> static void setupMissionCellOf(L& layer) { layer.setupMissionCell(); }
    // The challenge's plays left today and its story scene before the battle.
    template <class L> static int playsLeftOf() { return L::playsLeft(); }
    template <class L, class Q> static int challengeStorySceneOf(const Q& played, std::int64_t userCardId) {
        return L::challengeStoryScene(played, userCardId);
    }
    // The result screen's member cell, and the stamina its rank-up popup says was refilled.
    template <class L> static auto* memberCellOf(const L& layer) { return layer.getMemberCell(); }
    template <class P> static long long refilledStaminaOf(int before, int after, int staminaLimitBefore) {
        return P::refilledStamina(before, after, staminaLimitBefore);
    }
    // The supporter list's request for another player's attribute supporters, and its update frame.
    template <class L, class S> static void requestOthersAttributeSupportOf(L& list, const S& supporter) {
        list.requestOthersAttributeSupport(supporter);
    }
    template <class L> static bool updateFrameShownOf(const L& list) { return list._isUpdateFrameShown; }
    // The date's fever cut-in prince and its two meters.
    template <class V> static auto* cutInPrinceOf(const V& view) { return view.cutInPrince.get(); }
    template <class V> static auto* countMeterTimerOf(const V& view) { return view.countMeterTimer.get(); }
    template <class V> static auto* feverMeterTimerOf(const V& view) { return view.feverMeterTimer.get(); }
    // The date's piece view of an id (null: none on the board).
    template <class V> static auto* findPieceViewOf(const V& view, int pieceId) {
        return view.findPieceView(pieceId);
    }
    // The date's finish in flight, until its answer.
    template <class C> static bool finishSendingOf(const C& controller) { return controller.finishSending; }
    // The date model's puzzle from a settings map, its board cells and its face table from text.
    template <class M, class Map> static void setupPuzzleFromMapOf(M& model, const Map& map) {
        model.setupPuzzleFromMap(map);
    }
    template <class M> static bool cellExistsOf(const M& model, int column, int row) {
        return model.cellExists(column, row);
    }
    template <class M> static void setupFaceDetailTextOf(M& model, const std::string& text) {
        model.setupFaceDetailText(text);
    }
    // The story fader's mist, which no caller reads.
    template <class F> static const auto& moyaOf(const F& fader) { return fader._moya; }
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
    // The page a help popup's web view is to show (empty: none).
    template <class P> static const std::string& htmlOf(const P& popup) { return popup.m_html; }
    // The promotion screen's stage layouts and how often it asks whether the prince's voice is done.
    template <class L> static constexpr auto promotionStagesOf() {
        struct Stages {
            const char* opening;
            const char* princeInfo;
            const char* transition;
            const char* memopiIntro;
            const char* memopiDetail;
            float voicePollSeconds;
        };
        return Stages{L::kOpeningLayout,     L::kPrinceInfoLayout,   L::kTransitionLayout,
                      L::kMemopiIntroLayout, L::kMemopiDetailLayout, L::kVoicePollSeconds};
    }
    // The tag a reward list carries once it is filled.
    template <class L> static constexpr int filledTagOf() { return L::kFilledTag; }
    // How long after the call a tutorial start or finish request goes.
    template <class C> static constexpr float sendDelayOf() { return C::kSendDelay; }
    // The resource downloader's wait between its last file and the report of the end.
    template <class D> static constexpr float finishDelayOf() { return D::kFinishDelay; }

    // The events a sort sheet's event filter offers now, by id.
    template <class C> static auto currentEventsOf() { return C::getCurrentEvents(); }
    // The answer a choice popup gives when the player confirms, to call as the popup would.
    template <class P> static const auto& clickCallbackOf(const P& popup) { return popup._callbackOnClick; }
    // The stories a voice loader is to load, which it keeps to itself.
    template <class L> static const auto& storyIdsOf(const L& loader) { return loader._storyIds; }
    // How many banks a voice loader holds loaded, which it keeps to itself.
    template <class L> static std::size_t loadedBankCountOf(const L& loader) {
        return loader._binder.getLoadedBankCount();
    }
    // A story log's list of lines (null until the log is filled).
    template <class L> static auto* listBoxOf(const L& log) { return log._listBox; }
    // The web view a popup shows its page in (null while none is shown).
    template <class P> static auto* webViewOf(const P& popup) { return popup._webView; }
    // The category a category popup's button of that name chooses (0: none).
    template <class P> static int categoryOfButtonOf(const std::string& name) {
        return P::categoryOfButton(name);
    }
    // Whether a shop page is covered while a purchase runs.
    template <class L> static bool grayedOutOf(const L& layer) { return layer._grayedOut; }
    // A scripted battle's guide overlay, which it keeps to itself.
    template <class B> static auto* guideOverlayOf(const B& battle) { return battle._overlay; }
    // The pieces a scripted battle's trace step asks for, in tracing order, for a test to trace.
    template <class B> static auto guideTargetsOf(const B& battle) { return battle.getGuideTargets(); }
    // The touches and traces a scripted battle's guide turned away.
    template <class B> static int refusedTouchCountOf(const B& battle) { return battle._refusedTouches; }
    // The text key a name screen refuses a name with (empty: it may be sent).
    template <class L> static std::string nameRefusalOf(const std::string& name) {
        return L::checkName(name);
    }
    // Whether a movie screen takes a video id into its page.
    template <class L> static bool acceptableVideoIdOf(const std::string& id) {
        return L::isAcceptableVideoId(id);
    }
    // A movie screen's page with the video id put in (empty: the id is refused).
    template <class L> static std::string moviePageOf(const std::string& page, const std::string& videoId) {
        return L::buildPage(page, videoId);
    }
    // The offset a server clock moves towards (0: none yet).
    template <class T> static std::int64_t targetOffsetOf(const T& clock) { return clock._targetOffset; }
    // Whether a server clock is on its way to its target offset.
    template <class T> static bool slewingOf(const T& clock) { return clock._slewing; }
    // A turn clock's dial or counter node.
    template <class C> static auto* clockNodeOf(const C& clock) { return clock.clockNode; }
    // A turn clock's large number of the last seconds.
    template <class C> static auto* countdownNumberOf(const C& clock) { return clock.countdownNumber; }
    // A turn clock's left edge flash.
    template <class C> static auto* warningLeftOf(const C& clock) { return clock.warningLeft; }
    // A turn clock's right edge flash.
    template <class C> static auto* warningRightOf(const C& clock) { return clock.warningRight; }
    // A dial clock's fill, which sinks as the turn runs out.
    template <class C> static auto* fillSpriteOf(const C& clock) { return clock.fillSprite; }
    // A counter clock's layout part, whose "_value" shows the seconds.
    template <class C> static auto* timerPartsOf(const C& clock) { return clock.timerParts; }
    // The grade a turn-result cut-in gives a chain count under the thresholds.
    template <class C, class T> static auto chainGradeOf(int chainCount, const T& thresholds) {
        return C::gradeOf(chainCount, thresholds);
    }
    // What a screen does instead of ending the app on an integrity failure (a test keeps the reason).
    template <class L, class F> static void setTerminateHook(F hook) { L::terminateHook() = std::move(hook); }
    // A composed label's pieces in order, the line-break markers among them.
    template <class L> static const auto& piecesOf(const L& label) { return label.m_pieces; }
    // The requests a request class keeps alive (sent or failed), oldest first: a test checks
    // that each one goes, and the reset frees what a test left.
    template <class R> static const auto& liveRequestsOf() { return R::liveRequests(); }
    // The rows a popup's list was built from, in its order (`_itemList`).
    template <class P> static const auto& itemListOf(const P& popup) { return popup._itemList; }
    // The list view a popup shows its rows in (`_listView`; null until built).
    template <class P> static auto* listboxOf(const P& popup) { return popup._listView; }
    // A screen's static menu choice, kept between visits (`_isVisibleMenu`).
    template <class L> static bool visibleMenuOf() { return L::_isVisibleMenu; }
    // The support mail's url for a subject and body: the encoding of any text, which a tap
    // alone cannot reach.
    template <class C> static std::string mailUrlOf(const std::string& subject, const std::string& body) {
        return C::mailUrl(subject, body);
    }
    // A controller's model and view, kept in its `model` and `view` fields (the view null
    // until its preload has ended): a test drives the pair the controller joins.
    template <class C> static auto* controllerModelOf(const C& controller) { return controller.model.get(); }
    template <class C> static auto* controllerViewOf(const C& controller) { return controller.view; }
    // Whether a popup's list has come in (`_listLoaded`): a test waits for it before it taps.
    template <class P> static bool listLoadedOf(const P& popup) { return popup._listLoaded; }
    // The largest count a confirmation lets the player choose, fixed as it enters (`maximum`).
    template <class P> static int maximumOf(const P& popup) { return popup.maximum; }
    // What a result popup reads from a reward map for that many exchanges: type, id, amount.
    template <class P, class M> static auto rewardOf(const M& reward, int count) {
        return P::rewardOf(reward, count);
    }
    // A reward popup's arrow offset for its rows, the bonus count it shows at a step of its
    // count-up, and how many steps that count-up takes (`countUpSteps`).
    template <class P, class R> static float arrowOffsetOf(const std::vector<R>& rows) {
        return P::arrowOffset(rows);
    }
    template <class P, class R> static int countAtOf(const R& row, int step, int steps) {
        return P::countAt(row, step, steps);
    }
    template <class P> static int countUpStepsOf(const P& popup) { return popup.countUpSteps; }
    // The "got" picture over a login bonus wait part's reward (`_getImageSprite`), which a
    // test finds above the reward and its frame.
    template <class N> static auto* getImageSpriteOf(const N& node) { return node._getImageSprite; }
    // A login bonus scene's title, its flare and the effect over a day's icon, which it keeps
    // hidden until it plays.
    template <class V> static auto* titleSpriteOf(const V& view) { return view._titleSprite; }
    template <class V> static auto* flearOf(const V& view) { return view._flear; }
    template <class V> static auto* iconEffectOf(const V& view, int day) { return view._iconEffects[day]; }
    // A login bonus scene's today's and next reward items and its next message label.
    template <class V> static auto* todayItemOf(const V& view) { return view._loginBonusItem1; }
    template <class V> static auto* nextItemOf(const V& view) { return view._loginBonusItem2; }
    template <class V> static auto* nextMessageOf(const V& view) { return view._nextMessage; }
    // The two reward rows of a login bonus scene that ends one series and shows the next.
    template <class V> static auto itemListsOf(const V& view) {
        return std::pair{view._itemList1, view._itemList2};
    }
    // An advent calendar's opened box picture for a box picture, and whether its prince's line
    // is shown whole and waits for the next tap (`_waitingNext`).
    template <class C> static std::string openedBoxImageOf(const std::string& box) {
        return C::openedBoxImage(box);
    }
    template <class C> static bool waitingNextOf(const C& calendar) { return calendar._waitingNext; }
    // The whole days an advent opening counts until its event's end at `now`, and whether the
    // special opening's second line is done (`_rightMessageDone`).
    template <class O, class E> static int remainDaysOf(const E& event, std::int64_t now) {
        return O::remainDays(event, now);
    }
    template <class O> static bool rightMessageDoneOf(const O& opening) { return opening._rightMessageDone; }
    // The popup a part holds while it is shown (`_popup`; null before and once it closed).
    template <class P> static auto* heldPopupOf(const P& part) { return part._popup.get(); }
    // The line a page of princes' lines has reached (`_messageStep`).
    template <class P> static int messageStepOf(const P& page) { return page._messageStep; }
    // The holder of a login bonus page's prince picture (`_princeSprite`).
    template <class P> static auto* princeSpriteOf(const P& page) { return page._princeSprite; }
    // A cumulative bonus's step cursor k (between days k+1 and k+2), its next block's cursor and
    // its next block's row.
    template <class P> static auto* stepCursorOf(const P& page, int k) {
        return page._stepCursors[static_cast<std::size_t>(k)];
    }
    template <class P> static auto* cursorNextOf(const P& page) { return page._cursorNext; }
    template <class P> static auto* itemListNextOf(const P& page) { return page._itemListNext; }
    // The gifts a sale popup took from its offer, by slot (`_gifts`).
    template <class P> static const auto& giftsOf(const P& popup) { return popup._gifts; }
    // Whether a banner judges an event's bonus hours to run at `now` (the edges of its windows).
    template <class B, class R, class E>
    static bool bonusTimeRunningOf(const R& row, const E& event, std::int64_t now, int periodHours) {
        return B::isBonusTimeRunning(row, event, now, periodHours);
    }
    // Where a drawer's tab stands (`m_tabState`: opened, closed, moving or locked).
    template <class D> static auto tabStateOf(const D& drawer) { return drawer.m_tabState; }
    // A deck page's empty slot numbers, its assigned-slot nodes and its empty marks, as its
    // last rebuild left them.
    template <class P> static const auto& emptySlotsOf(const P& page) { return page._emptySlots; }
    template <class P> static const auto& assignedSlotsOf(const P& page) { return page._assignedSlots; }
    template <class P> static const auto& emptyMarksOf(const P& page) { return page._emptyMarks; }
    // A resource owner's archives bound so far (`boundArchives`), its binder (`binder`) and the
    // archives that failed to bind (`brokenFiles`).
    template <class B> static const auto& boundArchivesOf(const B& binder) { return binder.boundArchives; }
    template <class M> static const auto& binderOf(const M& manager) { return manager.binder; }
    template <class M> static const auto& brokenFilesOf(const M& manager) { return manager.brokenFiles; }
    // A card resource manager's folder and catalogue file (`resourceDirectory`, `catalogPath`).
    template <class M> static const std::string& resourceDirectoryOf(const M& manager) {
        return manager.resourceDirectory;
    }
    template <class M> static const std::string& catalogPathOf(const M& manager) {
        return manager.catalogPath;
    }
    // The listener a bridge hands its callbacks to (`pListener`; null: none installed).
    template <class B> static auto* listenerOf() { return B::pListener; }
    // The line table's server and CDN lists (`serList`, `cdnList`), in entry order.
    template <class C> static const auto& serListOf(const C& config) { return config.serList; }
    template <class C> static const auto& cdnListOf(const C& config) { return config.cdnList; }
    // The stored asset list's rows by file name (`storedListByFile`).
    template <class C> static const auto& storedListOf(const C& config) { return config.storedListByFile; }
    // A network configuration text taken as the download would give it, and the asset address
    // handed on as its reply's end does: tests and the fuzz target start from a given list.
    template <class C> static void readNetworkConfigOf(C& config, const std::string& text) {
        config.readNetworkConfig(text);
    }
    template <class C> static void applyAssetDownloadUrlOf(C& config) { config.applyAssetDownloadUrl(); }
    // A choice screen's choice (`_choice`).
    template <class L> static int choiceOf(const L& layer) { return layer._choice; }

    // How many names a layout owner's member map holds (a node or an empty entry each).
    template <class P> static std::size_t memberCountOf(const P& owner) {
        return owner.getMemberMap().size();
    }
    // The background sprite a screen binds itself (the last one the layout gave).
    template <class L> static auto* imgBkOf(const L& layer) { return layer._imgBk.get(); }
    // A story reader's own layout member by its layout name (the node bound last); null for
    // another name.
    template <class R> static engine::Node* readerMemberOf(const R& reader, const std::string& name) {
        if (name == "_textPlayNode") return reader._textPlayNode.get();
        if (name == "_characterNode[1]") return reader._characterNode[1].get();
        if (name == "_bgLongEffectAddNode") return reader._bgLongEffectAddNode.get();
        if (name == "_stillImage") return reader._stillImage.get();
        return nullptr;
    }
    // Which presentation a monster's skill cut-in shows (1 raid ... 6 plain).
    template <class C> static int presentationOf(const C& cutIn) { return cutIn.presentation(); }
    // A reward list's next marks and the opening a fresh entry takes (the list, the scrolls,
    // the first rows' extra heights, the received count), as the list screen works them out.
    template <class L, class R>
    static auto markNextRewardsOf(R& first, R& loop, R& guild, bool loopListGiven) {
        return L::markNextRewards(first, loop, guild, loopListGiven);
    }
    // Where a loader keeps the picture of that name (empty for a name it refuses).
    template <class L> static std::string closingImagePathOf(const std::string& name) {
        return L::closingImagePath(name);
    }
    // A party screen's decks on offer and the index of the one shown.
    template <class L> static const auto& deckListOf(const L& layer) { return layer.getDeckList(); }
    template <class L> static int shownDeckIndexOf(const L& layer) { return layer.getShownDeckIndex(); }
    // A story preloader's cached text units, prince pictures by character, and the pictures
    // still to be drawn.
    template <class P> static const auto& textCacheOf(const P& preloader) { return preloader._textCache; }
    template <class P> static const auto& characterCacheOf(const P& preloader) {
        return preloader._characterCache;
    }
    template <class P> static const auto& princeQueueOf(const P& preloader) { return preloader._princeQueue; }
    // The main story episode an opening screen shows (-1: a group of another kind).
    template <class L> static int episodeNumberOf(const L& layer) { return layer.episodeNumber(); }
    // A story top's chapters of a root that carry a story, and the line under a part's last clear.
    template <class L> static auto storyChaptersOf(std::int64_t questRootId) {
        return L::storyChapters(questRootId);
    }
    template <class L> static std::string nextChapterTextOf(std::int64_t questRootId) {
        return L::nextChapterText(questRootId);
    }
    // A story opening's title card once made (null before).
    template <class L> static auto* startAnimPartsOf(const L& layer) { return layer._startAnimParts.get(); }
    // The scene a result screen's close leads to, by whether the player overtook someone and
    // whether title rewards came.
    template <class L> static int closeTargetOf(bool overtook, bool titleRewards) {
        return L::closeTarget(overtook, titleRewards);
    }
    // The title list's rows in the order the screen sorts them, and the rows it holds.
    template <class L> static auto sortedTitlesOf() { return L::sortedTitles(); }
    template <class L> static const auto& titlesOf(const L& layer) { return layer._titles; }
    // The serial campaigns open at a time (a placeholder of code -1 when none), and the rows a
    // serial screen lists.
    template <class L> static auto openCampaignsOf(std::int64_t now) { return L::openCampaigns(now); }
    template <class L> static const auto& campaignsOf(const L& layer) { return layer._campaigns; }
    // An item shop's buy steps of the unit at a row (the price check, then the request), the
    // units it lists, and whether a purchase is on its way.
    template <class L> static void confirmPurchaseOf(L& shop, std::size_t index) {
        shop.confirmPurchase(index);
    }
    template <class L> static void sendPurchaseOf(L& shop, std::size_t index) { shop.sendPurchase(index); }
    template <class L> static const auto& unitsOf(const L& shop) { return shop._units; }
    template <class L> static bool purchaseBusyOf(const L& shop) { return shop._purchaseBusy; }
    // The loading screen's parameter copy and where its loading stands.
    template <class L> static const auto& paramOf(const L& layer) { return layer._param; }
    template <class L> static int loadingStateOf(const L& layer) { return layer._loadingState; }
    // The first-prince picker's two pages, its loading bar, and its back button's enabling.
    template <class L> static auto* listPageOf(const L& layer) { return layer._listPage; }
    template <class L> static auto* detailPageOf(const L& layer) { return layer._detailPage; }
    template <class L> static auto* loadingBarOf(const L& layer) { return layer._loadingBar; }
    template <class L> static void setBackEnabled(L& layer, bool on) { layer._backEnabled = on; }
    // Whether a picker's detail page shows the high-detail picture.
    template <class P> static bool highDetailOf(const P& page) { return page._highDetail; }
    // The terms screen's popup while it is made.
    template <class L> static auto* termsPopupOf(const L& layer) { return layer._termsPopup; }
};

} // namespace testsupport
