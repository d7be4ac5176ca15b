#include "Classes/pelmora/parts/common/CommonAnimation.h"

#include <string>

#include "Classes/pelmora/data/MAnimationDao.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

// The layout reader adds ".ccbi" to a name without it, and the story rows name their layouts
// without it: testing only the bare path would play none of their animations (a plainly
// wrong result), so the name the reader will open counts as well.
bool layoutFileExists(const std::string& path) {
    if (path.empty()) return false;
    auto* files = engine::FileUtils::getInstance();
    if (files->isFileExist(path)) return true;
    const std::string ext = ".ccbi";
    const bool hasExt =
        path.size() >= ext.size() && path.compare(path.size() - ext.size(), ext.size(), ext) == 0;
    return !hasExt && files->isFileExist(path + ext);
}

} // namespace

PartsBase* CommonAnimation::load(std::int64_t animationId) {
    const MAnimation& row = MAnimationDao::selectById(animationId);
    if (row.animationId == 0) {
        engine::log(engine::LogLevel::Warn, "CommonAnimation: no animation %lld",
                    static_cast<long long>(animationId));
        return nullptr;
    }
    if (!layoutFileExists(row.animationPath)) {
        engine::log(engine::LogLevel::Warn, "CommonAnimation: animation %lld: no layout file %s",
                    static_cast<long long>(animationId), row.animationPath.c_str());
        return nullptr;
    }
    auto* part = dynamic_cast<PartsBase*>(PartsBase::loadUI(row.animationPath.c_str()));
    if (!part) return nullptr;

    using Setter = void (PartsBase::*)(PartsBase::CallFuncCallback);
    const Setter setters[5] = {&PartsBase::setCallFuncCcb, &PartsBase::setCallFuncCcb2,
                               &PartsBase::setCallFuncCcb3, &PartsBase::setCallFuncCcb4,
                               &PartsBase::setCallFuncCcb5};
    const RecordText MAnimation::*cues[5] = {&MAnimation::soundEffect1, &MAnimation::soundEffect2,
                                             &MAnimation::soundEffect3, &MAnimation::soundEffect4,
                                             &MAnimation::soundEffect5};
    for (int k = 0; k < 5; ++k) {
        if ((row.*cues[k]).empty()) continue;
        // Each callback keeps its own copy of the row: the table may be reloaded while the part lives.
        (part->*setters[k])([copy = row, cue = cues[k]](engine::Node*, PartsBase*) {
            PelmoraSoundManager::getInstance()->playLimitedSE((copy.*cue).c_str(), false, 0.0f);
        });
    }
    return part;
}
