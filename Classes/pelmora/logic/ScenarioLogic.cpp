#include "Classes/pelmora/logic/ScenarioLogic.h"

#include "Classes/pelmora/data/story/MStoryEffectDelayDao.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

engine::FiniteTimeAction* ScenarioLogic::findEffectDelayAction(const MStoryText& line, int type,
                                                               std::function<void()> onStart) {
    auto [begin, end] = MStoryEffectDelayDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MStoryEffectDelay& row = it->second;
        if (row.unitId != line.unitId || row.seq != line.seqNo || row.delayEffectType != type) continue;
        return engine::Sequence::create(engine::DelayTime::create(static_cast<float>(row.delayTime) / 1000.f),
                                        engine::CallFunc::create(std::move(onStart)));
    }
    return nullptr;
}
