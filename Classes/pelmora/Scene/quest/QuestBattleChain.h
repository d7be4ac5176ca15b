#pragma once
// The battle's chains: the finger's trace over the board, the selection it builds (and the
// selections skills, fever and flicks make), the highlight lines, the judgement of a traced
// chain and the counts and records of what the chains erased. The battle derives from it;
// what the chain needs of the rest of the battle is the list at the end.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "Classes/pelmora/battle/QuestBattleTypes.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

struct EffectSheetRun;
class PuzzleHighlightLine;

class QuestBattleChain : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleChain& chain() override { return *this; }
    const QuestBattleChain& chain() const override { return *this; }
    using Done = std::function<void()>;

    // --- tracing and judgement ---
    virtual void showReadyEffect();
    virtual int doResultJudge();
    void resetSelectPeaceState();
    bool touchBeganOnBoard(const engine::Vec2& point);
    void touchMovedOnBoard(const engine::Vec2& point);
    void touchEndedOnBoard(const engine::Vec2& point);
    // Drops every reference into the board before its pieces are removed.
    void forgetBoardPieces();
    // Lets go of a piece leaving the board (piece is null for another node).
    void forgetPiece(engine::Node* node, PeaceView* piece);
    // The touch-end effects of bombs and hideout pieces: the blast becomes the chain.
    void doBombPeaceEffect(const engine::Vec2& cell);
    void doHideoutPieceEffect(const engine::Vec2& cell);
    bool isRainbowChain(PeaceView* head, PeaceView* candidate) const;
    bool isAvailableChain(PeaceView* head, PeaceView* candidate) const;
    PeaceView* getTouchPeace(const engine::Vec2& point, int filter);
    void selectPiece(PeaceView* piece);
    // Appends a piece to the chain and makes it current, as selectPiece does, but neither
    // marks it nor plays its touch action (automatic play does both itself).
    void appendSelectedPiece(PeaceView* piece);
    // The current piece (the chain's head); the chain itself is left as it is.
    void setCurrentPeace(PeaceView* piece) { _lastSelectedPeace = piece; }
    PeaceView* getCurrentPeace() const { return _lastSelectedPeace; }
    // Ends a finger's trace without judging it: the chain it built is reset.
    void dropTouchTrace();
    // Kept in step with this edition's automatic play (its aiOn).
    void setAIEnabled(bool on) { _aiEnabled = on; }
    void selectFeverPieces(const std::vector<PeaceView*>& pieces);
    void deselectPeace(PeaceView* removed, PeaceView* newHead);
    void peaceInfoClear();
    void clearSelectedPieces();
    void deselectGroup();
    void selectGroup();
    void showPieceLine();
    void doSelHighlightEffect(PeaceView* piece);
    void addHighlightLineEffect(PeaceView* from, PeaceView* to);
    void removeHilightLineFrom(const engine::Vec2& cell);
    // Takes down the traced chain's balls and lines, keeping the lines' dots for the next chain.
    void clearSelHighlightEffects();
    int getSelTargetPeaceCount() const { return static_cast<int>(_selectedPeaceList.size()); }
    const std::vector<PeaceView*>& getSelectedPeaceList() const { return _selectedPeaceList; }
    // Replaces the chain as it stands (reordered, repeats dropped) without selecting anew;
    // the current piece stays when it is still in the chain.
    void setSelectedPeaceList(std::vector<PeaceView*> pieces);
    bool isGroupSelect() const { return _groupSelect; }
    void setGroupSelect(bool on) { _groupSelect = on; }
    // Both selection lists empty, nothing else touched (the fever's end).
    void dropSelections() {
        _selectedPeaceList.clear();
        _subSelectedPeaceList.clear();
    }
    void setHintMode(bool on) { _hintMode = on; }
    void setChainCounter(int count) { _chainCounter = count; }
    // The ready state's zero: chain and best chain, recovery pieces, erase counts and ids.
    void resetTurnCounts();
    // The turn's time is up: the sweep and the trace end, every piece unselected.
    void endTraceAtTimeUp();
    void doCheckResultAction();
    void applyChainCounter(const engine::Vec2& point);
    int getChainCounter() const { return _chainCounter; }
    const int* getErasePeaceCount() const { return _erasePeaceCount; }
    int getTotalErasePeaceCount() const;
    int getTotalRainbowErasePeaceCount() const;
    void addRecoveryPeaceCounter(int count) { _recoveryPeaceCounter += count; }
    // While the flick-erase correction is in force, a chain is a straight line.
    bool isActiveFlick() const;
    // Takes the pieces as the chain of a flick: state and line ends, the first piece as head.
    void selectFlickPiece(const std::vector<PeaceView*>& pieces, SkillFlickState flickState,
                          const engine::Vec2& start, const engine::Vec2& end);
    int getRecoveryPeaceCounter() const { return _recoveryPeaceCounter; }
    const std::vector<QuestPanelEraseData>& getPanelEraseDataList() const { return _panelEraseDataList; }
    // --- chain records, streaks and skill-driven selection ---
    // A puzzle-mission measure of pieces taken off the board, by kind and colour.
    void recordRemovedPeace(PeaceView* piece, int count);
    // Opens the mission erase record of a chain with its counts (chain count 0, no ids yet);
    // its erase turn, or -1 outside a puzzle-mission battle. A chain keeps the records in
    // ascending erase turns; a skill's erase sorts them highest first.
    int addPanelEraseRecord(const int* counts, bool highestFirst = false);
    QuestPanelEraseData* findPanelEraseData(int eraseTurn);
    void createSkillStreakByFlick();
    // Streaks from a point to every skill gauge that has just become full.
    void skillAvailableStreak(const engine::Vec2& point);
    bool isActiveEntrainment() const;
    bool addNextToSameColorPeaceMatrix(const engine::Vec2& cell, std::vector<engine::Vec2>& cells,
                                       int colorType) const;
    // The pieces an entrainment sweeps along with the chain.
    void updateFeverSubSelect();
    // The straight line a flick selects through the touched piece.
    void updateEraseLineSubSelect();
    // Ends the hint display: the timer hears of it and every piece is plain again.
    void resetHintMode();
    bool isTouchingChain() const { return _touchingChain; }
    // A chain is traced from the piece the touch began on. The piece of a touch that has ended
    // traces nothing: read as tracing, it would hold every hint off for the rest of the turn.
    bool tracingFromAPiece() const { return _touchingChain && _touchPeace; }
    engine::Vec2 getTouchPosition() const { return _touchBeganPoint; }
    int getMaxChain() const { return _maxChain; }
    // Souls of erased pieces still on their way (the bursts count them down).
    int& soulCount() { return _soulCount; }
    int getPanelEraseTurn() const { return _panelEraseTurn; }
    // The ids of the pieces the turn's chains erased, by colour.
    const std::vector<int>* getErasedPeaceIdList() const { return _erasedPeaceIdList; }
    // Drops the erase records of those turns; no record left starts the turns again.
    void dropPanelEraseRecords(const std::vector<int>& eraseTurns);
    void setRecoveryPeaceCounter(int count) { _recoveryPeaceCounter = count; }
    // A skill's erase counts afresh: the counts by colour, the rainbow counts and the souls.
    void resetSkillEraseCounts();
    // One piece a skill's erase counts, by its colour, with its id.
    void countSkillErasedPiece(int colorType, int id) {
        ++_erasePeaceCount[colorType];
        _erasedPeaceIdList[colorType].push_back(id);
    }

protected:
    virtual ~QuestBattleChain();

    // --- what the chain asks of the battle ---

    bool _aiEnabled = false;
    int _chainCounter = 0;
    int _erasePeaceCount[6] = {};
    // Where the touch began; the copy the move and end handlers read.
    engine::Vec2 _touchBeganPoint, _touchPoint;
    PeaceView* _lastSelectedPeace = nullptr;
    std::vector<PuzzleHighlightLine*> _highlightLineList;
    engine::Vec2 _chainStartPos;
    PeaceView* _lastTouchPeace = nullptr;
    // The piece the touch began on (cleared by each touch); the same, kept for the chain.
    PeaceView* _touchPeace = nullptr;
    PeaceView* _firstTouchPeace = nullptr;
    int _panelEraseTurn = 0;
    int _rainbowErasePeaceCount[6] = {};
    std::vector<int> _erasedPeaceIdList[6];
    engine::Vec2 _prevTouchPos;
    int _selectColorType = PEACE_COLOR_NONE;
    int _selectKind = PIECE_KIND_NORMAL;
    bool _hintMode = false;
    int _recoveryPeaceCounter = 0;
    bool _groupSelect = false;
    SkillFlickState _flickState = SKILL_FLICK_NONE;
    int _maxChain = 0;
    // A trace begun in the turn: any other finger would chain as it moves, and spend the turn.
    bool _touchingChain = false;
    std::vector<QuestPanelEraseData> _panelEraseDataList; // by erase turn
    std::vector<PeaceView*> _selectedPeaceList, _subSelectedPeaceList;
    engine::Vec2 _flickLineStart, _flickLineEnd;
    engine::RefPtr<engine::Node> _selHighlightEffectNode;
    // Souls of erased pieces still on their way to the party.
    int _soulCount = 0;
};
