#pragma once
// Plays the board on the player's behalf: started by the battle's per-frame render, it
// starts the turn, fires a skill or uses a recovery, hideout or bomb piece when due, else
// traces the best chain one piece per frame and judges it like a lifted finger. The
// board analysis works on cell indices (index = row + column × rows).
#include <array>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

enum SkillFlickState : int; // defined in battle/QuestBattleTypes.h; named here to keep the header light
class PeaceView;
class QuestBattle;
class QuestPlayer;
class TurnTimer;
namespace testsupport {
struct TestAccess;
}
namespace engine {
class ControlButton;
class Sprite;
class Vec2;
} // namespace engine

class AutoBattleController {
public:
    enum AutoMode : int { AUTO_MODE_OFF = 0, AUTO_MODE_NORMAL = 1, AUTO_MODE_DOUBLE = 2 };
    enum PieceDirection : int {
        DIRECTION_UP = 0,
        DIRECTION_UP_RIGHT = 1,
        DIRECTION_DOWN_RIGHT = 2,
        DIRECTION_DOWN = 3,
        DIRECTION_DOWN_LEFT = 4,
        DIRECTION_UP_LEFT = 5,
    };
    struct PieceGroup {
        int colorType = 6;        // PeaceColorType
        std::vector<int> members; // ascending cell indices
    };
    struct FindPathLimiter {
        int longest = 0;
        int count = 0;
    };

    // The buttons and marks are the battle's layout members (not owned; may be null).
    AutoBattleController(QuestBattle* battle, TurnTimer* timer, engine::ControlButton* autoButton,
                         engine::ControlButton* skillButton, engine::Sprite* fastMark,
                         engine::Sprite* lockMark);
    // Board analysis only, for a board of the given size (no battle attached).
    AutoBattleController(int columns, int rows);
    virtual ~AutoBattleController();

    // --- modes and settings ---
    void setupAutoUi();
    bool isEnableAuto();
    int getAutoMode();
    void setAutoMode(int mode);
    void toggleAutoMode();
    bool isUseSkill() const;
    void setAutoSkill(bool on);
    void toggleAutoSkill();
    // 2.0 in mode 2 when the fast mode is allowed, else 1.0.
    float getAutoSpeed();
    int getKeepScreenMode() const;
    void updateKeepScreenMode(int mode);
    void finishBattle();
    void updateButton();
    void updateButtonTexture(engine::ControlButton* button, const char* path);

    // --- play ---
    void update();
    float updatePuzzle();
    void finalizePuzzle();
    void resetVariable();

    // --- board analysis ---
    int getPieceIndex(const PeaceView* piece) const;
    std::pair<int, int> getPiecePoint(int index) const; // (column, row index)
    int shiftIndex(int index, int direction) const;
    std::vector<int> getNeighborIndexList(int index) const;
    bool isNeighbor(int a, int b) const;
    float getPieceDistance(int a, int b) const;
    PeaceView* getFirstPieceOf(int kind) const;
    std::vector<PeaceView*> getAllPieceOf(int kind) const;
    PeaceView* getBombPiece() const;
    // Prince attributes 1-5 map to colours 0-4; any other value throws std::runtime_error.
    static int convertPrinceAttributeToPieceColor(int attr);
    void loadPartyColorAndAttack(const std::vector<QuestPlayer*>& players);
    // Per-colour attack totals (what loadPartyColorAndAttack reads from the players).
    void loadPartyColorAndAttack(const std::map<int, int>& attackByColor);
    int calculateSortScore(int colorType, int count);
    std::vector<PieceGroup> getPieceGroup() const;
    // Groups of a cell map (cell index → colour type of a live normal piece).
    std::vector<PieceGroup> getPieceGroup(const std::map<int, int>& cells) const;
    std::vector<int> findPieceGroup(const std::map<int, int>& cells, int start, std::vector<int> group) const;
    static int getPieceGroupIndex(const std::vector<PieceGroup>& groups, int index);
    static int getPieceColor(int index, const std::vector<PieceGroup>& groups);
    std::vector<int> getNeighborGroupIndex(const std::vector<PieceGroup>& groups, int index) const;
    int selectTargetGroupIndex(const std::vector<PieceGroup>& groups);
    std::map<int, std::vector<int>> createNeighborIndexMap(const std::vector<int>& members) const;
    std::vector<int> startFindPath(const std::map<int, std::vector<int>>& neighbourMap) const;
    std::vector<int> findPath(const std::map<int, std::vector<int>>& neighbourMap, std::vector<int> path,
                              FindPathLimiter& limiter) const;
    // The rainbow pieces are views; the answers are their cell indices.
    std::vector<int> getAllClearPair(const std::vector<PeaceView*>& rainbows,
                                     const std::vector<PieceGroup>& groups) const;
    std::vector<int> selectAllClearPiece(const std::vector<PieceGroup>& groups, int a, int b) const;
    std::vector<int> findRainbowPath(const std::vector<int>& allowed, int target,
                                     const std::vector<int>& goals, std::vector<int> path) const;
    std::vector<int> getSingleClearRainbowPiece(const std::vector<PeaceView*>& rainbows,
                                                const std::vector<PieceGroup>& groups) const;
    std::vector<int> selectSingleClearPiece(const std::vector<PieceGroup>& groups,
                                            const std::vector<int>& singles);
    std::pair<std::vector<PeaceView*>, SkillFlickState>
    selectFlickPiece(const std::vector<PieceGroup>& groups);

private:
    // A table cell without a piece.
    static constexpr int kNoCell = INT_MIN;
    // The neighbours of a cell in direction order, as getNeighborIndexList lists them.
    int neighbours(int index, std::array<int, 6>& out) const;
    std::size_t tableSize() const;
    struct CellNeighbours {
        std::array<int, 6> cells{};
        int count = 0;
    };
    // neighbours() of every table cell, made on first use: the board's size never changes.
    // Places past a cell's count hold the table's size.
    const std::vector<CellNeighbours>& neighbourTable() const;
    // For tables of up to 128 cells, the cells in two halves that never touch (column and
    // row add up to an even number, or to an odd one), in which cell >> 1 tells cells apart:
    // a half's cells are the bits of one word. Each cell's slot (half × 64 + cell >> 1), and
    // each slot's cell (-1: none) and neighbours as bits of its half's word, and as bit
    // numbers in direction order, places past their count holding the slot's own. Made on
    // first use; empty for larger tables.
    struct HalfCells {
        std::vector<std::uint8_t> slotOf;
        std::vector<int> cellOf;
        std::vector<std::uint64_t> near;
        std::vector<std::array<std::uint8_t, 6>> steps;
    };
    const HalfCells& halfCells() const;
    // findChainPath of members that are the n cells of one half's set.
    std::vector<int> walkOneHalf(unsigned half, std::uint64_t set, std::size_t n) const;
    // Groups of a board-sized table of colours (kNoCell: no piece) into groups, whose
    // member lists are reused for the new ones.
    void groupsOfTable(const std::vector<int>& colours, std::vector<PieceGroup>& groups) const;
    struct ColourSets;
    // The same for a table's cells as sets by colour.
    void groupsOfSets(const ColourSets& sets, std::vector<PieceGroup>& groups) const;
    // The target group's members of a table's cells as sets by colour.
    void targetOfSets(const ColourSets& sets, std::vector<int>& members);
    // The next of `count` groups, its member list empty (reused when one is spare); then
    // the groups cut to `count`, their lists kept for the next answer.
    std::vector<int>& openGroup(std::vector<PieceGroup>& groups, std::size_t& count, int color) const;
    void closeGroups(std::vector<PieceGroup>& groups, std::size_t count) const;
    // getPieceGroup() in a list kept by the controller, which the getPieceGroup calls
    // refill: valid until the next of them.
    const std::vector<PieceGroup>& boardGroups() const;
    std::vector<PeaceView*> piecesOf(const std::vector<int>& cells) const;
    std::vector<int> indicesOf(const std::vector<PeaceView*>& pieces) const;
    int partyAttackOf(int colorType);
    bool isOnBoard(const PeaceView* piece) const;

    QuestBattle* _battle = nullptr; // the battle that owns this controller; not owned
    TurnTimer* _timer = nullptr;    // the battle's; not owned
    engine::ControlButton* _autoButton = nullptr;
    engine::ControlButton* _skillButton = nullptr;
    engine::Sprite* _fastMark = nullptr;
    engine::Sprite* _lockMark = nullptr;
    int _enableAuto = 0;     // 0 not known yet, 1 available, 2 not available
    int _enableFastMode = 0; // the same for the fast mode
    int _columns = 0;
    int _rows = 0;
    std::map<int, int> _partyAttack;
    // _partyAttack's colours 0-4 once loaded, read without the map on every move.
    std::array<int, 5> _attackOfColour{};
    bool _attackLoaded = false;
    float _countdown = 0.0f;
    int _lastQuestMode = -1;
    bool _lastGroupSelect = false;
    // The chain being traced; held, since the board may drop a piece before its turn comes.
    std::vector<engine::RefPtr<PeaceView>> _pendingPieces;
    mutable std::vector<CellNeighbours> _neighbourTable;
    mutable HalfCells _halfCells;
    // Buffers of the group search, kept between moves so that a move allocates no tables.
    mutable std::vector<int> _scratchColours;
    mutable std::vector<int> _scratchRoot; // each cell's way to its set's lowest cell
    mutable std::vector<int> _scratchGroupOf;
    mutable std::vector<PieceGroup> _scratchGroups;
    mutable std::vector<std::vector<int>> _spareMembers;
    std::vector<int> _targetMembers; // getBoardTargetGroup's answer
    // The same answer as one half's bits, when the colour sets found it (half 2: not so).
    // findChainPath handed that list walks these, with no check of the list.
    std::uint64_t _targetSet = 0;
    unsigned _targetHalf = 2;
    // Buffers of findChainPath: members by cell (one more for the table's size) and their
    // links.
    mutable std::vector<int> _scratchMemberOf;
    mutable std::vector<CellNeighbours> _scratchLinks;
    // The piece getPeaceFromCell answers for each table cell, filled by piecesOf.
    mutable std::vector<PeaceView*> _scratchStanding;

    friend struct testsupport::TestAccess;
    // Whether the fast mode may be used: decided at the first question, then kept for the
    // rest of the battle. An active mission pass allows it; otherwise the first premium
    // campaign running now decides (type 0 everybody, 1 players in their beginner term,
    // any other nobody); with none running it is refused.
    bool isEnableFastMode();
    // What getPieceGroup() answers for a board list as the battle's, in a list kept by the
    // controller: valid until the next getPieceGroup or getBoardPieceGroup call. The
    // battle's move reads it.
    const std::vector<PieceGroup>& getBoardPieceGroup(const std::vector<PeaceView*>& board) const;
    // The members of the group selectTargetGroupIndex picks of getBoardPieceGroup(board),
    // empty when none, in a list kept by the controller: valid until the next call. The
    // battle's move reads only this when it needs no other group.
    const std::vector<int>& getBoardTargetGroup(const std::vector<PeaceView*>& board);
    // startFindPath(createNeighborIndexMap(members)), the same answer, for a group's members.
    std::vector<int> findChainPath(const std::vector<int>& members) const;
    // The best flick line as cell indices with its SkillFlickState (none when no line).
    std::pair<std::vector<int>, SkillFlickState> selectFlickLine(const std::vector<PieceGroup>& groups);
};
