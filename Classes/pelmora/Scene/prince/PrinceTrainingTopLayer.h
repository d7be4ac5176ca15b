#pragma once
// The training screen (SCENE_PRINCE_TRAINING_TOP): one base prince fed with up to ten materials, one entry
// per copy. The selection outlives the screen (ConfigCardEnhance::s_onMemorySaveData); the
// materials are dropped when the screen is left, the base stays. Spent materials are merged
// on the server when the screen is left, not after each training.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/data/MStoryText.h"
#include "Classes/pelmora/data/card/TUserCard.h"
#include "Classes/pelmora/data/memopi/TUserMemoryPiece.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"

class ConfigBeginnerLesson;
class EnhanceIconManager;
class MemopiLoader;
class MemopiThumbnailView;
class MemopiThumbnailViewItem;
class MStoryTextLoader;
class PrinceThumbnailView;
class PrinceThumbnailViewItem;
class PrinceTrainingTopLayerParameter;
class PrinceSortPopup;
class PrinceTraningPopup;
class SortedCardContainer;
class SortedMemopiContainer;
class ThumbnailViewItem;
class TutorialMessageParts;

namespace princetraining {
// Whether entering the screen first merges the spent materials on the server.
bool mergesOnEntry(bool tutorialFinished, bool afterTraining, std::size_t chosenMaterials, bool idsPending);
// The confirmation's "dispType": 2 gold short (equal is enough), 1 nothing to warn of, else 0.
int confirmationDispType(std::int64_t gold, std::int64_t needGold, bool warningListEmpty);
// The text id of the maximum-reached message for the flags of a refused material, or null
// when none of them is set.
const char* maxReachedMessage(bool levelMax, bool limitBreakMax, bool skillLevelMax);
struct Warnings {
    std::vector<TUserCard> cards; // materials above rarity 2, in the material order
    bool hasEducation = false;    // an education card was left out (the option is off)
};
Warnings warningList(const std::vector<std::int64_t>& materialUserCardIds, bool showEducation);
// Master ids of the spent materials that are no prince cards, ascending, each once.
std::vector<std::int64_t> spentMaterialCardIds(const std::vector<std::int64_t>& materialUserCardIds);
// The prince the cut-in's small figure shows (0: none): the card shown, or for a twice-evolved
// form without an outfit the earlier form its balance leans to.
std::int64_t cutInFigureCardId(const TUserCard& card);
// The first-run tutorial's training, played on the local tables: prince 1 reaches level 4,
// the materials are gone, the account keeps 1000 gold. Nothing is sent.
struct TutorialTraining {
    int successType = 0;
    engine::ValueMap cardData;
};
TutorialTraining trainLocallyForTutorial(const std::vector<std::int64_t>& materialUserCardIds);
// The copy of a beginner lesson's prince that leads the grid (0: none owned outside the
// warehouse): the lowest user card id for a prince, else the smallest stack.
std::int64_t lessonCardToLead(std::int64_t cardId);
// A double touch on a material stack of `copies` with `chosen` materials chosen, `same` of
// them from this stack. `useful(wanted)` answers how many more copies still add something.
enum class StackTouch { None, Add, ReachedMax, RemoveAll };
struct StackTouchResult {
    StackTouch action = StackTouch::None;
    int count = 0; // copies to add
};
StackTouchResult doubleTouchStack(int chosen, int same, int copies,
                                  const std::function<int(int wanted)>& useful);
} // namespace princetraining

namespace testsupport {
struct TestAccess;
}

// Calls one function every frame while it is in the scene.
class FrameUpdater : public engine::Node {
public:
    static FrameUpdater* create(std::function<void()> function);
    const char* getTypeName() const override { return "FrameUpdater"; }
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    std::function<void()> _function;
};

class PrinceTrainingTopLayer : public PelmoraCoreLayer, public PartsBaseObj {
public:
    static constexpr const char* kLayout = "ccbi/scene/prince/PrinceTrainingTopLayer";
    static constexpr int kMaxMaterials = 10;
    static constexpr int kPopupZOrder = 2147483646;
    static constexpr const char* kDistributionName = "lessonDistributionPopup";
    static constexpr const char* kDistributionReceivedName = "lessonDistributionReceicedPopup";
    static constexpr const char* kCutInLayout = "ccbi/parts/anim/training/TrainigCutin";
    static constexpr int kTutorialTag = 100;
    static constexpr int kLessonTag = 99;
    static constexpr int kGuideZOrder = 2147483643; // below the popups
    static constexpr int kLessonId = 4;
    static constexpr const char* kLessonSceneName = "SCENE_PRINCE_TRAINING_TOP";

    // The screen's states; the touch guards follow them each frame.
    enum State : int {
        STATE_BUILT = 0,
        STATE_IDLE = 1,
        STATE_LEAVING = 2,
        STATE_SENDING = 3,
        STATE_MEMOPI_RESULT = 4,
        STATE_TUTORIAL = 5,
        STATE_TUTORIAL_BASE = 6,
        STATE_TUTORIAL_MATERIAL = 7,
        STATE_TUTORIAL_TRAINING = 8,
        STATE_LESSON_GUIDE = 9,
        STATE_LESSON_LOADING = 10,
        STATE_LESSON_DISTRIBUTION = 11,
    };

    static bool s_isPrinceMode;
    // A prince training result came: the next entry sends no merge.
    static bool s_isAfterTraining;
    // Master ids spent by trainings and not yet merged (the merge's own queue).
    static std::vector<std::int64_t>& s_usedMaterialCardIds;

    static PrinceTrainingTopLayer* create();
    PrinceTrainingTopLayer();
    ~PrinceTrainingTopLayer() override;
    const char* getTypeName() const override { return "PrinceTrainingTopLayer"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;
    void buildViews() override;
    void eventConnectionEnd(std::string apiPath, engine::Ref* request) override;
    void eventConnectionError(std::string apiPath, engine::Ref* request) override;
    void tutorialFinishError(engine::Ref* request);
    void distributionError(engine::Ref* request);
    void lessonStepError(engine::Ref* request);
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void pressedBack(Caption* caption) override;
    void notifyCaptionStartComplete(Caption* caption) override;
    void notifyCaptionEndComplete(Caption* caption) override;

    void setSceneParameter(PrinceTrainingTopLayerParameter* parameter);
    void setupDisp();
    void sendCardEnhance();
    void receiveCardEnhance();
    void sendMemopiEnhance();
    void receiveMemopiEnhance();
    // The trained piece's result popup, then its story offer, then the refreshed grids.
    void memopiResultSequence(const ConfigMemopiEnhance::Result& result, bool restored);
    void showMemopiTrainingResultPopup(const ConfigMemopiEnhance::Result& result, bool restored,
                                       const std::function<void()>& onClosed);
    void changeToMemopiDetail(long userMemoryPieceId, bool flag);
    // The trained piece's cut-in, then `onEnd` (at once when it cannot be shown).
    void showTrainingMemopiCutIn(long userMemoryPieceId, const std::function<void()>& onEnd);
    // The offer to read the story the training opened; `onCancel` when the player declines.
    void showScenarioMemoryPlayConfirmPopup(std::int64_t memoryPieceId, std::int64_t storyId,
                                            const std::function<void()>& onCancel);
    bool keyBackScenarioMemoryPlayConfirmPopup();
    void changeToPrinceDetail(long userCardId, const std::vector<std::int64_t>& materialUserCardIds);
    void changeToPrinceTrainingAnimScene(const ConfigCardEnhance::Result& result);
    void changeToPrinceGoodbyeScene();
    void backupParameter();
    void restoreParameter();
    bool isPrinceIconTouchable() const;
    bool isMemopiIconTouchable() const;

    // --- choosing ---
    void touchedThumbnailCard(const TUserCard& card);
    void doubleTouchedThumbnailCard(const TUserCard& card);
    void longTouchedThumbnailCard(const TUserCard& card);
    void touchedMaterialIconCard(int index);
    void touchedThumbnailPiece(const TUserMemoryPiece& piece);
    void touchedThumbnailMaterial(const TUserMemoryPiece& piece);
    void doubleTouchedThumbnailMaterial(const TUserMemoryPiece& piece);
    void touchedClearButton();
    void touchedSelectButton();
    void touchedSortButton();
    // The sort popup's new conditions, unless they leave no prince.
    bool applyPrinceSort(const PrinceSortPopup* popup);
    void touchedTrainingButton();
    void btnEvent(engine::Ref* sender, unsigned int event);

    // --- what follows the set-up: each step starts something and resumes the queue when it is
    // done (true), or has nothing to do (false) ---
    void setupFunctionOrder();
    void executeNextFunction();
    bool setupShowStoryCompPopupFunction();
    bool setupShowStyleReleasePopupFunction();
    bool showStyleReleasePopup(const std::function<void()>& onClosed);
    bool setupShowNotificationPopupFunction();
    bool showNotificationPopup(const std::function<void()>& onClosed);
    bool setupBeginnerLessonGuide();
    bool setupDoubleTapIntroGuideFunction();
    bool setupMemopiIntroGuideFunction();

    // --- the first-run tutorial's lesson on this screen ---
    void setTutorialParts();
    void setTutorialPartsSelectItem(TutorialMessageParts* parts, int gridIndex);
    void setTutorialPartsTrainingButton(TutorialMessageParts* parts);
    void touchedTutorialPartsBaseCard(const TUserCard& card);
    void touchedTutorialPartsMaterialCard(const TUserCard& card);
    void touchedTutorialTrainingButton();

    // --- the beginner lesson of this screen (lesson 4) ---
    bool isPlayingBeginnerLesson() const;
    bool isBeginnerLessonBaseCardAvi() const;
    bool isBeginnerLessonOverTheBorder() const;
    void showBeginnerLessonGuide();
    void showBeginnerLessonGuideLoadStory(long storyUnitId);
    void showBeginnerLessonGuideStory(const std::vector<MStoryText>& texts,
                                      const std::function<void()>& onDone);
    void showBeginnerLessonGuideArrow();
    void showBeginnerLessonGuideItemGrant();
    void showBeginnerLessonGuideItemGranted();
    void showDistributionPopup(const std::function<void()>& onClosed);
    void showDistributionReceivedPopup(const std::function<void()>& onClosed);
    bool checkAndSortCardsForBeginnerLesson(long cardId);
    void checkBeginnerLessonBaseCardAviSelected();
    void checkBeginnerLessonBaseCArdAviLevelOverTheBorder();

    // --- the double-tap introduction (section tutorial 71, option 0) ---
    bool setupDoubleTapIntroGuide(const std::function<void()>& onEnd);
    void showDoubleTapIntroGuide(float elapsed);
    bool setupMemopiIntroFirstGuide();
    void showMemopiIntroFirstGuide(float elapsed);
    bool setupMemopiIntroSecondGuide();
    void showMemopiIntroSecondGuide(float elapsed);

    // The trained prince's cut-in, then `onEnd` (at once when it cannot be shown).
    void showTrainingPrinceCutIn(long userCardId, const std::function<void()>& onEnd);

    // --- popups ---
    void showPrinceTrainingPopup();
    void showReachedMaxCardLvPopup();
    void showCantUsePopup();
    void showMemopiTrainingPopup();
    void showReachedMaxMemopiLvPopup();
    void showMemopiSortPopup();
    bool keyBackPrinceTrainingPopup();
    bool keyBackPrinceSimpleDetailPopup();
    bool keyBackMemopiSimpleDetailPopup();
    bool keyBackMemopiTrainingPopup();
    bool keyBackMemopiTrainingResultPopup();
    bool keyBackMemopiSortPopup();
    bool keyBackPrinceSkillPopup();
    bool keyBackMemopiSkillPopup();
    bool keyBackStoryCompPopup();
    bool keyBackStyleReleasePopup();

    // --- drawing ---
    void redraw();
    void setSortButtonColorByFiltering();
    void drawButtons();
    void dispMemopiEmptyInfo();
    void setupTab();

    int getState() const { return _state; }
    PrinceThumbnailView* getCardThumbnailView() const { return _cardThumbnailView; }
    ConfigCardEnhance* getConfigCardEnhance() const { return _configCardEnhance; }

    // --- look-ups for the icon managers and popups (position 0 when absent) ---
    int getSortedCardIndex(std::int64_t userCardId) const;
    PrinceThumbnailViewItem* getCardThumbnailViewItem(std::int64_t userCardId) const;
    MemopiThumbnailViewItem* getMemopiPieceThumbnailViewItem(std::int64_t userMemoryPieceId) const;
    MemopiThumbnailViewItem* getMemopiMaterialThumbnailViewItem(std::int64_t userMemoryPieceId) const;

    // --- grid helpers ---
    void updateMemopiThumbnailViewItem(MemopiThumbnailView* grid, MemopiThumbnailViewItem* item,
                                       const TUserMemoryPiece& piece);

private:
    friend struct testsupport::TestAccess;
    // Before the base class's error popup, each request lets go of what it held.
    void enhanceError(engine::Ref* request);
    void memopiEnhanceError(engine::Ref* request);
    // The leaving state, recorded for the leave.
    void markLeaving();
    void touchedBaseIconCard();
    void doubleTouchedThumbnailPiece(const TUserMemoryPiece& piece) { touchedThumbnailPiece(piece); }
    void longTouchedThumbnailPiece(const TUserMemoryPiece& piece);
    void longTouchedThumbnailMaterial(const TUserMemoryPiece& piece) { longTouchedThumbnailPiece(piece); }
    void touchedBaseIconMemopi();
    void touchedMaterialIconMemopi(int index);
    void scheduleDoubleTapIntroGuide();
    // The memory-piece introduction: first the tab is pointed at, then, once the player has
    // switched to it, the explanation of the mode.
    bool memopiIntroAllowed() const;
    void scheduleMemopiIntroSecondGuide();
    void drawInfoText();
    void drawIcons();
    void drawBaseInfo();
    void drawNeedGold();
    void drawGetExp();
    void drawSkillUp();
    void drawLimitBreak();
    int getSortedMemopiPieceIndex(std::int64_t userMemoryPieceId) const;
    int getSortedMemopiMaterialIndex(std::int64_t userMemoryPieceId) const;
    void updateCardThumbnailViewItem(PrinceThumbnailView* grid, PrinceThumbnailViewItem* item,
                                     const TUserCard& card);
    void reloadCardThumbnailViewData();
    void reloadMemopiPieceThumbnailViewData();
    void reloadMemopiMaterialThumbnailViewData();
    // Locks or frees the prince grid's scrolling, for the lesson guides.
    void setCardThumbnailViewScrollLocl(bool lock);
    void cardMaterialReply(engine::Ref* request);
    void cardEnhanceReply(engine::Ref* request);
    void memopiEnhanceReply(engine::Ref* request);
    void sectionTutorialStartReply(engine::Ref* request);
    void sectionTutorialFinishReply(engine::Ref* request);
    void createSortedCardContainer();
    void createCardThumbnailView();
    void createPrinceIconManager();
    void createSortedMemopiContainer();
    void createMemopiPieceThumbnailView();
    void createMemopiMaterialThumbnailView();
    // The base grid (pieces) or the material grid.
    MemopiThumbnailView* createMemopiGrid(bool pieces);
    void createMemopiIconManager();
    // The selection of one mode, so that the buttons and icons act on either the same way.
    struct ModeSelection {
        std::int64_t base = 0;
        std::vector<std::int64_t> materials;
        EnhanceIconManager* icons = nullptr;
        std::function<void()> removeBase;
        std::function<void()> removeAllMaterials;
        std::function<void(int)> removeMaterialAt;
    };
    ModeSelection modeSelection(bool prince) const;
    void removeBaseWithIcon(const ModeSelection& s);
    void removeMaterialWithIcon(const ModeSelection& s, int index);
    void setState(int state) { _state = state; }
    // The memory-piece training request let go of, its listener cleared.
    void releaseMemopiEnhance();
    // Frees the screen when a training's error popup is closed without a retry.
    void listenTrainingErrorClosed();
    void removeMaterialsWithIcons();
    TutorialMessageParts* overlayWithTag(int tag) const;
    void sendLessonGuideSeq(std::function<void()> then = nullptr);

    int _state = STATE_BUILT;
    int _nextSceneType = 70;
    PrinceTrainingTopLayerParameter* _trainingParameter = nullptr; // held by the history
    SortedCardContainer* _sortedCardContainer = nullptr;
    PrinceThumbnailView* _cardThumbnailView = nullptr;
    SortedMemopiContainer* _sortedMemopiContainer = nullptr;
    MemopiThumbnailView* _memopiPieceThumbnailView = nullptr;
    MemopiThumbnailView* _memopiMaterialThumbnailView = nullptr;
    EnhanceIconManager* _princeIconManager = nullptr;
    EnhanceIconManager* _memopiIconManager = nullptr;
    ConfigCardEnhance* _configCardEnhance = nullptr;
    ConfigMemopiEnhance* _configMemopiEnhance = nullptr;
    MemopiLoader* _memopiLoader = nullptr; // deleting it cancels its downloads
    std::deque<std::function<bool()>> _functionOrder;
    std::vector<MStoryText> _guideStoryTexts; // the lesson's lines while they are shown
    // Guides: the lesson's request object and text loader, created on first use.
    ConfigBeginnerLesson* _configBeginnerLesson = nullptr;
    MStoryTextLoader* _storyTextLoader = nullptr;
    // The section option whose start reply is awaited (0 the double-tap introduction).
    int _awaitedTutorialOption = 0;
    bool _isMemopiIntroPending = false; // the tab was pointed at; its switch starts the second guide
    std::int64_t _simulatedTotalExp = 0;
    int _simulatedLimitBreakGain = 0;
    int _simulatedSkillLevelGain = 0;
    int _simulatedSkillLevel = 0;
    bool _isLevelMax = false;
    bool _isLimitBreakMax = false;
    bool _isSkillLevelMax = false;
    bool _isCantUse = false;
    // Queued at confirmation, a refused or lost training would hand the merge cards the player kept.
    std::vector<std::int64_t> _pendingSpentCardIds;
    // Run before the lesson step's record is answered, a next lesson request would be refused.
    std::function<void()> _afterLessonRecord;
};
