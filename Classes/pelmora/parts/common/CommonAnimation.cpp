/*
 * Looks up an animation row, loads its layout as a part and hangs each filled sound cue on the
 * part's callback slot of the same number. A failed step returns null before any callback is set,
 * so a caller gets either a part with its cues or nothing.
 */
#include "Classes/pelmora/parts/common/CommonAnimation.h"

#include <string>

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

PartsBase* CommonAnimation::load(std::int64_t animationId) {
    const MAnimation& row = MAnimationDao::selectById(animationId);
    // An id of 0 in the returned row means that nothing was found.
    if (row.animationId == 0) {
        engine::log(engine::LogLevel::Warn, "CommonAnimation: no animation %lld",
                    static_cast<long long>(animationId));
        return nullptr;
    }
    if (row.animationPath.empty() || !engine::FileUtils::getInstance()->isFileExist(row.animationPath)) {
        engine::log(engine::LogLevel::Warn, "CommonAnimation: animation %lld: no layout file %s",
                    static_cast<long long>(animationId), row.animationPath.c_str());
        return nullptr;
    }
    // The cast gives null both for a failed load and for a root of another class.
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(row.animationPath.c_str()));
    if (!part) return nullptr;

    using Setter = void (PartsBase::*)(PartsBase::CallFuncCallback);
    const Setter setters[5] = {&PartsBase::setCallFuncCcb, &PartsBase::setCallFuncCcb2,
                               &PartsBase::setCallFuncCcb3, &PartsBase::setCallFuncCcb4,
                               &PartsBase::setCallFuncCcb5};
    const RecordText MAnimation::*cues[5] = {&MAnimation::soundEffect1, &MAnimation::soundEffect2,
                                             &MAnimation::soundEffect3, &MAnimation::soundEffect4,
                                             &MAnimation::soundEffect5};
    // The two arrays run in parallel, so their order must match. With only soundEffect1 and
    // soundEffect3 filled, k = 0 and k = 2 set setCallFuncCcb and setCallFuncCcb3, and the other
    // slots are left alone.
    for (int k = 0; k < 5; ++k) {
        if ((row.*cues[k]).empty()) continue;
        // Each callback keeps its own copy of the row: the table may be reloaded while the part lives.
        (part->*setters[k])([copy = row, cue = cues[k]](engine::Node*, PartsBase*) {
            PelmoraSoundManager::getInstance()->playLimitedSE((copy.*cue).c_str(), false, 0.0f);
        });
    }
    return part;
}
