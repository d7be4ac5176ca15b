#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, where a popup
// stands, and the state of the screens that keep it to themselves.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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
    // A screen's rule text (its m_ruleText).
    template <class P> static const auto& ruleTextOf(const P& popup) { return popup.m_ruleText; }
    // A badge's label.
    template <class B> static auto* badgeLabelOf(const B& badge) { return badge.m_badgeLabel; }
    // A loading cover's fade layer (none while the cover is down).
    template <class M> static auto* fadeLayerOf(const M& module) { return module.m_fade; }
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
};

} // namespace testsupport
