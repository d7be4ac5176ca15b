/*
 * Parses a skeleton file's JSON into a new SkeletonData, checking names, references and key times
 * on the way. readSkeletonDataFile loads the text and hands it to readSkeletonData, which resets
 * the error and warnings and calls read. Inside read the helpers report a problem by throwing
 * through fail; readSkeletonData catches it, stores the text in _error and returns null, so a
 * half-built skeleton never reaches the caller. Sections are read in order of dependency: bones,
 * slots, skins, events, then animations, since each name is resolved against what has been read
 * before it.
 */
#include "engine/anim/SkeletonJson.h"

#include <algorithm>
#include <set>

#include "engine/anim/AnimJson.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

using namespace animjson;

namespace {

// Thrown by fail and caught in readSkeletonData. It does not derive from std::exception, so a
// handler for that type would not catch it.
struct ReadError {
    std::string what;
};

// Marked noreturn so that callers can go on as if the checked condition holds, and readInterp can
// end in a call to it without a return value.
[[noreturn]] void fail(const std::string& what) {
    throw ReadError{what};
}

// Rejects empty names, which also means that an empty reference, such as a slot's bone, can never
// match a listed item.
std::string requireName(const cJSON* obj, const char* where) {
    std::string name = text(obj, "name");
    if (name.empty()) fail(std::string(where) + " without a name");
    return name;
}

// An absent "interp" means linear. Other spellings than the two below stop the load instead of
// falling back to a default.
Timeline::Interp readInterp(const cJSON* obj, const std::string& where) {
    std::string interp = text(obj, "interp", "linear");
    if (interp == "linear") return Timeline::Interp::Linear;
    if (interp == "step") return Timeline::Interp::Step;
    fail(where + ": unknown interp \"" + interp + "\"");
}

// Keys are arrays [time, v...]; times ascend from 0.
void checkKeyTime(float t, float previous, const std::string& where) {
    // Written as a negated comparison so that NaN fails too.
    if (!(t >= 0.f)) fail(where + ": key time below 0");
    // Equal times pass on purpose: two keys at one time make a jump, as keyAt picks the later one.
    // For the first key previous is 0, so this test adds nothing to the one above.
    if (t < previous) fail(where + ": key times must ascend");
}

// Reads the keys of one bone channel. values is how many numbers follow the time, and scale
// multiplies those numbers but not the time: with scale 2 the translate key [0.5, 10, -4] becomes
// time 0.5, v1 20 and v2 -8.
std::vector<BoneTimeline::Key> readBoneKeys(const cJSON* keys, int values, float scale,
                                            const std::string& where) {
    if (!cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0)
        fail(where + ": keys must be a non-empty array");
    std::vector<BoneTimeline::Key> out;
    float previous = 0;
    const cJSON* k = nullptr;
    cJSON_ArrayForEach(k, keys) {
        // The length must match exactly, so the loop below can visit indices 0 to values and a
        // surplus number is an error too.
        if (arraySize(k) != values + 1)
            fail(where + ": a key needs a time and " + std::to_string(values) + " value(s)");
        for (int i = 0; i <= values; ++i)
            if (!cJSON_IsNumber(cJSON_GetArrayItem(k, i))) fail(where + ": key values must be numbers");
        BoneTimeline::Key key;
        key.time = arrayNumber(k, 0, 0);
        checkKeyTime(key.time, previous, where);
        previous = key.time;
        key.v1 = arrayNumber(k, 1, 0) * scale;
        // Rotation has a single value; v2 stays 0 and BoneTimeline::apply does not use it for that
        // property.
        key.v2 = values > 1 ? arrayNumber(k, 2, 0) * scale : 0.f;
        out.push_back(key);
    }
    return out;
}

} // namespace

SkeletonJson::SkeletonJson(std::shared_ptr<Atlas> atlas) : _atlas(std::move(atlas)) {}

std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonDataFile(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    // Covers both a path that does not resolve and one that resolves to no existing file. This
    // return comes before readSkeletonData, so _error has to be set here.
    if (full.empty() || !fu->isFileExist(full)) {
        _error = path + " not found";
        log(LogLevel::Error, "SkeletonJson: %s", _error.c_str());
        return nullptr;
    }
    auto data = readSkeletonData(fu->getStringFromFile(full));
    // The stored error text does not name the file, so the path is added in the log line.
    if (!data) log(LogLevel::Error, "SkeletonJson: %s: %s", path.c_str(), _error.c_str());
    return data;
}

std::shared_ptr<SkeletonData> SkeletonJson::readSkeletonData(const std::string& json) {
    // Results of an earlier load are dropped first, so after this call getError() and
    // getWarnings() describe this text alone.
    _error.clear();
    _warnings.clear();
    try {
        return read(json);
    } catch (const ReadError& e) {
        _error = e.what;
        return nullptr;
    }
}

// Builds the whole skeleton or throws ReadError. The JSON tree and the unfinished data are held by
// smart pointers, so both are released when fail unwinds the stack.
std::shared_ptr<SkeletonData> SkeletonJson::read(const std::string& json) {
    std::string parseError;
    JsonPtr root = parseObject(json, &parseError);
    if (!root) fail(parseError);
    const cJSON* doc = root.get();
    if (text(doc, "format") != "pelmora-skeleton") fail("\"format\" is not \"pelmora-skeleton\"");
    // A missing version reads as 0 and is refused like an unsupported one.
    if (integer(doc, "version", 0) != 1) fail("unsupported \"version\" (1 is read)");

    auto data = std::make_shared<SkeletonData>();
    data->name = text(doc, "name");
    float w = 0, h = 0;
    // The size is optional and stays 0 by 0 when absent, but a member that is present and
    // malformed is an error. "at" and "scale" below follow the same pattern.
    if (hasMember(doc, "size") && !pair(doc, "size", &w, &h)) fail("\"size\" must be [width, height]");
    data->width = w * _scale;
    data->height = h * _scale;

    // Bones: parents before children.
    const cJSON* bones = member(doc, "bones");
    if (!cJSON_IsArray(bones) || cJSON_GetArraySize(bones) == 0) fail("\"bones\" must be a non-empty array");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, bones) {
        auto bd = std::make_unique<BoneData>();
        bd->name = requireName(item, "a bone");
        // The new bone is not in the list yet, so this compares it with the earlier ones only.
        if (data->findBone(bd->name)) fail("bone \"" + bd->name + "\" is listed twice");
        // The index equals the position in the list; timelines later use that position to find the
        // bone in a Skeleton.
        bd->index = static_cast<int>(data->bones.size());
        std::string parent = text(item, "parent");
        if (!parent.empty()) {
            // Only bones already added can be found, so a bone cannot be its own parent and the
            // hierarchy cannot contain a cycle. The pointer stays valid as the list grows because
            // each BoneData is allocated separately. Without a parent name the pointer stays null,
            // which makes the bone a root.
            bd->parent = data->findBone(parent);
            if (!bd->parent)
                fail("bone \"" + bd->name + "\": parent \"" + parent + "\" is not listed before it");
        }
        float x = 0, y = 0, sx = 1, sy = 1;
        if (hasMember(item, "at") && !pair(item, "at", &x, &y))
            fail("bone \"" + bd->name + "\": \"at\" must be [x, y]");
        if (hasMember(item, "scale") && !pair(item, "scale", &sx, &sy))
            fail("bone \"" + bd->name + "\": \"scale\" must be [x, y]");
        // Positions and lengths are multiplied by _scale; scale factors and rotation are not
        // lengths and are kept as written.
        bd->x = x * _scale;
        bd->y = y * _scale;
        bd->scaleX = sx;
        bd->scaleY = sy;
        bd->rotation = number(item, "rotate", 0);
        bd->length = number(item, "length", 0) * _scale;
        data->bones.push_back(std::move(bd));
    }

    const cJSON* slots = member(doc, "slots");
    // Slots may be absent: cJSON_ArrayForEach does nothing for a null array. Skins, events and
    // animations are optional in the same way.
    if (slots && !cJSON_IsArray(slots)) fail("\"slots\" must be an array");
    cJSON_ArrayForEach(item, slots) {
        auto sd = std::make_unique<SlotData>();
        sd->name = requireName(item, "a slot");
        if (data->findSlot(sd->name)) fail("slot \"" + sd->name + "\" is listed twice");
        sd->index = static_cast<int>(data->slots.size());
        std::string bone = text(item, "bone");
        sd->boneData = data->findBone(bone);
        if (!sd->boneData) fail("slot \"" + sd->name + "\": unknown bone \"" + bone + "\"");
        if (const cJSON* c = member(item, "color")) {
            if (arraySize(c) != 4) fail("slot \"" + sd->name + "\": \"color\" must be [r, g, b, a]");
            sd->r = arrayNumber(c, 0, 1);
            sd->g = arrayNumber(c, 1, 1);
            sd->b = arrayNumber(c, 2, 1);
            sd->a = arrayNumber(c, 3, 1);
        }
        // Not checked against any skin, since the skins are read after the slots.
        sd->attachmentName = text(item, "show");
        data->slots.push_back(std::move(sd));
    }

    const cJSON* skins = member(doc, "skins");
    if (skins && !cJSON_IsObject(skins)) fail("\"skins\" must be an object of skin name to attachments");
    cJSON_ArrayForEach(item, skins) {
        // Skins form an object, so the name is the member's key and not a field inside it.
        std::string skinName = item->string ? item->string : "";
        if (!cJSON_IsArray(item)) fail("skin \"" + skinName + "\" must be an array");
        auto skin = std::make_unique<Skin>(skinName);
        const cJSON* att = nullptr;
        cJSON_ArrayForEach(att, item) {
            std::string slotName = text(att, "slot");
            int slotIndex = data->findSlotIndex(slotName);
            if (slotIndex < 0) fail("skin \"" + skinName + "\": unknown slot \"" + slotName + "\"");
            auto a = std::make_unique<Attachment>();
            a->name = requireName(att, "an attachment");
            // Without a "region" the attachment's own name is looked up in the atlas.
            a->regionName = text(att, "region", a->name);
            float x = 0, y = 0, sx = 1, sy = 1, ww = 0, hh = 0;
            if (hasMember(att, "at") && !pair(att, "at", &x, &y))
                fail("attachment \"" + a->name + "\": bad \"at\"");
            if (hasMember(att, "scale") && !pair(att, "scale", &sx, &sy))
                fail("attachment \"" + a->name + "\": bad \"scale\"");
            if (hasMember(att, "size") && !pair(att, "size", &ww, &hh))
                fail("attachment \"" + a->name + "\": bad \"size\"");
            if (_atlas) a->region = _atlas->findRegion(a->regionName);
            // A missing region is only a warning and the attachment is still added. Without an
            // atlas this adds a warning for each attachment.
            if (!a->region)
                _warnings.push_back("attachment \"" + a->name + "\": region \"" + a->regionName +
                                    "\" is not in the atlas");
            // Without a size the region's own size is used.
            if (!hasMember(att, "size") && a->region) {
                // The region's size goes through _scale below just like a size from the file: a 64
                // by 32 region at scale 0.5 gives 32 by 16. With neither a size nor a region both
                // stay 0.
                ww = static_cast<float>(a->region->width);
                hh = static_cast<float>(a->region->height);
            }
            a->x = x * _scale;
            a->y = y * _scale;
            a->scaleX = sx;
            a->scaleY = sy;
            a->rotation = number(att, "rotate", 0);
            a->width = ww * _scale;
            a->height = hh * _scale;
            // Has to be checked here, because addAttachment would silently replace the earlier
            // one. The same name may be used for different slots.
            if (skin->getAttachment(slotIndex, a->name))
                fail("skin \"" + skinName + "\": attachment \"" + a->name + "\" of slot \"" + slotName +
                     "\" is listed twice");
            // The name is copied before the move. Passing a->name and std::move(a) in one call
            // could read through an emptied pointer, as the order in which arguments are evaluated
            // is not fixed.
            std::string name = a->name;
            skin->addAttachment(slotIndex, name, std::move(a));
        }
        // The raw pointer is taken before the skin is moved into the list; the Skin object stays
        // at its address, so defaultSkin remains valid. It stays null if no skin has this name.
        if (skinName == "default") data->defaultSkin = skin.get();
        data->skins.push_back(std::move(skin));
    }

    const cJSON* events = member(doc, "events");
    if (events && !cJSON_IsArray(events)) fail("\"events\" must be an array");
    cJSON_ArrayForEach(item, events) {
        auto ed = std::make_unique<EventData>();
        ed->name = requireName(item, "an event");
        if (data->findEvent(ed->name)) fail("event \"" + ed->name + "\" is listed twice");
        // These values serve as defaults for the event keys of the animations below.
        ed->intValue = integer(item, "int", 0);
        ed->floatValue = number(item, "float", 0);
        ed->stringValue = text(item, "string");
        data->events.push_back(std::move(ed));
    }

    const cJSON* animations = member(doc, "animations");
    if (animations && !cJSON_IsArray(animations)) fail("\"animations\" must be an array");
    cJSON_ArrayForEach(item, animations) {
        std::string name = requireName(item, "an animation");
        if (data->findAnimation(name)) fail("animation \"" + name + "\" is listed twice");
        std::vector<std::unique_ptr<Timeline>> timelines;
        // Collects the latest key time over the timelines and event keys; it becomes the duration
        // if the file gives none.
        float end = 0;
        const cJSON* ch = nullptr;
        const cJSON* boneChannels = member(item, "bones");
        if (boneChannels && !cJSON_IsArray(boneChannels))
            fail("animation \"" + name + "\": \"bones\" must be an array");
        cJSON_ArrayForEach(ch, boneChannels) {
            std::string bone = text(ch, "bone");
            int boneIndex = data->findBoneIndex(bone);
            std::string where = "animation \"" + name + "\", bone \"" + bone + "\"";
            if (boneIndex < 0) fail(where + ": unknown bone");
            // One interp applies to the rotate, translate and scale keys of this entry. Channels
            // that need different ones take separate entries for the same bone.
            Timeline::Interp interp = readInterp(ch, where);
            struct Prop {
                const char* key;
                BoneTimeline::Property property;
                int values;
                bool scaled;
            };
            // Only translation is a length and takes _scale. Rotation is an angle, and scale keys
            // are factors on the setup scale.
            for (const Prop& p : {Prop{"rotate", BoneTimeline::Property::Rotate, 1, false},
                                  Prop{"translate", BoneTimeline::Property::Translate, 2, true},
                                  Prop{"scale", BoneTimeline::Property::Scale, 2, false}}) {
                const cJSON* keys = member(ch, p.key);
                if (!keys) continue;
                auto t = std::make_unique<BoneTimeline>(
                    p.property, boneIndex, interp,
                    readBoneKeys(keys, p.values, p.scaled ? _scale : 1.f, where + " " + p.key));
                end = std::max(end, t->getEndTime());
                timelines.push_back(std::move(t));
            }
        }
        const cJSON* slotChannels = member(item, "slots");
        if (slotChannels && !cJSON_IsArray(slotChannels))
            fail("animation \"" + name + "\": \"slots\" must be an array");
        cJSON_ArrayForEach(ch, slotChannels) {
            std::string slot = text(ch, "slot");
            int slotIndex = data->findSlotIndex(slot);
            std::string where = "animation \"" + name + "\", slot \"" + slot + "\"";
            if (slotIndex < 0) fail(where + ": unknown slot");
            if (const cJSON* keys = member(ch, "color")) {
                if (arraySize(keys) == 0) fail(where + " color: keys must be a non-empty array");
                std::vector<ColorTimeline::Key> out;
                float previous = 0;
                const cJSON* k = nullptr;
                cJSON_ArrayForEach(k, keys) {
                    if (arraySize(k) != 5) fail(where + " color: a key is [time, r, g, b, a]");
                    ColorTimeline::Key key{arrayNumber(k, 0, 0), arrayNumber(k, 1, 1), arrayNumber(k, 2, 1),
                                           arrayNumber(k, 3, 1), arrayNumber(k, 4, 1)};
                    checkKeyTime(key.time, previous, where + " color");
                    previous = key.time;
                    out.push_back(key);
                }
                // The interp is read from the slot entry and concerns colour alone; attachment
                // keys always switch in steps.
                auto t = std::make_unique<ColorTimeline>(slotIndex, readInterp(ch, where), std::move(out));
                end = std::max(end, t->getEndTime());
                timelines.push_back(std::move(t));
            }
            if (const cJSON* keys = member(ch, "show")) {
                if (arraySize(keys) == 0) fail(where + " show: keys must be a non-empty array");
                std::vector<AttachmentTimeline::Key> out;
                float previous = 0;
                const cJSON* k = nullptr;
                cJSON_ArrayForEach(k, keys) {
                    // For a key that is too short this is null, which both type checks below treat
                    // as false, so it fails with the message rather than being dereferenced.
                    const cJSON* n = cJSON_GetArrayItem(k, 1);
                    if (arraySize(k) != 2 || !cJSON_IsNumber(cJSON_GetArrayItem(k, 0)) ||
                        !(cJSON_IsString(n) || cJSON_IsNull(n)))
                        fail(where + " show: a key is [time, attachment name or null]");
                    AttachmentTimeline::Key key;
                    key.time = arrayNumber(k, 0, 0);
                    checkKeyTime(key.time, previous, where + " show");
                    previous = key.time;
                    // A null in the file leaves the name empty, which hides the slot's attachment
                    // from that time on.
                    if (cJSON_IsString(n)) key.name = n->valuestring;
                    out.push_back(std::move(key));
                }
                auto t = std::make_unique<AttachmentTimeline>(slotIndex, std::move(out));
                end = std::max(end, t->getEndTime());
                timelines.push_back(std::move(t));
            }
        }
        std::vector<EventKey> keys;
        const cJSON* eventKeys = member(item, "events");
        if (eventKeys && !cJSON_IsArray(eventKeys))
            fail("animation \"" + name + "\": \"events\" must be an array");
        cJSON_ArrayForEach(ch, eventKeys) {
            std::string ev = text(ch, "event");
            // The key stores this pointer, which stays valid because the EventData is owned
            // through a unique_ptr and outlives changes to the list's storage.
            const EventData* ed = data->findEvent(ev);
            if (!ed) fail("animation \"" + name + "\": unknown event \"" + ev + "\"");
            EventKey key;
            // The default of -1 makes a missing time fail the check below. Unlike timeline keys,
            // event keys may come in any order; the SkeletonMotion constructor sorts them.
            key.time = number(ch, "at", -1);
            if (!(key.time >= 0)) fail("animation \"" + name + "\": event \"" + ev + "\" needs \"at\" >= 0");
            key.data = ed;
            // A value left out of the key falls back to the event's own default.
            key.intValue = integer(ch, "int", ed->intValue);
            key.floatValue = number(ch, "float", ed->floatValue);
            key.stringValue = text(ch, "string", ed->stringValue);
            end = std::max(end, key.time);
            keys.push_back(std::move(key));
        }
        float duration = end;
        if (hasMember(item, "duration")) {
            duration = number(item, "duration", -1);
            if (!(duration >= 0)) fail("animation \"" + name + "\": \"duration\" must be a number >= 0");
            // A longer duration is allowed and a shorter one is not. With the last key at 1.5, a
            // duration of 2 leaves half a second in which the last keys hold, 1 is refused, and no
            // duration gives 1.5.
            if (duration < end) fail("animation \"" + name + "\": keys lie past its duration");
        }
        data->animations.push_back(
            std::make_shared<SkeletonMotion>(name, duration, std::move(timelines), std::move(keys)));
    }
    return data;
}

} // namespace engine
