#pragma once
// The board's rules without the scene: chain rule, hit shape, clearable groups, the
// judgement of a traced chain, the fall of a refill, the board text of the resume data and
// the battle's random source. The battle scene applies what these answer to its views.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Classes/pelmora/battle/PeaceBoardLayer.h"
#include "Classes/pelmora/logic/QuestAttrRules.h"
#include "engine/base/Random.h"
#include "engine/math/Geometry.h"

class ConfigQuestBattle;
class PeaceView;

// The battle draws from the app's one random source (engine::random::shared()).
using Random = engine::Random;

namespace questboard {

using Cell = PeaceBoardLayer::Cell;
using Pieces = std::vector<PeaceView*>;
using GroupMap = std::map<int, std::vector<Cell>>;

// Colour types 0-5 are the attributes 1-6; 6 is no colour.
int peaceColorTypeToQuestAttr(int colorType);
int questAttrToPeaceColorType(int attr);
bool isNormalPeaceByColorType(int colorType);
using questattr::getAdvantageAttr;
using questattr::isAdvantageAttr;
using questattr::isDisadvantageAttr;
engine::Color3B questAttrToSprColor(int attr);
engine::Color3B getSkillLineEffectColor(int colorType);

bool isNeighbor(int x1, int y1, int x2, int y2);
// The first piece of the list on the cell, erasing or not.
PeaceView* pieceAt(const Pieces& pieces, int x, int y);
bool isLive(const PeaceView* piece);

// The colour part of the chain rule; it looks at the candidate only.
bool isRainbowChain(const PeaceView* candidate, int chainColorType, int chainStartKind);
// Whether the candidate may follow the head, checked in the rule's order.
bool isAvailableChain(const PeaceView* head, const PeaceView* candidate, int chainColorType,
                      int chainStartKind);

// Hexagon with flat top and bottom around a cell's world centre; s is the board scale.
bool isPeaceShapeContainPos(const engine::Vec2& point, const engine::Vec2& centre, float s, float factor);
// Hit factor of a piece: larger before it is traced, smaller once it is.
float hitFactor(const PeaceView* piece, bool inChain);
// Samples of a finger's travel from one point to the next, every 15 points, each strictly
// short of the segment's end.
std::vector<engine::Vec2> touchSamples(const engine::Vec2& from, const engine::Vec2& to);

// Two digits per piece (colour, kind), pieces ordered by column then row.
std::string serializePuzzlePeace(const Pieces& pieces);
// True when no two live pieces share a cell.
bool isDoubleCheck(const Pieces& pieces);
std::string convertEffectApplyParamsToString(const std::vector<long long>& values, size_t pieceCount);

// One cell of the saved board text: digits as written, id from the id list (0 beyond it).
struct SavedPeace {
    Cell cell;
    int colorType = 0;
    int kindDigit = 0;
    int id = 0;
};
// The saved board in board order; a text shorter than the board ends the list early and a
// character that is no digit leaves its cell empty.
std::vector<SavedPeace> parsePuzzlePeace(const PeaceBoardLayer& board, const std::string& text,
                                         const std::vector<int>& ids);

// Same-coloured connected groups of normal, bomb and hideout pieces.
GroupMap getEnableToClearPeaceGroupMap(const PeaceBoardLayer& board, const Pieces& pieces);
// The cells of those groups with at least minSize cells, one group after another in the map's order.
std::vector<Cell> getEnableToClearPeaceGroupCells(const PeaceBoardLayer& board, const Pieces& pieces,
                                                  std::size_t minSize);
// The group offered to the player: the largest of three or more in a party member's colour
// (party order), else the largest of any colour; empty when a bomb or hideout piece heads a group.
std::vector<Cell> getEnableToClearPeaceList(const PeaceBoardLayer& board, const Pieces& pieces,
                                            const std::vector<int>& partyAttrs);
std::vector<Pieces> getEnableToClearRainbowPeaceGroupList(const PeaceBoardLayer& board, const Pieces& pieces);
bool checkAvailablePeace(const PeaceBoardLayer& board, const Pieces& pieces,
                         const std::vector<int>& partyAttrs, bool groupSelect);
// Cells to recolour so a group of two grows to three: (cell, colour), at most two.
std::vector<std::pair<Cell, int>> choosePeaceForAvoidShuffle(const PeaceBoardLayer& board,
                                                             const Pieces& pieces, Random& random);
// The cells a rainbow pattern marks, moved to random normal pieces where they miss one.
std::vector<std::pair<int, Cell>> getRainbowPeaceList(const PeaceBoardLayer& board, const Pieces& pieces,
                                                      const std::string& pattern, Random& random);

// What the judgement of a traced chain decides before any view is touched.
struct ChainJudgement {
    bool accepted = false;
    int rainbowCount = 0;
    int tracedLength = 0;
    // Chain after the rainbow expansion, then the sweep, ordered by object address.
    Pieces eraseSet;
    // With a rainbow piece: the rainbow pieces, then the pieces the expansion added.
    Pieces expandedChain;
    std::array<int, 6> rainbowErasePeaceCount{};
};
struct ChainInput {
    Pieces chain; // tracing order; the last is the head
    Pieces subSelected;
    int chainColorType = 6;
    bool groupSelect = false;
    bool flickActive = false;
    int flickState = 0;
    int bombChangeInterval = 6;
};
// Also marks every n-th traced piece to turn into a bomb.
ChainJudgement judgeChain(const Pieces& boardPieces, const ChainInput& input);

// The refill's fall: gaps per column and every piece that drops, with its new row.
struct FallMove {
    PeaceView* piece = nullptr;
    int toY = 0;
};
struct FallPlan {
    std::map<int, int> gaps;
    std::vector<FallMove> moves;
};
FallPlan planFall(const PeaceBoardLayer& board, const Pieces& pieces);
// The highest `gaps[x]` cells of each column, lowest first.
std::map<int, std::vector<Cell>> newPeaceCells(const PeaceBoardLayer& board, const std::map<int, int>& gaps);
// The same cells in the order a refill draws them, columns right to left, without the map.
void appendNewPeaceCells(const PeaceBoardLayer& board, const std::map<int, int>& gaps,
                         std::vector<Cell>& out);
// Whether the battle's pieces can fill a board: a library with entries and a board whose walk
// steps advance, and at least one chance above 0 (logged when not).
bool canSupplyPieces(const ConfigQuestBattle& battle);

} // namespace questboard
