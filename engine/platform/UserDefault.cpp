/*
 * Holds typed settings in a hash table and mirrors them to an XML file. The first getInstance
 * builds the store, whose constructor parses the file through expat callbacks into a ParseState
 * and takes over the entries only when the whole parse succeeded. Setters go through put, which
 * marks the table dirty; flush, removeAllEntries and the destructor hand it to save. One mutex
 * guards the instance pointer and the path override, another in each store guards its table, and
 * an atomic counter tells callers that values they kept may be stale.
 */
#include "engine/platform/UserDefault.h"

#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

const char kFileName[] = "UserDefault.xml";

std::mutex g_instanceMutex;
// Belongs to the process and not to a store, so the count goes on rising when one store is torn
// down and another made.
std::atomic<std::uint64_t> g_changes{0};

void noteChange() {
    g_changes.fetch_add(1, std::memory_order_acq_rel);
}
UserDefault* g_instance = nullptr;
std::string g_pathOverride;
// The next save takes the step out with an exchange, so one request affects one save.
std::atomic<UserDefault::SaveStep> g_crashAfter{UserDefault::SaveStep::None};

std::string defaultPath() {
    return FileUtils::getInstance()->getWritablePath() + kFileName;
}

// Locks g_instanceMutex itself, so it must not be called with that mutex held; getInstance, which
// holds it, spells out the same choice of path.
std::string currentPath() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    return g_pathOverride.empty() ? defaultPath() : g_pathOverride;
}

// Gives a name opendir can take: "/a/b.xml" yields "/a", "/b.xml" yields "/" and a bare "b.xml"
// yields ".".
std::string directoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// --- file format -------------------------------------------------------------

const char* typeNameOf(Value::Type type, bool isData) {
    // Data is held as a string Value, so only the flag tells the two apart and it has to be tested
    // first.
    if (isData) return "data";
    switch (type) {
    case Value::Type::BOOLEAN:
        return "bool";
    case Value::Type::INTEGER:
        return "integer";
    case Value::Type::INT64:
        return "int64";
    case Value::Type::FLOAT:
        return "float";
    case Value::Type::DOUBLE:
        return "double";
    default:
        return "string";
    }
}

// Text that XML cannot carry as it is: invalid UTF-8 and characters outside XML's set.
bool needsBase64(const std::string& s) {
    std::u16string unused;
    if (!StringUtils::UTF8ToUTF16(s, unused)) return true;
    // The unsigned type matters: as signed chars, the bytes of multi-byte characters would be
    // negative and pass for control characters.
    for (unsigned char c : s) {
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return true;
    }
    // U+FFFE and U+FFFF are encodable in UTF-8 but are not XML characters.
    return s.find("\xEF\xBF\xBE") != std::string::npos || s.find("\xEF\xBF\xBF") != std::string::npos;
}

// A literal quote would end an attribute value, and a literal newline or tab in one would be read
// back as a space, so these are escaped there and left alone in element text. A carriage return is
// escaped in both places, because XML line-end handling turns a literal one into a newline.
void appendEscaped(std::string& out, const std::string& s, bool attribute) {
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += attribute ? "&quot;" : "\"";
            break;
        // Character references survive the parser's white-space normalisation.
        case '\r':
            out += "&#13;";
            break;
        case '\n':
            out += attribute ? "&#10;" : "\n";
            break;
        case '\t':
            out += attribute ? "&#9;" : "\t";
            break;
        default:
            out += c;
            break;
        }
    }
}

std::string encodeBase64(const std::string& s) {
    return StringUtils::base64Encode(reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

// State of one parse, shared by the callbacks. Depth is 1 inside the root and 2 inside an entry;
// key, type, text and base64 describe the entry being read, and the bool in each pair is the
// isData flag.
struct ParseState {
    XML_Parser parser = nullptr;
    int depth = 0;
    bool inEntry = false;
    std::string key, type, text;
    bool base64 = false;
    std::string error;
    std::map<std::string, std::pair<Value, bool>> entries;
};

void fail(ParseState* st, const std::string& message) {
    // The first reason is kept, since expat may still deliver a callback after the stop. XML_FALSE
    // makes the stop final: XML_Parse then returns an error and load drops whatever was collected.
    if (st->error.empty()) st->error = message;
    XML_StopParser(st->parser, XML_FALSE);
}

void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** attrs) {
    auto* st = static_cast<ParseState*>(userData);
    ++st->depth;
    if (st->depth == 1) {
        if (std::strcmp(name, "settings") != 0)
            fail(st, std::string("unexpected root element <") + name + ">");
        return;
    }
    // An entry nested in an entry has depth 3 and is refused here too, so text never mixes between
    // entries.
    if (st->depth != 2 || std::strcmp(name, "entry") != 0) {
        fail(st, std::string("unexpected element <") + name + ">");
        return;
    }
    st->inEntry = true;
    st->key.clear();
    st->type.clear();
    st->text.clear();
    st->base64 = false;
    bool hasKey = false;
    // Expat passes names and values alternately, ended by a null. Attributes not known here are
    // ignored, while an unknown element fails the whole file.
    for (int i = 0; attrs[i] != nullptr; i += 2) {
        if (std::strcmp(attrs[i], "key") == 0) {
            st->key = attrs[i + 1];
            hasKey = true;
        } else if (std::strcmp(attrs[i], "type") == 0) {
            st->type = attrs[i + 1];
        } else if (std::strcmp(attrs[i], "encoding") == 0) {
            st->base64 = std::strcmp(attrs[i + 1], "base64") == 0;
        }
    }
    if (!hasKey) fail(st, "an entry without a key");
}

// Expat may deliver one text in several pieces, none of them null-terminated, hence the append
// with a length. White space between entries arrives with inEntry false and is dropped.
void XMLCALL onText(void* userData, const XML_Char* s, int len) {
    auto* st = static_cast<ParseState*>(userData);
    if (st->inEntry) st->text.append(s, static_cast<size_t>(len));
}

void XMLCALL onEnd(void* userData, const XML_Char* name) {
    auto* st = static_cast<ParseState*>(userData);
    --st->depth;
    // The depth is already lowered: an entry's end tag leaves 1, the root's leaves 0.
    if (!st->inEntry || st->depth != 1) return;
    st->inEntry = false;
    std::string key = st->key;
    std::string text = st->text;
    const bool isData = st->type == "data";
    // Mirrors save: with the base64 encoding both key and text are encoded, while a data entry
    // without it has a plain key and encoded text. The text is encoded once even when both
    // conditions hold, so it is decoded once.
    if (st->base64 || isData) {
        std::string decodedKey = key;
        if (st->base64 && !StringUtils::base64Decode(st->key, decodedKey)) {
            fail(st, "an entry with a bad base64 key");
            return;
        }
        if (!StringUtils::base64Decode(st->text, text)) {
            fail(st, "bad base64 text under key \"" + decodedKey + "\"");
            return;
        }
        key = std::move(decodedKey);
    }
    // Numbers and booleans are read back by Value's own conversion from text, the counterpart of
    // the asString call in save.
    const Value asText(text);
    Value value;
    if (isData || st->type == "string")
        value = std::move(text);
    else if (st->type == "bool")
        value = asText.asBool();
    else if (st->type == "integer")
        value = asText.asInt();
    else if (st->type == "int64")
        value = static_cast<long long>(asText.asInt64());
    else if (st->type == "float")
        value = asText.asFloat();
    else if (st->type == "double")
        value = asText.asDouble();
    else {
        // An unknown or absent type costs only this entry; the rest of the file still loads.
        log(LogLevel::Warn, "UserDefault: entry \"%s\" of unknown type \"%s\" is skipped", key.c_str(),
            st->type.c_str());
        return;
    }
    // When a key occurs twice, the later entry wins.
    st->entries[key] = {std::move(value), isData};
}

// On failure err holds the errno of the open or the read, by which load tells a first launch from
// a real error; out may then hold part of the file.
bool readWholeFile(const std::string& path, std::string& out, int& err) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        err = errno;
        return false;
    }
    char buf[16384];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.append(buf, n);
    const bool ok = !std::ferror(f);
    // Taken before fclose, which may change errno.
    err = ok ? 0 : errno;
    std::fclose(f);
    return ok;
}

} // namespace

// The path is chosen when the store is made, so a later setXMLFilePath does not move a live store.
// Construction runs under the lock, so simultaneous first calls share one instance.
UserDefault* UserDefault::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (g_instance == nullptr) {
        g_instance = new UserDefault(g_pathOverride.empty() ? defaultPath() : g_pathOverride);
    }
    return g_instance;
}

void UserDefault::destroyInstance() {
    UserDefault* instance;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        // The pointer is detached under the lock but deleted after it is released, so a final save
        // does not hold g_instanceMutex. Pointers obtained from getInstance earlier are dead after
        // this.
        instance = std::exchange(g_instance, nullptr);
    }
    delete instance;
}

std::string UserDefault::getXMLFilePath() {
    {
        // A live store's own path comes before the override. The inner scope ends the lock before
        // currentPath takes the same non-recursive mutex; without it the call would deadlock.
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_instance) return g_instance->_path;
    }
    return currentPath();
}

bool UserDefault::isXMLFileExist() {
    struct stat st {};
    return ::stat(getXMLFilePath().c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void UserDefault::setXMLFilePath(const std::string& path) {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_pathOverride = path;
}

void UserDefault::setCrashAfterStepForTesting(SaveStep step) {
    g_crashAfter = step;
}

UserDefault::UserDefault(std::string path) : _path(std::move(path)) {
    load();
    // The loaded content may differ from what an earlier store held, so values kept from that one
    // must be read again.
    noteChange();
}

UserDefault::~UserDefault() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_dirty) save();
    noteChange();
}

std::uint64_t UserDefault::changeCount() {
    return g_changes.load(std::memory_order_acquire);
}

// Called only from the constructor, before another thread can see the store, so it does not take
// _mutex.
void UserDefault::load() {
    // Temporary files of a save that never finished.
    const std::string dir = directoryOf(_path);
    // With the default name this matches "UserDefault.xml.tmp." and anything after it, but not the
    // ".corrupt-" copies made below. If the directory cannot be opened, the clean-up is skipped.
    const std::string tempPrefix = baseNameOf(_path) + ".tmp.";
    if (DIR* d = ::opendir(dir.c_str())) {
        while (dirent* e = ::readdir(d)) {
            if (std::strncmp(e->d_name, tempPrefix.c_str(), tempPrefix.size()) == 0) {
                ::unlink((dir + "/" + e->d_name).c_str());
            }
        }
        ::closedir(d);
    }

    std::string content;
    int err = 0;
    if (!readWholeFile(_path, content, err)) {
        // Only an absent file counts as a plain empty start; other read errors take the same path
        // as a damaged file.
        if (err == ENOENT) return; // first launch
    }

    ParseState st;
    std::string problem;
    if (err != 0) {
        problem = std::string("cannot be read: ") + std::strerror(err);
    } else {
        XML_Parser parser = XML_ParserCreate("UTF-8");
        st.parser = parser;
        XML_SetUserData(parser, &st);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        // XML_TRUE marks this as the last piece, so a truncated document is an error, and so is an
        // empty file, which has no root element.
        const auto status = XML_Parse(parser, content.data(), static_cast<int>(content.size()), XML_TRUE);
        if (status != XML_STATUS_OK) {
            // After a stop by a callback expat only knows that parsing was aborted, so the
            // callback's own message is preferred.
            if (st.error.empty()) {
                problem = StringUtils::format("is not well-formed (%s at line %lu)",
                                              XML_ErrorString(XML_GetErrorCode(parser)),
                                              static_cast<unsigned long>(XML_GetCurrentLineNumber(parser)));
            } else {
                problem = "is malformed: " + st.error;
            }
        }
        XML_ParserFree(parser);
    }

    if (!problem.empty()) {
        // Keep the damaged file for inspection and start from an empty store.
        const std::string stamp =
            StringUtils::format("%s.corrupt-%lld", _path.c_str(), static_cast<long long>(std::time(nullptr)));
        // Never over an earlier damaged copy from the same second.
        std::string aside = stamp;
        struct stat existing {};
        // Using lstat means a dangling link also counts as a taken name. If the plain stamp and
        // its "-1" form both exist, the loop ends on "-2".
        for (int n = 1; ::lstat(aside.c_str(), &existing) == 0 && n < 1000; ++n) {
            aside = stamp + "-" + std::to_string(n);
        }
        const bool moved = std::rename(_path.c_str(), aside.c_str()) == 0;
        if (moved) FileUtils::noteFileChanged(aside);
        log(LogLevel::Error, "UserDefault: settings file %s %s; %s, starting empty", _path.c_str(),
            problem.c_str(), moved ? ("moved to " + aside).c_str() : "it could not be moved aside");
        return;
    }
    // Reached only after a complete parse, so a file that breaks halfway contributes nothing.
    // _dirty stays false: loading alone causes no rewrite.
    for (auto& [key, entry] : st.entries) {
        _entries[key] = Entry{std::move(entry.first), entry.second};
    }
}

// The caller must hold _mutex, as flush, removeAllEntries and the destructor do.
bool UserDefault::save() {
    // Taken before the _crashed test, so a request is used up even by a store that no longer
    // writes.
    const SaveStep crashAfter = g_crashAfter.exchange(SaveStep::None);
    if (_crashed) return false;

    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings version=\"1\">\n";
    // The file lists keys in order, whatever order the table holds them in.
    std::vector<const decltype(_entries)::value_type*> sorted;
    // Pointers avoid copying the entries; they stay valid because the table does not change while
    // the lock is held.
    sorted.reserve(_entries.size());
    for (const auto& item : _entries)
        sorted.push_back(&item);
    std::sort(sorted.begin(), sorted.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* item : sorted) {
        const std::string& key = item->first;
        const Entry& entry = item->second;
        std::string text = entry.value.asString();
        // One attribute covers both key and text, so either one needing base64 encodes both: a
        // plain key with a control character in its string text is written encoded as well. For
        // data only the key decides, as its text is encoded anyway.
        const bool base64 = needsBase64(key) || (!entry.isData && needsBase64(text));
        out += "  <entry key=\"";
        appendEscaped(out, base64 ? encodeBase64(key) : key, true);
        out += "\" type=\"";
        out += typeNameOf(entry.value.getType(), entry.isData);
        out += "\"";
        if (base64) out += " encoding=\"base64\"";
        out += ">";
        appendEscaped(out, (base64 || entry.isData) ? encodeBase64(text) : text, false);
        out += "</entry>\n";
    }
    out += "</settings>\n";

    // Indexed by the numeric value of SaveStep, so the order must follow that enum: TempSynced is
    // 2 and picks the third element.
    static constexpr AtomicWriteStop kStops[] = {AtomicWriteStop::None, AtomicWriteStop::TempWritten,
                                                 AtomicWriteStop::TempSynced, AtomicWriteStop::Renamed};
    const AtomicWriteStop stop = kStops[static_cast<int>(crashAfter)];
    if (!writeFileAtomically(_path, out.data(), out.size(), "UserDefault", stop)) {
        // With a stop requested, false stands for the simulated kill. The flag blocks later saves,
        // the destructor's included, so the files stay as that step left them.
        if (stop != AtomicWriteStop::None) _crashed = true;
        return false;
    }
    // Cleared only after a successful write, so a failed save is tried again by the next flush.
    _dirty = false;
    return true;
}

bool UserDefault::flush() {
    std::lock_guard<std::mutex> lock(_mutex);
    // Nothing pending is a success without touching the disk, except in a store that has simulated
    // a crash.
    if (!_dirty) return !_crashed;
    return save();
}

// The result points into the table: the caller must hold _mutex for the call and for as long as it
// uses the entry.
const UserDefault::Entry* UserDefault::find(const char* key) const {
    if (key == nullptr) return nullptr;
    const auto it = _entries.find(std::string_view(key));
    return it == _entries.end() ? nullptr : &it->second;
}

void UserDefault::put(const char* key, Value value, bool isData) {
    if (key == nullptr) return;
    std::lock_guard<std::mutex> lock(_mutex);
    // Replaces value and kind together, so an integer set over data also clears isData. The old
    // value is not compared: setting an equal one still marks the store dirty and moves the change
    // count.
    _entries[key] = Entry{std::move(value), isData};
    _dirty = true;
    noteChange();
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    // Converted while the lock is held, since another thread could replace the entry as soon as it
    // is released. The other getters follow the same pattern.
    return e ? e->value.asBool() : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    return e ? e->value.asInt() : defaultValue;
}

std::int64_t UserDefault::getInt64ForKey(const char* key, std::int64_t defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    return e ? e->value.asInt64() : defaultValue;
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    return e ? e->value.asFloat() : defaultValue;
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    return e ? e->value.asDouble() : defaultValue;
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    return e ? e->value.asString() : defaultValue;
}

Data UserDefault::getDataForKey(const char* key, const Data& defaultValue) {
    std::lock_guard<std::mutex> lock(_mutex);
    const Entry* e = find(key);
    // The flag is checked because data and strings share one Value type; without it a stored
    // string would come back as bytes.
    if (e == nullptr || !e->isData) return defaultValue;
    const std::string bytes = e->value.asString();
    Data d;
    d.copy(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<ssize_t>(bytes.size()));
    return d;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    put(key, Value(value), false);
}
void UserDefault::setIntegerForKey(const char* key, int value) {
    put(key, Value(value), false);
}
void UserDefault::setInt64ForKey(const char* key, std::int64_t value) {
    // std::int64_t is plain long on some platforms; the cast gives Value the same type on each.
    put(key, Value(static_cast<long long>(value)), false);
}
void UserDefault::setFloatForKey(const char* key, float value) {
    put(key, Value(value), false);
}
void UserDefault::setDoubleForKey(const char* key, double value) {
    put(key, Value(value), false);
}
void UserDefault::setStringForKey(const char* key, const std::string& value) {
    put(key, Value(value), false);
}

void UserDefault::setDataForKey(const char* key, const Data& value) {
    std::string bytes;
    // Null data is stored as an empty data entry and not as a deletion, so the key exists and
    // getDataForKey no longer gives its default.
    if (!value.isNull())
        bytes.assign(reinterpret_cast<const char*>(value.getBytes()), static_cast<size_t>(value.getSize()));
    put(key, Value(std::move(bytes)), true);
}

void UserDefault::deleteValueForKey(const char* key) {
    if (key == nullptr) return;
    std::lock_guard<std::mutex> lock(_mutex);
    // Deleting an absent key changes nothing, so it causes neither a write nor a new change count.
    if (_entries.erase(key) > 0) {
        _dirty = true;
        noteChange();
    }
}

void UserDefault::removeAllEntries() {
    // One lock covers the clear and the save, so no set from another thread can land between them.
    // If the write fails, the table is still empty and dirty, and a later flush tries again.
    std::lock_guard<std::mutex> lock(_mutex);
    _entries.clear();
    _dirty = true;
    noteChange();
    save();
}

} // namespace engine
