/*
 * Holds the date screen's nodes and the shared model, and runs the date as separate steps. A step
 * starts its effect and, when that ends or cannot start, posts a named event, on which the next
 * step waits. In the fever, execFeverEffectAppear hides the prince and plays the cut-in; its end
 * and the player's tap are posted; execGetReadyToStartFever then fades it out, and one more event
 * closes the sequence. The cut-in, the menu and the help pages are found again by node name, while
 * the prince pictures and the option popup are kept in fields.
 */
#pragma once
// The date puzzle's screen: the battle screen's board reused for the date's pieces, the
// prince cut-ins, the result and ending, and the pause menu. It reads the model and
// changes the game only by posting the view events the controller turns into model calls.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/Scene/quest/date/DateQuestModel.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "engine/2d/ProgressTimer.h"
#include "engine/renderer/Texture2D.h"

class PeaceView;
class PartsBase;
class QuestOptionPopup;
class HowToPlayPopup;
namespace testsupport {
struct TestAccess;
}

class DateQuestView : public QuestBattle {
public:
    static constexpr const char* kLayout = "ccbi/scene/quest/date/DateQuestView";
    static constexpr const char* kCutInLayout = "ccbi/parts/anim/date/DatePrinceCutIn";
    static constexpr const char* kResultLayout = "ccbi/parts/quest/date/DateQuestResult";
    // Passed to EmotionalPrince::create for the prince above the board as well as for the ones in
    // the cut-ins.
    static constexpr CardViewSituationType kPrinceSituation = CardViewSituationType(3001);
    // The fever cut-in, the result and the ending share this layer; the menu and the help pages
    // use far higher values and so cover them.
    static constexpr int kCutInZOrder = 34;

    // A listener has to match the text, which does not always follow the constant's name, so refer
    // to the constant and never retype the string.
    static constexpr const char* kEventEndSceneSetup = "DateQuestViewEventEndSceneSetup";
    static constexpr const char* kEventEndEntryPrince = "DateQuestViewEventEndEntryPrince";
    static constexpr const char* kEventReadyToPlay = "DateQuestViewEventReadToPlay";
    static constexpr const char* kEventCheckTutorialStatus = "DateQuestViewEventCheckTutorialStaus";
    static constexpr const char* kEventTutorialCleared = "DateQuestViewEventTutorialCleared";
    static constexpr const char* kEventTutorialCheckFinished = "DateQuestViewEventTutorialCheckFinished";
    static constexpr const char* kEventTurnStarted = "DateQuestViewEventTurnStarted";
    static constexpr const char* kEventPieceTapped = "DateQuestViewEventPieceTapped";
    static constexpr const char* kEventPieceVanished = "DateQuestViewEventPieceVanished";
    static constexpr const char* kEventPieceDeleted = "DateQuestViewEventPieceDeleted";
    static constexpr const char* kEventGapFilled = "DateQuestViewEventGapFilled";
    static constexpr const char* kEventEndOfShowingResult = "DateQuestViewEventEndOfShowingResult";
    static constexpr const char* kEventFeverNeededPieceCleared = "DateQuestViewEventFeverNeededPieceCleared";
    // Separate from the tap event below: this one marks that the entrance has played, or could
    // not, and the tap is accepted only in the phase CutInShown.
    static constexpr const char* kEventEndOfCutInPrince = "DateQuestViewEventEndOfCutInPrince";
    static constexpr const char* kEventEndOfFadeOutPrince = "DateQuestViewEventEndOfFadeOutPrince";
    static constexpr const char* kEventEndOfEndingPrinceEffect = "DateQuestViewEventEndOfEndingPrinceEffect";
    static constexpr const char* kEventMenuClicked = "DateQuestViewEventMenuClicked";
    static constexpr const char* kEventMenuClosed = "DateQuestViewEventMenuCloseed";
    static constexpr const char* kEventScreenTappedAfterPrinceCutIn =
        "DateQuestViewEventScreenTappedAfterPrinceCutIn";
    static constexpr const char* kEventScreenTappedAfterPrinceEndingCutIn =
        "DateQuestViewEventScreenTappedAfterPrinceEndingCutIn";

    static DateQuestView* create();
    ~DateQuestView() override;
    const char* getTypeName() const override { return "DateQuestView"; }

    // Shares ownership with the caller. The cut-in steps accept a null model: the prince then asks
    // for card 0, the result shows 0 points and canPause refuses.
    void setModel(std::shared_ptr<DateQuestModel> value) { model = std::move(value); }
    const std::shared_ptr<DateQuestModel>& getModel() const { return model; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void preloadItems() override;
    void keyBackClicked(engine::Event* event) override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void setupQuestView() override;
    void setupPuzzlePeace() override;
    void execReady() override;
    void setupBackground(const std::string& name) override;

    // --- the steps the controller runs ---
    void execBackgroundSetup();
    void execSlideInPuzzlePiece();
    void execStartingEffect();
    void execStartTurn();
    void execPieceDisappearingEffect();
    void execRemovePieces();
    void execFillTheGap();
    void execActionAfterGapFilled();
    void execChangePieces(const std::vector<int>& ids);
    void execUpdateRemainTime(double seconds);
    void execFeverEffectAppear();
    void execGetReadyToStartFever();
    void execTimeUp();
    void execShowEndingPrince();
    void execMenuClicked();
    void execMenuClosed();
    void execShowTutorialPopup();
    // Only posts the click; the menu itself opens in execMenuClicked.
    void pressedMenu(engine::Ref* sender, unsigned int event);

    // The date prince above the board.
    EmotionalPrince* getPrince() const { return prince.get(); }
    void showHeartEffectToPrince();
    // With ending set the face is the fixed one from the setting, otherwise the one the model
    // gives for the current date points.
    void refreshPrinceFacialExpression(EmotionalPrince* picture, bool ending);

    bool isBusy() const { return busy; }
    // Whether the menu button and the back key may pause: in play, and not under the fever's cut-in.
    bool canPause() const;

private:
    friend struct testsupport::TestAccess;
    // The piece under a point of the screen, or 0.
    int pieceIdAt(const engine::Vec2& location) const;

    PeaceView* findPieceView(int pieceId) const;

    DateQuestView() = default;
    // Static, so callbacks that capture nothing, such as those of the result and the ending, can
    // call it.
    static void post(const char* name, void* payload = nullptr);
    // Posts on a later frame, so a step's handler has returned first.
    void postLater(const char* name, float delay, int payload = 0, bool hasPayload = false);
    // Loads in 32-bit colour while it lives, then puts the scene's own format back.
    class FullColour {
    public:
        // Must be a named local declared before the load. A temporary would be destroyed at the
        // end of its own statement and put the format back too early.
        explicit FullColour(const DateQuestView& view);
        ~FullColour();

    private:
        engine::Texture2D::PixelFormat restore;
    };
    void setup();
    void setupPrince();
    void setupClockMeter();
    // Gives null on failure. The picture comes back without a parent, so the caller has to add it
    // to a node or hold it.
    EmotionalPrince* createEmotionalPrince();
    void playQuestBgm();
    void showPrince();
    void afterDisapperAnim();
    void peaceFallDown(PeaceView* view, float delay);
    engine::Node* pieceParent() const;
    engine::Vec2 cellPosition(int column, int row) const;
    PeaceView* makePieceView(const DateQuestModel::PieceInfo& info);
    void changePiece(const DateQuestModel::PieceInfo& info, bool playSound);
    void switchAllNormalPiecesToGold();
    void updateCountMeter();
    void updateFeverMeter(double remaining);
    void showPrinceCutInEffect();
    void showPrinceEndingCutInEffect();
    void showMenuPopup();
    void showOptionPopup();
    void closeMenu(bool withSound);
    void closeTutorial(HowToPlayPopup* popup);
    void onFallEnded();

    std::shared_ptr<DateQuestModel> model;
    // Keyed by piece id. An entry has to be erased no later than its view leaves the layer, or the
    // pointer dangles.
    std::map<int, PeaceView*> pieceViews; // children of the piece layer; not owned
    int pendingFallCount = 0;
    bool busy = false;
    bool chibiLoading = false;
    engine::RefPtr<engine::Node> boardLayer; // in _peaceBoard
    engine::RefPtr<engine::Node> pieceNode;  // the pieces' parent, in _peaceLayer
    engine::RefPtr<engine::ProgressTimer> countMeterTimer, feverMeterTimer;
    // The first stands above the board; the second exists just for the fever cut-in and is dropped
    // when that leaves. The ending's prince is not kept here, as his part owns him.
    engine::RefPtr<EmotionalPrince> prince, cutInPrince;
    // Put back by closeTutorial. The help pages stay open over many frames, so a FullColour scope
    // cannot cover them.
    engine::Texture2D::PixelFormat savedPixelFormat = engine::Texture2D::PixelFormat::AUTO;
    // Not owned. Non-null means the options are open, and the back key is then left to them; the
    // popup's own callback sets it to null.
    QuestOptionPopup* optionPopup = nullptr;
    // Filled by name in onAssignCCBMemberVariable. One that the layout lacks stays null, so check
    // before use.
    engine::RefPtr<engine::Node> _princeNode, _meterNode, _feverFrameNode, _feverEffectNode, _whiteCoverNode,
        _clockHand, _nodePrinceFrontEffect, _princeLayer, _pointCountLabel;
    // Kept apart from the plain nodes because the assignment has to check that the node really is
    // a sprite.
    engine::RefPtr<engine::Sprite> _countMeter, _imageBackground;
};

PELMORA_NAMED_NODE_LOADER(DateQuestViewLoader, DateQuestView, engine::LayerLoader);
