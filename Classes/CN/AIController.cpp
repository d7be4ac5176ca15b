/*
 * Gates automatic play on settings, account and quest, draws the thinking time, and picks a chain
 * from a group of positions. The chain search tries a cheap greedy walk from each start first. If
 * that returns nothing, an exhaustive search over pairs of ends runs under one step budget. The
 * searches are const and keep their progress in locals; the singleton's own state is the list of
 * times and the one in force, which stays 0 until generateThinkingTime has run.
 */
#include "Classes/CN/AIController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>

#include "Classes/pelmora/data/MQuestGroupDao.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {
AIController* s_instance = nullptr;

// Caps the candidate list, so the range "0,60" offers only 0 to about 9.9 in steps of 0.1.
constexpr int kMaxThinkingTimes = 100;
// Calls into the exhaustive path search per fallback run; past it the best path found so far
// is used, so a large group cannot stall a frame.
constexpr long kPosPathStepBudget = 4000;
// The order matters: the greedy step takes the first offset that fits, so reordering these changes
// which chains are found.
const engine::Vec2 kNeighbourOffsets[6] = {{0, 2}, {0, -2}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}};

// Checks the lower edges only; the upper ones hold because callers also require the position to be
// in a given list.
bool onBoard(const engine::Vec2& p) {
    return p.x >= 0 && p.y >= 0;
}

// (3, 4) becomes 3004. Keys are distinct for whole numbers while y stays below 1000; fractions are
// cut off, so (1, 2.5) and (1, 2) share 1002.
int keyOf(const engine::Vec2& p) {
    return static_cast<int>(p.x * 1000.0f + p.y);
}

// Whether a position is on the board and one of the listed ones, compared by key as the
// rules compare positions.
template <class Points> bool holdsKey(const Points& points, int key) {
    for (const engine::Vec2& p : points)
        if (onBoard(p) && keyOf(p) == key) return true;
    return false;
}

bool isNeighbourKey(const engine::Vec2& from, int key) {
    for (const engine::Vec2& offset : kNeighbourOffsets)
        if (const engine::Vec2 n = from + offset; onBoard(n) && keyOf(n) == key) return true;
    return false;
}

// The search's trace lines are long to build; they are built only when they are written.
bool tracing() {
    return engine::getLogLevel() <= engine::LogLevel::Debug;
}

bool pointLess(const engine::Vec2& a, const engine::Vec2& b) {
    return a.x < b.x || (a.x == b.x && a.y < b.y);
}

// Lexicographic by position; a proper prefix comes first.
bool pathLess(const AIController::Path& a, const AIController::Path& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), pointLess);
}

// The list sort is stable, so paths of equal length keep their order and the earlier one stays in
// front.
void sortLongestFirst(AIController::PathList& paths) {
    paths.sort([](const AIController::Path& a, const AIController::Path& b) { return a.size() > b.size(); });
}

template <class Points> std::string describe(const Points& points) {
    std::ostringstream out;
    for (const engine::Vec2& p : points)
        out << p.x << "," << p.y << "|";
    return out.str();
}
} // namespace

AIController* AIController::getInstance() {
    if (!s_instance) {
        s_instance = new AIController();
        // The static makes the exit hook register once, even if the instance is destroyed and
        // created again; the hook deletes whichever instance exists then.
        static const bool registered = (std::atexit(&AIController::destroyInstance), true);
        (void)registered;
    }
    return s_instance;
}

void AIController::destroyInstance() {
    delete s_instance;
    // Clearing the pointer lets a later getInstance build a fresh object, and makes a second
    // destroy harmless.
    s_instance = nullptr;
}

bool AIController::showAI() const {
    return PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_ENABLE, false);
}

bool AIController::canAI(long, long questGroupId, bool scoreMode, bool scoreModeUltimate, bool puzzleMission,
                         bool raid) const {
    if (!showAI()) return false;
    const auto [first, last] = TAccountDao::selectAll();
    if (first == last || first->second.registerStatus == 0) return false;
    if (first->second.lv < PelmoraAppConfig::getAsInt(APP_CONFIG_CN_AI_PLAYER_LEVEL, -1)) return false;

    // The ultimate flag takes precedence: when both score flags are set, only the ultimate setting
    // is consulted.
    if (scoreModeUltimate) {
        if (!PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_SCORE_ULTIMATE_ENABLE, false)) return false;
    } else if (scoreMode && !PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_SCORE_ENABLE, false)) {
        return false;
    }
    if (puzzleMission && !PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_PUZZLEMISSION_ENABLE, false))
        return false;
    if (raid && !PelmoraAppConfig::getAsBool(APP_CONFIG_CN_AI_RAID_ENABLE, false)) return false;

    // An empty list still yields one empty item, which reads as type 0.
    const int groupType = MQuestGroupDao::selectById(questGroupId).questGroupType;
    for (const std::string& item :
         PlatformUtils::split(PelmoraAppConfig::getAsString(APP_CONFIG_CN_AI_BATTLE_TYPE, ""), ','))
        if (gamedata::parseTextInt(item.c_str()) == groupType) return true; // clamped: no overflow
    return false;
}

// A setting of -1 means no cap. With 8 pieces, a setting of 5 gives 5 and a setting of 12 gives 8.
long AIController::getMaxPeace(long count) const {
    const long m = PelmoraAppConfig::getAsInt(APP_CONFIG_CN_AI_MAX_PEACE, -1);
    return m == -1 ? count : std::min(count, m);
}

// The settings are read only while the list is empty; later calls just draw again. For "0.5,0.65"
// the list holds 0.5 and about 0.6, since the next value, 0.7, passes the maximum.
void AIController::generateThinkingTime() {
    if (thinkingTimeList.empty()) {
        const std::vector<std::string> range =
            PlatformUtils::split(PelmoraAppConfig::getAsString(APP_CONFIG_CN_AI_THINKING_TIME, "0.1"), ',');
        // A time that is not finite ("nan", or beyond the float range) reads as no number, 0:
        // a list of such times would never let the thinking end.
        auto seconds = [](const std::string& text) {
            const float v = static_cast<float>(std::atof(text.c_str()));
            return std::isfinite(v) ? v : 0.0f;
        };
        const float min = seconds(range[0]);
        // A missing or smaller second number collapses the range to the minimum alone.
        const float max = range.size() > 1 ? std::max(min, seconds(range[1])) : min;
        float v = min;
        // The body runs before the test, so the minimum is listed in any case. The size limit also
        // ends the loop when the values are so large that adding 0.1 no longer changes the float.
        do {
            thinkingTimeList.push_back(v);
            v += 0.1f;
        } while (!(v > max) && thinkingTimeList.size() < static_cast<size_t>(kMaxThinkingTimes));
    }
    thinkingTime = 0.1f;
    if (thinkingTimeList.empty()) return;
    thinkingTime = thinkingTimeList[static_cast<size_t>(engine::random::rand()) % thinkingTimeList.size()];
}

namespace {
// One greedy step on any sequence of positions; the walk below runs it on vectors.
template <class Seq> bool nextPos(Seq& path, Seq& remaining) {
    if (path.empty()) return false;
    const engine::Vec2 last = path.back();
    for (const engine::Vec2& offset : kNeighbourOffsets) {
        const engine::Vec2 next = last + offset;
        if (!onBoard(next) || !holdsKey(remaining, keyOf(next))) continue;
        path.push_back(next);
        // Membership was tested by key, but removal needs an equal position. The path can
        // therefore grow while the remaining list stays the same, which is why the walk compares
        // both sizes.
        if (auto it = std::find(remaining.begin(), remaining.end(), next); it != remaining.end())
            remaining.erase(it);
        return true;
    }
    return false;
}
} // namespace

bool AIController::getNextPos(Path& path, Path& remaining, long) const {
    return nextPos(path, remaining);
}

// Each start gets its own walk, and the first to reach the cap is returned at once. For (2,4),
// (2,2), (2,6) with no cap, the first start steps to (2,6), gives it up, and ends with two
// positions; starting at (2,2) then collects all three.
std::vector<AIController::Point>
AIController::getEnableToClearPeaceListForAIOpt(const std::vector<Point>& group) const {
    const long n = getMaxPeace(static_cast<long>(group.size()));
    const bool trace = tracing();
    if (trace) engine::log(engine::LogLevel::Debug, "******************************* maxPeace = %ld", n);
    // The first of the longest walks, as a stable sort by length would put it first.
    std::vector<Point> best;
    std::vector<Point> path, remaining;
    path.reserve(group.size());
    remaining.reserve(group.size());
    for (const Point& start : group) {
        if (trace) engine::log(engine::LogLevel::Debug, "======================= 重新查找");
        path.assign(1, start);
        remaining.clear();
        // Leaves out every position equal to the start, so a repeated start cannot be visited
        // twice.
        std::copy_if(group.begin(), group.end(), std::back_inserter(remaining),
                     [&](const Point& p) { return p != start; });
        if (remaining.empty()) continue;
        while (true) {
            const size_t pathBefore = path.size();
            const size_t remainingBefore = remaining.size();
            nextPos(path, remaining);
            if (trace) {
                engine::log(engine::LogLevel::Debug, "======================= ret= %s",
                            describe(path).c_str());
                engine::log(engine::LogLevel::Debug, "======================= noInPathList= %s",
                            describe(remaining).c_str());
            }
            // Only a step that both extended the path and used up a position counts as progress.
            if (path.size() == pathBefore + 1 && remaining.size() + 1 == remainingBefore) {
                if (static_cast<long>(path.size()) >= n) return path;
                if (remaining.empty()) break;
                continue;
            }
            if (remaining.empty()) break;
            if (path.size() == pathBefore + 1) {
                // The step took a position whose key one left shares without being equal to
                // it (a fraction, a key two positions share), so nothing was removed: giving
                // it up would come back to the same step forever.
                engine::log(engine::LogLevel::Error,
                            "AIController: %g,%g is no position of the group; walk ended", path.back().x,
                            path.back().y);
                path.pop_back();
                break;
            }
            // A dead end: give the last position up for this walk and step back.
            path.pop_back();
            // Even the start was given up, so this walk adds nothing.
            if (path.empty()) break;
        }
        // The strict comparison keeps the earlier of two equally long walks, and chains under
        // three are not kept.
        if (path.size() > 2 && path.size() > best.size()) best = path;
    }
    return best;
}

AIController::PathList AIController::getPosPath(Point from, Point to, Path remaining, long maxLength) const {
    long budget = kPosPathStepBudget;
    return posPath(from, to, std::move(remaining), maxLength, budget);
}

// Depth-first search in which each call, nested ones included, spends one step of the shared
// budget. Results found before it runs out are kept.
AIController::PathList AIController::posPath(Point from, Point to, Path remaining, long maxLength,
                                             long& budget) const {
    PathList result;
    if (budget <= 0) return result;
    --budget;
    // The list is this call's own copy, so removing the position blocks it for the deeper calls
    // but leaves it free for sibling branches.
    remaining.remove(from);
    Path candidates;
    for (const Point& p : remaining) {
        // Neighbours equal to the target complete a path and are not searched further, so the
        // target appears only at the end.
        if (!onBoard(p) || !isNeighbourKey(from, keyOf(p))) continue;
        if (p == to)
            result.push_back(Path{from, to});
        else
            candidates.push_back(p);
    }
    for (const Point& c : candidates) {
        if (budget <= 0) break;
        PathList sub = posPath(c, to, remaining, maxLength, budget);
        for (Path& p : sub)
            p.push_front(from);
        result.merge(sub, pathLess);
        if (maxLength > 2 && !result.empty()) {
            sortLongestFirst(result);
            // A nested call measures only its own part. With a limit of 4 it may return four
            // positions, and the caller's prefix makes that five, so finished paths can exceed the
            // limit.
            if (static_cast<long>(result.front().size()) >= maxLength) break;
        }
    }
    return result;
}

std::vector<AIController::Point>
AIController::getEnableToClearPeaceListForAI(const std::vector<Point>& group) const {
    std::vector<Point> opt = getEnableToClearPeaceListForAIOpt(group);
    if (!opt.empty()) return opt;

    const long n = getMaxPeace(static_cast<long>(group.size()));
    const Path all(group.begin(), group.end());
    PathList paths;
    // One budget covers all pairs together, not each pair separately.
    long budget = kPosPathStepBudget;
    bool done = false;
    for (size_t i = 0; i < group.size() && !done; ++i) {
        // Each pair is searched in one direction only, because the reverse would be the same chain
        // traced backwards. A group of 4 gives 6 pairs.
        for (size_t j = i + 1; j < group.size(); ++j) {
            PathList sub = posPath(group[i], group[j], all, n, budget);
            paths.merge(sub, pathLess);
            if (paths.size() > 1) sortLongestFirst(paths);
            if ((n > 2 && !paths.empty() && static_cast<long>(paths.front().size()) >= n) || budget <= 0) {
                done = true;
                break;
            }
        }
    }
    if (!paths.empty() && paths.front().size() > 2) {
        const Path* answer = &paths.front();
        if (n > 2) {
            // Prefers a path of exactly the capped length, because longer ones may stand ahead of
            // it; if none matches, the longest stays the answer.
            auto exact = std::find_if(paths.begin(), paths.end(),
                                      [n](const Path& p) { return static_cast<long>(p.size()) == n; });
            if (exact != paths.end()) answer = &*exact;
        }
        return {answer->begin(), answer->end()};
    }
    engine::log(engine::LogLevel::Warn, "WARNING: DO NOT FIND BEST PATH! %s", describe(group).c_str());
    // The group comes back in its given order, which need not be traceable. The battle's decision
    // step treats fewer than three positions as no move.
    return group;
}
