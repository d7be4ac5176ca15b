/*
 * Turns a line's effect-delay row into an engine action, and cuts delimited text into numbers for
 * the story reader.
 */
#include "Classes/pelmora/logic/ScenarioLogic.h"

#include <cstdlib>
#include <sstream>

#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

engine::FiniteTimeAction* ScenarioLogic::findEffectDelayAction(const MStoryText& line, DelayEffectType type,
                                                               std::function<void()> onStart) {
    auto [begin, end] = MStoryEffectDelayDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MStoryEffectDelay& row = it->second;
        // Unit, line number and type must all match; the first such row in table order wins.
        if (row.unitId != line.unitId || row.seq != line.seqNo || row.delayEffectType != type) continue;
        // The table counts in milliseconds, the engine in seconds: a delayTime of 1500 waits 1.5
        // s.
        return engine::Sequence::create(engine::DelayTime::create(static_cast<float>(row.delayTime) / 1000.f),
                                        engine::CallFunc::create(std::move(onStart)));
    }
    return nullptr;
}

std::vector<std::int64_t> ScenarioLogic::split(char delimiter, const std::string& text) {
    std::vector<std::int64_t> pieces;
    std::istringstream in(text);
    std::string piece;
    // An empty piece between two delimiters stays as 0, so later pieces keep their positions:
    // "4,,7" gives 4, 0, 7.
    while (std::getline(in, piece, delimiter))
        pieces.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    return pieces;
}
