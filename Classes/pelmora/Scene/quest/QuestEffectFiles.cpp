/*
 * Turns effect numbers into layout paths, padding the id to five digits and the variant to two:
 * effect 42 with variant 3 ends in "qef_00042_03". The paths carry no extension; exists adds it.
 */
#include "Classes/pelmora/Scene/quest/QuestEffectFiles.h"

#include <cstdio>

#include "engine/platform/FileUtils.h"

namespace questeffect {

std::string file(int effectId) {
    char path[64];
    std::snprintf(path, sizeof path, "ccbi/parts/anim/questEffect/qef_%05d", effectId);
    return path;
}

std::string file(int effectId, int variant) {
    char path[72];
    std::snprintf(path, sizeof path, "ccbi/parts/anim/questEffect/qef_%05d_%02d", effectId, variant);
    return path;
}

bool exists(const std::string& layout) {
    return engine::FileUtils::getInstance()->isFileExist(layout + ".ccbi");
}

} // namespace questeffect
