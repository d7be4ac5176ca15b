/*
 * Turns JSON layout files into node trees in two stages. Parsing copies a file's JSON into a
 * prepared document that can be shared and cached; reading then walks that document, asks the
 * loaders for nodes, applies properties, custom values and member bindings, and hands the
 * timelines to an animation manager set as the root's user object. Nested files go through the
 * same stages on the same reader, with the file stack, the current file name and the document root
 * saved and restored around each one. File hooks and the document cache are shared by the whole
 * process, while owner, document root and sizes belong to one reader.
 */
#include "engine/layout/LayoutReader.h"

#include <cjson/cJSON.h>

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>

#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteFrame.h"
#include "engine/2d/SpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFiles.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"

namespace engine {

// A node as the file gives it, with every value ready: reading it again calls the loaders
// with the same values in the same order and logs what a read of the JSON logs.
struct LayoutReader::PreparedNode {
    std::string cls;  // empty: the node has no class
    std::string base; // the class read instead of an unknown one
    // Passed to addChild by the parent; a nested file's own root gets its order from the entry
    // that nests it.
    int z = 0;
    bool hasId = false;
    int id = 0;
    std::vector<std::pair<std::string, Value>> properties; // in file order
    std::vector<std::pair<std::string, Value>> custom;     // converted as custom properties are
    bool hasMember = false;                                // a member with a name
    std::string memberName;
    // "owner" or "root", as targetOf reads it; another word gives a null target, and then only the
    // reader's own assigner is asked.
    std::string memberTarget;
    // Read only for the class "LayoutFile", whose entry is replaced by the root of this file.
    std::string file; // of a nested file
    std::vector<PreparedNode> children;
};

namespace {
// dynamic_cast<T*>(object), remembering per class whether the cast can succeed: a cast that
// fails walks the whole class graph, and a layout asks it of the same few classes for each
// of its nodes. Whether a class derives from T never changes; only the classes that do are
// cast.
template <class T, class From> T* castIfDerived(From* object) {
    if (!object) return nullptr;
    // One list for each thread and each pair of T and From, so no lock is needed. It holds one
    // entry per class met, which keeps the linear search short.
    thread_local std::vector<std::pair<const std::type_info*, bool>> derives;
    // The object's dynamic type, not From, so a sprite reached through a Node pointer is
    // remembered as a sprite.
    const std::type_info* type = &typeid(*object);
    for (const auto& [known, yes] : derives)
        if (known == type) return yes ? dynamic_cast<T*>(object) : nullptr;
    T* cast = dynamic_cast<T*>(object);
    // The first object of a class settles the answer for the later ones: a null cast here means
    // they return null without being cast.
    derives.emplace_back(type, cast != nullptr);
    return cast;
}

// A track before its node exists. The node stays a number here because the parse outlives any one
// tree; readSequences turns it into a pointer for each tree it builds.
struct PreparedTrack {
    bool hasNode = false;
    int node = 0;
    std::string property;
    std::vector<LayoutKeyframe> keyframes;   // in file order
    std::vector<std::string> unknownEasings; // in file order, each logged on every read
};

// Selector and target stay names until readSequences, since both the root and the owner can differ
// with each read of the same document.
struct PreparedCallback {
    float time = 0.f;
    std::string selector;
    std::string target;
};

// One timeline as parsed, free of pointers into the JSON or into a node tree, so that many reads
// can share it.
struct PreparedSequence {
    std::string name;
    float duration = 0.f;
    std::string next;
    std::vector<PreparedTrack> tracks;
    std::vector<PreparedCallback> callbacks;
};

} // namespace

// A JSON object of the wrong version or without a root still gives a document, with just the flags
// telling so. It can be cached like any other, and readDocument logs the reason on every read.
struct LayoutReader::PreparedDocument {
    bool versionOk = false;
    bool hasRoot = false;
    PreparedNode root;
    std::vector<PreparedSequence> sequences;
    std::string autoPlay;
};

namespace {

// Held inside a function so that it is constructed on first use, even when that comes from another
// file's static initialiser.
LayoutReader::FileReader& fileReaderHook() {
    static LayoutReader::FileReader hook;
    return hook;
}
// A plain pointer, constant-initialised: set from other files' static initialisers.
LayoutReader::MembersAssignedHook membersAssignedHook = nullptr;
// Told the name of each file that loadDocument is asked for, whether or not the cache then serves
// it.
LayoutReader::ReadObserver& readObserver() {
    static LayoutReader::ReadObserver observer;
    return observer;
}
// When set, it replaces the whole sprite frame lookup, including the fallback to a plain image.
LayoutReader::SpriteFrameLookup& spriteFrameLookup() {
    static LayoutReader::SpriteFrameLookup lookup;
    return lookup;
}
LayoutReader::TextureLookup& textureLookup() {
    static LayoutReader::TextureLookup lookup;
    return lookup;
}

// The version number a file must carry; readDocument refuses a different one.
constexpr int kFormatVersion = 1;
// Counts the outermost file too: with 16 names on the file stack, a further nested file is
// refused.
constexpr std::size_t kMaxNesting = 16;

using SharedDocument = std::shared_ptr<const LayoutReader::PreparedDocument>;

// Null when the bytes are not a JSON object.
SharedDocument parseDocument(const char* bytes, std::size_t size);

// Parsed layout files by full path. Effects read the same few files every turn; an
// entry serves only while the file has the same identity, size and modification time,
// and all go when the file utilities forget their resolved paths. The file is looked at
// again only after a change that may be its own was noted (the app's writers all note
// theirs), so the many reads between two such notes cost no look at the disk.
class DocumentCache {
public:
    // Device and inode tell a file that was replaced by another under the same path; size and
    // modification time tell one that was rewritten in place.
    struct Stamp {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        std::int64_t mtimeSec = 0;
        long mtimeNsec = 0;
        bool operator==(const Stamp&) const = default;
    };

    // What a lookup learnt of the file, for store.
    struct Check {
        // Copied into the entry as checkedAt, so it must be counted before the look at the file
        // and not after.
        std::uint64_t notices = 0; // the change notices counted before the file was looked at
        bool regular = false;      // it was looked at and is a regular file
        Stamp stamp;
    };

    // The file's stamp; false when it is not a regular file here.
    static bool stampOf(const std::string& fullPath, Stamp& stamp) {
        // stat follows symbolic links, so the stamp is that of the file the link leads to.
        struct stat st {};
        if (::stat(fullPath.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
        stamp = {st.st_dev, st.st_ino, st.st_size, static_cast<std::int64_t>(st.st_mtim.tv_sec),
                 st.st_mtim.tv_nsec};
        return true;
    }

    // The parse of the file while it is the one it was read from; null when there is
    // none or the file changed. check.regular is set only when the file was looked at.
    SharedDocument find(const std::string& fullPath, Check& check) {
        // Counted first: a change noted while the file is being looked at is looked at next time.
        check.notices = FileUtils::changeNoticeCount(fullPath);
        {
            // This lock ends before the file is looked at, so a slow disk does not hold up other
            // threads that want other entries.
            std::lock_guard<std::mutex> lock(_mutex);
            dropIfStaleLocked();
            auto it = _entries.find(fullPath);
            // No change noted since the last comparison, so the disk is left alone. With checkedAt
            // 5 and a count of 5 the entry serves at once; a count of 6 leads to the stat below.
            if (it != _entries.end() && it->second.checkedAt == check.notices) {
                it->second.lastUse = ++_useClock;
                return it->second.doc;
            }
        }
        check.regular = stampOf(fullPath, check.stamp);
        // The lock was let go during the stat, so the entry has to be found again: another thread
        // may have erased or replaced it meanwhile.
        std::lock_guard<std::mutex> lock(_mutex);
        dropIfStaleLocked();
        auto it = _entries.find(fullPath);
        if (it == _entries.end()) return nullptr;
        // The file is gone, is no longer a regular file or carries another stamp. The old parse is
        // dropped, and the caller parses again and offers the result to store.
        if (!check.regular || !(it->second.stamp == check.stamp)) {
            _entries.erase(it);
            return nullptr;
        }
        // The count taken before the stat, not a fresh one: if a change was noted in between, the
        // numbers differ and the next lookup compares the stamp again.
        it->second.checkedAt = check.notices;
        it->second.lastUse = ++_useClock;
        return it->second.doc;
    }

    // Keeps a parse under the stamp that find took before the bytes were read. If the file changed
    // between the two, the entry carries the older stamp and fails the next comparison. The early
    // return leaves the cache as it was, and the caller's document is still good for this read.
    void store(const std::string& fullPath, const Check& check, SharedDocument doc) {
        // A file changed within the last moments may change again inside the same
        // timestamp tick, unseen by the stamp: it is read again until it settles.
        if (!check.regular ||
            check.stamp.mtimeSec + kSettleSeconds >= static_cast<std::int64_t>(std::time(nullptr)))
            return;
        std::lock_guard<std::mutex> lock(_mutex);
        dropIfStaleLocked();
        // Room is made only for a new path; replacing an entry already there does not grow the
        // map.
        if (_entries.size() >= kMaxEntries && !_entries.count(fullPath)) {
            // A scan over at most 256 entries, run just when the map is full, so no separate list
            // in order of use is kept.
            auto oldest =
                std::min_element(_entries.begin(), _entries.end(), [](const auto& a, const auto& b) {
                    return a.second.lastUse < b.second.lastUse;
                });
            _entries.erase(oldest);
        }
        _entries[fullPath] = Entry{check.stamp, check.notices, std::move(doc), ++_useClock};
    }

private:
    static constexpr std::size_t kMaxEntries = 256;
    // With a modification time of 100, a parse finished at second 102 is not kept, since 100 + 2
    // >= 102; one finished at 103 is.
    static constexpr std::int64_t kSettleSeconds = 2;

    struct Entry {
        Stamp stamp;
        std::uint64_t checkedAt = 0; // the change notice count when the stamp was last compared
        SharedDocument doc;
        // Value of _useClock at the last hit or store; the smallest one is evicted first.
        std::uint64_t lastUse = 0;
    };

    // The caller must hold _mutex. It runs before every access to the entries, because a path
    // resolved under an older generation may now lead to another file.
    void dropIfStaleLocked() {
        const std::uint64_t generation = FileUtils::cacheGeneration();
        if (generation == _generation) return;
        _entries.clear();
        _generation = generation;
    }

    // Guards the entries, the generation and the use clock. The documents need no lock of their
    // own: they are const and shared.
    std::mutex _mutex;
    std::unordered_map<std::string, Entry> _entries;
    std::uint64_t _generation = FileUtils::cacheGeneration();
    // A counter rather than a time, so two uses never tie and changes of the system clock do not
    // matter.
    std::uint64_t _useClock = 0;
};

DocumentCache& documentCache() {
    static DocumentCache cache;
    return cache;
}

enum class Load { Ok, Unreadable, BadJson };

// The parsed file: through the reader hook when one is set (never cached: the hook
// decides what the bytes are), otherwise from the cache or the engine's file utilities.
Load loadDocument(const std::string& name, SharedDocument& doc) {
    // Called before the file is looked for, so names that turn out to be missing are observed too.
    if (readObserver()) readObserver()(name);
    std::string bytes;
    if (fileReaderHook()) {
        if (!fileReaderHook()(name, bytes)) return Load::Unreadable;
        doc = parseDocument(bytes.data(), bytes.size());
        return doc ? Load::Ok : Load::BadJson;
    }
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(name);
    if (full.empty()) return Load::Unreadable;
    // A replacement file utility may serve bytes that are not the file's own.
    const bool cacheable = typeid(*fu) == typeid(FileUtils);
    // Stays at its defaults for a replacement file utility, for which neither find nor store is
    // called.
    DocumentCache::Check check;
    if (cacheable) {
        // Even on a miss this fills check with the stamp from before the bytes are read, which
        // store needs below.
        doc = documentCache().find(full, check);
        if (doc) return Load::Ok;
    }
    Data data = fu->getDataFromFile(full);
    if (data.isNull()) return Load::Unreadable;
    doc = parseDocument(reinterpret_cast<const char*>(data.getBytes()),
                        static_cast<std::size_t>(data.getSize()));
    if (!doc) return Load::BadJson;
    // The cache and the caller share one document, so evicting the entry during a read does not
    // free what the caller is still walking.
    if (cacheable) documentCache().store(full, check, doc);
    return Load::Ok;
}

void logBadJson(const std::string& fileName) {
    log(LogLevel::Error, "layout: %s is not a layout file (bad JSON)", fileName.c_str());
}

// The fallback serves an absent member and one that is not a string. An empty string in the file
// is returned as it is: a "base" of "" does not become "Node".
std::string stringValue(const cJSON* item, const std::string& fallback = "") {
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : fallback;
}

std::string stringOf(const cJSON* json, const char* key, const std::string& fallback = "") {
    return stringValue(cJSON_GetObjectItemCaseSensitive(json, key), fallback);
}

// The first member of the object named each of keys, as a lookup of each would find it,
// in one pass over the object.
template <std::size_t N>
std::array<const cJSON*, N> membersOf(const cJSON* object, const std::array<const char*, N>& keys) {
    // Zero-initialised, so a key that the object lacks comes back as null.
    std::array<const cJSON*, N> found{};
    // Keys still to be found; the pass over the object ends early once it reaches zero.
    std::size_t left = N;
    for (const cJSON* c = object ? object->child : nullptr; c && left > 0; c = c->next) {
        if (!c->string) continue;
        for (std::size_t i = 0; i < N; ++i) {
            // A key already found is passed over, so the first of two members with the same name
            // wins, as it does in a cJSON lookup. Comparing the first character spares most of the
            // strcmp calls.
            if (!found[i] && c->string[0] == keys[i][0] && std::strcmp(c->string, keys[i]) == 0) {
                found[i] = c;
                --left;
                break;
            }
        }
    }
    return found;
}

} // namespace

// Converts recursively and copies everything, so the result does not depend on the JSON tree. An
// absent item and a JSON null both give an empty Value, and every number is a double, whole or
// not; customValueOf is the one that makes ints.
Value layoutJsonToValue(const cJSON* json) {
    if (!json) return Value();
    if (cJSON_IsBool(json)) return Value(cJSON_IsTrue(json) != 0);
    if (cJSON_IsNumber(json)) return Value(json->valuedouble);
    if (cJSON_IsString(json)) return Value(json->valuestring ? json->valuestring : "");
    if (cJSON_IsArray(json)) {
        ValueVector v;
        for (const cJSON* e = json->child; e; e = e->next)
            v.push_back(layoutJsonToValue(e));
        return Value(std::move(v));
    }
    if (cJSON_IsObject(json)) {
        // emplace leaves an existing key alone, so the first of two equal names counts. A node's
        // own property list differs: it is a vector that keeps both, and both are applied in
        // order.
        ValueMap m;
        for (const cJSON* e = json->child; e; e = e->next)
            if (e->string) m.emplace(e->string, layoutJsonToValue(e));
        return Value(std::move(m));
    }
    return Value();
}

// What one file's reading keeps: its root, its node ids and its timelines' manager.
struct LayoutReader::FileState {
    std::string file;
    // The first node made in this file; not retained here.
    Node* root = nullptr;
    Size parentSize;
    LayoutAnimationManager* manager = nullptr;
    std::vector<std::pair<int, Node*>> nodesById; // a file has few; a repeated id names the last node

    // Linear search, since the list is short. It is called for a nested file's entry too, so a
    // timeline of the outer file can animate the nested root as one node.
    void setNodeId(int id, Node* node) {
        for (auto& entry : nodesById)
            if (entry.first == id) {
                entry.second = node;
                return;
            }
        nodesById.emplace_back(id, node);
    }
    // Null for an id that no node of this file carries; ids of a nested file are kept in that
    // file's own state and are not seen here.
    Node* nodeWithId(int id) const {
        for (const auto& entry : nodesById)
            if (entry.first == id) return entry.second;
        return nullptr;
    }
};

namespace {

// A node's own members, found in one pass.
struct NodeFields {
    // The pointers lead into the cJSON tree and are null for absent members; they must not be used
    // after the tree is deleted.
    explicit NodeFields(const cJSON* json) {
        static constexpr std::array<const char*, 9> kKeys = {"class",      "base",   "children", "z",   "id",
                                                             "properties", "custom", "member",   "file"};
        const auto m = membersOf(json, kKeys);
        // The indices follow the order of kKeys, so the two lists have to change together.
        cls = m[0], base = m[1], children = m[2], z = m[3], id = m[4], properties = m[5], custom = m[6],
        member = m[7], file = m[8];
    }
    const cJSON* cls;
    const cJSON* base;
    const cJSON* children;
    const cJSON* z;
    const cJSON* id;
    const cJSON* properties;
    const cJSON* custom;
    const cJSON* member;
    const cJSON* file;
};

// Clamped because converting a double beyond the float range is undefined behaviour: 1e300 becomes
// the largest float.
float finiteFloat(double d) {
    constexpr double kMax = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(d, -kMax, kMax));
}

// A custom property's value: a whole number is an int, one with a fraction a float.
Value customValueOf(const cJSON* p) {
    if (cJSON_IsNumber(p)) {
        // So 3 and 3.0 give the int 3, 3.5 gives a float, and 3000000000 gives a float because it
        // does not fit an int.
        const double d = p->valuedouble;
        // The range is checked before any cast: a number past it is a float, kept finite.
        return (std::fabs(d) < 2147483648.0 && d == std::trunc(d)) ? Value(static_cast<int>(d))
                                                                   : Value(finiteFloat(d));
    }
    if (cJSON_IsObject(p)) {
        // An object can name the type outright: {"float": 3} gives a float where a bare 3 would be
        // an int. "float" wins if both are there, and an object with neither becomes a map.
        const cJSON* f = cJSON_GetObjectItemCaseSensitive(p, "float");
        const cJSON* i = cJSON_GetObjectItemCaseSensitive(p, "int");
        if (cJSON_IsNumber(f)) return Value(finiteFloat(f->valuedouble));
        if (cJSON_IsNumber(i)) return Value(i->valueint);
    }
    return layoutJsonToValue(p);
}

// Appends one entry for each timeline in the file. Missing or mistyped members take defaults
// instead of failing, and nothing is logged here because a cached parse would log it just once;
// what needs a message is kept for readSequences.
void prepareSequences(const cJSON* doc, std::vector<PreparedSequence>& out) {
    const cJSON* sequences = cJSON_GetObjectItemCaseSensitive(doc, "sequences");
    if (!cJSON_IsArray(sequences)) return;
    for (const cJSON* s = sequences->child; s; s = s->next) {
        PreparedSequence& seq = out.emplace_back();
        seq.name = stringOf(s, "name");
        // Timelines are run by name, so one without a name gets this; two of them in a file end up
        // with the same name.
        if (seq.name.empty()) seq.name = "Default Timeline";
        const cJSON* duration = cJSON_GetObjectItemCaseSensitive(s, "duration");
        // A negative duration counts as 0.
        seq.duration =
            cJSON_IsNumber(duration) ? static_cast<float>(std::max(0.0, duration->valuedouble)) : 0.f;
        seq.next = stringOf(s, "next");

        const cJSON* tracks = cJSON_GetObjectItemCaseSensitive(s, "tracks");
        for (const cJSON* t = cJSON_IsArray(tracks) ? tracks->child : nullptr; t; t = t->next) {
            PreparedTrack& track = seq.tracks.emplace_back();
            const cJSON* nodeId = cJSON_GetObjectItemCaseSensitive(t, "node");
            // Kept apart from the number, because 0 is a usable id and must not stand for an
            // absent one.
            track.hasNode = cJSON_IsNumber(nodeId);
            track.node = track.hasNode ? nodeId->valueint : 0;
            track.property = stringOf(t, "property");
            const cJSON* keys = cJSON_GetObjectItemCaseSensitive(t, "keyframes");
            for (const cJSON* k = cJSON_IsArray(keys) ? keys->child : nullptr; k; k = k->next) {
                LayoutKeyframe key;
                static constexpr std::array<const char*, 4> kKeyframeKeys = {"time", "value", "easing",
                                                                             "option"};
                const auto [time, value, easingJson, opt] = membersOf(k, kKeyframeKeys);
                key.time = cJSON_IsNumber(time) ? static_cast<float>(time->valuedouble) : 0.f;
                key.value = layoutJsonToValue(value);
                // Set by layoutEasingFromName; an unknown name still yields a usable easing,
                // Linear.
                bool known = true;
                std::string easing = stringValue(easingJson, "linear");
                key.easing = layoutEasingFromName(easing, &known);
                // The name is saved rather than logged, so that each read of a cached document can
                // give the same warning.
                if (!known) track.unknownEasings.push_back(std::move(easing));
                key.easingOption = cJSON_IsNumber(opt) ? static_cast<float>(opt->valuedouble) : 0.f;
                // Left in the order of the file; the reader passes them on to addSequence without
                // sorting.
                track.keyframes.push_back(std::move(key));
            }
        }

        const cJSON* callbacks = cJSON_GetObjectItemCaseSensitive(s, "callbacks");
        for (const cJSON* c = cJSON_IsArray(callbacks) ? callbacks->child : nullptr; c; c = c->next) {
            PreparedCallback& cb = seq.callbacks.emplace_back();
            const cJSON* time = cJSON_GetObjectItemCaseSensitive(c, "time");
            cb.time = cJSON_IsNumber(time) ? static_cast<float>(time->valuedouble) : 0.f;
            cb.selector = stringOf(c, "selector");
            cb.target = stringOf(c, "target", "owner");
        }
    }
}

// Copies one JSON node and, by recursion, its subtree. Nothing is judged here: a node without a
// class is kept, and readNode logs and skips it.
void prepareNode(const cJSON* json, LayoutReader::PreparedNode& out) {
    const NodeFields fields(json);
    out.z = cJSON_IsNumber(fields.z) ? fields.z->valueint : 0;
    out.cls = stringValue(fields.cls);
    out.base = stringValue(fields.base, "Node");
    out.file = stringValue(fields.file);
    // As with tracks, the flag is what tells a missing id from the id 0.
    out.hasId = cJSON_IsNumber(fields.id);
    out.id = out.hasId ? fields.id->valueint : 0;
    if (cJSON_IsObject(fields.properties))
        for (const cJSON* p = fields.properties->child; p; p = p->next)
            if (p->string) out.properties.emplace_back(p->string, layoutJsonToValue(p));
    if (cJSON_IsObject(fields.custom))
        for (const cJSON* p = fields.custom->child; p; p = p->next)
            if (p->string) out.custom.emplace_back(p->string, customValueOf(p));
    // A member object without a name leaves hasMember false, so the node is not offered to an
    // assigner and no warning follows.
    if (cJSON_IsObject(fields.member)) {
        out.memberName = stringOf(fields.member, "name");
        out.memberTarget = stringOf(fields.member, "target", "owner");
        out.hasMember = !out.memberName.empty();
    }
    if (cJSON_IsArray(fields.children))
        for (const cJSON* c = fields.children->child; c; c = c->next)
            if (cJSON_IsObject(c)) prepareNode(c, out.children.emplace_back());
}

// Works in two steps, the cJSON tree first and then plain copies. Null means the bytes are not a
// JSON object; a wrong version or a missing root comes back in the flags instead.
SharedDocument parseDocument(const char* bytes, std::size_t size) {
    cJSON* json = cJSON_ParseWithLength(bytes, size);
    if (!json || !cJSON_IsObject(json)) {
        // Also reached with a null tree, which cJSON_Delete accepts.
        cJSON_Delete(json);
        return nullptr;
    }
    auto doc = std::make_shared<LayoutReader::PreparedDocument>();
    const cJSON* version = cJSON_GetObjectItemCaseSensitive(json, "pelmoraLayout");
    doc->versionOk = cJSON_IsNumber(version) && version->valueint == kFormatVersion;
    const cJSON* rootJson = cJSON_GetObjectItemCaseSensitive(json, "root");
    doc->hasRoot = cJSON_IsObject(rootJson);
    // A document that will be refused anyway is not converted; its lists stay empty.
    if (doc->versionOk && doc->hasRoot) {
        prepareNode(rootJson, doc->root);
        prepareSequences(json, doc->sequences);
        doc->autoPlay = stringOf(json, "autoPlay");
    }
    // All values were copied out above, so no pointer into the tree remains.
    cJSON_Delete(json);
    return doc;
}

} // namespace

// A null library means the shared one. The library is retained for the reader's lifetime, while
// the assigner, the resolver and the listener are plain pointers that may be null and must outlive
// the reads that use them.
LayoutReader::LayoutReader(NodeLoaderLibrary* library, LayoutMemberVariableAssigner* memberAssigner,
                           LayoutSelectorResolver* selectorResolver,
                           LayoutNodeLoaderListener* nodeLoaderListener)
    : _library(library ? library : NodeLoaderLibrary::getInstance()), _memberAssigner(memberAssigner),
      _selectorResolver(selectorResolver), _nodeLoaderListener(nodeLoaderListener) {
    _library->retain();
}

// Lets go of the manager of the last outermost file read; a root that still has it as user object
// keeps it alive.
LayoutReader::~LayoutReader() {
    if (_animationManager) _animationManager->release();
    _library->release();
}

// Applies to every reader in the process. An empty function brings back the engine's file
// utilities and, with them, the cache.
void LayoutReader::setFileReader(FileReader reader) {
    fileReaderHook() = std::move(reader);
}

void LayoutReader::setReadObserver(ReadObserver observer) {
    readObserver() = std::move(observer);
}

void LayoutReader::setMembersAssignedHook(MembersAssignedHook hook) {
    membersAssignedHook = hook;
}

// Finds the bytes the way loadDocument does, hook first, but without the document cache and
// without telling the read observer. Without a hook, bytes is left untouched when the result is
// false.
bool LayoutReader::readFileBytes(const std::string& fileName, std::string& bytes) {
    if (fileReaderHook()) return fileReaderHook()(fileName, bytes);
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(fileName);
    if (full.empty()) return false;
    Data data = fu->getDataFromFile(full);
    if (data.isNull()) return false;
    bytes.assign(reinterpret_cast<const char*>(data.getBytes()), static_cast<std::size_t>(data.getSize()));
    return true;
}

// Gives a file one spelling, which the nesting check relies on when it compares names: "menu" and
// "menu.ccbi" both become "menu.ccbi". The comparison is case-sensitive.
std::string LayoutReader::withExtension(const std::string& fileName) {
    static const std::string ext = ".ccbi";
    if (fileName.size() >= ext.size() && fileName.compare(fileName.size() - ext.size(), ext.size(), ext) == 0)
        return fileName;
    return fileName + ext;
}

void LayoutReader::setSpriteFrameLookup(SpriteFrameLookup lookup) {
    spriteFrameLookup() = std::move(lookup);
}
void LayoutReader::setTextureLookup(TextureLookup lookup) {
    textureLookup() = std::move(lookup);
}

// Returns an autoreleased root, or null after a failure, so a caller that keeps the tree must
// retain it or add it to a parent.
Node* LayoutReader::readNodeGraphFromFile(const char* fileName, Ref* owner, const Size& parentSize) {
    if (!fileName || !*fileName) {
        log(LogLevel::Error, "layout: no file name");
        return nullptr;
    }
    std::string name = withExtension(fileName);
    SharedDocument doc;
    switch (loadDocument(name, doc)) {
    case Load::Unreadable:
        // A file that is not there is logged once, where it was first missed.
        if (FileUtils::getInstance()->isFileExist(name) || firstReportOfMissingFile(name))
            log(LogLevel::Error, "layout: cannot read %s", name.c_str());
        return nullptr;
    case Load::BadJson:
        logBadJson(name);
        return nullptr;
    case Load::Ok:
        break;
    }
    // The local doc keeps the parse alive for the whole read, even if the cache drops its entry
    // meanwhile.
    return readParsedDocument(*doc, owner, parentSize, name);
}

// Always parses anew and never touches the cache. The name is more than a label: it goes on the
// file stack, so a nested file of the same name is refused as a cycle.
Node* LayoutReader::readNodeGraphFromData(const std::string& bytes, Ref* owner, const Size& parentSize,
                                          const std::string& fileNameForLog) {
    SharedDocument doc = parseDocument(bytes.data(), bytes.size());
    if (!doc) {
        logBadJson(fileNameForLog);
        return nullptr;
    }
    return readParsedDocument(*doc, owner, parentSize, fileNameForLog);
}

// Keeps two records in step around one document: _currentFile, which the messages of the resolve
// and place methods name, and _fileStack, which tells the outermost file and stops cycles. Both
// are put back even when the document is refused, since readDocument returns null in that case.
Node* LayoutReader::readParsedDocument(const PreparedDocument& doc, Ref* owner, const Size& parentSize,
                                       const std::string& fileNameForLog) {
    std::string previousFile = std::move(_currentFile);
    _currentFile = fileNameForLog;
    _fileStack.push_back(fileNameForLog);
    Node* root = readDocument(doc, owner, parentSize);
    _fileStack.pop_back();
    _currentFile = std::move(previousFile);
    return root;
}

Node* LayoutReader::readDocument(const PreparedDocument& doc, Ref* owner, const Size& parentSize) {
    if (!doc.versionOk) {
        log(LogLevel::Error, "layout: %s: not a layout file of version %d", _currentFile.c_str(),
            kFormatVersion);
        return nullptr;
    }
    if (!doc.hasRoot) {
        log(LogLevel::Error, "layout: %s has no root node", _currentFile.c_str());
        return nullptr;
    }

    // The outermost file fixes the owner for members and selectors; every file, nested
    // ones included, is its own document, so "root" names the root of the file at hand
    // (a part nested from its own file binds its own members).
    bool outermost = _fileStack.size() == 1;
    Ref* savedOwner = _owner;
    Node* savedRoot = _documentRoot;
    Size savedParentSize = _rootParentSize;
    // Cleared so that the first node made in this file takes the place; "root" in a nested file
    // then never means the outer root.
    _documentRoot = nullptr;
    if (outermost) {
        _owner = owner;
        // The window size steps in only when neither side is positive; a size of 0 by 100 is taken
        // as given.
        _rootParentSize = parentSize.width <= 0 && parentSize.height <= 0
                              ? Director::getInstance()->getWinSize()
                              : parentSize;
    }
    FileState state;
    state.file = _currentFile;
    state.parentSize = outermost ? _rootParentSize : parentSize;
    state.manager = LayoutAnimationManager::create();
    // Our own reference for the length of the read; it is released below whether or not there is a
    // root to carry the manager.
    state.manager->retain();

    Node* root = readNode(doc.root, nullptr, state);
    if (root) {
        // Runs after the whole tree is read, when the members bound in this file and in its nested
        // files have been offered. The root is told first, then the owner, once per outermost file
        // and not a second time if it is the root itself.
        if (membersAssignedHook) {
            if (castIfDerived<LayoutMemberVariableAssigner>(root)) membersAssignedHook(root);
            if (outermost && _owner && _owner != root && castIfDerived<LayoutMemberVariableAssigner>(_owner))
                membersAssignedHook(_owner);
        }
        // The order matters: the timelines must be added before the automatic one is started by
        // name, because running an unknown name changes nothing.
        state.manager->setRootNode(root);
        readSequences(doc, state);
        state.manager->setAutoPlaySequenceName(doc.autoPlay);
        root->setUserObject(state.manager);
        if (!doc.autoPlay.empty()) state.manager->runAnimationsForSequenceNamed(doc.autoPlay.c_str());
        if (outermost) {
            // The reader keeps the manager of the latest outermost file that gave a root; a failed
            // read leaves the earlier one in place.
            if (_animationManager) _animationManager->release();
            _animationManager = state.manager;
            _animationManager->retain();
        }
    }
    state.manager->release();

    if (!outermost) {
        // Gives the enclosing file its own root back, so that members and selectors read after the
        // nested entry bind to the right object.
        _owner = savedOwner;
        _documentRoot = savedRoot;
        _rootParentSize = savedParentSize;
    }
    // Hands the reference from readNode to the autorelease pool; readNestedFile retains the root
    // again as soon as it gets it.
    if (root) root->autorelease();
    return root;
}

// Builds one node and its subtree: make the node, apply its fields, read and add the children,
// then give notice. The result carries one reference that the caller must release or pass on; null
// means that this subtree is skipped, and the reason is logged except when not even a "Node"
// loader exists.
Node* LayoutReader::readNode(const PreparedNode& prepared, Node* parent, FileState& state, int* z) {
    if (z) *z = prepared.z;
    const std::string& className = prepared.cls;
    if (className.empty()) {
        log(LogLevel::Error, "layout: %s: a node without a class; skipped", state.file.c_str());
        return nullptr;
    }
    // A reserved class name, handled before the library is asked, so a loader registered under it
    // would not be used.
    if (className == "LayoutFile") return readNestedFile(prepared, parent, state);

    NodeLoader* loader = _library->getNodeLoader(className);
    if (!loader) {
        const std::string& base = prepared.base;
        // An unknown class falls back first to the base named in the file and then to "Node", so
        // the subtree still appears with the properties that loader understands.
        loader = _library->getNodeLoader(base);
        log(LogLevel::Error, "layout: %s: no loader for class \"%s\"; read as \"%s\"", state.file.c_str(),
            className.c_str(), base.c_str());
        if (!loader) loader = _library->getNodeLoader("Node");
        if (!loader) return nullptr;
    }
    Node* node = loader->createNode(parent, this);
    if (!node) {
        log(LogLevel::Error, "layout: %s: the loader of \"%s\" made no node; skipped", state.file.c_str(),
            className.c_str());
        return nullptr;
    }
    // The caller's reference: nothing else holds the node until it joins its parent.
    node->retain();
    // Parents are made before their children, so the first node made in a file is its root. It
    // must be set before the fields are applied, because a member or selector of the root itself
    // may target "root".
    if (!state.root) state.root = node;
    if (!_documentRoot) _documentRoot = node;

    // Comes before the children are read: their percent and relative positions are worked out from
    // this node's content size.
    applyNodeFields(prepared, node, parent, loader, state);

    for (const PreparedNode& c : prepared.children) {
        int childZ = 0;
        Node* child = readNode(c, node, state, &childZ);
        // One child that fails does not stop its siblings.
        if (!child) continue;
        node->addChild(child, childZ);
        // The parent holds the child now, so the reference that readNode gave is dropped.
        child->release();
    }

    // Follows the children, so a loader can work with the complete subtree here.
    loader->onLoaded(node, this);
    // A node that listens for itself takes the notice; the reader's listener hears only of nodes
    // that do not.
    if (auto* listener = castIfDerived<LayoutNodeLoaderListener>(node)) {
        listener->onNodeLoaded(node, loader);
    } else if (_nodeLoaderListener) {
        _nodeLoaderListener->onNodeLoaded(node, loader);
    }
    return node; // with one reference for the caller
}

namespace {
// A picture node (sprite, nine-slice, button, image item) whose layout names no art at
// all: our layouts do not carry the product's art, so it draws as a box with its member's
// name where it sits. The art it shows may still come from the code.
void noteArtNotNamed(const std::vector<std::pair<std::string, Value>>& properties, const std::string& label,
                     Node* node) {
    // A label set earlier stays, be it from a property just parsed or from the nested file this
    // node is the root of.
    if (!node->getMissingArt().empty()) return;
    if (!castIfDerived<Sprite>(node) && !castIfDerived<Scale9Sprite>(node) &&
        !castIfDerived<ControlButton>(node) && !castIfDerived<MenuItemImage>(node))
        return;
    // The name of the property alone decides, so "normalSpriteFrame" counts as naming art even
    // when its image cannot be found.
    for (const auto& [name, value] : properties)
        if (name.find("SpriteFrame") != std::string::npos || name.find("spriteFrame") != std::string::npos ||
            name == "texture")
            return;
    node->setMissingArt(label);
}
} // namespace

// Shared by ordinary nodes and by the entries that nest a file. For the latter, node is the nested
// root, and these values land on top of those its own file gave it. The id is recorded first, then
// come properties, custom properties and the member.
void LayoutReader::applyNodeFields(const PreparedNode& prepared, Node* node, Node* parent, NodeLoader* loader,
                                   FileState& state) {
    if (prepared.hasId) state.setNodeId(prepared.id, node);

    // In file order: some widgets care (text before its dimensions).
    for (const auto& [name, value] : prepared.properties)
        loader->parseProperty(node, parent, name, value, this);

    // After the properties, because one of them may already have noted missing art of its own. The
    // label is the member's name, or the class when there is none.
    noteArtNotNamed(prepared.properties, prepared.hasMember ? prepared.memberName : prepared.cls, node);

    // The cast is made only when there is a custom property to offer.
    auto* nodeAssigner =
        prepared.custom.empty() ? nullptr : castIfDerived<LayoutMemberVariableAssigner>(node);
    for (const auto& [name, value] : prepared.custom) {
        bool taken = false;
        // The node is asked first and the reader's assigner only if the node declines; both get
        // the node as target.
        if (nodeAssigner) taken = nodeAssigner->onAssignCCBCustomProperty(node, name.c_str(), value);
        if (!taken && _memberAssigner)
            taken = _memberAssigner->onAssignCCBCustomProperty(node, name.c_str(), value);
        if (!taken)
            log(LogLevel::Debug, "layout: %s: custom property \"%s\" not taken", state.file.c_str(),
                name.c_str());
    }

    if (prepared.hasMember && !assignMember(prepared.memberTarget, prepared.memberName, node))
        log(LogLevel::Warn, "layout: %s: member \"%s\" not assigned", state.file.c_str(),
            prepared.memberName.c_str());
}

// "root" is the root of the file being read, "owner" the object given for the outermost file,
// which may be null. Other words give null too.
Ref* LayoutReader::targetOf(const std::string& which) const {
    if (which == "root") return _documentRoot;
    if (which == "owner") return _owner;
    return nullptr;
}

// Asks the target itself first and then the reader's assigner, which is called even when the
// target is null, for example when no owner was given. Returns whether one of them took the
// member.
bool LayoutReader::assignMember(const std::string& target, const std::string& name, Node* node) {
    Ref* t = targetOf(target);
    bool taken = false;
    if (auto* assigner = castIfDerived<LayoutMemberVariableAssigner>(t))
        taken = assigner->onAssignCCBMemberVariable(t, name.c_str(), node);
    if (!taken && _memberAssigner) taken = _memberAssigner->onAssignCCBMemberVariable(t, name.c_str(), node);
    return taken;
}

// Reads another file in place of a node. Problems are logged here, and an empty node stands in, so
// the position, id and member that the outer file gives still have something to act on. Children
// listed on the entry itself are not read.
Node* LayoutReader::readNestedFile(const PreparedNode& prepared, Node* parent, FileState& state) {
    const std::string& file = prepared.file;
    Node* root = nullptr;
    if (file.empty()) {
        log(LogLevel::Error, "layout: %s: a nested file without a name", state.file.c_str());
    } else {
        std::string name = withExtension(file);
        // If A nests B and B nests A, the stack holds A and B when A comes up again, and it is
        // refused. The depth limit catches long chains in which no name repeats.
        if (std::find(_fileStack.begin(), _fileStack.end(), name) != _fileStack.end() ||
            _fileStack.size() >= kMaxNesting) {
            log(LogLevel::Error, "layout: %s nests %s within itself; not read", state.file.c_str(),
                name.c_str());
        } else {
            SharedDocument doc;
            switch (loadDocument(name, doc)) {
            case Load::Unreadable:
                log(LogLevel::Error, "layout: %s: cannot read nested %s", state.file.c_str(), name.c_str());
                break;
            case Load::BadJson:
                logBadJson(name);
                break;
            case Load::Ok: {
                // The container's size as set so far; its own properties were applied before its
                // children are read.
                Size parentSize = parent ? parent->getContentSize() : state.parentSize;
                root = readParsedDocument(*doc, _owner, parentSize, name);
                break;
            }
            }
        }
    }
    // A nested file that cannot be read leaves an empty node in its place.
    if (!root) root = Node::create();
    // The root arrives autoreleased; this reference matches the one readNode gives for ordinary
    // nodes.
    root->retain();
    // Matters when the outer file's own root is a nested file: the same node is then the root of
    // both documents.
    if (!state.root) state.root = root;
    if (!_documentRoot) _documentRoot = root;
    // Whatever class the nested root has, the outer entry's properties go through the "Node"
    // loader. That root had its onLoaded and its loading notice in its own file, so neither is
    // repeated here.
    NodeLoader* plain = _library->getNodeLoader("Node");
    if (plain) applyNodeFields(prepared, root, parent, plain, state);
    return root; // with one reference for the caller
}

// Binds the parsed timelines to the tree just built. It must run after readNode has finished,
// because a track may name any node in the file and a callback may target the root.
void LayoutReader::readSequences(const PreparedDocument& doc, FileState& state) {
    for (const PreparedSequence& prepared : doc.sequences) {
        LayoutSequence seq;
        seq.name = prepared.name;
        seq.duration = prepared.duration;
        seq.next = prepared.next;
        seq.tracks.reserve(prepared.tracks.size());
        for (const PreparedTrack& t : prepared.tracks) {
            Node* found = t.hasNode ? state.nodeWithId(t.node) : nullptr;
            if (!found) {
                log(LogLevel::Error, "layout: %s: timeline \"%s\" animates an unknown node",
                    state.file.c_str(), seq.name.c_str());
                // Only this track is lost; the rest of the timeline still plays.
                continue;
            }
            for (const std::string& easing : t.unknownEasings)
                log(LogLevel::Warn, "layout: %s: unknown easing \"%s\"; linear used", state.file.c_str(),
                    easing.c_str());
            if (t.property.empty()) continue;
            LayoutTrack& track = seq.tracks.emplace_back();
            track.node = found;
            track.property = t.property;
            // Copied, not moved: the prepared document is const and may serve further reads.
            track.keyframes = t.keyframes;
        }

        seq.callbacks.reserve(prepared.callbacks.size());
        for (const PreparedCallback& c : prepared.callbacks) {
            // The callback is added even if nothing answers to its selector; the selector then
            // stays null and a warning names it.
            LayoutCallbackKeyframe& cb = seq.callbacks.emplace_back();
            cb.time = c.time;
            cb.selectorName = c.selector;
            Ref* target = targetOf(c.target);
            cb.target = target;
            // The target resolves its own selector if it can, and the reader's resolver is asked
            // when the target is no resolver or gives null.
            if (auto* resolver = dynamic_cast<LayoutSelectorResolver*>(target))
                cb.selector = resolver->onResolveCCBCCCallFuncSelector(target, cb.selectorName.c_str());
            if (!cb.selector && _selectorResolver)
                cb.selector =
                    _selectorResolver->onResolveCCBCCCallFuncSelector(target, cb.selectorName.c_str());
            if (!cb.selector)
                log(LogLevel::Warn, "layout: %s: callback \"%s\" of timeline \"%s\" is bound to nothing",
                    state.file.c_str(), cb.selectorName.c_str(), seq.name.c_str());
        }
        state.manager->addSequence(std::move(seq));
    }
}

// --- values that loaders ask for ---

Vec2 LayoutReader::placePosition(const Vec2& v, const std::string& unit, Node* parent) const {
    // Without a parent the size settled for the outermost file is the base.
    Size ps = parent ? parent->getContentSize() : _rootParentSize;
    // In a parent of 480 by 320, "percent" turns (50, 25) into (240, 80), and "relativeTopLeft"
    // turns (10, 20) into (10, 300), as y grows upwards.
    if (unit == "percent") return Vec2(ps.width * v.x / 100.f, ps.height * v.y / 100.f);
    if (unit == "relativeTopLeft") return Vec2(v.x, ps.height - v.y);
    if (unit == "relativeTopRight") return Vec2(ps.width - v.x, ps.height - v.y);
    if (unit == "relativeBottomRight") return Vec2(ps.width - v.x, v.y);
    if (unit != "points" && unit != "relativeBottomLeft")
        log(LogLevel::Warn, "layout: %s: unknown position type \"%s\"", _currentFile.c_str(), unit.c_str());
    return v;
}

// Works like placePosition: an unknown unit is logged and the size is taken as points.
Size LayoutReader::placeSize(const Size& v, const std::string& unit, Node* parent) const {
    Size ps = parent ? parent->getContentSize() : _rootParentSize;
    if (unit == "percent") return Size(ps.width * v.width / 100.f, ps.height * v.height / 100.f);
    // The values are margins taken off the parent: 20 by 40 in a parent of 480 by 320 gives 460 by
    // 280. Nothing clamps the result, so a margin larger than the parent gives a negative size.
    if (unit == "relativeContainer") return Size(ps.width - v.width, ps.height - v.height);
    // Only the width is a share of the parent; the height stays in points.
    if (unit == "horizontalPercent") return Size(ps.width * v.width / 100.f, v.height);
    if (unit == "verticalPercent") return Size(v.width, ps.height * v.height / 100.f);
    if (unit != "points")
        log(LogLevel::Warn, "layout: %s: unknown size type \"%s\"", _currentFile.c_str(), unit.c_str());
    return v;
}

// Accepts a plain string, taken as a frame name, or a map with "sheet", "frame" and "file". A
// cached frame of that name comes first, and failing that a frame is made from a whole image. Null
// means that nothing was found or named.
SpriteFrame* LayoutReader::resolveSpriteFrame(const Value& spec) const {
    if (spriteFrameLookup()) return spriteFrameLookup()(spec);
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    std::string frameName, file;
    if (spec.getType() == Value::Type::MAP) {
        const ValueMap& m = spec.asValueMap();
        auto sheet = m.find("sheet");
        auto frame = m.find("frame");
        auto img = m.find("file");
        // Loaded before the frame is looked up, since the frame may come from this very sheet.
        if (sheet != m.end()) frames->addSpriteFramesWithFile(sheet->second.asString());
        if (frame != m.end()) frameName = frame->second.asString();
        if (img != m.end()) file = img->second.asString();
    } else {
        frameName = spec.asString();
    }
    if (!frameName.empty()) {
        if (SpriteFrame* f = frames->getSpriteFrameByName(frameName)) return f;
        // This overrides a "file" from the map, which therefore counts only when no frame name is
        // given.
        file = frameName; // a plain image file named like a frame
    }
    if (file.empty()) return nullptr;
    Texture2D* texture = resolveTexture(file);
    if (!texture) {
        if (firstReportOfMissingFile(file))
            log(LogLevel::Error, "layout: %s: no sprite frame or image \"%s\"", _currentFile.c_str(),
                file.c_str());
        return nullptr;
    }
    Size s = texture->getContentSize();
    // The frame covers the texture's full content size.
    return SpriteFrame::createWithTexture(texture, Rect(0, 0, s.width, s.height));
}

// Null for an empty name; otherwise the lookup hook decides if one is set, and the texture cache
// if not.
Texture2D* LayoutReader::resolveTexture(const std::string& file) const {
    if (file.empty()) return nullptr;
    if (textureLookup()) return textureLookup()(file);
    return TextureCache::getInstance()->addImage(file);
}

// Resolves a menu binding in the order used for timeline callbacks, target first and then the
// reader's resolver. It uses _documentRoot and _owner, so it gives the right objects only while
// the file that holds the binding is being read.
LayoutBlockData LayoutReader::resolveBlock(const Value& spec) {
    LayoutBlockData data;
    const ValueMap& m = spec.asValueMap();
    auto sel = m.find("selector");
    // No selector means no binding was wanted, so there is no warning.
    if (sel == m.end()) return data;
    auto tgt = m.find("target");
    Ref* target = targetOf(tgt == m.end() ? "owner" : tgt->second.asString());
    std::string name = sel->second.asString();
    if (auto* r = dynamic_cast<LayoutSelectorResolver*>(target))
        data.selMenuHandler = r->onResolveCCBCCMenuItemSelector(target, name.c_str());
    if (!data.selMenuHandler && _selectorResolver)
        data.selMenuHandler = _selectorResolver->onResolveCCBCCMenuItemSelector(target, name.c_str());
    if (!data.selMenuHandler)
        log(LogLevel::Warn, "layout: %s: menu selector \"%s\" is bound to nothing", _currentFile.c_str(),
            name.c_str());
    // The target is given only along with a handler, so a caller can test the handler alone.
    data.target = data.selMenuHandler ? target : nullptr;
    return data;
}

// The same steps as resolveBlock for a control handler, with the control events added. The events
// are filled in even when no handler was found.
LayoutBlockControlData LayoutReader::resolveBlockControl(const Value& spec) {
    LayoutBlockControlData data;
    const ValueMap& m = spec.asValueMap();
    auto sel = m.find("selector");
    if (sel == m.end()) return data;
    auto tgt = m.find("target");
    auto ev = m.find("events");
    Ref* target = targetOf(tgt == m.end() ? "owner" : tgt->second.asString());
    std::string name = sel->second.asString();
    if (auto* r = dynamic_cast<LayoutSelectorResolver*>(target))
        data.selControlHandler = r->onResolveCCBCCControlSelector(target, name.c_str());
    if (!data.selControlHandler && _selectorResolver)
        data.selControlHandler = _selectorResolver->onResolveCCBCCControlSelector(target, name.c_str());
    if (!data.selControlHandler)
        log(LogLevel::Warn, "layout: %s: control selector \"%s\" is bound to nothing", _currentFile.c_str(),
            name.c_str());
    data.target = data.selControlHandler ? target : nullptr;
    data.controlEvents = ev == m.end() ? 32u : ev->second.asUnsignedInt(); // touch up inside
    return data;
}

} // namespace engine
