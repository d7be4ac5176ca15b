#pragma once
// What tests reach inside the classes that name this their friend: the teardown of the
// process-wide services the game never tears down (so that the next getInstance() starts as in
// a fresh process), what the scene history holds that the game never reads, where a popup
// stands, and the state of the screens that keep it to themselves.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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

    // bC's helpers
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
};

} // namespace testsupport
