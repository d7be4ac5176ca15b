#pragma once
// The rules of this edition's automatic play that do not depend on the battle screen:
// whether it may be used (server settings, the account, the kind of quest), how long a
// chain may be, the random thinking time, and the search that turns one group of
// touching same-coloured pieces into one traceable chain on the hexagonal board.
//
// Board positions are (column, half-row): the six neighbours of (x, y) are (x, y ± 2),
// (x − 1, y ± 1) and (x + 1, y ± 1). Main thread only.
#include <list>
#include <vector>

#include "engine/math/Geometry.h"

namespace testsupport {
struct TestAccess;
}

class AIController {
public:
    using Point = engine::Vec2;
    using Path = std::list<Point>;
    using PathList = std::list<Path>;

    static AIController* getInstance();
    static void destroyInstance();

    bool showAI() const;
    // The first id is not consulted.
    bool canAI(long, long questGroupId, bool scoreMode, bool scoreModeUltimate, bool puzzleMission,
               bool raid) const;
    long getMaxPeace(long count) const;
    // Builds the candidate list once per process, then draws the time in force.
    void generateThinkingTime();
    float getThinkingTime() const { return thinkingTime; }

    // All simple paths from `from` to `to` through `remaining`, longest first once a
    // path is found; stops early at maxLength (when above 2) or when the step budget
    // runs out.
    PathList getPosPath(Point from, Point to, Path remaining, long maxLength) const;
    // One greedy step from the path's last position to the first free neighbour.
    bool getNextPos(Path& path, Path& remaining, long) const;
    std::vector<Point> getEnableToClearPeaceListForAIOpt(const std::vector<Point>& group) const;
    // The greedy chain, else the best pair-wise path, else the group itself.
    std::vector<Point> getEnableToClearPeaceListForAI(const std::vector<Point>& group) const;

private:
    friend struct testsupport::TestAccess;
    AIController() = default;
    PathList posPath(Point from, Point to, Path remaining, long maxLength, long& budget) const;

    std::vector<float> thinkingTimeList;
    float thinkingTime = 0.0f;
};
