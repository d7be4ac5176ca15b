#pragma once
// The two scripted battles of the first-run tutorial. They are built from the ordinary
// battle layout while their loaders serve the class "QuestBattle": the battle data are
// local, the guide table names what the player traces at each step, nothing is saved for
// a resume and nothing is reported to the server; the battle's end leads back to the
// tutorial base.
//
// The guide walks its table one row at a time. A row with a window waits for taps on the
// overlay (its skip button jumps to the row before the next action); a row with pieces
// waits for exactly that trace, and every other touch on the board is refused; the other
// rows pass while the battle plays its turn and are taken together at the next ready
// board; those that show the arrow are shown in turn while it plays. At the table's last row the enemies left
// on the field fall, and the battle ends.
#include <array>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/constants/TutorialGuideTables.h"

class PeaceView;
class TutorialMessageParts;
namespace testsupport {
struct TestAccess;
}

class TutorialQuestBattleCommon : public QuestBattle {
public:
    ~TutorialQuestBattleCommon() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void pauseInternal() override;
    bool showCutIn(int cutInId, CutInCallback callback, float delay) override;
    void showStageClear() override;
    void changeAnimationInterval(double seconds) override;
    QuestPlayer* getPlayerRandom() override;
    engine::ValueMap serializeForData(RestorePhase phase) override;
    bool showPopup(int popupId, PopupCallback callback, float delay, bool flag) override;
    // Adds the guide's row and what it waits for ("tap", "trace", "battle", "end").
    void dumpProperties(engine::DumpWriter& out) const override;
    int executeCommand(int command, void* argument) override;
    int doResultJudge() override;
    bool writesResumeData() const override { return false; }
    void showReadyEffect() override;
    void render(float dt) override;
    bool isDefeatAll() override;
    // No ring piece comes in a scripted battle: its cut-in would take the guided touch.
    void appearRingPeace(const engine::Vec2& point, Done done) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- the guide table's step on screen ---
    int getGuideRow() const { return _guideRow; }
    int getGuideRowCount() const { return static_cast<int>(_guideCount); }
    const tutorial::GuideRow* currentGuideRow() const;
    // Pieces the step asks to trace, and the first of them (board position).
    virtual int getSelectTargetCount() const;
    virtual engine::Vec2 getFirstPeacePos() const;
    // The step on screen points at the fever gauge (its arrow not turned to the menu button).
    virtual bool isTutorialQuestFever() const;
    // Makes the guide overlay once (a tutorial without its overlay ends without its guide).
    virtual void setTutorialParts();
    bool isGuideSkipHidden() const;
    bool isReturnedToBase() const { return _returnedToBase; }

    // What the step on screen waits for.
    enum class GuideWait { NotStarted, Tap, Trace, Battle, End };
    GuideWait getGuideWait() const;
    // The trace can be made now: its turn runs and no piece is moving.
    bool isGuideTraceReady() const;
    // The skip button: on to the row before the next action.
    virtual void skipGuideMessage();

protected:
    TutorialQuestBattleCommon(const tutorial::GuideRow* guide, std::size_t count);
    // Lays the overlay out for the step on screen and, for a trace, sets the board.
    virtual void resetTutorialParts();

private:
    friend struct testsupport::TestAccess;
    // Moves to the next step of the table; false past its last row.
    bool advanceGuideRow();

    static bool isTraceRow(const tutorial::GuideRow& row) { return row.targets > 0; }
    static bool isTapRow(const tutorial::GuideRow& row) { return row.windowVisible || row.tapAdvances; }
    // A row that only shows the arrow: it waits for nothing and passes with the turn.
    static bool isArrowRow(const tutorial::GuideRow& row) {
        return row.arrowVisible && !isTraceRow(row) && !isTapRow(row);
    }
    void stepArrowRowsWithTheTurn();
    void backToBase();
    void setTutorialBoard(const tutorial::GuideRow& row);
    // Sets the board for the step's trace once its pieces are at rest.
    void createGuideFinger();
    void nameGuidePieces(const std::vector<PeaceView*>& pieces);
    void onGuideTap();
    void goToRow(int row);
    bool isLastRow() const { return static_cast<std::size_t>(_guideRow) + 1 >= _guideCount; }
    void defeatTheField();
    PeaceView* nearestPiece(const engine::Vec2& point) const;
    // Every piece lies on its cell: nothing falls, the opening fill included.
    bool isBoardAtRest() const;
    // The pieces now at the step's positions, in tracing order (none where a cell is empty).
    std::vector<PeaceView*> getGuideTargets() const;

    const tutorial::GuideRow* _guide;
    std::size_t _guideCount;
    int _guideRow = 0;
    bool _guideStarted = false;
    bool _fieldDefeated = false;
    int _boardSetRow = -1;           // the trace step whose board is set
    bool _traceDone = false;         // the step's trace was judged; the turn plays out
    int _turnMode = QUEST_MODE_NONE; // the battle's mode when the guide last stepped in the turn
    bool _returnedToBase = false;
    bool _savedNoDamage = false;
    int _refusedTouches = 0;                  // touches and traces the guide turned away
    TutorialMessageParts* _overlay = nullptr; // child of the battle
};

// Each scripted battle's own hooks; what its script shares with the other lives in the
// common base, so these hand the work on to it.
class TutorialQuestBattle : public TutorialQuestBattleCommon {
public:
    static TutorialQuestBattle* create();
    TutorialQuestBattle();
    ~TutorialQuestBattle() override;
    const char* getTypeName() const override { return "TutorialQuestBattle"; }
    engine::NodeLoader* getLoader() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void completedAnimationSequenceNamed(const char* name) override;
    void resumeInternal(float delay) override;
    void execPlayerSkill(SkillSlotKind slot, QuestPlayer* caster, bool silent, const SkillData& skill,
                         Done done) override;
    void onExecPlayerSkill(QuestPlayer* caster, const SkillData& skill) override;
    void moveToPeace(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to, float duration,
                     float delay, Done done) override;
    using TutorialQuestBattleCommon::doKnockBackMonster;
    void doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker, const engine::Vec2& point,
                            int damage, bool critical, int attackIndex, int attackCount) override;
    void updateForCheckToMonsterAttack(float dt) override;
    int getSelectTargetCount() const override;
    engine::Vec2 getFirstPeacePos() const override;
    void setTutorialParts() override;
    void skipGuideMessage() override;

protected:
    void resetTutorialParts() override;
};

class TutorialSecondQuestBattle : public TutorialQuestBattleCommon {
public:
    static TutorialSecondQuestBattle* create();
    TutorialSecondQuestBattle();
    ~TutorialSecondQuestBattle() override;
    const char* getTypeName() const override { return "TutorialSecondQuestBattle"; }
    engine::NodeLoader* getLoader() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buildViews() override;
    engine::SEL_CCControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                               const char* name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;
    void resumeInternal(float delay) override;
    void execReady() override;
    void moveToPeace(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to, float duration,
                     float delay, Done done) override;
    void attackToCharacter(QuestMonster* monster, float delay, std::function<bool()> predicate,
                           Done done) override;
    void attackToCharacterExec(QuestMonster* monster, float delay, std::function<bool()> predicate,
                               Done done) override;
    void completedSoulCSAAction(engine::Node* node) override;
    using TutorialQuestBattleCommon::doKnockBackMonster;
    void doKnockBackMonster(QuestMonster* monster, QuestPlayer* attacker, const engine::Vec2& point,
                            int damage, bool critical, int attackIndex, int attackCount) override;
    void updateForCheckToMonsterAttack(float dt) override;
    int calcRingAttackDamage() override;
    int getSelectTargetCount() const override;
    engine::Vec2 getFirstPeacePos() const override;
    bool isTutorialQuestFever() const override;
    void setTutorialParts() override;
    void skipGuideMessage() override;

protected:
    void resetTutorialParts() override;
};

// The layer loader of the ordinary battle, for the scripted classes.
PELMORA_NAMED_NODE_LOADER(TutorialQuestBattleLoader, TutorialQuestBattle, engine::LayerLoader);
PELMORA_NAMED_NODE_LOADER(TutorialSecondQuestBattleLoader, TutorialSecondQuestBattle, engine::LayerLoader);
