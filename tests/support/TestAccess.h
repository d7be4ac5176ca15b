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

    // bB's helpers
    // A list's scroll bar (null while its rows fit).
    template <class V> static auto* scrollBarOf(const V& view) { return view._scrollBar; }
    // A list screen's row tap on the entry of that code.
    template <class L> static void openEntry(L& layer, const std::string& code) { layer.openEntry(code); }
    // A list row's detail tap on that record.
    template <class L, class R> static void detailTapped(L& layer, const R& record) {
        layer.detailTapped(record);
    }
    // A grid popup's entries in their order, the one chosen, and a tap or a hold on one.
    template <class P> static const auto& dataListOf(const P& popup) { return popup._dataList; }
    template <class P> static auto selectedClothesIdOf(const P& popup) { return popup._selectedClothesId; }
    template <class P, class E> static void selectEntry(P& popup, const E& entry) {
        popup.selectEntry(entry);
    }
    template <class P, class E> static void showDetail(P& popup, const E& entry) { popup.showDetail(entry); }
    // A give popup's planned dreams and items.
    template <class P> static auto useDreamCountOf(const P& popup) { return popup._useDreamCount; }
    template <class P> static auto useItemCountOf(const P& popup) { return popup._useItemCount; }
    // A timestamp as the gift popup reads its calendar day.
    template <class P> static bool readDay(const std::string& text, int& year, int& month, int& day) {
        return P::readDay(text, year, month, day);
    }
    // The times a life-time popup offers to wake up and to go to bed, in order.
    template <class P> static const auto& wakeUpTimeListOf(const P& popup) { return popup._wakeUpTimeList; }
    template <class P> static const auto& bedTimeListOf(const P& popup) { return popup._bedTimeList; }
    // A screen's flag of its post on its way.
    template <class L> static bool postingOf(const L& layer) { return layer._posting; }
    // The cards a list shows, in its order.
    template <class V> static const auto& shownCardsOf(const V& view) {
        return view._container->getAllUserCards();
    }
};

} // namespace testsupport
