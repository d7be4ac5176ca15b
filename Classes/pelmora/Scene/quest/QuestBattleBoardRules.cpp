#include "Classes/pelmora/Scene/quest/QuestBattleBoardRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>

#include "Classes/pelmora/Config/ConfigPeaceBoard.h"
#include "Classes/pelmora/Config/ConfigPuzzle.h"
#include "Classes/pelmora/Config/ConfigQuestBattle.h"
#include "Classes/pelmora/battle/PeaceView.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace questboard {

// ---- attributes ----

int peaceColorTypeToQuestAttr(int colorType) {
    return static_cast<unsigned>(colorType) <= 5u ? colorType + 1 : 0;
}

int questAttrToPeaceColorType(int attr) {
    return attr >= 1 && attr <= 6 ? attr - 1 : 6; // a master attribute of INT_MIN: no subtraction first
}

bool isNormalPeaceByColorType(int colorType) {
    return static_cast<unsigned>(colorType) <= 4u;
}

engine::Color3B questAttrToSprColor(int attr) {
    switch (attr) {
    case 1:
        return engine::Color3B(255, 136, 134);
    case 2:
        return engine::Color3B(130, 225, 255);
    case 3:
        return engine::Color3B(137, 230, 99);
    case 4:
        return engine::Color3B(255, 200, 97);
    case 5:
        return engine::Color3B(241, 191, 255);
    default:
        return engine::Color3B(255, 255, 255);
    }
}

engine::Color3B getSkillLineEffectColor(int colorType) {
    switch (colorType) {
    case 0:
        return engine::Color3B(158, 3, 0);
    case 1:
        return engine::Color3B(6, 90, 158);
    case 2:
        return engine::Color3B(59, 158, 25);
    case 3:
        return engine::Color3B(158, 112, 0);
    case 4:
        return engine::Color3B(112, 52, 255);
    default:
        return engine::Color3B(255, 255, 255);
    }
}

// ---- cells and the chain rule ----

bool isNeighbor(int x1, int y1, int x2, int y2) {
    const int dx = std::abs(x1 - x2);
    const int dy = std::abs(y1 - y2);
    return (dx == 0 && dy == 2) || (dx == 1 && dy == 1);
}

PeaceView* pieceAt(const Pieces& pieces, int x, int y) {
    for (PeaceView* piece : pieces) {
        if (piece && piece->column == x && piece->row == y) return piece;
    }
    return nullptr;
}

bool isLive(const PeaceView* piece) {
    return piece && !piece->erasing;
}

namespace {
// A table of one entry per board cell, on the stack for boards up to kLocalCells cells (the
// standard board has 77) and on the heap beyond: the analysis runs on every refill and
// every automatic move.
constexpr std::size_t kLocalCells = 128;
template <class T> class CellTable {
public:
    CellTable(std::size_t size, const T& fill) {
        if (size > kLocalCells) {
            _heap.assign(size, fill);
            _data = _heap.data();
        } else {
            _data = _local.data();
            std::fill_n(_data, size, fill);
        }
    }
    CellTable(const CellTable&) = delete;
    CellTable& operator=(const CellTable&) = delete;
    T& operator[](std::size_t i) { return _data[i]; }
    const T& operator[](std::size_t i) const { return _data[i]; }

private:
    std::array<T, kLocalCells> _local;
    std::vector<T> _heap;
    T* _data = nullptr;
};

std::size_t cellCount(const PeaceBoardLayer& board) {
    return static_cast<std::size_t>(std::max(board.column, 0)) *
           static_cast<std::size_t>(std::max(board.row, 0));
}

// The first piece of the list on each board cell, as pieceAt finds it; cells off the board
// are searched.
class PieceGrid {
public:
    PieceGrid(const PeaceBoardLayer& board, const Pieces& pieces)
        : _pieces(pieces), _columns(std::max(board.column, 0)), _rows(std::max(board.row, 0)),
          _cells(cellCount(board), nullptr) {
        for (PeaceView* piece : pieces) {
            if (!piece || !inside(piece->column, piece->row)) continue;
            PeaceView*& slot = _cells[index(piece->column, piece->row)];
            if (!slot) slot = piece;
        }
    }
    PeaceView* at(int x, int y) const { return inside(x, y) ? _cells[index(x, y)] : pieceAt(_pieces, x, y); }

private:
    bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < _columns && y < _rows; }
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(_rows) + static_cast<std::size_t>(y);
    }
    const Pieces& _pieces;
    int _columns;
    int _rows;
    CellTable<PeaceView*> _cells;
};
} // namespace

bool isRainbowChain(const PeaceView* candidate, int chainColorType, int chainStartKind) {
    if (!candidate) return false;
    if (chainStartKind == PIECE_KIND_RAINBOW) {
        return candidate->kind == PIECE_KIND_NORMAL || candidate->kind == PIECE_KIND_RAINBOW;
    }
    if (candidate->kind == PIECE_KIND_RAINBOW) return true;
    if (candidate->kind == PIECE_KIND_NORMAL) return candidate->colorType == chainColorType;
    return false;
}

bool isAvailableChain(const PeaceView* head, const PeaceView* candidate, int chainColorType,
                      int chainStartKind) {
    if (!head || !candidate || head == candidate) return false;
    if (head->kind == PIECE_KIND_BOMB || head->kind == PIECE_KIND_RECOVERY ||
        head->kind == PIECE_KIND_HIDEOUT) {
        return false;
    }
    if (!isRainbowChain(candidate, chainColorType, chainStartKind)) {
        const bool colourMatches =
            head->colorType == candidate->colorType && head->colorType == chainColorType;
        if (!colourMatches || (candidate->isSelected() && candidate->isSubSelected())) return false;
    }
    return isNeighbor(head->column, head->row, candidate->column, candidate->row);
}

bool isPeaceShapeContainPos(const engine::Vec2& point, const engine::Vec2& centre, float s, float factor) {
    const float w = s * 58 * factor;
    const float h = s * 98 * factor;
    const float tip = s * 27 * factor;
    const engine::Rect body(centre.x - w / 2, centre.y - h / 2, w, h);
    if (DispUtils::pointInRectangle(point, body)) return true;
    const engine::Vec2 topLeft(centre.x - w / 2, centre.y - h / 2);
    const engine::Vec2 bottomLeft(centre.x - w / 2, centre.y + h / 2);
    if (DispUtils::pointInTriangle(point, topLeft, engine::Vec2(topLeft.x - tip, centre.y), bottomLeft))
        return true;
    const engine::Vec2 topRight(centre.x + w / 2, centre.y - h / 2);
    const engine::Vec2 bottomRight(centre.x + w / 2, centre.y + h / 2);
    return DispUtils::pointInTriangle(point, topRight, engine::Vec2(topRight.x + tip, centre.y),
                                      bottomRight) != 0;
}

float hitFactor(const PeaceView* piece, bool inChain) {
    if (piece->isSelected() && piece->isSubSelected()) return 1.0f;
    return inChain ? 0.6f : 1.4f;
}

std::vector<engine::Vec2> touchSamples(const engine::Vec2& from, const engine::Vec2& to) {
    std::vector<engine::Vec2> samples;
    const engine::Vec2 delta = to - from;
    const float length = delta.length();
    if (length <= 0) return samples;
    const engine::Vec2 unit = delta / length;
    for (float d = 0; d < length; d += 15.f)
        samples.push_back(from + unit * d);
    return samples;
}

// ---- board text ----

std::string serializePuzzlePeace(const Pieces& pieces) {
    Pieces sorted;
    sorted.reserve(pieces.size());
    for (PeaceView* piece : pieces) {
        if (piece) sorted.push_back(piece);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [](const PeaceView* a, const PeaceView* b) {
        return a->column != b->column ? a->column < b->column : a->row < b->row;
    });
    // Each number is 0..15: one or two digits, written without a string of its own.
    const auto appendSmall = [](std::string& out, int v) {
        if (v >= 10) {
            out += '1';
            v -= 10;
        }
        out += static_cast<char>('0' + v);
    };
    std::string text;
    text.reserve(sorted.size() * 4);
    for (const PeaceView* piece : sorted) {
        appendSmall(text, piece->colorType & 15);
        appendSmall(text, piece->kind & 15);
    }
    return text;
}

bool isDoubleCheck(const Pieces& pieces) {
    for (const PeaceView* piece : pieces) {
        if (!isLive(piece)) continue;
        int count = 0;
        for (const PeaceView* other : pieces) {
            if (isLive(other) && other->column == piece->column && other->row == piece->row) ++count;
        }
        if (count > 1) return false;
    }
    return true;
}

std::string convertEffectApplyParamsToString(const std::vector<long long>& values, size_t pieceCount) {
    auto digits = [&](size_t i) {
        long long value = i < values.size() ? values[i] : 0LL;
        // Each value is one block of 16 cells: a negative or longer one would push the next
        // blocks onto other cells, so it marks none.
        if (value < 0 || value > 9999999999999999LL) {
            engine::log(engine::LogLevel::Warn,
                        "effect area value %lld is not 16 digits: no cell of its block", value);
            value = 0;
        }
        char text[32];
        std::snprintf(text, sizeof text, "%016lld", value);
        return std::string(text);
    };
    std::string text = digits(0) + digits(1) + digits(2).substr(9);
    if (text.size() > pieceCount) text.resize(pieceCount);
    return text;
}

std::vector<SavedPeace> parsePuzzlePeace(const PeaceBoardLayer& board, const std::string& text,
                                         const std::vector<int>& ids) {
    std::vector<SavedPeace> saved;
    size_t i = 0;
    for (const Cell& cell : board.columnWalk()) {
        const size_t at = 2 * i;
        if (at + 1 >= text.size()) break; // a short text reads no further than its end
        const char colour = text[at];
        const char kind = text[at + 1];
        if (colour >= '0' && colour <= '9' && kind >= '0' && kind <= '9') {
            saved.push_back({cell, colour - '0', kind - '0', i < ids.size() ? ids[i] : 0});
        }
        ++i;
    }
    return saved;
}

// ---- groups ----

namespace {
bool contains(const std::vector<Cell>& cells, const Cell& cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

constexpr int kGroupNeighbours[6][2] = {{0, -2}, {0, 2}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}};

// The neighbours a column-by-column scan (x, then y, ascending) has reached before the cell,
// in kGroupNeighbours' order: the others have no group yet when the cell is scanned.
constexpr bool scannedBefore(const int (&d)[2]) {
    return d[0] < 0 || (d[0] == 0 && d[1] < 0);
}
constexpr std::size_t kScannedNeighbourCount =
    static_cast<std::size_t>(std::count_if(std::begin(kGroupNeighbours), std::end(kGroupNeighbours),
                                           [](const int (&d)[2]) { return scannedBefore(d); }));
constexpr auto kScannedNeighbours = [] {
    std::array<std::array<int, 2>, kScannedNeighbourCount> out{};
    std::size_t n = 0;
    for (const auto& d : kGroupNeighbours)
        if (scannedBefore(d)) out[n++] = {d[0], d[1]};
    return out;
}();

bool isGroupKind(int kind) {
    return kind == PIECE_KIND_NORMAL || kind == PIECE_KIND_BOMB || kind == PIECE_KIND_HIDEOUT;
}

// The clearable groups as linked cell lists, ids from 1 in scan order: a group that is merged
// into a later one stays as an empty id, as in the map. Runs on every refill and every
// automatic move, so nothing is allocated per cell or per group.
class GroupScan {
public:
    // stopAt > 0: the scan stops as soon as one group holds that many cells (reached() then
    // says so); the groups are then incomplete and only good for that answer.
    GroupScan(const PeaceBoardLayer& board, const Pieces& pieces, std::size_t stopAt = 0)
        : grid(board, pieces), _rows(std::max(board.row, 0)), _owner(cellCount(board), 0),
          _next(cellCount(board), -1), _groups(cellCount(board) + 1, Group{-1, -1, 0}) {
        for (int x = 0; x < board.column; ++x) {
            for (int y = 0; y < board.row; ++y) {
                if (!board.isCell(x, y)) continue;
                const PeaceView* piece = grid.at(x, y);
                if (!isLive(piece) || !isGroupKind(piece->kind)) continue;
                // Ids from 1, so that a group's id is its index.
                const int id = ++_count;
                const int cell = index(x, y);
                _groups[static_cast<std::size_t>(id)] = {cell, cell, 1};
                _owner[static_cast<std::size_t>(cell)] = id;
                if (piece->kind != PIECE_KIND_NORMAL) continue;
                for (const auto& d : kScannedNeighbours) {
                    const int nx = x + d[0];
                    const int ny = y + d[1];
                    // Cells off the board are never grouped; the scanned ones lie at or
                    // before this column, above this row.
                    if (nx < 0 || ny < 0 || ny >= _rows) continue;
                    // Only cells already grouped have an owner.
                    const int other = _owner[static_cast<std::size_t>(index(nx, ny))];
                    if (other == 0 || other == id) continue;
                    const PeaceView* neighbour = grid.at(nx, ny);
                    if (!isLive(neighbour) || neighbour->colorType != piece->colorType) continue;
                    merge(id, other);
                    if (stopAt > 0 && size(id) >= stopAt) {
                        _reached = true;
                        return;
                    }
                }
            }
        }
    }

    // Ids run from 1 to count().
    int count() const { return _count; }
    bool reached() const { return _reached; }
    std::size_t size(int id) const { return _groups[static_cast<std::size_t>(id)].size; }
    Cell first(int id) const { return cellOf(_groups[static_cast<std::size_t>(id)].head); }
    std::vector<Cell> cells(int id) const {
        std::vector<Cell> out;
        out.reserve(size(id));
        appendCells(id, out);
        return out;
    }
    void appendCells(int id, std::vector<Cell>& out) const {
        for (int c = _groups[static_cast<std::size_t>(id)].head; c >= 0;
             c = _next[static_cast<std::size_t>(c)])
            out.push_back(cellOf(c));
    }
    // The largest group of three or more whose first piece has the colour (6: any), the
    // earliest id among equals; 0 when there is none.
    int largest(int colour) const {
        int best = 0;
        for (int id = 1; id <= count(); ++id) {
            if (size(id) < 3) continue;
            const Cell c = first(id);
            const PeaceView* head = grid.at(c.x, c.y);
            if (!head || (colour != 6 && head->colorType != colour)) continue;
            if (best == 0 || size(id) > size(best)) best = id;
        }
        return best;
    }
    // The group getEnableToClearPeaceList offers; 0 for none.
    int offered(const std::vector<int>& partyAttrs) const {
        for (int id = 1; id <= count(); ++id) {
            if (size(id) == 0) continue;
            const Cell c = first(id);
            const PeaceView* head = grid.at(c.x, c.y);
            if (head && (head->kind == PIECE_KIND_BOMB || head->kind == PIECE_KIND_HIDEOUT)) return 0;
        }
        // The largest over every party colour; among equals the first in party order.
        int best = 0;
        for (int attr : partyAttrs) {
            const int colour = questAttrToPeaceColorType(attr);
            if (colour == 6) continue;
            const int id = largest(colour);
            if (id && (best == 0 || size(id) > size(best))) best = id;
        }
        return best ? best : largest(6);
    }

    const PieceGrid grid;

private:
    // No member initialisers: the local table is then left as it is beyond the board's cells.
    struct Group {
        int head;
        int tail;
        std::size_t size;
    };
    int index(int x, int y) const { return x * _rows + y; }
    Cell cellOf(int cell) const { return {cell / _rows, cell % _rows}; }
    // The other group's cells follow this group's, in their order; the other is left empty.
    void merge(int id, int other) {
        Group& mine = _groups[static_cast<std::size_t>(id)];
        Group& theirs = _groups[static_cast<std::size_t>(other)];
        for (int c = theirs.head; c >= 0; c = _next[static_cast<std::size_t>(c)])
            _owner[static_cast<std::size_t>(c)] = id;
        _next[static_cast<std::size_t>(mine.tail)] = theirs.head;
        mine.tail = theirs.tail;
        mine.size += theirs.size;
        theirs = Group{-1, -1, 0};
    }

    int _rows;
    int _count = 0;
    bool _reached = false;
    CellTable<int> _owner;
    CellTable<int> _next;
    CellTable<Group> _groups;
};
} // namespace

GroupMap getEnableToClearPeaceGroupMap(const PeaceBoardLayer& board, const Pieces& pieces) {
    const GroupScan scan(board, pieces);
    GroupMap groups;
    for (int id = 1; id <= scan.count(); ++id)
        groups.emplace_hint(groups.end(), id, scan.cells(id));
    return groups;
}

std::vector<Cell> getEnableToClearPeaceGroupCells(const PeaceBoardLayer& board, const Pieces& pieces,
                                                  std::size_t minSize) {
    // Runs after every chain of a group-select turn: one list, no map of lists.
    const GroupScan scan(board, pieces);
    std::vector<Cell> out;
    for (int id = 1; id <= scan.count(); ++id)
        if (scan.size(id) >= minSize) scan.appendCells(id, out);
    return out;
}

std::vector<Cell> getEnableToClearPeaceList(const PeaceBoardLayer& board, const Pieces& pieces,
                                            const std::vector<int>& partyAttrs) {
    const GroupScan scan(board, pieces);
    const int id = scan.offered(partyAttrs);
    return id == 0 ? std::vector<Cell>() : scan.cells(id);
}

std::vector<Pieces> getEnableToClearRainbowPeaceGroupList(const PeaceBoardLayer& board,
                                                          const Pieces& pieces) {
    const PieceGrid grid(board, pieces);
    std::vector<Pieces> result;
    for (int k = 0; k <= 4; ++k) {
        std::vector<std::pair<int, Pieces>> groups; // ids ascending
        auto groupOf = [&](const PeaceView* piece) -> Pieces* {
            for (auto& [id, members] : groups) {
                if (std::find(members.begin(), members.end(), piece) != members.end()) return &members;
            }
            return nullptr;
        };
        int id = 1;
        for (PeaceView* piece : pieces) {
            if (!isLive(piece)) continue;
            const bool rainbow = piece->kind == PIECE_KIND_RAINBOW;
            if (!rainbow && !(piece->kind == PIECE_KIND_NORMAL && piece->colorType == k)) continue;
            groups.push_back({id, {piece}});
            const size_t mine = groups.size() - 1;
            for (const auto& d : kGroupNeighbours) {
                PeaceView* other = grid.at(piece->column + d[0], piece->row + d[1]);
                if (!isLive(other)) continue;
                const bool otherRainbow = other->kind == PIECE_KIND_RAINBOW;
                if (!rainbow && !otherRainbow && other->colorType != piece->colorType) continue;
                Pieces* found = groupOf(other);
                if (!found || found == &groups[mine].second) continue;
                Pieces moved = std::move(*found);
                found->clear();
                groups[mine].second.insert(groups[mine].second.end(), moved.begin(), moved.end());
            }
            ++id;
        }
        for (const auto& [gid, members] : groups) {
            if (members.size() < 2) continue;
            bool hasRainbow = false;
            bool hasNormal = false;
            for (const PeaceView* p : members) {
                hasRainbow |= p->kind == PIECE_KIND_RAINBOW;
                hasNormal |= p->kind == PIECE_KIND_NORMAL;
            }
            if (hasRainbow && (k == 0 || hasNormal)) result.push_back(members);
        }
    }
    return result;
}

bool checkAvailablePeace(const PeaceBoardLayer& board, const Pieces& pieces,
                         const std::vector<int>& /*partyAttrs*/, bool groupSelect) {
    // The cheap look for a hideout or bomb piece first: each answer alone makes the board
    // playable and neither draws or changes anything.
    for (const PeaceView* piece : pieces) {
        if (piece && (piece->kind == PIECE_KIND_HIDEOUT || piece->kind == PIECE_KIND_BOMB)) return true;
    }
    // With no bomb or hideout piece no group is headed by one, so the group offered to the
    // player is one of three or more whenever any group has three: the party's colours only
    // choose among those. The scan stops at the first such group.
    if (GroupScan(board, pieces, 3).reached()) return true;
    if (groupSelect) return false;
    return !getEnableToClearRainbowPeaceGroupList(board, pieces).empty();
}

std::vector<std::pair<Cell, int>> choosePeaceForAvoidShuffle(const PeaceBoardLayer& board,
                                                             const Pieces& pieces, Random& random) {
    std::vector<std::pair<Cell, int>> chosen;
    const GroupScan scan(board, pieces);
    const PieceGrid& grid = scan.grid;
    for (int id = 1; id <= scan.count(); ++id) {
        if (scan.size(id) < 2) continue;
        const std::vector<Cell> cells = scan.cells(id);
        const PeaceView* first = grid.at(cells[0].x, cells[0].y);
        if (!first) continue;
        std::vector<Cell> candidates;
        for (const Cell& cell : cells) {
            for (const auto& d : kGroupNeighbours) {
                const Cell n{cell.x + d[0], cell.y + d[1]};
                const PeaceView* other = grid.at(n.x, n.y);
                if (!isLive(other) || other->kind != PIECE_KIND_NORMAL) continue;
                if (contains(cells, n) || contains(candidates, n)) continue;
                candidates.push_back(n);
            }
        }
        if (candidates.empty()) continue;
        // One piece of the list, as the shared shuffle-and-take draws it.
        random.draw(1, 1);
        random.shuffle(candidates);
        const Cell pick = candidates.front();
        const bool taken =
            std::any_of(chosen.begin(), chosen.end(), [&](const auto& c) { return c.first == pick; });
        if (!taken) chosen.push_back({pick, first->colorType});
    }
    std::vector<std::pair<Cell, int>> firstTwo;
    for (const auto& entry : chosen) {
        if (firstTwo.size() == 2) break;
        if (grid.at(entry.first.x, entry.first.y)) firstTwo.push_back(entry);
    }
    return firstTwo;
}

std::vector<std::pair<int, Cell>> getRainbowPeaceList(const PeaceBoardLayer& board, const Pieces& pieces,
                                                      const std::string& pattern, Random& random) {
    std::vector<std::pair<int, Cell>> result;
    std::vector<int> displaced;
    const std::vector<Cell> cells = board.columnWalk();
    const PieceGrid grid(board, pieces);
    for (size_t i = 0; i < cells.size() && i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c < '1' || c > '3') continue;
        const PeaceView* piece = grid.at(cells[i].x, cells[i].y);
        if (piece && piece->kind == PIECE_KIND_NORMAL) {
            result.push_back({c - '0', cells[i]});
        } else {
            displaced.push_back(c - '0');
        }
    }
    if (displaced.empty()) return result;
    std::vector<Cell> free;
    for (const PeaceView* piece : pieces) {
        if (!piece || piece->kind != PIECE_KIND_NORMAL) continue;
        const Cell cell{piece->column, piece->row};
        const bool used =
            std::any_of(result.begin(), result.end(), [&](const auto& r) { return r.second == cell; });
        if (!used) free.push_back(cell);
    }
    random.shuffle(free);
    for (size_t i = 0; i < displaced.size() && i < free.size(); ++i)
        result.push_back({displaced[i], free[i]});
    return result;
}

// ---- judgement ----

ChainJudgement judgeChain(const Pieces& boardPieces, const ChainInput& input) {
    ChainJudgement judged;
    const PeaceView* head = input.chain.empty() ? nullptr : input.chain.back();
    int r = 0;
    for (const PeaceView* piece : input.chain)
        r += piece->kind == PIECE_KIND_RAINBOW ? 1 : 0;
    judged.rainbowCount = r;
    size_t minimum = 3;
    if (head) {
        if (head->kind == PIECE_KIND_BOMB || head->kind == PIECE_KIND_RECOVERY ||
            head->kind == PIECE_KIND_HIDEOUT) {
            minimum = 1;
        } else if (r >= 1) {
            minimum = 2;
        }
    }
    judged.accepted = (input.flickActive && input.flickState != 0) || input.chain.size() >= minimum;
    if (!judged.accepted) return judged;

    if (!input.groupSelect && head && head->kind != PIECE_KIND_BOMB && head->kind != PIECE_KIND_HIDEOUT &&
        !input.flickActive && r == 0 && input.bombChangeInterval > 0) {
        const size_t n = static_cast<size_t>(input.bombChangeInterval);
        for (size_t pos = n; pos <= input.chain.size(); pos += n)
            input.chain[pos - 1]->setSwitchBombMode(true);
    }
    judged.tracedLength = static_cast<int>(input.chain.size());

    Pieces chain = input.chain;
    Pieces sweep = input.subSelected;
    if (r >= 1) {
        Pieces expanded;
        for (PeaceView* piece : chain) {
            if (piece->kind == PIECE_KIND_RAINBOW) {
                expanded.push_back(piece);
            } else if (static_cast<unsigned>(piece->colorType) <= 5u) {
                --judged.rainbowErasePeaceCount[piece->colorType];
            }
        }
        for (PeaceView* piece : boardPieces) {
            if (!isLive(piece) || piece->kind != PIECE_KIND_NORMAL) continue;
            if (r == 1 && piece->colorType != input.chainColorType) continue;
            expanded.push_back(piece);
            if (static_cast<unsigned>(piece->colorType) <= 5u)
                ++judged.rainbowErasePeaceCount[piece->colorType];
        }
        chain = std::move(expanded);
        sweep.clear();
        judged.expandedChain = chain;
    }
    judged.eraseSet = chain;
    judged.eraseSet.insert(judged.eraseSet.end(), sweep.begin(), sweep.end());
    std::stable_sort(judged.eraseSet.begin(), judged.eraseSet.end(), std::less<const PeaceView*>());
    Pieces unique;
    for (PeaceView* piece : judged.eraseSet) {
        if (std::find(unique.begin(), unique.end(), piece) == unique.end()) unique.push_back(piece);
    }
    judged.eraseSet = std::move(unique);
    return judged;
}

// ---- refill ----

FallPlan planFall(const PeaceBoardLayer& board, const Pieces& pieces) {
    FallPlan plan;
    // The first live piece of the list on each cell; a live piece counts before an erasing
    // one standing there too. Only board cells are asked for.
    const int rows = std::max(board.row, 0);
    CellTable<PeaceView*> live(cellCount(board), nullptr);
    for (PeaceView* p : pieces) {
        if (!p || p->erasing || p->column < 0 || p->row < 0 || p->column >= board.column || p->row >= rows)
            continue;
        PeaceView*& slot = live[static_cast<std::size_t>(p->column) * static_cast<std::size_t>(rows) +
                                static_cast<std::size_t>(p->row)];
        if (!slot) slot = p;
    }
    // At most every piece drops: one list for the whole plan.
    plan.moves.reserve(pieces.size());
    for (int x = board.column - 1; x >= 0; --x) {
        int gaps = 0;
        for (int y = board.row - 1; y >= 0; --y) {
            if (!board.isCell(x, y)) continue;
            PeaceView* piece = live[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows) +
                                    static_cast<std::size_t>(y)];
            if (!piece) {
                ++gaps;
                continue;
            }
            if (gaps > 0) plan.moves.push_back({piece, y + 2 * gaps});
        }
        plan.gaps[x] = gaps;
    }
    return plan;
}

namespace {
// The cells of column x that its gaps leave for new pieces, highest first.
template <class Add>
void columnNewCells(const PeaceBoardLayer& board, const std::map<int, int>& gaps, int x, Add&& add) {
    auto it = gaps.find(x);
    const int count = it == gaps.end() ? 0 : it->second;
    const int p = board.evenColumnStartIndex == 1 ? 1 - (x % 2) : x % 2;
    for (int n = 2 * (count - 1); n >= 0; n -= 2)
        add(Cell{x, n + p});
}
} // namespace

std::map<int, std::vector<Cell>> newPeaceCells(const PeaceBoardLayer& board, const std::map<int, int>& gaps) {
    std::map<int, std::vector<Cell>> cells;
    for (int x = board.column - 1; x >= 0; --x) {
        std::vector<Cell>& column = cells[x];
        columnNewCells(board, gaps, x, [&](const Cell& cell) { column.push_back(cell); });
    }
    return cells;
}

void appendNewPeaceCells(const PeaceBoardLayer& board, const std::map<int, int>& gaps,
                         std::vector<Cell>& out) {
    for (int x = board.column - 1; x >= 0; --x)
        columnNewCells(board, gaps, x, [&](const Cell& cell) { out.push_back(cell); });
}

namespace {
// The steps the board fill walks by are all at least 1 (a 0 step never ends the walk).
bool hasWalkableSteps(const ConfigPeaceBoard& board) {
    return board.evenColumnRowUnit >= 1 && board.oddRowColumnUnit >= 1 && board.evenRowColumnUnit >= 1;
}
} // namespace

bool canSupplyPieces(const ConfigQuestBattle& battle) {
    // Each check stands for a fill that would never end: without library entries or chances
    // no draw makes a piece, and a walk step below 1 never reaches the board's end.
    const ConfigPuzzle* puzzle = battle.puzzleLib.get();
    if (!puzzle || puzzle->getPeaceLibCount() == 0) {
        engine::log(engine::LogLevel::Error, "battle board: the piece library has no pieces");
        return false;
    }
    const ConfigPeaceBoard* board = puzzle->getBoard();
    if (!board || !hasWalkableSteps(*board) || board->column <= 0 || board->row <= 0) {
        engine::log(engine::LogLevel::Error,
                    "battle board: the piece library's board is missing or has a step below 1");
        return false;
    }
    bool anyChance = false;
    for (const ConfigQuestBattle::PanelProb& p : battle.configPanelProbs)
        anyChance = anyChance || p.panelProb > 0;
    if (!anyChance) {
        engine::log(engine::LogLevel::Error, "battle board: no piece chances for quest %lld",
                    static_cast<long long>(battle.questId));
        return false;
    }
    return true;
}

} // namespace questboard
