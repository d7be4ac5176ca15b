/*
 * Reads armature files into shared ArmatureData and keeps them by name. addArmatureFileInfo finds
 * the file, has parseArmatureFile check and build it, and stores the result in two maps:
 * _armatures for lookup by name, and _namesByFile so that removal knows what a file brought in.
 * Parsing is all or nothing: the first error yields an empty list, and no armature of that file is
 * stored. The movement player relies on the checks made here, such as at least one frame per
 * movement and one key per listed bone.
 */
#include "engine/anim/ArmatureData.h"

#include "engine/anim/AnimJson.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

using namespace animjson;

namespace {
ArmatureDataManager* g_manager = nullptr;
}

const MovementData* ArmatureData::findMovement(const std::string& movementName) const {
    for (auto& m : movements)
        if (m.name == movementName) return &m;
    return nullptr;
}

// The index stands for the bone elsewhere: it is the parent value, the key of boneFrames and the
// slot in Armature's bone list.
int ArmatureData::findBone(const std::string& boneName) const {
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

std::vector<std::shared_ptr<ArmatureData>> parseArmatureFile(const std::string& json, std::string* error) {
    std::vector<std::shared_ptr<ArmatureData>> out;
    std::string err;
    auto fail = [&](const std::string& what) {
        if (error) *error = what;
        return std::vector<std::shared_ptr<ArmatureData>>{};
    };
    JsonPtr root = parseObject(json, &err);
    if (!root) return fail(err);
    const cJSON* doc = root.get();
    if (text(doc, "format") != "pelmora-armature") return fail("\"format\" is not \"pelmora-armature\"");
    if (integer(doc, "version", 0) != 1) return fail("unsupported \"version\" (1 is read)");
    // A missing or non-numeric fps reads as 30, while 0 or 300 is refused below.
    float fps = number(doc, "fps", 30);
    if (!(fps > 0 && fps <= 240)) return fail("\"fps\" must lie in (0, 240]");
    const cJSON* armatures = member(doc, "armatures");
    if (arraySize(armatures) == 0) return fail("\"armatures\" must be a non-empty array");
    const cJSON* a = nullptr;
    cJSON_ArrayForEach(a, armatures) {
        auto data = std::make_shared<ArmatureData>();
        data->name = text(a, "name");
        data->fps = fps;
        if (data->name.empty()) return fail("an armature without a name");
        for (auto& other : out)
            if (other->name == data->name) return fail("armature \"" + data->name + "\" is listed twice");
        const cJSON* b = nullptr;
        cJSON_ArrayForEach(b, member(a, "bones")) {
            ArmatureBoneData bd;
            bd.name = text(b, "name");
            if (bd.name.empty()) return fail(data->name + ": a bone without a name");
            if (data->findBone(bd.name) >= 0)
                return fail(data->name + ": bone \"" + bd.name + "\" is listed twice");
            std::string parent = text(b, "parent");
            if (!parent.empty()) {
                // The bone itself is not in the list yet, so it cannot be its own parent, and a
                // parent's index is lower than its child's, which rules out cycles.
                bd.parent = data->findBone(parent);
                if (bd.parent < 0)
                    return fail(data->name + ": parent \"" + parent + "\" is not listed before \"" + bd.name +
                                "\"");
            }
            // An absent key leaves the default in bd, while a malformed one is an error. The
            // rotation below makes no such difference: a bad value reads as 0.
            if (hasMember(b, "at") && !pair(b, "at", &bd.x, &bd.y))
                return fail(data->name + ": bad \"at\" of " + bd.name);
            if (hasMember(b, "scale") && !pair(b, "scale", &bd.scaleX, &bd.scaleY))
                return fail(data->name + ": bad \"scale\" of " + bd.name);
            bd.rotation = number(b, "rotate", 0);
            data->bones.push_back(bd);
        }
        const cJSON* m = nullptr;
        cJSON_ArrayForEach(m, member(a, "movements")) {
            MovementData md;
            md.name = text(m, "name");
            std::string where = data->name + " movement \"" + md.name + "\"";
            if (md.name.empty()) return fail(data->name + ": a movement without a name");
            if (data->findMovement(md.name)) return fail(where + " is listed twice");
            // The -1 makes a missing or non-numeric value fail the next check. Fractions are cut
            // first, so 0.5 becomes 0 and fails too. The player divides by this count, so 0 must
            // not get through.
            md.frames = integer(m, "frames", -1);
            if (md.frames < 1) return fail(where + ": \"frames\" must be at least 1");
            md.loop = boolean(m, "loop", false);
            md.blendFrames = integer(m, "blendFrames", 0);
            if (md.blendFrames < 0) return fail(where + ": \"blendFrames\" below 0");
            const cJSON* ch = nullptr;
            cJSON_ArrayForEach(ch, member(m, "bones")) {
                std::string bone = text(ch, "bone");
                int index = data->findBone(bone);
                if (index < 0) return fail(where + ": unknown bone \"" + bone + "\"");
                std::vector<ArmatureFrame> frames;
                const cJSON* k = nullptr;
                float previous = 0;
                cJSON_ArrayForEach(k, member(ch, "keys")) {
                    // Only the length is checked: an element that is not a number falls back to 0,
                    // or to 1 for the scales.
                    if (arraySize(k) != 6)
                        return fail(where + ": a key is [frame, x, y, rotation, scaleX, scaleY]");
                    ArmatureFrame f{arrayNumber(k, 0, 0), arrayNumber(k, 1, 0), arrayNumber(k, 2, 0),
                                    arrayNumber(k, 3, 0), arrayNumber(k, 4, 1), arrayNumber(k, 5, 1)};
                    // Starting previous at 0 refuses negative frames. Equal frames pass: in a
                    // movement of 20 frames, keys at 0, 10, 10 and 20 are accepted, while 10
                    // followed by 5, or a key at 21, is refused.
                    if (f.frame < previous || f.frame > static_cast<float>(md.frames))
                        return fail(where + ": key frames must ascend within the movement");
                    previous = f.frame;
                    frames.push_back(f);
                }
                if (frames.empty()) return fail(where + ": bone \"" + bone + "\" without keys");
                // A bone listed twice in one movement keeps the later keys.
                md.boneFrames[index] = std::move(frames);
            }
            data->movements.push_back(std::move(md));
        }
        out.push_back(std::move(data));
    }
    // Holds at least one armature here, because an empty array was refused above; that is why the
    // caller can take an empty list as failure.
    return out;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!g_manager) g_manager = new ArmatureDataManager();
    return g_manager;
}

void ArmatureDataManager::destroyInstance() {
    // Existing armatures keep their data through their own shared_ptr; the next getInstance starts
    // with a new manager.
    delete g_manager;
    g_manager = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& configFilePath) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(configFilePath);
    if (full.empty() || !fu->isFileExist(full)) {
        log(LogLevel::Error, "ArmatureDataManager: %s not found", configFilePath.c_str());
        return false;
    }
    std::string error;
    auto armatures = parseArmatureFile(fu->getStringFromFile(full), &error);
    if (armatures.empty()) {
        log(LogLevel::Error, "ArmatureDataManager: %s: %s", configFilePath.c_str(), error.c_str());
        return false;
    }
    // Keyed by the path as passed in, not the resolved one, so removal must be given the same
    // string.
    auto& names = _namesByFile[configFilePath];
    for (auto& a : armatures) {
        names.push_back(a->name);
        // A name already present is replaced; armatures created earlier keep the data they hold.
        _armatures[a->name] = a;
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& configFilePath) {
    auto it = _namesByFile.find(configFilePath);
    if (it == _namesByFile.end()) return;
    for (auto& name : it->second)
        _armatures.erase(name);
    _namesByFile.erase(it);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : it->second;
}

} // namespace engine
