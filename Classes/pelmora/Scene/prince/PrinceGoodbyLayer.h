#pragma once
// The farewell screen (SCENE_PRINCE_GOODBY): owned princes parted with for gold and rings. A tap chooses
// a prince (one more copy of a stack each time); princes in a deck, locked, the current
// supporter, the profile prince and favourites cannot be chosen. The parted princes' masters
// are merged on the server when the screen is left.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/logic/ConfigSortPrince.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"
#include "engine/ui/TableView.h"

class ConfigBeginnerLesson;
class ConfigPrinceGoodbye;
class MStoryTextLoader;
class PrinceBookItem;
class PrinceGoodbyePopup;
class PrinceSortPopup;
class PrinceGoodbyLayerParameter;
class SortedCardContainer;
class SpriteBuilderScrollBar;
namespace testsupport {
struct TestAccess;
}

namespace princegoodbye {
// The gold the selection fetches, capped so the player's gold stays within the limit; no cap
// without a limit above 0, never below 0.
std::int64_t cappedSaleGold(std::int64_t total, std::int64_t gold, std::int64_t limit);
// The chosen princes above rarity 2 for the confirmation, by user card id, each with the copies
// chosen as its count; without `showGoldRace` the gold-race princes are left out and `leftOut` says so.
std::vector<TUserCard> confirmationList(const std::map<std::int64_t, int>& chosen, bool showGoldRace,
                                        bool& leftOut);
// In a deck, locked, the current supporter, the profile prince or a favourite.
bool isBlocked(const TUserCard& card);
} // namespace princegoodbye

class PrinceGoodbyLayer : public PelmoraCoreLayer,
                          public PartsBaseObj,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceGoodbyLayer3";
    static constexpr int kMaxEntries = 99;
    static constexpr int kItemsPerRow = 5;
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr int kSortPopupZOrder = 2147483647;
    // Sent by the prince's detail popup on closing, with the user card id as its user data.
    static constexpr const char* kProtectionCacheEvent = "PRINCE_GOODBYE_CACHE";
    static constexpr int kLessonId = 8;
    static constexpr const char* kLessonSceneName = "SCENE_PRINCE_GOODBY";
    static constexpr const char* kDistributionName = "beginnerDistribution";
    static constexpr const char* kDistributionReceivedName = "beginnerDistributionReceived";

    static std::map<std::int64_t, int> s_goodbyeCards;
    // The masters waiting for the material merge: the merge's own store, which it empties.
    static std::vector<std::int64_t>& s_goodbyeCardIds;
    static ConfigSortPrince g_configSort;
    static const ConfigSortPrince s_defaultConfigSort;

    static PrinceGoodbyLayer* create();
    PrinceGoodbyLayer();
    ~PrinceGoodbyLayer() override;
    const char* getTypeName() const override { return "PrinceGoodbyLayer"; }

    void setSceneParameter(PrinceGoodbyLayerParameter* parameter) { _sceneParameter = parameter; }
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override {}
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void distributionError();
    void lessonStepError();
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView*) override {}

    void createView();
    void createTableView();
    void updateView();
    void setSaleText();
    void setGoodbyCount();
    void setGoodbyeButtonStatus();
    void setClearButtonStatus();
    void setupScrollBar();
    void saveScrollPosition();
    void changeToPrinceDetail(std::int64_t userCardId);
    void showPrinceSkillPopup(std::int64_t userCardId);

    // A tap on a listed prince: choose it, one more copy, or release a prince card. A tapped
    // item whose detail popup just freed its prince chooses it afresh with one copy.
    void tapPrince(const TUserCard& card, PrinceBookItem* item = nullptr);
    void setSortButtonColorByFiltering();
    // Every built item that shows no chosen copy, filled again.
    void updateUnselectedPrinceBookItem();
    void onClickedGoodbyeButton(engine::Ref* sender, unsigned int event);
    void onClickedClearButton(engine::Ref* sender, unsigned int event);
    void onClickedSortButton(engine::Ref* sender, unsigned int event);
    void onClickedBackButton(engine::Ref*, unsigned int) {}
    // The sort popup's new conditions, unless they leave no prince (the player is told so).
    bool applyPrinceSort(const PrinceSortPopup* popup);

    int getListedCount() const;

    // --- beginner lesson 8, taught here ---
    void setupBeginnerLesson();

private:
    friend struct testsupport::TestAccess;
    void goodbyeReply();
    void goodbyeError();
    // The princes outside the warehouse again under the list's sort (the lesson's first).
    void reloadPrinces();
    bool isListDragged() const;
    bool isGuidingLesson() const;
    void showLessonDistribution();
    void afterLessonDistribution();
    void putLessonPrinceFirst();
    void refreshAfterSale();
    void showRingPopup();
    void fillItem(PrinceBookItem* item, long index);
    // After a choice: the prince's item a moment later, every unchosen one too when the
    // selection crossed the entry limit, then the totals.
    void refillAfterChoice(std::int64_t userCardId, bool refillUnchosen);
    void showDetailPopup(PrinceBookItem* item);
    // The detail popup's close: a lock set there takes the prince out of the selection.
    void afterDetailPopupClosed(std::int64_t userCardId);
    // Chosen princes that may not go now (locked, in a deck, ...) by the card table, whether
    // their rows were redrawn or not: true when any was dropped.
    bool dropBlockedChoices();

    SortedCardContainer* _cardContainer = nullptr;
    int _memberCount = 0;
    std::int64_t _saleTotalGold = 0;
    std::int64_t _saleTotalRing = 0;
    // The sent farewell's rings: read from the totals, a retry's reply would show a newer choice's.
    std::int64_t _sentRing = 0;
    bool _isSaleConnecting = false;
    ConfigPrinceGoodbye* _saleConfig = nullptr;
    // Queued at sending, a refused or lost farewell would hand the merge princes the player kept.
    std::vector<std::int64_t> _pendingGoodbyeCardIds;
    PelmoraSceneType _nextSceneType = SCENE_PRINCE_TOP;
    PrinceGoodbyLayerParameter* _sceneParameter = nullptr; // held by the history
    engine::TableView* _tableView = nullptr;               // held by the scene graph
    SpriteBuilderScrollBar* _scrollBar = nullptr;          // held by the scene graph
    engine::RefPtr<PrinceSortPopup> _sortPopup;            // the open sort popup, also held by the screen
    std::vector<MStoryText> _lessonTexts; // the lesson step's lines, held while its message window shows them
    engine::RefPtr<MStoryTextLoader> _storyTextLoader; // made on the first message step
    engine::RefPtr<ConfigBeginnerLesson>
        _beginnerLessonConfig; // made with the screen; this screen is its delegate
    // False while a lesson message or reward step runs: the list takes no taps meanwhile.
    bool _isLessonTextIdle = true;
    // A prince of the list was tapped: the lesson's arrow moves on to the farewell button.
    bool _isPrinceTapped = false;
    // Run at once, the next step would be refused and take away the message window still running.
    std::function<void()> _afterLessonRecord;

    // All copies of a stacked prince, or none of them.
    void doubleTapPrince(const TUserCard& card);
    void sendSale();
    // The confirmation anywhere under the scene root, or null.
    PrinceGoodbyePopup* findGoodbyePopup() const;
};
