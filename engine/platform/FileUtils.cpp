/*
 * Finds files by trying a name against search paths and resolution folders, and reads, writes,
 * lists and removes them, with property lists and zip entries handled in memory. Reads go from a
 * name through resolveFullPath to a full path and then to readFileBytes; writes take a full path
 * and replace the file atomically. Each instance remembers found paths and misses under its own
 * mutex, while the cache generation and the notice counts are shared by the process. Code that
 * makes, moves or removes a file calls noteFileChanged afterwards, or a remembered miss would go
 * on hiding it. Mutexes are taken in the order instance, live list, then an object's own.
 */
#include "engine/platform/FileUtils.h"

#include "engine/base/ByteReader.h"
#include "engine/platform/AtomicFile.h"

#include <dirent.h>
#include <expat.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/MissingFiles.h"

namespace engine {

namespace {

// Guards the making and swapping of the instance; getInstance reads the pointer without it once it
// is set.
std::mutex g_instanceMutex;
std::atomic<FileUtils*> g_instance{nullptr};
// Raised whenever earlier path resolutions may no longer hold: new search paths, resolutions or
// dictionary, a purge, or another instance.
std::atomic<std::uint64_t> g_cacheGeneration{0};
// Change notices, counted by the last part of the path noted (a folder counts for all).
constexpr std::size_t kNoticeBuckets = 64;
// Counts notices that may concern any name, such as a folder; changeNoticeCount adds it to each
// bucket's count.
std::atomic<std::uint64_t> g_noticesOfAll{0};
// Names that share a bucket move each other's count, which can only make a file look changed when
// it is not.
std::array<std::atomic<std::uint64_t>, kNoticeBuckets> g_noticesByName{};

// The count that a notice of path moves: the bucket of its last part, ASCII-lowercased as
// foldedBaseName takes it; kNoticeBuckets for a path that names no part.
std::size_t noticeBucketOf(const std::string& path) {
    // Trailing slashes are skipped, so "a/b/" and "a/b" both give the part "b"; "/" leaves nothing
    // and gives kNoticeBuckets.
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] == '/')
        --end;
    if (end == 0) return kNoticeBuckets;
    const std::size_t slash = path.find_last_of('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    const std::string_view base(path.data() + begin, end - begin);
    if (base == "." || base == "..") return kNoticeBuckets;
    std::uint32_t hash = 2166136261u;
    for (char c : base) {
        // Folded before hashing, so "A.png" and "a.png" land in the same bucket, in step with the
        // folded names of the misses.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash % kNoticeBuckets;
}

// Relaxed is enough for a bare counter: the settings themselves are passed between threads by the
// mutexes.
void nextCacheGeneration() {
    g_cacheGeneration.fetch_add(1, std::memory_order_relaxed);
}

// Every FileUtils alive, for noteFileChanged; never freed, so that an instance
// destroyed late at exit still finds it.
std::mutex& liveMutex() {
    // Guards liveInstances. It is taken before an instance's own mutex, so noteFileChanged must
    // not be called with a _mutex held.
    static auto* m = new std::mutex;
    return *m;
}
std::vector<FileUtils*>& liveInstances() {
    static auto* v = new std::vector<FileUtils*>;
    return *v;
}

// Misses remembered per instance at most; past it they start again from none.
constexpr std::size_t kMaxMisses = 4096;

// The last part of a path, ASCII-lowercased: a file system that ignores case makes
// "A.png" appear with "a.png". "" for a path that names no part ("/", "x/..").
std::string foldedBaseName(const std::string& path) {
    // Same cutting as in noticeBucketOf: "Res/UI/A.PNG" gives "a.png" and "Res/UI/" gives "ui".
    std::size_t end = path.size();
    while (end > 0 && path[end - 1] == '/')
        --end;
    if (end == 0) return "";
    const std::size_t slash = path.find_last_of('/', end - 1);
    const std::size_t begin = slash == std::string::npos ? 0 : slash + 1;
    std::string base = path.substr(begin, end - begin);
    if (base == "." || base == "..") return "";
    for (char& c : base)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return base;
}

// Maps the name asked for to the folded last part of the path that was tried. The two differ when
// the lookup dictionary renames a file, and a change notice carries the name on disk, so that is
// what the entry must be matched by.
void rememberMiss(std::unordered_map<std::string, std::string>& misses, const std::string& key,
                  const std::string& probed) {
    // With 4096 entries held, the next miss drops them all and leaves one; a forgotten miss only
    // costs another search.
    if (misses.size() >= kMaxMisses) misses.clear();
    misses.emplace(key, foldedBaseName(probed));
}

// Turns "img" into "img/" and leaves "img/" and "" as they are. The empty string must stay empty:
// as a resolution folder it means the search path itself, and a slash would make it the file
// system's root.
std::string withTrailingSlash(std::string path) {
    if (!path.empty() && path.back() != '/') path += '/';
    return path;
}

// Whole file into a malloc'd buffer; false when it is missing, a folder or unreadable.
// The buffer is sized from fstat and grown should the file be longer than it said.
bool readFileBytes(const std::string& path, unsigned char** outBytes, size_t* outSize) {
    // On success the buffer belongs to the caller, who frees it with free; on failure the outputs
    // are left untouched.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // Opening a folder for reading succeeds, so the type is checked on the open descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The spare byte leaves room for the read that finds the end. A file of 100 bytes gets 101:
    // the first read returns 100, the second has one free byte and returns 0, with no realloc. A
    // reported size of 0 starts at 4096.
    size_t capacity = st.st_size > 0 ? static_cast<size_t>(st.st_size) + 1 : 4096;
    auto* bytes = static_cast<unsigned char*>(std::malloc(capacity));
    if (bytes == nullptr) {
        ::close(fd);
        return false;
    }
    size_t size = 0;
    for (;;) {
        // A full buffer must grow before the next read: asking for 0 bytes would return 0 and pass
        // for the end of the file.
        if (size == capacity) {
            // Kept apart from bytes, because a failed realloc leaves the old block allocated and
            // it still has to be freed.
            auto* grown = static_cast<unsigned char*>(std::realloc(bytes, capacity * 2));
            if (grown == nullptr) {
                std::free(bytes);
                ::close(fd);
                return false;
            }
            bytes = grown;
            capacity *= 2;
        }
        const ssize_t n = ::read(fd, bytes + size, capacity - size);
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read; the same read is tried again.
            if (errno == EINTR) continue;
            // Saved first, since close and free may change errno before the message is made.
            const int err = errno;
            ::close(fd);
            std::free(bytes);
            log(LogLevel::Error, "FileUtils: cannot read %s: %s", path.c_str(), std::strerror(err));
            return false;
        }
        size += static_cast<size_t>(n);
    }
    ::close(fd);
    *outBytes = bytes;
    *outSize = size;
    return true;
}

// The shared path of the write methods: the target keeps its old content until the new file is
// complete, and writeFileAtomically gives the change notice itself.
bool writeAtomically(const std::string& fullPath, const char* bytes, size_t size) {
    return writeFileAtomically(fullPath, bytes, size, "FileUtils");
}

// --- XML property lists ---------------------------------------------------------

struct PlistFrame {
    // One open dict or array while its elements are being read.
    Value container; // a map or a vector
    std::string key;
    // Tells an empty key from no key: a key element without text is a valid name of "".
    bool hasKey = false;
};

// Builds a Value from expat's callbacks. An opening dict or array pushes a frame, a leaf element
// collects its text, and each finished value goes to the innermost open frame, or becomes the root
// when none is open. With key "a" and integer 1 in a dict, the key waits in the frame, 1 is stored
// under it, and the closing dict becomes the root.
struct PlistParser {
    XML_Parser parser = nullptr;
    // Open containers, the innermost last. A container is added to its parent only when it closes.
    std::vector<PlistFrame> stack;
    Value root;
    // Marks that root is set, whatever value it holds, so a second top-level value can be refused.
    bool haveRoot = false;
    // True between the start and the end of a leaf element; only then is text kept.
    bool collecting = false;
    std::string element;
    std::string text;
    std::string error;
    // Elements open now, the current one included; the outermost element has depth 1.
    int depth = 0;

    // Ends the parse with an error that cannot be resumed. Expat may still deliver a callback
    // after the stop, so the first message is kept and later ones are dropped.
    void fail(const std::string& message) {
        if (error.empty()) error = message;
        XML_StopParser(parser, XML_FALSE);
    }

    // Gives a finished value its place: the root, the waiting key of a dict, or the end of an
    // array.
    void add(Value v) {
        if (stack.empty()) {
            if (haveRoot) {
                fail("more than one top-level value");
                return;
            }
            root = std::move(v);
            haveRoot = true;
            return;
        }
        PlistFrame& top = stack.back();
        if (top.container.getType() == Value::Type::MAP) {
            if (!top.hasKey) {
                fail("a value without a key in a dict");
                return;
            }
            // A key that appears twice in a dict keeps its last value.
            top.container.asValueMap()[top.key] = std::move(v);
            // The key is used up; the next value in this dict needs a key of its own.
            top.hasKey = false;
        } else {
            top.container.asValueVector().push_back(std::move(v));
        }
    }

    static void XMLCALL onStart(void* userData, const XML_Char* name, const XML_Char** /*attrs*/) {
        auto* p = static_cast<PlistParser*>(userData);
        ++p->depth;
        // Leaf elements hold text only, so any element that opens inside one is an error.
        if (p->collecting) {
            p->fail(std::string("element <") + name + "> inside <" + p->element + ">");
            return;
        }
        const std::string n = name;
        if (n == "plist") {
            // The wrapper may only be the outermost element. It is not required: a dict or an
            // array at the top is read as well.
            if (p->depth != 1) p->fail("<plist> below the top");
        } else if (n == "dict") {
            p->stack.push_back(PlistFrame{Value(ValueMap{}), {}, false});
        } else if (n == "array") {
            p->stack.push_back(PlistFrame{Value(ValueVector{}), {}, false});
        } else if (n == "key" || n == "string" || n == "integer" || n == "real" || n == "date" ||
                   n == "data") {
            p->collecting = true;
            p->element = n;
            p->text.clear();
        } else if (n == "true" || n == "false") {
            // Booleans carry no text, so they are added at once and onEnd has nothing to do for
            // them.
            p->add(Value(n == "true"));
        } else {
            p->fail("unknown element <" + n + ">");
        }
    }

    // Closes a leaf by converting its collected text, or a container by handing it to its parent.
    static void XMLCALL onEnd(void* userData, const XML_Char* name) {
        auto* p = static_cast<PlistParser*>(userData);
        --p->depth;
        const std::string n = name;
        if (p->collecting) {
            p->collecting = false;
            if (n == "key") {
                if (p->stack.empty() || p->stack.back().container.getType() != Value::Type::MAP) {
                    p->fail("a <key> outside a dict");
                } else if (p->stack.back().hasKey) {
                    p->fail("two keys in a row (\"" + p->stack.back().key + "\")");
                } else {
                    // The key waits in the frame until the next value arrives; add then takes it.
                    p->stack.back().key = std::move(p->text);
                    p->stack.back().hasKey = true;
                }
            } else if (n == "string" || n == "date") {
                p->add(Value(std::move(p->text)));
            } else if (n == "integer") {
                // Small numbers become an int and larger ones a long long: 2147483647 is stored as
                // an int, 2147483648 as a long long.
                const std::int64_t v = Value(p->text).asInt64();
                if (v >= INT32_MIN && v <= INT32_MAX)
                    p->add(Value(static_cast<int>(v)));
                else
                    p->add(Value(static_cast<long long>(v)));
            } else if (n == "real") {
                p->add(Value(Value(p->text).asDouble()));
            } else if (n == "data") {
                // The decoded bytes are stored as a string, the same form in which writePlistValue
                // meets text that XML cannot carry.
                std::string bytes;
                if (!StringUtils::base64Decode(p->text, bytes))
                    p->fail("bad base64 in <data>");
                else
                    p->add(Value(std::move(bytes)));
            }
            return;
        }
        if (n == "dict" || n == "array") {
            PlistFrame frame = std::move(p->stack.back());
            // Popped before add is called, so that add sees the parent as the innermost frame, or
            // an empty stack for the root.
            p->stack.pop_back();
            // A dict that closes with a key still waiting is refused rather than stored without
            // it.
            if (frame.hasKey) {
                p->fail("key \"" + frame.key + "\" without a value");
                return;
            }
            p->add(std::move(frame.container));
        }
    }

    static void XMLCALL onText(void* userData, const XML_Char* s, int len) {
        auto* p = static_cast<PlistParser*>(userData);
        // Expat may deliver one text in several pieces, so each is appended. The indentation
        // between elements is dropped, as nothing is being collected there.
        if (p->collecting) p->text.append(s, static_cast<size_t>(len));
    }
};

// Parses an XML property list; false with a message when it is not one.
bool parsePlist(const char* data, int size, Value& out, std::string& error) {
    // Expat would report empty input as a syntax error; this gives a plainer message. The output
    // value is set only on success.
    if (data == nullptr || size <= 0) {
        error = "empty";
        return false;
    }
    if (size >= 7 && std::memcmp(data, "bplist0", 7) == 0) {
        error = "a binary property list, which is not read here";
        return false;
    }
    PlistParser p;
    // An encoding passed here takes precedence over the one the document declares.
    p.parser = XML_ParserCreate("UTF-8");
    XML_SetUserData(p.parser, &p);
    XML_SetElementHandler(p.parser, PlistParser::onStart, PlistParser::onEnd);
    XML_SetCharacterDataHandler(p.parser, PlistParser::onText);
    // The whole document is handed over in one call, marked as the last, so an unclosed element is
    // reported here.
    const auto status = XML_Parse(p.parser, data, size, XML_TRUE);
    if (status != XML_STATUS_OK) {
        // The parser's own message says more than expat's, which would only tell that parsing was
        // aborted. Expat's code and line must be read before the parser is freed.
        error = p.error.empty()
                    ? StringUtils::format("%s at line %lu", XML_ErrorString(XML_GetErrorCode(p.parser)),
                                          static_cast<unsigned long>(XML_GetCurrentLineNumber(p.parser)))
                    : p.error;
        XML_ParserFree(p.parser);
        return false;
    }
    XML_ParserFree(p.parser);
    // Well-formed XML can still hold no value, such as a plist element with nothing in it.
    if (!p.haveRoot) {
        error = "no value";
        return false;
    }
    out = std::move(p.root);
    return true;
}

// Tells whether a string can be written as XML text and read back unchanged. Strings that cannot
// are written as data, and dict keys that cannot are left out.
bool fitsXmlText(const std::string& s) {
    std::u16string unused;
    // Only the success of the conversion matters; the UTF-16 text is thrown away.
    if (!StringUtils::UTF8ToUTF16(s, unused)) return false;
    for (unsigned char c : s) {
        // XML 1.0 allows no control characters below 0x20 but tab, line feed and carriage return,
        // not even escaped.
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') return false;
    }
    // The UTF-8 forms of U+FFFE and U+FFFF, which XML 1.0 excludes too.
    return s.find("\xEF\xBF\xBE") == std::string::npos && s.find("\xEF\xBF\xBF") == std::string::npos;
}

// The caller checks the text with fitsXmlText first; this only escapes the characters that have a
// meaning in markup, and the carriage return.
void appendXmlText(std::string& out, const std::string& s) {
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
        case '\r':
            out += "&#13;";
            break; // a raw CR would be read back as a line feed
        default:
            out += c;
            break;
        }
    }
}

// Declared ahead because it and writePlistScalarOrContainer call each other for nested values.
void writePlistValue(std::string& out, const Value& v, int depth, const std::string& path);

void writePlistIndent(std::string& out, int depth) {
    // Tabs are for readers only: they fall between elements, where the parser keeps no text.
    out.append(static_cast<size_t>(depth), '\t');
}

// Returns false with nothing written, not even the indent, for a type that has no property-list
// form, so the caller can log it.
bool writePlistScalarOrContainer(std::string& out, const Value& v, int depth, const std::string& path) {
    switch (v.getType()) {
    case Value::Type::NONE:
    case Value::Type::INT_KEY_MAP:
        return false;
    default:
        writePlistValue(out, v, depth, path);
        return true;
    }
}

// Writes one value and, through recursion, all it holds. The path serves the log messages alone:
// the third item of the list under "levels" is "/levels[2]", and its entry "name" is
// "/levels[2]/name".
void writePlistValue(std::string& out, const Value& v, int depth, const std::string& path) {
    writePlistIndent(out, depth);
    switch (v.getType()) {
    case Value::Type::BYTE:
    case Value::Type::INTEGER:
    case Value::Type::INT64:
        out += "<integer>" + v.asString() + "</integer>\n";
        break;
    case Value::Type::FLOAT:
    case Value::Type::DOUBLE:
        out += "<real>" + v.asString() + "</real>\n";
        break;
    case Value::Type::BOOLEAN:
        out += v.asBool() ? "<true/>\n" : "<false/>\n";
        break;
    case Value::Type::STRING: {
        const std::string s = v.asString();
        if (fitsXmlText(s)) {
            out += "<string>";
            appendXmlText(out, s);
            out += "</string>\n";
        } else {
            // Bytes XML cannot carry; they read back as the same text.
            out += "<data>" +
                   StringUtils::base64Encode(reinterpret_cast<const unsigned char*>(s.data()), s.size()) +
                   "</data>\n";
        }
        break;
    }
    case Value::Type::VECTOR: {
        const ValueVector& vec = v.asValueVector();
        if (vec.empty()) {
            out += "<array/>\n";
            break;
        }
        out += "<array>\n";
        for (size_t i = 0; i < vec.size(); ++i) {
            const std::string itemPath = path + "[" + std::to_string(i) + "]";
            // An item left out closes the gap: of three items with an empty Value in the middle,
            // two are written, and the third is read back at index 1.
            if (!writePlistScalarOrContainer(out, vec[i], depth + 1, itemPath)) {
                log(LogLevel::Warn, "FileUtils: %s (%s) has no property-list form and is left out",
                    itemPath.c_str(), Value::typeName(vec[i].getType()));
            }
        }
        writePlistIndent(out, depth);
        out += "</array>\n";
        break;
    }
    case Value::Type::MAP: {
        const ValueMap& map = v.asValueMap();
        if (map.empty()) {
            out += "<dict/>\n";
            break;
        }
        // Pointers into the map, so sorting moves no key or value.
        std::vector<const ValueMap::value_type*> entries;
        for (const auto& e : map)
            entries.push_back(&e);
        // Sorted by key, so equal maps give the same bytes in whatever order the map walks its
        // entries.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        out += "<dict>\n";
        for (const auto* e : entries) {
            const std::string itemPath = path + "/" + e->first;
            const Value::Type t = e->second.getType();
            // Tested before the key is written: a key without its value would make the parser
            // refuse the whole document.
            if (!fitsXmlText(e->first) || t == Value::Type::NONE || t == Value::Type::INT_KEY_MAP) {
                log(LogLevel::Warn, "FileUtils: %s (%s) has no property-list form and is left out",
                    itemPath.c_str(), Value::typeName(t));
                continue;
            }
            writePlistIndent(out, depth + 1);
            out += "<key>";
            appendXmlText(out, e->first);
            out += "</key>\n";
            writePlistValue(out, e->second, depth + 1, itemPath);
        }
        writePlistIndent(out, depth);
        out += "</dict>\n";
        break;
    }
    // Nothing to write; the containers filter these types out before they call.
    case Value::Type::NONE:
    case Value::Type::INT_KEY_MAP:
        break;
    }
}

// The callers pass a map or a vector as root, so there is always one top-level value to read back.
std::string plistDocument(const Value& root) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                      "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                      "<plist version=\"1.0\">\n";
    writePlistValue(out, root, 0, "");
    out += "</plist>\n";
    return out;
}

// --- zip archives ----------------------------------------------------------------

using bytes::get16;
using bytes::get32;

// The bytes of one entry of a zip archive held in memory; false when absent or damaged.
bool zipEntry(const unsigned char* zip, size_t size, const std::string& name, std::string& out,
              std::string& error) {
    // End of central directory: 22 bytes plus a comment of up to 65535.
    if (size < 22) {
        error = "too short for a zip archive";
        return false;
    }
    size_t eocd = std::string::npos;
    // The record sits at the end, behind a comment of unknown length, so only the last 65557 bytes
    // can hold its start. In an archive of 100000 bytes the search stops at 34443; in a short one
    // it stops at 0.
    const size_t lowest = size > 22 + 65535 ? size - 22 - 65535 : 0;
    // The test comes before the decrement: with 100 bytes i starts at 79 and the first offset
    // looked at is 78, the last place where 22 bytes fit. Going backwards finds the record nearest
    // the end first.
    for (size_t i = size - 22 + 1; i-- > lowest;) {
        if (get32(zip + i) == 0x06054b50) {
            eocd = i;
            break;
        }
    }
    if (eocd == std::string::npos) {
        error = "no zip directory";
        return false;
    }
    // From the end record: the total number of entries, then the offset of the central directory.
    const size_t entries = get16(zip + eocd + 10);
    size_t pos = get32(zip + eocd + 16);
    for (size_t k = 0; k < entries; ++k) {
        // The first test keeps the unsigned subtraction from wrapping. It also catches a step past
        // the end made by the lengths of the entry before.
        if (pos > size || size - pos < 46 || get32(zip + pos) != 0x02014b50) {
            error = "damaged zip directory";
            return false;
        }
        const unsigned method = get16(zip + pos + 10);
        // Sizes are taken from the directory, because the local header may hold zeros when the
        // archive was written as a stream.
        const size_t compressed = get32(zip + pos + 20);
        const size_t uncompressed = get32(zip + pos + 24);
        const size_t nameLen = get16(zip + pos + 28);
        const size_t extraLen = get16(zip + pos + 30);
        const size_t commentLen = get16(zip + pos + 32);
        const size_t local = get32(zip + pos + 42);
        // The fixed 46 bytes are known to fit, so only the name behind them is checked before it
        // is read.
        if (size - pos - 46 < nameLen) {
            error = "damaged zip directory";
            return false;
        }
        const std::string entryName(reinterpret_cast<const char*>(zip + pos + 46), nameLen);
        // Moved on before the names are compared, so that skipping an entry needs no more than
        // continue.
        pos += 46 + nameLen + extraLen + commentLen;
        // Names must match exactly, folders and letter case included; the first match is used.
        if (entryName != name) continue;

        if (local > size || size - local < 30 || get32(zip + local) != 0x04034b50) {
            error = "damaged zip entry";
            return false;
        }
        // The name and extra lengths are read again from the local header, since its extra field
        // may be longer or shorter than the directory's. With a name of 5 bytes and no extra field
        // the data begins 35 bytes after the header.
        const size_t dataStart = local + 30 + get16(zip + local + 26) + get16(zip + local + 28);
        if (dataStart > size || size - dataStart < compressed) {
            error = "truncated zip entry";
            return false;
        }
        const unsigned char* src = zip + dataStart;
        // Method 0 is stored data: the bytes are copied as they are.
        if (method == 0) {
            out.assign(reinterpret_cast<const char*>(src), compressed);
            return true;
        }
        if (method != 8) {
            error = "unsupported zip compression " + std::to_string(method);
            return false;
        }
        // Sized in full beforehand, so a single inflate call can finish the entry.
        out.assign(uncompressed, '\0');
        z_stream zs{};
        // Negative window bits select raw deflate: zip entries carry no zlib header or checksum.
        if (inflateInit2(&zs, -MAX_WBITS) != Z_OK) {
            error = "inflate failed";
            return false;
        }
        zs.next_in = const_cast<unsigned char*>(src);
        zs.avail_in = static_cast<uInt>(compressed);
        zs.next_out = reinterpret_cast<unsigned char*>(out.data());
        zs.avail_out = static_cast<uInt>(uncompressed);
        const int rc = inflate(&zs, Z_FINISH);
        // Both tests are needed: a stream that ends early would otherwise leave zero bytes at the
        // end of the output.
        const bool complete = rc == Z_STREAM_END && zs.total_out == uncompressed;
        inflateEnd(&zs);
        if (!complete) {
            error = "damaged compressed data";
            return false;
        }
        return true;
    }
    error = "no such entry";
    return false;
}

} // namespace

// --- instance ------------------------------------------------------------------

FileUtils* FileUtils::getInstance() {
    // The usual path takes no lock. The acquire pairs with the release store below, so a thread
    // that sees the pointer also sees the finished object.
    FileUtils* instance = g_instance.load(std::memory_order_acquire);
    if (instance != nullptr) return instance;
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // Looked at again under the lock, as another thread may have made the instance since the first
    // test.
    instance = g_instance.load(std::memory_order_relaxed);
    if (instance == nullptr) {
        instance = new FileUtils();
        if (!instance->init()) {
            // A failed init is only logged: the instance is still published, so callers never get
            // null.
            log(LogLevel::Error, "FileUtils: initialisation failed");
        }
        g_instance.store(instance, std::memory_order_release);
    }
    return instance;
}

// Deletes the current instance, if there is one; a later getInstance makes a new one.
void FileUtils::destroyInstance() {
    // Queued writes go through the instance: none may be left holding it.
    BackgroundWriter::waitUntilDone();
    FileUtils* instance;
    {
        // Locked only after the wait: a queued job that calls getInstance may need this mutex, and
        // waiting with it held would block both threads.
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        instance = g_instance.exchange(nullptr);
    }
    nextCacheGeneration();
    // Outside the lock, as the pointer is already out of reach of new callers. Deleting null does
    // nothing.
    delete instance;
}

// Swaps the shared instance and returns the old one, which may be null and is then the caller's to
// delete. The delegate is used as given: init is not called on it. A null delegate makes the next
// getInstance build a default instance.
FileUtils* FileUtils::setDelegate(FileUtils* delegate) {
    // The caller may free the old instance; queued writes finish with it first.
    BackgroundWriter::waitUntilDone();
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    nextCacheGeneration();
    return g_instance.exchange(delegate);
}

// Each instance registers itself, so change notices also reach those that are not the shared one.
FileUtils::FileUtils() {
    std::lock_guard<std::mutex> lock(liveMutex());
    liveInstances().push_back(this);
}

FileUtils::~FileUtils() {
    // Waits for a running noteFileChanged, which holds this mutex while it walks the list.
    std::lock_guard<std::mutex> lock(liveMutex());
    auto& live = liveInstances();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

// Fills in defaults only where no path was set before, but starts the resolutions and search paths
// afresh.
bool FileUtils::init() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (_defaultResRootPath.empty()) _defaultResRootPath = "assets/";
    if (_writablePath.empty()) {
        // Hosts set the app's own folder; this keeps a bare process working.
        std::error_code ec;
        std::string tmp = std::filesystem::temp_directory_path(ec).string();
        if (ec || tmp.empty()) tmp = "/tmp";
        _writablePath = withTrailingSlash(tmp) + "pelmora-writable/";
    }
    // One empty resolution means files are looked for in the search path itself.
    _searchResolutionsOrderArray = {""};
    _originalSearchPaths.clear();
    rebuildSearchPathsLocked();
    return true;
}

// --- search state --------------------------------------------------------------

std::string FileUtils::resolvedSearchPathLocked(const std::string& path) const {
    // Absolute paths stand as they are, others go below the resource root: with the root
    // "assets/", "img" becomes "assets/img/" and "" becomes "assets/". As with the other names
    // ending in Locked, the caller holds _mutex.
    if (!path.empty() && path[0] == '/') return withTrailingSlash(path);
    return withTrailingSlash(_defaultResRootPath + path);
}

// For changes that can alter any result: found paths go as well as misses.
void FileUtils::forgetResolvedLocked() {
    _fullPathCache.clear();
    forgetMissesLocked(nullptr);
}

void FileUtils::forgetMissesLocked(const std::string* foldedBase) {
    // Raised even when no entry matches: a search running unlocked compares it with the value it
    // started from and then does not record its miss.
    ++_missEpoch;
    if (foldedBase == nullptr) {
        _missedNames.clear();
        _missedPaths.clear();
        return;
    }
    // Compares the last part only, so a new "ui/a.png" also drops a miss of "map/a.png"; that
    // merely costs another search.
    const auto named = [foldedBase](const auto& entry) { return entry.second == *foldedBase; };
    std::erase_if(_missedNames, named);
    std::erase_if(_missedPaths, named);
}

// To be called after the change on disk, so that a search begun afterwards sees the new state. It
// drops misses in all live instances and leaves found paths cached.
void FileUtils::noteFileChanged(const std::string& path) {
    const std::string base = foldedBaseName(path);
    // A folder (made, or moved in with what it holds) may answer any miss below it.
    struct stat st {};
    // A removed folder fails the stat and is handled by name like a file: its going cannot make a
    // missing file appear.
    const bool everything = base.empty() || (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
    const std::size_t bucket = noticeBucketOf(path);
    if (everything || bucket >= kNoticeBuckets)
        g_noticesOfAll.fetch_add(1, std::memory_order_acq_rel);
    else
        g_noticesByName[bucket].fetch_add(1, std::memory_order_acq_rel);
    std::lock_guard<std::mutex> liveLock(liveMutex());
    for (FileUtils* fu : liveInstances()) {
        std::lock_guard<std::mutex> lock(fu->_mutex);
        // A null name drops every miss. Each instance is locked only for its own turn.
        fu->forgetMissesLocked(everything ? nullptr : &base);
    }
}

// Derives the searched folders from the paths as they were given, so a changed root moves the
// relative ones along. With the root "assets/", the paths "a" and "/b" give "assets/a/", "/b/" and
// "assets/".
void FileUtils::rebuildSearchPathsLocked() {
    _searchPathArray.clear();
    bool hasRoot = false;
    for (const auto& p : _originalSearchPaths) {
        std::string full = resolvedSearchPathLocked(p);
        // A caller who lists the root, for example as "", decides its place in the order, and it
        // is not added a second time.
        if (full == _defaultResRootPath) hasRoot = true;
        _searchPathArray.push_back(std::move(full));
    }
    // The root stays the last folder searched.
    if (!hasRoot) _searchPathArray.push_back(_defaultResRootPath);
    forgetResolvedLocked();
    nextCacheGeneration();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& searchPaths) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Kept unresolved for later rebuilds; the list replaces the earlier one whole.
    _originalSearchPaths = searchPaths;
    rebuildSearchPathsLocked();
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Compared in resolved form, so "img" and "img/" count as one folder. Adding a path again
    // moves it to the front or the back instead of listing it twice.
    const std::string full = resolvedSearchPathLocked(path);
    _originalSearchPaths.erase(
        std::remove_if(_originalSearchPaths.begin(), _originalSearchPaths.end(),
                       [&](const std::string& p) { return resolvedSearchPathLocked(p) == full; }),
        _originalSearchPaths.end());
    if (front)
        _originalSearchPaths.insert(_originalSearchPaths.begin(), path);
    else
        _originalSearchPaths.push_back(path);
    rebuildSearchPathsLocked();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // The resolved folders with the root among them, not the list that was passed in.
    return _searchPathArray;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    std::lock_guard<std::mutex> lock(_mutex);
    _defaultResRootPath = withTrailingSlash(path);
    rebuildSearchPathsLocked();
}

std::string FileUtils::getDefaultResourceRootPath() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _defaultResRootPath;
}

// Brings entries to one form and drops repeats, keeping the first: "hd" and "hd/" give "hd/" and,
// added at the end, "".
void FileUtils::setSearchResolutionsOrder(const std::vector<std::string>& searchResolutionsOrder) {
    std::lock_guard<std::mutex> lock(_mutex);
    _searchResolutionsOrderArray.clear();
    bool hasEmpty = false;
    for (const auto& r : searchResolutionsOrder) {
        std::string entry = withTrailingSlash(r);
        if (entry.empty()) hasEmpty = true;
        if (std::find(_searchResolutionsOrderArray.begin(), _searchResolutionsOrderArray.end(), entry) ==
            _searchResolutionsOrderArray.end()) {
            _searchResolutionsOrderArray.push_back(std::move(entry));
        }
    }
    // Without an empty entry, files lying directly in a search path would not be found.
    if (!hasEmpty) _searchResolutionsOrderArray.push_back("");
    forgetResolvedLocked();
    nextCacheGeneration();
}

void FileUtils::addSearchResolutionsOrder(const std::string& order, bool front) {
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string entry = withTrailingSlash(order);
    auto& arr = _searchResolutionsOrderArray;
    // Removed first, so adding a known resolution moves it.
    arr.erase(std::remove(arr.begin(), arr.end(), entry), arr.end());
    if (front) {
        arr.insert(arr.begin(), entry);
    } else if (!entry.empty() && !arr.empty() && arr.back().empty()) {
        // Adding "sd" to "hd/", "" gives "hd/", "sd/", "": the fallback stays last.
        arr.insert(arr.end() - 1, entry); // before the search path itself
    } else {
        arr.push_back(entry);
    }
    forgetResolvedLocked();
    nextCacheGeneration();
}

std::vector<std::string> FileUtils::getSearchResolutionsOrder() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchResolutionsOrderArray;
}

void FileUtils::setFilenameLookupDictionary(const ValueMap& filenameLookupDict) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Found paths and misses were reached through the old mapping, so both are forgotten with it.
    _filenameLookupDict = filenameLookupDict;
    forgetResolvedLocked();
    nextCacheGeneration();
}

// Maps a name once, without looking the result up again. A name that is not in the dictionary, or
// maps to an empty string, comes back unchanged.
std::string FileUtils::getNewFilename(const std::string& filename) const {
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _filenameLookupDict.find(filename);
    if (it == _filenameLookupDict.end()) return filename;
    const std::string mapped = it->second.asString();
    return mapped.empty() ? filename : mapped;
}

void FileUtils::setWritablePath(const std::string& writablePath) {
    std::lock_guard<std::mutex> lock(_mutex);
    _writablePath = withTrailingSlash(writablePath);
    // The folder is not made here; the next getWritablePath does that.
    _writablePathChecked = false;
}

// Makes the folder on the first call after the path is set, and returns the path even if that
// failed.
std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        path = _writablePath;
        if (_writablePathChecked) return path;
        // Set before the attempt, so a failure is not repeated and logged on each call.
        _writablePathChecked = true;
    }
    // Called with _mutex released: createDirectory leads to noteFileChanged, which locks every
    // live instance, this one too.
    if (!createDirectory(path))
        log(LogLevel::Error, "FileUtils: cannot create the writable folder %s", path.c_str());
    return path;
}

void FileUtils::setPopupNotify(bool notify) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Switches the warnings about files not found; resolution itself is the same either way.
    _popupNotify = notify;
}

bool FileUtils::isPopupNotify() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _popupNotify;
}

// --- resolution ------------------------------------------------------------------

bool FileUtils::isAbsolutePath(const std::string& path) const {
    return !path.empty() && path[0] == '/';
}

bool FileUtils::isFileExistInternal(const std::string& filePath) const {
    if (filePath.empty()) return false;
    struct stat st {};
    // stat follows links, so a link to a file counts as a file, while a folder or a dangling link
    // does not.
    return ::stat(filePath.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool FileUtils::isDirectoryExistInternal(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    struct stat st {};
    return ::stat(dirPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Joins the two parts and tests the result; "" tells the search to go on with the next candidate.
std::string FileUtils::getFullPathForDirectoryAndFilename(const std::string& directory,
                                                          const std::string& filename) const {
    if (filename.empty()) return "";
    std::string ret = directory;
    if (!ret.empty() && ret.back() != '/') ret += '/';
    ret += filename;
    return isFileExistInternal(ret) ? ret : "";
}

// Puts the resolution folder between the name's own folder and its last part: "ui/a.png" with
// "hd/" in "assets/" is looked for as "assets/ui/hd/a.png".
std::string FileUtils::getPathForFilename(const std::string& filename, const std::string& resolutionDirectory,
                                          const std::string& searchPath) const {
    std::string directory;
    std::string file = filename;
    const auto slash = filename.find_last_of('/');
    if (slash != std::string::npos) {
        directory = filename.substr(0, slash + 1);
        file = filename.substr(slash + 1);
    }
    return getFullPathForDirectoryAndFilename(searchPath + directory + resolutionDirectory, file);
}

// The search behind the name-based methods: the caches first, then each search path with each
// resolution. It returns "" when nothing is found, and notify only decides whether that may be
// logged.
std::string FileUtils::resolveFullPath(const std::string& filename, bool notify) const {
    if (filename.empty()) return "";
    // An absolute path is returned without a look at the disk, so a result is no proof that the
    // file exists.
    if (isAbsolutePath(filename)) return filename;

    // Copies taken under the lock, so another thread may change the settings while this search
    // runs.
    std::vector<std::string> searchPaths;
    std::vector<std::string> resolutions;
    std::uint64_t epoch = 0;
    bool known = false; // a miss remembered
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _fullPathCache.find(filename);
        if (it != _fullPathCache.end()) return it->second;
        notify = notify && _popupNotify;
        // A remembered miss skips the disk but still goes through the report below, as an earlier
        // quiet lookup may have recorded it.
        known = _missedNames.count(filename) != 0;
        if (!known) {
            searchPaths = _searchPathArray;
            resolutions = _searchResolutionsOrderArray;
            epoch = _missEpoch;
        }
    }
    if (known) {
        if (notify && firstReportOfMissingFile(filename))
            log(LogLevel::Warn, "FileUtils: file not found: %s", filename.c_str());
        return "";
    }
    // The search runs unlocked: the virtuals it calls may come back into this object.
    const std::string newName = getNewFilename(filename);
    // The search path weighs more than the resolution: a file lying directly in the first path
    // wins over one in the "hd/" folder of the second.
    for (const auto& searchPath : searchPaths) {
        for (const auto& resolution : resolutions) {
            std::string full = getPathForFilename(newName, resolution, searchPath);
            if (!full.empty()) {
                std::lock_guard<std::mutex> lock(_mutex);
                // Stored under the name asked for, not the mapped one, as that is what the next
                // lookup begins with.
                _fullPathCache.emplace(filename, full);
                return full;
            }
        }
    }
    {
        // Not when a file appeared or the search changed meanwhile: the miss may be stale.
        std::lock_guard<std::mutex> lock(_mutex);
        // The key is the name asked for; the mapped name supplies the last part that change
        // notices are matched against.
        if (_missEpoch == epoch) rememberMiss(_missedNames, filename, newName);
    }
    if (notify && firstReportOfMissingFile(filename))
        log(LogLevel::Warn, "FileUtils: file not found: %s", filename.c_str());
    return "";
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    return resolveFullPath(filename, true);
}

// For changes on disk that no notice told of; caches elsewhere can see the purge by the
// generation.
void FileUtils::purgeCachedEntries() {
    std::lock_guard<std::mutex> lock(_mutex);
    forgetResolvedLocked();
    nextCacheGeneration();
}

std::uint64_t FileUtils::cacheGeneration() {
    return g_cacheGeneration.load(std::memory_order_relaxed);
}

// Meant for comparing: an equal count later means that no notice for this name, or for all names,
// came in between. A different count may also come from another name in the same bucket.
std::uint64_t FileUtils::changeNoticeCount(const std::string& path) {
    // Both only grow, so their sum moves whenever either does.
    const std::uint64_t all = g_noticesOfAll.load(std::memory_order_acquire);
    const std::size_t bucket = noticeBucketOf(path);
    return bucket >= kNoticeBuckets ? all : all + g_noticesByName[bucket].load(std::memory_order_acquire);
}

std::string FileUtils::fullPathFromRelativeFile(const std::string& filename,
                                                const std::string& relativeFile) const {
    if (isAbsolutePath(filename)) return filename;
    const auto slash = relativeFile.find_last_of('/');
    // Keeps the folder of relativeFile and puts the mapped name behind it: "b.png" beside
    // "maps/a.tmx" gives "maps/b.png". Without a slash there is no folder, and the name stands
    // alone. The disk is not checked.
    return relativeFile.substr(0, slash == std::string::npos ? 0 : slash + 1) + getNewFilename(filename);
}

bool FileUtils::isFileExist(const std::string& filename) const {
    if (filename.empty()) return false;
    if (isAbsolutePath(filename)) {
        std::uint64_t epoch = 0;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            // Only misses are remembered for absolute paths; a file that was there is looked up
            // again each time, so its removal is noticed.
            if (_missedPaths.count(filename) != 0) return false;
            epoch = _missEpoch;
        }
        if (isFileExistInternal(filename)) return true;
        std::lock_guard<std::mutex> lock(_mutex);
        // Skipped when a notice came during the check, since the file may have appeared after it
        // was looked for.
        if (_missEpoch == epoch) rememberMiss(_missedPaths, filename, filename);
        return false;
    }
    // The qualified name calls this class's own search even if a subclass overrides it. A mere
    // question logs no warning.
    return !FileUtils::resolveFullPath(filename, false).empty();
}

// Like the search for files, but uncached and without the lookup dictionary. The result ends in a
// slash, so names can be appended directly.
std::string FileUtils::fullPathForDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return "";
    if (isAbsolutePath(dirPath)) return isDirectoryExistInternal(dirPath) ? withTrailingSlash(dirPath) : "";
    const std::vector<std::string> searchPaths = getSearchPaths();
    const std::vector<std::string> resolutions = getSearchResolutionsOrder();
    for (const auto& searchPath : searchPaths) {
        for (const auto& resolution : resolutions) {
            // The resolution comes after the folder here: "ui" with "hd/" in "assets/" is tried as
            // "assets/ui/hd/".
            const std::string full = withTrailingSlash(searchPath + withTrailingSlash(dirPath) + resolution);
            if (isDirectoryExistInternal(full)) return full;
        }
    }
    return "";
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    return !fullPathForDirectory(dirPath).empty();
}

// --- reading -----------------------------------------------------------------------

Data FileUtils::getDataFromFile(const std::string& filename) const {
    Data data;
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return data;
    unsigned char* bytes = nullptr;
    size_t size = 0;
    // The buffer itself is handed over without a copy, so it must not be freed here.
    if (readFileBytes(fullPath, &bytes, &size)) data.fastSet(bytes, static_cast<ssize_t>(size));
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    const Data data = getDataFromFile(filename);
    if (data.isNull()) return "";
    // Built with an explicit length, so zero bytes inside the file are kept.
    return std::string(reinterpret_cast<const char*>(data.getBytes()), static_cast<size_t>(data.getSize()));
}

// The caller frees the result with free. Null means failure; an empty file gives a buffer and the
// size 0. The mode is ignored: bytes are returned as stored.
unsigned char* FileUtils::getFileData(const std::string& filename, const char* /*mode*/, long* size) const {
    // Set before anything can fail, so each early return reports 0.
    if (size) *size = 0;
    const std::string fullPath = fullPathForFilename(filename);
    if (fullPath.empty()) return nullptr;
    unsigned char* bytes = nullptr;
    size_t n = 0;
    if (!readFileBytes(fullPath, &bytes, &n)) return nullptr;
    if (size) *size = static_cast<long>(n);
    return bytes;
}

unsigned char* FileUtils::getFileDataFromZip(const std::string& zipFilePath, const std::string& filename,
                                             long* size) const {
    if (size) *size = 0;
    if (zipFilePath.empty() || filename.empty()) return nullptr;
    // The archive is read whole on each call, and is found through the search paths like any other
    // file.
    const Data zip = getDataFromFile(zipFilePath);
    if (zip.isNull()) return nullptr;
    std::string entry;
    std::string error;
    if (!zipEntry(zip.getBytes(), static_cast<size_t>(zip.getSize()), filename, entry, error)) {
        log(LogLevel::Error, "FileUtils: cannot read %s from %s: %s", filename.c_str(), zipFilePath.c_str(),
            error.c_str());
        return nullptr;
    }
    // At least one byte is asked for, as malloc(0) may return null, which would look like a
    // failure. The caller frees the buffer with free.
    auto* bytes = static_cast<unsigned char*>(std::malloc(entry.empty() ? 1 : entry.size()));
    if (bytes == nullptr) return nullptr;
    std::memcpy(bytes, entry.data(), entry.size());
    if (size) *size = static_cast<long>(entry.size());
    return bytes;
}

// An empty map stands for a failure as well as for an empty dict; only the log tells them apart.
ValueMap FileUtils::getValueMapFromData(const char* data, int size) const {
    Value root;
    std::string error;
    if (!parsePlist(data, size, root, error)) {
        log(LogLevel::Error, "FileUtils: not a property list: %s", error.c_str());
        return ValueMap();
    }
    if (root.getType() != Value::Type::MAP) {
        log(LogLevel::Error, "FileUtils: the property list holds a %s, not a dict",
            Value::typeName(root.getType()));
        return ValueMap();
    }
    // Moved out of the local root, which is about to go, to save copying the whole tree.
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromData(const char* data, int size) const {
    Value root;
    std::string error;
    if (!parsePlist(data, size, root, error)) {
        log(LogLevel::Error, "FileUtils: not a property list: %s", error.c_str());
        return ValueVector();
    }
    // The top-level type must match: a dict is not wrapped into a list.
    if (root.getType() != Value::Type::VECTOR) {
        log(LogLevel::Error, "FileUtils: the property list holds a %s, not an array",
            Value::typeName(root.getType()));
        return ValueVector();
    }
    return std::move(root.asValueVector());
}

// Parses by itself rather than through getValueMapFromData, so that the messages can name the
// file.
ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    const Data data = getDataFromFile(filename);
    if (data.isNull()) {
        log(LogLevel::Error, "FileUtils: property list %s is missing or empty", filename.c_str());
        return ValueMap();
    }
    // parsePlist takes the size as an int, so a larger file is not handed to it.
    if (data.getSize() > INT32_MAX) return ValueMap();
    Value root;
    std::string error;
    if (!parsePlist(reinterpret_cast<const char*>(data.getBytes()), static_cast<int>(data.getSize()), root,
                    error)) {
        log(LogLevel::Error, "FileUtils: %s is not a property list: %s", filename.c_str(), error.c_str());
        return ValueMap();
    }
    if (root.getType() != Value::Type::MAP) {
        log(LogLevel::Error, "FileUtils: %s holds a %s, not a dict", filename.c_str(),
            Value::typeName(root.getType()));
        return ValueMap();
    }
    return std::move(root.asValueMap());
}

// The array counterpart of getValueMapFromFile, with an empty vector for each failure.
ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    const Data data = getDataFromFile(filename);
    if (data.isNull()) {
        log(LogLevel::Error, "FileUtils: property list %s is missing or empty", filename.c_str());
        return ValueVector();
    }
    if (data.getSize() > INT32_MAX) return ValueVector();
    Value root;
    std::string error;
    if (!parsePlist(reinterpret_cast<const char*>(data.getBytes()), static_cast<int>(data.getSize()), root,
                    error)) {
        log(LogLevel::Error, "FileUtils: %s is not a property list: %s", filename.c_str(), error.c_str());
        return ValueVector();
    }
    if (root.getType() != Value::Type::VECTOR) {
        log(LogLevel::Error, "FileUtils: %s holds a %s, not an array", filename.c_str(),
            Value::typeName(root.getType()));
        return ValueVector();
    }
    return std::move(root.asValueVector());
}

// --- writing -----------------------------------------------------------------------

bool FileUtils::writeToFile(const ValueMap& dict, const std::string& fullPath) const {
    return writeValueMapToFile(dict, fullPath);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& fullPath) const {
    // The document is finished in memory before the target is touched.
    const std::string doc = plistDocument(Value(dict));
    return writeAtomically(fullPath, doc.data(), doc.size());
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vecData, const std::string& fullPath) const {
    const std::string doc = plistDocument(Value(vecData));
    return writeAtomically(fullPath, doc.data(), doc.size());
}

bool FileUtils::writeStringToFile(const std::string& dataStr, const std::string& fullPath) const {
    // The length is passed along, so zero bytes in the string are written too.
    return writeAtomically(fullPath, dataStr.data(), dataStr.size());
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    // Null data writes an empty file instead of failing.
    if (data.isNull()) return writeAtomically(fullPath, "", 0);
    return writeAtomically(fullPath, reinterpret_cast<const char*>(data.getBytes()),
                           static_cast<size_t>(data.getSize()));
}

// --- folders -----------------------------------------------------------------------

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    // Nothing changed on disk, so no notice is given and the remembered misses stay.
    if (isDirectoryExistInternal(dirPath)) return true;
    std::error_code ec;
    std::filesystem::create_directories(dirPath, ec);
    noteFileChanged(dirPath);
    // An error does not count if the folder is there now, as when another process made it in the
    // meantime.
    if (ec && !isDirectoryExistInternal(dirPath)) {
        log(LogLevel::Error, "FileUtils: cannot create folder %s: %s", dirPath.c_str(), ec.message().c_str());
        return false;
    }
    return isDirectoryExistInternal(dirPath);
}

bool FileUtils::removeDirectory(const std::string& dirPath) const {
    if (dirPath.empty() || dirPath == "/") return false;
    struct stat st {};
    // lstat describes a link itself, so a link to a folder is refused here and the folder it
    // points to keeps its content.
    if (::lstat(dirPath.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    std::error_code ec;
    std::filesystem::remove_all(dirPath, ec);
    // Noted before the error is looked at, because a removal that stops halfway has already
    // changed the disk.
    noteFileChanged(dirPath);
    if (ec) {
        log(LogLevel::Error, "FileUtils: cannot remove folder %s: %s", dirPath.c_str(), ec.message().c_str());
        return false;
    }
    return true;
}

// Returns false without logging when the file is not there; unlink removes a link, not what it
// points to.
bool FileUtils::removeFile(const std::string& filepath) const {
    if (filepath.empty()) return false;
    const bool removed = ::unlink(filepath.c_str()) == 0;
    if (removed) noteFileChanged(filepath);
    return removed;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    if (oldFullPath.empty() || newFullPath.empty()) return false;
    // An existing file at the new path is replaced in one step.
    if (std::rename(oldFullPath.c_str(), newFullPath.c_str()) != 0) {
        log(LogLevel::Error, "FileUtils: cannot rename %s to %s: %s", oldFullPath.c_str(),
            newFullPath.c_str(), std::strerror(errno));
        return false;
    }
    // Both names changed: one file went away, and a miss remembered for the other may now be
    // wrong.
    noteFileChanged(oldFullPath);
    noteFileChanged(newFullPath);
    return true;
}

bool FileUtils::renameFile(const std::string& path, const std::string& oldName,
                           const std::string& name) const {
    // Both names are taken within the same folder, and the overload for full paths does the work
    // and the notices.
    const std::string dir = withTrailingSlash(path);
    return renameFile(dir + oldName, dir + name);
}

// Returns -1 for a missing file or a folder, so an empty file, with 0, can be told apart.
long FileUtils::getFileSize(const std::string& filepath) const {
    const std::string full = isAbsolutePath(filepath) ? filepath : resolveFullPath(filepath, false);
    if (full.empty()) return -1;
    struct stat st {};
    if (::stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    return static_cast<long>(st.st_size);
}

// Lists one level, with the folder's path in front of each name. Folders, and links to folders,
// end in a slash, by which listFilesRecursively knows them.
std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> files;
    const std::string dir = fullPathForDirectory(dirPath);
    if (dir.empty()) return files;
    DIR* d = ::opendir(dir.c_str());
    if (d == nullptr) return files;
    while (dirent* e = ::readdir(d)) {
        if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
        std::string full = dir + e->d_name;
        if (isDirectoryExistInternal(full)) full += '/';
        files.push_back(std::move(full));
    }
    ::closedir(d);
    // readdir gives no fixed order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    return files;
}

void FileUtils::listFilesRecursively(const std::string& dirPath, std::vector<std::string>* files) const {
    if (files == nullptr) return;
    std::vector<std::string> found;
    // A list of folders still to read takes the place of recursion, so deep trees need no deep
    // call stack.
    std::vector<std::string> pending = {dirPath};
    while (!pending.empty()) {
        const std::string dir = std::move(pending.back());
        pending.pop_back();
        for (auto& entry : listFiles(dir)) {
            if (entry.back() == '/') {
                // Folder links are listed but not followed, so a loop cannot recurse forever.
                struct stat st {};
                // The slash is cut off first, because lstat on a path that ends in one follows the
                // link.
                if (::lstat(entry.substr(0, entry.size() - 1).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
                    // A copy is queued, as entry itself is moved into found just below.
                    pending.push_back(entry);
                }
            }
            found.push_back(std::move(entry));
        }
    }
    std::sort(found.begin(), found.end());
    // Appended behind what the caller's list already held; only the new part is sorted.
    files->insert(files->end(), found.begin(), found.end());
}

} // namespace engine
