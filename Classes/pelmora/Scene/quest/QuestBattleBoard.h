#pragma once
// The battle's board: the piece board layer and the live pieces, cell geometry, set-up,
// resume, refill, piece removal, the queries the chains and skills ask of it and the
// clearable groups that keep the board playable. The battle derives from it; what the
// board needs of the rest of the battle is the short list at the end.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Classes/pelmora/Config/ConfigPeaceSkillStatus.h"
#include "Classes/pelmora/Scene/quest/QuestBattleRooms.h"
#include "engine/base/Ref.h"
#include "engine/math/Geometry.h"

using SkillSlotKind = int;
enum PieceKind : int;

class PeaceBoardLayer;
namespace engine {
class Random;
} // namespace engine

class QuestBattleBoard : public virtual QuestBattleRooms {
public:
    // This room, as the other rooms reach it.
    QuestBattleBoard& board() override { return *this; }
    const QuestBattleBoard& board() const override { return *this; }
    // The board's frame and layer (layout members); the frame, else the screen, holds the pieces.
    engine::Node* peaceBoardNode() const { return _peaceBoard.get(); }
    engine::Node* peaceLayerNode() const { return _peaceLayer.get(); }
    engine::Node* pieceBoardFrame();
    engine::Node* crownContainer() const { return _crownContainer.get(); }
    std::size_t boardCellCount() const { return _peaceViewList.size(); }
    using Done = std::function<void()>;
    using Random = engine::Random;
    static constexpr int kEffectZOrder = 33;

    virtual void setupPuzzlePeace();
    virtual void moveToPeace(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to,
                             float duration, float delay, Done done);
    bool checkAvailablePeace();
    // --- board: pieces, geometry, set-up and refill ---
    // The battle's shared random source.
    static Random& s_random;
    static int peaceColorTypeToQuestAttr(int colorType);
    static int questAttrToPeaceColorType(int attr);
    static bool isNormalPeaceByColorType(int colorType);
    static int getAdvantageAttr(int attr);
    static bool isAdvantageAttr(int attacker, int defender);
    static bool isDisadvantageAttr(int attacker, int defender);
    PeaceBoardLayer* getPieceBoard() const { return _pieceBoard; }
    // A copy: a caller may change the board while walking it. The board reads the member.
    std::vector<PeaceView*> getPeaceViewList() const { return _peaceViewList; }
    // Builds the board layer from the battle's board configuration when there is none yet.
    void ensurePieceBoard();
    engine::Vec2 getPeaceCenter(const engine::Vec2& cell) const;
    engine::Vec2 getPeacePosition(const PeaceView* piece) const;
    engine::Vec2 getCenterPeacePostion() const;
    bool isPeaceShapeContainPos(const engine::Vec2& point, const engine::Vec2& cell, float factor) const;
    PeaceView* getPeaceFromCell(int x, int y) const;
    ConfigPeaceLib* getNormalPeaceLib(int type) const;
    ConfigPeaceLib* getRandomPeaceLib(int recoveryPiecesOnBoard) const;
    ConfigPeaceLib* getPeaceLibWithKind(PieceKind kind) const;
    ConfigPeaceLib* getRandomPeaceLibWithHideoutPiece(int recoveryPiecesOnBoard) const;
    void loadPuzzlePeaceFromData(const std::string& pieces, const std::vector<int>& ids,
                                 const std::vector<int>& enhancedIds);
    void fillTheGap(float delay);
    std::map<int, std::vector<PeaceView*>> generatePeaceByGap(int recoveryCount,
                                                              const std::map<int, int>& gaps);
    void removePeace(engine::Node* node);
    void changePeace(PeaceView* piece, ConfigPeaceLib* lib, bool enhanced);
    std::string serializePuzzlePeace() const;
    bool isDoubleCheck() const;
    int getMovingPeaceCount() const { return _movingPeaceCount; }
    float getBoardScale() const { return _boardScale; }
    engine::Node* getPieceContainer() const { return _pieceContainer.get(); }
    void setPieceContainer(engine::Node* container);

    // --- board queries (never change the board) ---
    // Of int: a target cast from skill data may lie outside 0-2, and the line queries refuse it.
    enum SkillVerticalTarget : int {
        SKILL_VERTICAL_LEFT = 0,
        SKILL_VERTICAL_CENTER = 1,
        SKILL_VERTICAL_RIGHT = 2
    };
    enum SkillHorizonTarget : int {
        SKILL_HORIZON_TOP = 0,
        SKILL_HORIZON_MIDDLE = 1,
        SKILL_HORIZON_BOTTOM = 2
    };
    using Cells = std::vector<engine::Vec2>;
    PeaceView* getPeaceFromMatrix(const engine::Vec2& cell) const;
    // The live piece on a cell (not one being erased), as the touch-end effects want it.
    PeaceView* getLivePieceAt(const engine::Vec2& cell) const;
    bool isTargetablePeace(const engine::Vec2& cell, bool withRecovery) const;
    int getRecoveryPeaceNum() const;
    int getBombPeaceNum() const;
    std::vector<PeaceView*> getPeaceListWithKind(PieceKind kind) const;
    Cells getPeaceListAll() const;
    int getPieceCountAll();
    Cells getNormalPeaceListAll() const;
    Cells getRecoveryPeaceListAll() const;
    Cells getPeaceListWithColorType(int colorType) const;
    std::vector<int> getPuzzlePeaceIdList() const;
    std::vector<int> getPuzzlePeaceEnhancedBombList() const;
    Cells getPeaceListOnBoard(const std::function<bool(const engine::Vec2&)>& predicate) const;
    Cells getRandomPeaceList() const;
    Cells getNeighborPeaceList(const engine::Vec2& cell,
                               const std::function<bool(const PeaceView*)>& predicate) const;
    Cells getNeighborSameColorPeaceList(const engine::Vec2& cell) const;
    Cells getNeighborPeaceList(const engine::Vec2& cell) const;
    Cells getVerticalPeaceList(SkillVerticalTarget target, int width, bool anyKind) const;
    Cells getHorizonPeaceList(SkillHorizonTarget target, int width, bool anyKind) const;
    Cells getCrossPeaceList(int width, bool anyKind) const;
    Cells getCenterPeaceList(int rings, bool anyKind) const;
    Cells getShufflePeaceList(const Cells& list, int count) const;
    Cells getShufflePeaceList(const Cells& list, int min, int max) const;
    Cells getRandomPeaceList(int min, int max) const;
    Cells getPeaceListWithColorType(int colorType, int min, int max, bool withRecovery) const;
    Cells getPeaceListWithoutColorType(int colorType, int min, int max) const;
    Cells getRandomPeaceListWithoutTargetPeaceList(const Cells& excluded, int min, int max) const;

    // --- skill target areas and the touch-end effects of bombs and hideout pieces ---
    std::vector<PeaceView*> getBombRangePeaceListByMatrix(const engine::Vec2& cell, bool enhanced) const;
    std::vector<PeaceView*> getBombRangePeaceList(const PeaceView* bomb) const;
    std::vector<PeaceView*> getHideoutPieceRangePieceListByMatrix(const engine::Vec2& cell) const;
    Cells getPeacePointsByNotOverlapTheBombRange(int count, bool enhanced) const;
    Cells getUnusedPeacePointsByNotOverlapTheBombRange(int count, bool enhanced, const Cells& used) const;
    Cells getDesignationAreaErasePeaceList(const std::string& area, bool anyCell) const;
    Cells getDesignationAreaPeaceListWithColorType(const std::string& area, int colorType,
                                                   bool anyCell) const;
    Cells getPeaceDataListToPoint(const std::string& area, const std::function<bool(int)>& test,
                                  bool anyCell) const;

    // --- clearable groups ---
    std::map<int, std::vector<engine::Vec2>> getEnableToClearPeaceGroupMap() const;
    std::vector<engine::Vec2> getEnableToClearPeaceList() const;
    bool changePeaceForAvoidShuffle();
    std::vector<std::vector<PeaceView*>> getEnableToClearRainbowPeaceGroupList() const;
    std::vector<PeaceView*> getEnableToClearRainbowPeaceList() const;
    // The cells a rainbow pattern marks, with their values (1-3); empty without a board.
    std::vector<std::pair<int, engine::Vec2>> getRainbowPeaceList(const std::string& pattern) const;
    // Drops every piece into place column by column; answers the seconds it takes.
    float slideInPuzzlePeace();
    // piece-status targets (quest server objects)
    // Pieces a status skill may mark: fresh ones first, then ones that already carry it.
    using SkillStatus = ConfigPeaceSkillStatus::SkillStatus;
    Cells getApplyStatusPeaceList(const Cells& candidates, SkillStatus status, int min, int max,
                                  SkillSlotKind slotKind, bool flag, int a, int b) const;
    Cells getApplyStatusPeaceListByAll(SkillStatus status, int min, int max, SkillSlotKind slotKind,
                                       bool flag, int a, int b) const;
    Cells getApplyStatusPeaceListByColorType(SkillStatus status, int colorType, int min, int max,
                                             SkillSlotKind slotKind, bool flag, int a, int b) const;
    Cells getApplyStatusPieceListByAllAtOnce(SkillStatus status, int attribute, int min, int max,
                                             SkillSlotKind slotKind, bool flag, int a, int b,
                                             const Cells& excluded) const;

protected:
    virtual ~QuestBattleBoard();
    engine::RefPtr<engine::Node> _peaceBoard, _peaceLayer, _crownContainer; // layout members

    // A piece's fall to its cell, landing runs when it gets there (before its bounce).
    // landsBeforeJump: the landing runs as the move ends, else after the jump in place.
    void startPieceMove(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to, float delay,
                        float duration, engine::FiniteTimeAction* landing, bool landsBeforeJump);
    // moveToPeace for a refill's piece: its landing counts the refill down.
    void moveRefillPiece(PeaceView* piece, const engine::Vec2& from, const engine::Vec2& to, float delay,
                         float duration);

    // --- what the board asks of the battle ---
    // The board frame the board layers hang on (the screen itself without one).
    virtual void onEndFillTheGap() = 0;

    PeaceBoardLayer* _pieceBoard = nullptr; // a child of the board frame; not owned
    engine::RefPtr<engine::Node> _pieceContainer;
    std::vector<PeaceView*> _peaceViewList; // children of the piece container; not owned
    float _boardScale = 1.0f;
    // Pieces on their way to a cell (a refill, a shuffle, a slide-in).
    int _movingPeaceCount = 0;
    // Pictures of erased pieces, for the refill's (PeaceView::recycleImage).
    std::vector<engine::RefPtr<engine::Sprite>> _peaceImagePool;
    // A piece's landing jump as last read from the tuning table, for the refill's many moves;
    // the table's revision tells both which table and which setup of it (none is 0).
    struct PieceJumpTuning {
        std::uint64_t revision = 0;
        float duration = 0;
        float height = 0;
    };
    PieceJumpTuning _pieceJump;
};
