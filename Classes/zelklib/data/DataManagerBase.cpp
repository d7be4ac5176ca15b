#include "Classes/zelklib/data/DataManagerBase.h"

#include <cjson/cJSON.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <clocale>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Classes/zelklib/data/GameDataDao.h"
#include "Classes/zelklib/data/IGameDataRepository.h"
#include "Classes/zelklib/data/TableLoad.h"
#include "Classes/zelklib/platform/GameHooks.h"
#include "engine/base/Log.h"
#include "engine/base/LogHold.h"

namespace {

bool isBlank(char c) {
    return c >= 1 && c <= 32;
}

const char* skipBlanks(const char* p, const char* end) {
    while (p < end && isBlank(*p))
        ++p;
    return p;
}

// A UTF-8 byte-order mark. cJSON skips one at the start of the text it is given, so it
// must be refused before cJSON is handed a position inside a document.
bool isByteOrderMark(const char* p, const char* end) {
    return end - p >= 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
           static_cast<unsigned char>(p[1]) == 0xBB && static_cast<unsigned char>(p[2]) == 0xBF;
}

// cJSON notes every parse in its error position, a global: tables read side by side
// take turns.
std::mutex s_parseMutex;

// cJSON's own value parser at a position: the item, and in *next the position
// after what it consumed. Null on failure.
cJSON* parseValueAt(const char* p, const char* end, const char** next) {
    if (isByteOrderMark(p, end)) return nullptr;
    const char* stop = nullptr;
    cJSON* item = nullptr;
    {
        const std::lock_guard<std::mutex> lock(s_parseMutex);
        item = cJSON_ParseWithLengthOpts(p, static_cast<std::size_t>(end - p), &stop, 0);
    }
    if (!item) return nullptr;
    *next = stop;
    return item;
}

// A member name: a JSON string as cJSON reads it.
bool parseNameAt(const char* p, const char* end, std::string* name, const char** next) {
    if (p >= end || *p != '"') return false;
    cJSON* item = parseValueAt(p, end, next);
    if (!item) return false;
    bool ok = cJSON_IsString(item) && item->valuestring;
    if (ok) name->assign(item->valuestring);
    cJSON_Delete(item);
    return ok;
}

// ',' or '}' after a member: 1 next member, 0 end of object, -1 failure.
int memberSeparator(const char** p, const char* end) {
    *p = skipBlanks(*p, end);
    if (*p >= end) return -1;
    char c = **p;
    ++*p;
    if (c == ',') return 1;
    if (c == '}') return 0;
    return -1;
}

// A table of a registered name must be an object whose "meta" and "records" (the last
// of each) are lists when present. Anything else changes nothing.
bool checkTable(const cJSON* table, const char* name) {
    if (!cJSON_IsObject(table)) {
        engine::log(engine::LogLevel::Error, "table %s is not an object; the data is refused", name);
        return false;
    }
    for (const char* member : {"meta", "records"}) {
        const cJSON* m = gamedata::lastMember(table, member);
        if (m && !cJSON_IsArray(m)) {
            engine::log(engine::LogLevel::Error, "table %s: \"%s\" is not a list; the data is refused", name,
                        member);
            return false;
        }
    }
    return true;
}

// Tables read from a text, applied only once the whole text has been read and found valid.
struct PendingTable {
    IGameDataRepository* repo = nullptr;
    std::unique_ptr<StagedTable> staged;
    cJSON* table = nullptr; // owned: the general reader's tree of the table
    std::string name;
};
class PendingTables {
public:
    PendingTables() = default;
    PendingTables(const PendingTables&) = delete;
    PendingTables& operator=(const PendingTables&) = delete;
    ~PendingTables() {
        for (PendingTable& t : _tables)
            cJSON_Delete(t.table);
    }
    void addStaged(IGameDataRepository* repo, std::unique_ptr<StagedTable> staged) {
        PendingTable t;
        t.repo = repo;
        t.staged = std::move(staged);
        _tables.push_back(std::move(t));
    }
    // Every table of other, after those here.
    void take(PendingTables& other) {
        for (PendingTable& t : other._tables)
            _tables.push_back(std::move(t));
        other._tables.clear();
    }
    void addTree(IGameDataRepository* repo, cJSON* table, const std::string& name) {
        PendingTable t;
        t.repo = repo;
        t.table = table;
        t.name = name;
        _tables.push_back(std::move(t));
    }
    // Each staged table takes its table's rows as they are now (see StagedTable::takeCurrent).
    void takeCurrent() {
        for (PendingTable& t : _tables)
            if (t.staged) t.staged->takeCurrent();
    }
    // The staged tables and what they hold freed on up to that many threads.
    void dropOnThreads(unsigned threads) {
        std::atomic<std::size_t> next{0};
        const auto drop = [&] {
            for (std::size_t k; (k = next.fetch_add(1)) < _tables.size();)
                _tables[k].staged.reset();
        };
        std::vector<std::thread> helpers;
        for (unsigned i = 1; i < threads && i < _tables.size(); ++i) {
            try {
                helpers.emplace_back(drop);
            } catch (const std::system_error&) {
                break; // the ones there free the rest
            }
        }
        drop();
        for (std::thread& t : helpers)
            t.join();
    }
    void apply() {
        for (PendingTable& t : _tables) {
            if (t.staged) {
                t.staged->apply();
                continue;
            }
            // The name stays ours: cJSON must not free it.
            t.table->string = t.name.data();
            t.table->type |= cJSON_StringIsConst;
            t.repo->resetEntities(t.table, false, false);
            t.table->string = nullptr;
        }
    }

private:
    std::vector<PendingTable> _tables;
};

// --- Rows without the parsed tree -------------------------------------------
// The rows of "records" are read straight into the table: scalars the way cJSON
// reads them (the same number conversion, strings without escapes taken as they
// stand in the text), anything else (escapes, nested values) by cJSON itself. Whatever this reader
// is not sure of sends the table back to the general reader, so what is accepted
// and what it gives are cJSON's.
// The text ends in the NUL at end (every entry measures it with strlen): the byte at end may
// be read, and none before it is a NUL, so a look at the byte at p needs no test against end,
// and a text's scan looks for its quote and backslash only.
class StreamedRows final : public TableRows {
public:
    StreamedRows(const std::string& name, const char* p, const char* end) : _name(name), _p(p), _end(end) {}
    ~StreamedRows() override { dropOwned(); }

    bool next(std::vector<const cJSON*>& values) override {
        if (nextRow(values) == 1) return true;
        values.clear();
        _handed = nullptr;
        return false;
    }
    bool failed() const override { return _failed; }
    const char* tableName() const override { return _name.c_str(); }
    std::size_t rowNumber() const override { return _row; }
    const char* position() const { return _p; }

private:
    struct Slot {
        cJSON item{};
        cJSON* owned = nullptr;
        // A list read here without cJSON: its member "l" and its numbers, the item's child.
        std::vector<cJSON> list;
        // A text with escapes decoded here, NUL-terminated. Not a std::string: the bytes must
        // stay where they are when the slots move.
        std::vector<char> text;
    };

    // 1 a row, 0 the end or a failure. The position is
    // kept in a local while a row is read: the member would be reloaded after every
    // copy of a text.
    int nextRow(std::vector<const cJSON*>& values) {
        dropOwned();
        if (_done || _failed) return 0;
        const char* p = _p;
        const char* const end = _end;
        if (!_started) {
            _started = true;
            p = skipBlanks(p, end);
            if (p >= end || *p != '[') return fail();
            p = skipBlanks(p + 1, end);
            if (p < end && *p == ']') {
                _p = p + 1;
                _done = true;
                return 0;
            }
        } else {
            p = skipBlanks(p, end);
            if (p >= end) return fail();
            if (*p == ']') {
                _p = p + 1;
                _done = true;
                return 0;
            }
            if (*p != ',') return fail();
            p = skipBlanks(p + 1, end);
        }
        _count = 0;
        ++_row;
        if (p >= end || *p != '[') {
            // A row that is not a list: an object's members are its cells in member order; a
            // number, a text or none has none (a record at its defaults).
            Slot& whole = slot();
            p = readValue(whole, p, end);
            if (!p) return fail();
            _p = p;
            values.clear();
            const cJSON* row = whole.owned ? whole.owned : &whole.item;
            if ((row->type & 0xFF) == cJSON_Object)
                for (const cJSON* v = row->child; v; v = v->next)
                    values.push_back(v);
            _handed = nullptr;
            return 1;
        }
        p = skipBlanks(p + 1, end);
        // The slots in locals while the row is read: the members would be reloaded after
        // every value.
        Slot* slots = _slots.data();
        std::size_t capacity = _slots.size();
        std::size_t count = 0;
        if (p < end && *p == ']') {
            ++p;
        } else {
            for (;;) {
                if (count == capacity) [[unlikely]] {
                    _slots.resize(capacity ? 2 * capacity : 16);
                    slots = _slots.data();
                    capacity = _slots.size();
                }
                // The blanks before a value are the value reader's to skip.
                p = readValue(slots[count++], p, end);
                if (!p) break;
                if (*p == ',') { // the usual case: no blanks
                    ++p;
                    continue;
                }
                p = skipBlanks(p, end);
                if (*p == ',') {
                    ++p;
                    continue;
                }
                if (*p == ']') {
                    ++p;
                    break;
                }
                p = nullptr;
                break;
            }
        }
        _count = count; // also on failure: the slots cJSON's items are in are freed later
        if (!p) return fail();
        _p = p;
        handOver(values);
        return 1;
    }

    // The item pointers of the row, taken only now: the slots may have moved while the row
    // grew. A list handed in again still holds those of the row before, unless a value of
    // either row was one of cJSON's own.
    void handOver(std::vector<const cJSON*>& values) {
        values.resize(_count);
        if (!_anyOwned && values.data() == _handed && _slots.data() == _handedSlots &&
            _count <= _handedCount) {
            _handedCount = _count; // the pointers past the row are gone with the resize
            return;
        }
        for (std::size_t i = 0; i < _count; ++i) {
            Slot& s = _slots[i];
            values[i] = s.owned ? s.owned : &s.item;
        }
        _handed = _anyOwned ? nullptr : values.data();
        _handedSlots = _slots.data();
        _handedCount = _count;
    }

    int fail() {
        _failed = true;
        return 0;
    }
    void dropOwned() {
        if (_anyList) {
            _anyList = false;
            for (std::size_t i = 0; i < _count; ++i)
                _slots[i].item.child = nullptr;
        }
        if (!_anyOwned) return;
        _anyOwned = false;
        for (std::size_t i = 0; i < _count; ++i) {
            if (_slots[i].owned) cJSON_Delete(_slots[i].owned);
            _slots[i].owned = nullptr;
        }
    }
    // The next slot. Only the members a reader looks at are set again: the links and
    // the name of a slot's item are never written, so they stay null.
    Slot& slot() {
        if (_count == _slots.size()) [[unlikely]]
            _slots.emplace_back();
        return _slots[_count++];
    }
    static void setScalar(Slot& s, int type) {
        s.item.type = type;
        s.item.valuestring = nullptr;
        s.item.valueint = 0;
        s.item.valuedouble = 0;
    }
    [[gnu::noinline]] const char* readNested(Slot& s, const char* p, const char* end) {
        setScalar(s, cJSON_NULL);
        const char* next = nullptr;
        s.owned = parseValueAt(p, end, &next);
        if (!s.owned) return nullptr;
        _anyOwned = true;
        return next;
    }
    // A list column's {"l":[...]} of numbers alone, without blanks, as the tree cJSON makes of
    // it (each first child's prev is the last), in the slot's own nodes; anything else is
    // cJSON's to read.
    [[gnu::noinline]] const char* readList(Slot& s, const char* p, const char* end) {
        static constexpr char head[] = "{\"l\":[";
        constexpr std::size_t headLength = sizeof head - 1;
        if (static_cast<std::size_t>(end - p) < headLength || std::memcmp(p, head, headLength) != 0)
            return readNested(s, p, end);
        std::vector<cJSON>& nodes = s.list;
        nodes.assign(1, cJSON{}); // the member
        const char* q = p + headLength;
        if (*q != ']') {
            for (;;) {
                if (static_cast<unsigned char>(*q - '0') >= 10 && *q != '-') return readNested(s, p, end);
                q = readNumber(nodes.emplace_back(), q, end);
                if (!q) return readNested(s, p, end);
                if (*q == ',') {
                    ++q;
                    continue;
                }
                if (*q == ']') break;
                return readNested(s, p, end);
            }
        }
        if (q[1] != '}') return readNested(s, p, end);
        cJSON* const member = nodes.data();
        member->type = cJSON_Array;
        member->string = const_cast<char*>("l");
        member->prev = member;
        const std::size_t n = nodes.size() - 1;
        if (n) {
            cJSON* const first = member + 1;
            member->child = first;
            for (std::size_t i = 0; i < n; ++i) {
                first[i].prev = i ? &first[i - 1] : &first[n - 1];
                first[i].next = i + 1 < n ? &first[i + 1] : nullptr;
            }
        }
        setScalar(s, cJSON_Object);
        s.item.child = member;
        _anyList = true;
        return q + 2;
    }
    // A text with escapes: the short escapes decoded as cJSON decodes them, into the slot's own
    // bytes; a code point escape, a text too long for an int or anything unsure is cJSON's to read.
    [[gnu::noinline]] const char* readEscaped(Slot& s, const char* p, const char* end) {
        std::vector<char>& out = s.text;
        out.clear();
        const char* r = p + 1;
        const char* q;
        for (;;) {
            q = stringStop(r, end);
            // Never closed, or too long for an int (before any of it is copied).
            if (q >= end || q - p - 1 > INT_MAX) return readNested(s, p, end);
            out.insert(out.end(), r, q);
            if (*q == '"') break;
            char c;
            switch (q[1]) {
            case '"':
            case '\\':
            case '/':
                c = q[1];
                break;
            case 'b':
                c = '\b';
                break;
            case 'f':
                c = '\f';
                break;
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            default:
                return readNested(s, p, end);
            }
            out.push_back(c);
            r = q + 2;
        }
        const std::size_t length = out.size();
        out.push_back('\0');
        // Its own copy, terminated: no longer a text in the document.
        s.item.type = cJSON_String | gamedata::kStringLengthInValueint;
        s.item.valuestring = out.data();
        s.item.valueint = static_cast<int>(length);
        s.item.valuedouble = 0;
        return q + 1;
    }
    [[gnu::noinline]] const char* readValueAfterBlanks(Slot& s, const char* p, const char* end) {
        return readValue(s, skipBlanks(p, end), end);
    }
    // One value from p (blanks first skipped) into s: the position after it, null on failure
    // (the NUL at end is no value). Inlined into the row loop, with the rare cases out of line;
    // texts and numbers, the most, are tested for first.
    [[gnu::always_inline]] const char* readValue(Slot& s, const char* p, const char* end) {
        const char c = *p;
        if (c == '"') {
            const char* q = stringStop(p + 1, end);
            if (q >= end) return nullptr;
            if (*q != '"' || q - p - 1 > INT_MAX) [[unlikely]]
                return readEscaped(s, p, end);
            // The text is not copied: the plain columns read it where it stands.
            s.item.type = cJSON_String | gamedata::kStringLengthInValueint | gamedata::kStringInDocument;
            s.item.valuestring = const_cast<char*>(p + 1);
            s.item.valueint = static_cast<int>(q - p - 1);
            s.item.valuedouble = 0;
            return q + 1;
        }
        if (static_cast<unsigned char>(c - '0') < 10 || c == '-') return readNumber(s.item, p, end);
        switch (c) {
        case 'n':
            setScalar(s, cJSON_NULL);
            return literal(p, end, "null");
        case 't':
            setScalar(s, cJSON_True);
            return literal(p, end, "true");
        case 'f':
            setScalar(s, cJSON_False);
            return literal(p, end, "false");
        case '{':
            return readList(s, p, end);
        case '[':
            return readNested(s, p, end);
        default:
            if (isBlank(c)) [[unlikely]]
                return readValueAfterBlanks(s, p, end);
            return nullptr;
        }
    }
    template <std::size_t N>
    static const char* literal(const char* p, const char* end, const char (&word)[N]) {
        constexpr std::size_t n = N - 1;
        if (static_cast<std::size_t>(end - p) < n || std::memcmp(p, word, n) != 0) return nullptr;
        return p + n;
    }
    // The first '"' or '\\' from p on (end when none), sixteen or eight bytes at a time.
    static const char* stringStop(const char* p, const char* end) {
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
        while (end - p >= 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const int hits =
                _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(x, quote), _mm_cmpeq_epi8(x, backslash)));
            if (hits) return p + __builtin_ctz(static_cast<unsigned>(hits));
            p += 16;
        }
#endif
        constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
        auto zeroByte = [](std::uint64_t x) { return (x - ones) & ~x & highs; };
        while (end - p >= 8) {
            std::uint64_t x;
            std::memcpy(&x, p, 8);
            if (zeroByte(x ^ (ones * '"')) | zeroByte(x ^ (ones * '\\'))) break;
            p += 8;
        }
        while (p < end && *p != '"' && *p != '\\')
            ++p;
        return p;
    }
    // Whether a byte may go on a number that cJSON reads: its alphabet "+-.0123456789Ee"
    // lies within 64 bytes from '+', one bit each.
    static constexpr std::uint64_t numberAlphabet() {
        std::uint64_t bits = 0;
        for (const char* c = "+-.0123456789Ee"; *c; ++c)
            bits |= 1ULL << (*c - '+');
        return bits;
    }
    static bool numberGoesOn(char c) {
        const unsigned d = static_cast<unsigned char>(c) - static_cast<unsigned>('+');
        return d < 64 && ((numberAlphabet() >> d) & 1);
    }
    // cJSON's number reader: up to 63 characters of the number alphabet, then strtod.
    // A plain integer of up to 18 digits is converted directly: its double is the same
    // correctly rounded value strtod gives.
    static const char* readNumber(cJSON& item, const char* p, const char* end) {
        const char* q = p;
        const bool negative = *q == '-';
        if (negative) ++q;
        const char* const digits = q;
        long long v = 0;
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
        if (end - q >= 8) {
            std::uint64_t x;
            std::memcpy(&x, q, 8);
            const unsigned n = gamedata::detail::leadingDigits(x);
            if (n - 1 < 7 && !numberGoesOn(q[n])) { // one to seven digits
                // The digits' values moved to the top, zeros below them.
                const std::uint64_t aligned = (x - 0x3030303030303030ULL) << (8 * (8 - n));
                setSmallInteger(item, static_cast<int>(gamedata::detail::eightDigitsValue(aligned)),
                                negative);
                return q + n;
            }
        }
#endif
        while (q < end && *q >= '0' && *q <= '9' && q - digits < 18)
            v = v * 10 + (*q++ - '0');
        if (q > digits && !(q < end && numberGoesOn(*q))) {
            setInteger(item, negative ? -v : v, negative);
            return q;
        }
        return readNumberText(item, p, end);
    }
    [[gnu::noinline]] static const char* readNumberText(cJSON& item, const char* p, const char* end) {
        char number[64];
        std::size_t i = 0;
        const char point = *localeconv()->decimal_point;
        for (; i < sizeof(number) - 1 && p + i < end; ++i) {
            char c = p[i];
            if ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == 'e' || c == 'E')
                number[i] = c;
            else if (c == '.')
                number[i] = point;
            else
                break;
        }
        number[i] = '\0';
        char* after = nullptr;
        double v = std::strtod(number, &after);
        if (after == number) return nullptr;
        setNumber(item, v);
        return p + (after - number);
    }
    // An integer of at most seven digits as cJSON keeps it: its double (-0 for "-0", as 0's
    // double negated is) and its int, which holds it.
    static void setSmallInteger(cJSON& item, int v, bool negative) {
        const double d = static_cast<double>(v);
        item.type = cJSON_Number;
        item.valuestring = nullptr;
        item.valuedouble = negative ? -d : d;
        item.valueint = negative ? -v : v;
    }
    // An integer of at most eighteen digits as cJSON keeps it: its double (-0 for "-0"),
    // and the int it clamps to, compared as integers (the same answer for such a value).
    static void setInteger(cJSON& item, long long v, bool negative) {
        item.type = cJSON_Number;
        item.valuestring = nullptr;
        item.valuedouble = negative && v == 0 ? -0.0 : static_cast<double>(v);
        item.valueint = v >= INT_MAX ? INT_MAX : v <= INT_MIN ? INT_MIN : static_cast<int>(v);
    }
    static void setNumber(cJSON& item, double v) {
        item.type = cJSON_Number;
        item.valuestring = nullptr;
        item.valuedouble = v;
        if (v >= INT_MAX)
            item.valueint = INT_MAX;
        else if (v <= static_cast<double>(INT_MIN))
            item.valueint = INT_MIN;
        else
            item.valueint = static_cast<int>(v);
    }

    std::string _name;
    const char* _p;
    const char* _end;
    std::size_t _row = 0;
    bool _started = false;
    bool _done = false;
    bool _failed = false;
    bool _anyOwned = false;
    bool _anyList = false; // a slot's item has a list of its own as its child
    std::vector<Slot> _slots;
    std::size_t _count = 0;
    // The list the last row was handed over in, and what its pointers point into.
    const cJSON* const* _handed = nullptr;
    const Slot* _handedSlots = nullptr;
    std::size_t _handedCount = 0;
};

// One registered table read in place, staged by its streamed load. Null when the fast way
// cannot take it (the caller then reads the table with cJSON from its start).
const char* readTableFast(IGameDataRepository* repo, StageRows stage, const std::string& tableName,
                          const char* p, const char* end, std::unique_ptr<StagedTable>& staged) {
    if (p >= end || *p != '{') return nullptr;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}') return nullptr;
    cJSON* meta = nullptr;
    std::string name;
    const char* result = nullptr;
    for (;;) {
        p = skipBlanks(p, end);
        if (!parseNameAt(p, end, &name, &p)) break;
        p = skipBlanks(p, end);
        if (p >= end || *p != ':') break;
        p = skipBlanks(p + 1, end);
        if (name == "meta") {
            if (meta || staged) break; // a later "meta" would count: the general reader decides
            meta = parseValueAt(p, end, &p);
            if (!cJSON_IsArray(meta)) break;
        } else if (name == "records") {
            if (!meta || staged) break;
            StreamedRows rows(tableName, p, end);
            staged = stage ? stage(*repo, meta, rows) : nullptr;
            if (!staged) break;
            p = rows.position();
        } else {
            cJSON* other = parseValueAt(p, end, &p);
            if (!other) break;
            cJSON_Delete(other);
        }
        int sep = memberSeparator(&p, end);
        if (sep < 0) break;
        if (sep == 0) {
            if (staged) result = p;
            break;
        }
    }
    cJSON_Delete(meta);
    if (!result) staged.reset();
    return result;
}

// --- Tables read side by side ---------------------------------------------------
// A big group (a full master document) is read on a few threads, a table each: the
// tables' ends are found first by a scan that knows only strings and brackets, then
// each table is read as one after another would read it, and the tables join in the
// group's order. Whatever the scan or a reader is not sure of, the group is read again
// one table after another, so what is accepted and what it gives stay the same.
constexpr std::size_t kSideBySideBytes = 1u << 20;
constexpr unsigned kMostReaders = 8;

// Where the list or object at p ends (the position after its closing bracket); null
// when the text ends first or a bracket closes what was never opened. Strings are
// passed over with their escapes; nothing else is checked.
[[gnu::always_inline]] inline const char* containerEndIn(const char* p, const char* end) {
    std::ptrdiff_t depth = 0;
    bool inText = false;
    bool escapeNext = false; // the first byte of what comes next is escaped
#if defined(__SSE2__)
    // 64 bytes at a time: a bit per byte for quotes, backslashes and brackets.
    const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\');
    const __m128i open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'), fold = _mm_set1_epi8(0x20);
    while (end - p >= 64) {
        std::uint64_t q = 0, b = 0, o = 0, c = 0;
        for (int i = 0; i < 4; ++i) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            const __m128i y = _mm_or_si128(x, fold); // '[' and ']' read as '{' and '}'
            const auto bits = [](__m128i m) {
                return static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(m)));
            };
            q |= bits(_mm_cmpeq_epi8(x, quote)) << (16 * i);
            b |= bits(_mm_cmpeq_epi8(x, backslash)) << (16 * i);
            o |= bits(_mm_cmpeq_epi8(y, open)) << (16 * i);
            c |= bits(_mm_cmpeq_epi8(y, close)) << (16 * i);
        }
        if (b | static_cast<std::uint64_t>(escapeNext)) {
            // A backslash escapes the byte after it unless it is escaped itself.
            std::uint64_t escaped = escapeNext ? 1 : 0;
            escapeNext = false;
            for (std::uint64_t rest = b; rest; rest &= rest - 1) {
                const int i = __builtin_ctzll(rest);
                if ((escaped >> i) & 1) continue;
                if (i == 63)
                    escapeNext = true;
                else
                    escaped |= 1ULL << (i + 1);
            }
            q &= ~escaped;
        }
        // Inside a text: an odd number of quotes before (the opening one counts).
        std::uint64_t text = q;
        for (int shift = 1; shift < 64; shift *= 2)
            text ^= text << shift;
        if (inText) text = ~text;
        inText = text >> 63;
        o &= ~text;
        c &= ~text;
        const auto closes = static_cast<std::ptrdiff_t>(__builtin_popcountll(c));
        if (depth > closes) { // the container cannot end in these bytes
            depth += static_cast<std::ptrdiff_t>(__builtin_popcountll(o)) - closes;
            p += 64;
            continue;
        }
        // Bracket by bracket, without a branch on which kind it is (they come in no order
        // a predictor learns); only reaching the container's level again is tested.
        for (std::uint64_t rest = o | c; rest; rest &= rest - 1) {
            const int i = __builtin_ctzll(rest);
            depth += static_cast<std::ptrdiff_t>(((o >> i) & 1) * 2) - 1;
            if (depth <= 0) [[unlikely]]
                return depth == 0 ? p + i + 1 : nullptr;
        }
        p += 64;
    }
#endif
    for (; p < end; ++p) {
        const char ch = *p;
        if (escapeNext) {
            escapeNext = false;
        } else if (inText) {
            if (ch == '\\')
                escapeNext = true;
            else if (ch == '"')
                inText = false;
        } else if (ch == '"') {
            inText = true;
        } else if (ch == '\\') {
            escapeNext = true; // as the scan above reads it: the byte after goes with it
        } else if (ch == '{' || ch == '[') {
            ++depth;
        } else if (ch == '}' || ch == ']') {
            if (depth == 0) return nullptr;
            if (--depth == 0) return p + 1;
        }
    }
    return nullptr;
}

#if defined(__x86_64__) && defined(__GNUC__)
// The same with the processor's bit count instead of the library's: the scan counts the
// brackets of every 64 bytes of a document that the readers wait for.
[[gnu::target("popcnt")]] const char* containerEndCounted(const char* p, const char* end) {
    return containerEndIn(p, end);
}
#endif

const char* containerEnd(const char* p, const char* end) {
#if defined(__x86_64__) && defined(__GNUC__)
    static const bool counted = __builtin_cpu_supports("popcnt");
    if (counted) return containerEndCounted(p, end);
#endif
    return containerEndIn(p, end);
}

// One member of the group: its name, its table and the text of its value.
struct GroupMember {
    std::string name;
    IGameDataRepository* repo = nullptr;
    StageRows stage = nullptr;
    const char* begin = nullptr;
    const char* end = nullptr;
    // What a reader made of it: the staged table and where its reading stopped.
    std::unique_ptr<StagedTable> staged;
    const char* readTo = nullptr;
    // What the reader logged, written when the group's order reaches the table.
    engine::HeldLogLines log;
};

enum class SideBySide { Read, Failed, Unsure };

// A member's name and its colon, blanks around them skipped: p is left on its value.
bool readMemberName(const char*& p, const char* end, std::string& name) {
    p = skipBlanks(p, end);
    if (!parseNameAt(p, end, &name, &p)) return false;
    p = skipBlanks(p, end);
    if (p >= end || *p != ':') return false;
    p = skipBlanks(p + 1, end);
    return true;
}

const char* readEntityGroupSerial(DataManagerBase* self, const char* p, const char* end,
                                  PendingTables& pending);

// A stretch of the group's members as one scanner found them.
struct ScannedStretch {
    const char* from = nullptr; // the member's start it began at; null: none was found
    std::vector<GroupMember> members;
    const char* stop = nullptr; // where it stopped: the next member's start, or after the group
    bool last = false;          // the group's closing brace was reached
    bool failed = false;        // the text there is not what one after another reads
};

// The members from a member's start p, as one after another reads them, until the next
// member starts at or past until (null: up to the group's end).
void scanMembers(DataManagerBase* self, const char* p, const char* end, const char* until,
                 ScannedStretch& out) {
    for (;;) {
        p = skipBlanks(p, end);
        if (until && p >= until) {
            out.stop = p;
            return;
        }
        GroupMember m;
        out.failed = true; // until the member is read through
        if (!parseNameAt(p, end, &m.name, &p)) return;
        p = skipBlanks(p, end);
        if (p >= end || *p != ':') return;
        p = skipBlanks(p + 1, end);
        if (p >= end || (*p != '{' && *p != '[')) return;
        m.begin = p;
        m.end = containerEnd(p, end);
        if (!m.end) return;
        m.repo = self->findRepository(m.name);
        m.stage = self->findStreamedLoad(m.name);
        p = m.end;
        out.members.push_back(std::move(m));
        const int sep = memberSeparator(&p, end);
        if (sep < 0) return;
        out.failed = false;
        if (sep == 0) {
            out.last = true;
            out.stop = p;
            return;
        }
    }
}

// The first place from q on that looks like the start of a member of a group: a closing
// bracket, a comma, a plain name that is registered, a colon and a list or an object. Only a
// guess (a text may hold the same bytes): the stretch before it tells whether it is one.
const char* guessMemberStart(const DataManagerBase* self, const char* floor, const char* q, const char* end) {
    std::string name;
    for (; q < end; ++q) {
        q = static_cast<const char*>(std::memchr(q, ',', static_cast<std::size_t>(end - q)));
        if (!q) return nullptr;
        const char* before = q;
        while (before > floor && isBlank(before[-1]))
            --before;
        if (before <= floor || (before[-1] != '}' && before[-1] != ']')) continue;
        const char* n = skipBlanks(q + 1, end);
        if (n >= end || *n != '"') continue;
        const char* close = n + 1;
        while (close < end && close - n < 256 && *close != '"' && *close != '\\')
            ++close;
        if (close >= end || *close != '"') continue;
        const char* colon = skipBlanks(close + 1, end);
        if (colon >= end || *colon != ':') continue;
        const char* value = skipBlanks(colon + 1, end);
        if (value >= end || (*value != '{' && *value != '[')) continue;
        name.assign(n + 1, close);
        if (self->findRepository(name)) return n;
    }
    return nullptr;
}

// The group at p read side by side into pending; *after is the position after it. Failed
// when it is not valid (as one after another would find), Unsure when the other way must
// decide (nothing said, nothing kept). The scan for the tables' ends is shared out too: each
// thread scans a stretch from a guessed member's start, and a stretch counts only from where
// the one before it ends; past a wrong guess, this thread scans on alone.
SideBySide readEntityGroupSideBySide(DataManagerBase* self, const char* p, const char* end,
                                     PendingTables& pending, const char** after, unsigned readers) {
    if (p >= end || *p != '{') return SideBySide::Unsure;
    const char* const first = skipBlanks(p + 1, end);
    const std::size_t stretchCount = readers;
    std::vector<const char*> splits(stretchCount + 1, nullptr); // splits[i]: where stretch i is guessed
    for (std::size_t i = 1; i < stretchCount; ++i)
        splits[i] = first + static_cast<std::size_t>(end - first) / stretchCount * i;
    std::vector<ScannedStretch> stretches(stretchCount);

    std::vector<GroupMember> members;
    std::vector<std::size_t> order; // registered members, the biggest tables first
    std::mutex phase;
    std::condition_variable changed;
    std::size_t scanning = stretchCount; // stretches not yet scanned
    bool reading = false;                // the order is set: read
    bool abandoned = false;              // nothing more to do
    std::atomic<std::size_t> nextTable{0};
    std::mutex faultMutex;
    std::exception_ptr fault;
    const auto noteFault = [&] {
        const std::lock_guard<std::mutex> lock(faultMutex);
        if (!fault) fault = std::current_exception();
    };
    const auto scanned = [&] {
        {
            const std::lock_guard<std::mutex> lock(phase);
            --scanning;
        }
        changed.notify_all();
    };
    const auto read = [&] {
        const gamedata::LoadScope load; // this thread's own memo of what the readers worked out
        try {
            for (std::size_t k; (k = nextTable.fetch_add(1)) < order.size();) {
                GroupMember& m = members[order[k]];
                engine::LogHold hold;
                m.readTo = readTableFast(m.repo, m.stage, m.name, m.begin, end, m.staged);
                m.log = hold.take();
            }
        } catch (...) {
            noteFault();
            nextTable = order.size();
        }
    };
    const auto helper = [&](std::size_t i) {
        try {
            ScannedStretch& s = stretches[i];
            s.from = guessMemberStart(self, first, splits[i], end);
            if (s.from) scanMembers(self, s.from, end, splits[i + 1], s);
        } catch (...) {
            noteFault();
        }
        scanned();
        {
            std::unique_lock<std::mutex> lock(phase);
            changed.wait(lock, [&] { return reading || abandoned; });
            if (abandoned) return;
        }
        read();
    };
    std::vector<std::thread> helpers;
    for (std::size_t i = 1; i < stretchCount; ++i) {
        try {
            helpers.emplace_back(helper, i);
        } catch (const std::system_error&) {
            // No more threads: the stretches left are this thread's to scan on alone.
            const std::lock_guard<std::mutex> lock(phase);
            scanning -= stretchCount - i;
            break;
        }
    }
    const auto finish = [&](bool read) {
        {
            const std::lock_guard<std::mutex> lock(phase);
            (read ? reading : abandoned) = true;
        }
        changed.notify_all();
    };

    // This thread's stretch, then the others joined where each one before ends.
    bool whole = false;
    const char* stop = nullptr;
    try {
        ScannedStretch& s = stretches[0];
        s.from = first;
        scanMembers(self, first, end, splits[1], s);
        scanned();
        {
            std::unique_lock<std::mutex> lock(phase);
            changed.wait(lock, [&] { return scanning == 0; });
        }
        std::size_t at = 0;
        whole = !s.failed;
        for (;;) {
            ScannedStretch& here = stretches[at];
            for (GroupMember& m : here.members)
                members.push_back(std::move(m));
            if (here.failed || here.last) {
                whole = whole && !here.failed;
                stop = here.stop;
                break;
            }
            std::size_t next = at + 1;
            while (next < stretchCount && stretches[next].from != here.stop)
                ++next;
            if (next < stretchCount) {
                at = next;
                continue;
            }
            // A guess that was no member's start: one after another from here.
            ScannedStretch rest;
            scanMembers(self, here.stop, end, nullptr, rest);
            for (GroupMember& m : rest.members)
                members.push_back(std::move(m));
            whole = !rest.failed;
            stop = rest.stop;
            break;
        }
        if (whole) {
            for (std::size_t i = 0; i < members.size(); ++i)
                if (members[i].repo) order.push_back(i);
            std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
                return members[a].end - members[a].begin > members[b].end - members[b].begin;
            });
        }
    } catch (...) {
        noteFault();
        whole = false;
    }
    finish(whole && !fault);
    if (whole && !fault) read();
    for (std::thread& t : helpers)
        t.join();
    if (fault) std::rethrow_exception(fault);
    if (!whole) return SideBySide::Unsure;
    *after = stop;

    // In the group's order, as one after another: a table the fast reader could not take is
    // the general reader's. The lines come out in that order too, each table's reader's first,
    // and none of the tables after a refused one (one after another never reads them); when
    // the other way must decide, it says them all itself.
    PendingTables inOrder;
    engine::HeldLogLines lines;
    const auto result = [&](SideBySide outcome) {
        if (outcome != SideBySide::Unsure) engine::writeHeldLog(lines);
        return outcome;
    };
    for (GroupMember& m : members) {
        lines.insert(lines.end(), std::make_move_iterator(m.log.begin()),
                     std::make_move_iterator(m.log.end()));
        if (m.staged) {
            if (m.readTo != m.end) return result(SideBySide::Unsure);
            inOrder.addStaged(m.repo, std::move(m.staged));
            continue;
        }
        SideBySide refused = SideBySide::Read;
        {
            engine::LogHold hold;
            const char* next = nullptr;
            cJSON* table = parseValueAt(m.begin, end, &next);
            if (!table) {
                refused = SideBySide::Failed;
            } else if (next != m.end) {
                cJSON_Delete(table);
                refused = SideBySide::Unsure;
            } else if (!m.repo) {
                cJSON_Delete(table); // unregistered names are skipped
            } else if (!checkTable(table, m.name.c_str())) {
                cJSON_Delete(table);
                refused = SideBySide::Failed;
            } else {
                inOrder.addTree(m.repo, table, m.name);
            }
            for (auto& line : hold.take())
                lines.push_back(std::move(line));
        }
        if (refused != SideBySide::Read) return result(refused);
    }
    engine::writeHeldLog(lines);
    pending.take(inOrder);
    return SideBySide::Read;
}

unsigned sideBySideReaders() {
    const unsigned cores = std::thread::hardware_concurrency();
    return cores < kMostReaders ? cores : kMostReaders;
}

const char* readEntityGroup(DataManagerBase* self, const char* p, const char* end, PendingTables& pending) {
    const unsigned readers = sideBySideReaders();
    if (readers > 1 && static_cast<std::size_t>(end - p) >= kSideBySideBytes) {
        const char* after = nullptr;
        switch (readEntityGroupSideBySide(self, p, end, pending, &after, readers)) {
        case SideBySide::Read:
            return after;
        case SideBySide::Failed:
            return nullptr;
        case SideBySide::Unsure:
            break;
        }
    }
    return readEntityGroupSerial(self, p, end, pending);
}

const char* readEntityGroupSerial(DataManagerBase* self, const char* p, const char* end,
                                  PendingTables& pending) {
    if (p >= end || *p != '{') return nullptr;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}') return p + 1;
    std::string name;
    for (;;) {
        if (!readMemberName(p, end, name)) return nullptr;
        IGameDataRepository* repo = self->findRepository(name);
        std::unique_ptr<StagedTable> staged;
        const char* next =
            repo ? readTableFast(repo, self->findStreamedLoad(name), name, p, end, staged) : nullptr;
        if (next) {
            pending.addStaged(repo, std::move(staged));
            p = next;
        } else {
            cJSON* table = parseValueAt(p, end, &p);
            if (!table) return nullptr;
            if (!repo) {
                cJSON_Delete(table); // unregistered names are skipped
            } else if (!checkTable(table, name.c_str())) {
                cJSON_Delete(table);
                return nullptr;
            } else {
                pending.addTree(repo, table, name);
            }
        }
        int sep = memberSeparator(&p, end);
        if (sep < 0) return nullptr;
        if (sep == 0) return p;
    }
}

const char* readRootObject(DataManagerBase* self, const char* p, const char* end, const char* rootName,
                           PendingTables& pending) {
    if (p >= end || *p != '{') return nullptr;
    p = skipBlanks(p + 1, end);
    if (p < end && *p == '}') return p + 1;
    std::string name;
    for (;;) {
        if (!readMemberName(p, end, name)) return nullptr;
        if (name != rootName) {
            engine::log(engine::LogLevel::Error, "table data: root member \"%s\" where \"%s\" was expected",
                        name.c_str(), rootName);
            return nullptr;
        }
        p = readEntityGroup(self, p, end, pending);
        if (!p) return nullptr;
        int sep = memberSeparator(&p, end);
        if (sep < 0) return nullptr;
        if (sep == 0) return p;
    }
}

} // namespace

namespace {
// Every live registry; freed with the last one.
std::vector<DataManagerBase*>* s_registries = nullptr;
} // namespace

DataManagerBase::DataManagerBase() {
    if (!s_registries) s_registries = new std::vector<DataManagerBase*>();
    s_registries->push_back(this);
}

DataManagerBase::~DataManagerBase() {
    if (!s_registries) return;
    s_registries->erase(std::remove(s_registries->begin(), s_registries->end(), this), s_registries->end());
    if (s_registries->empty()) {
        delete s_registries;
        s_registries = nullptr;
    }
}

void DataManagerBase::forgetRepository(const IGameDataRepository* repository) {
    if (!s_registries || !repository) return;
    for (DataManagerBase* registry : *s_registries)
        std::erase_if(registry->_repositories, [&](const auto& entry) {
            if (entry.second != repository) return false;
            registry->_streamedLoads.erase(entry.first);
            return true;
        });
}

void DataManagerBase::registRepository(const std::string& name, IGameDataRepository* repository) {
    registRepository(name, repository, nullptr);
}

void DataManagerBase::registRepository(const std::string& name, IGameDataRepository* repository,
                                       StageRows stage) {
    // The load goes with the first registration of the name, as the table does.
    if (_repositories.emplace(name, repository).second && stage) _streamedLoads.emplace(name, stage);
}

IGameDataRepository* DataManagerBase::findRepository(const std::string& name) const {
    auto it = _repositories.find(name);
    return it == _repositories.end() ? nullptr : it->second;
}

StageRows DataManagerBase::findStreamedLoad(const std::string& name) const {
    auto it = _streamedLoads.find(name);
    return it == _streamedLoads.end() ? nullptr : it->second;
}

void DataManagerBase::clearTableData() {
    for (auto& [name, repo] : _repositories)
        if (repo) repo->resetEntities(nullptr, false, false);
}

bool DataManagerBase::checkGroup(const cJSON* group, const char* what) const {
    if (!group) return false;
    if (!cJSON_IsObject(group)) {
        engine::log(engine::LogLevel::Error, "%s: the table group is not an object; the data is refused",
                    what);
        return false;
    }
    for (const cJSON* m = group->child; m; m = m->next)
        if (m->string && findRepository(m->string) && !checkTable(m, m->string)) return false;
    return true;
}

bool DataManagerBase::setTableData(cJSON* group, bool clear) {
    if (!group || !checkGroup(group, "table data")) return false;
    const gamedata::LoadScope load;
    if (clear) clearTableData();
    for (cJSON* m = group->child; m; m = m->next)
        resetEntityFromDataParentObject(m);
    return true;
}

bool DataManagerBase::setTableData(const char* text, const char* rootName, bool clear) {
    if (!text || !rootName) return false;
    const gamedata::LoadScope load;
    const char* end = text + std::strlen(text);
    const char* p = text;
    p = skipBlanks(p, end);
    PendingTables pending;
    // What follows the root object's closing brace is not read.
    // Read whole before anything is cleared or applied: a broken or cut-off reply must not
    // leave the tables emptied or half replaced by it.
    const char* after = readRootObject(this, p, end, rootName, pending);
    if (!after) {
        engine::log(engine::LogLevel::Error, "table data: \"%s\" text could not be read; nothing changed",
                    rootName);
        return false;
    }
    // The rows that go are freed side by side once the new ones are in, after the clear
    // has run as ever (a table may do more on it than drop its rows).
    if (clear) {
        pending.takeCurrent();
        clearTableData();
    }
    pending.apply();
    if (static_cast<std::size_t>(end - p) >= kSideBySideBytes) pending.dropOnThreads(sideBySideReaders());
    return true;
}

const char* DataManagerBase::parseRootObject(const char* text, const char* rootName) {
    if (!text || !rootName) return nullptr;
    const gamedata::LoadScope load;
    PendingTables pending;
    const char* after = readRootObject(this, text, text + std::strlen(text), rootName, pending);
    if (after) pending.apply();
    return after;
}

const char* DataManagerBase::parseEntityGroup(const char* text) {
    if (!text) return nullptr;
    const gamedata::LoadScope load;
    PendingTables pending;
    const char* after = readEntityGroup(this, text, text + std::strlen(text), pending);
    if (after) pending.apply();
    return after;
}

void DataManagerBase::resetEntityFromDataParentObject(cJSON* table) {
    if (!table || !table->string) return;
    if (IGameDataRepository* repo = findRepository(table->string)) repo->resetEntities(table, false, false);
}

bool DataManagerBase::updateTableData(cJSON* group) {
    if (!group || !checkGroup(group, "master update")) return false;
    const gamedata::LoadScope load;
    for (cJSON* m = group->child; m; m = m->next) {
        if (!m->string) continue;
        IGameDataRepository* repo = findRepository(m->string);
        if (!repo) continue;
        const auto& option = GameHooks::get().masterTableOption;
        int mode = option ? option(m->string) : 0;
        if (mode == 1)
            repo->resetEntities(m, false, false);
        else
            repo->resetEntities(m, true, false);
    }
    return true;
}

bool DataManagerBase::updateTableDataDel(cJSON* group) {
    engine::log(engine::LogLevel::Debug, "--------- delMaster1");
    if (!group || !checkGroup(group, "master deletion")) return false;
    const gamedata::LoadScope load;
    for (cJSON* m = group->child; m; m = m->next) {
        engine::log(engine::LogLevel::Debug, "--------- delMaster2");
        if (!m->string) continue;
        IGameDataRepository* repo = findRepository(m->string);
        if (!repo) continue;
        engine::log(engine::LogLevel::Debug, "--------- delMaster3, name =%s", m->string);
        if (!m->child) continue;
        engine::log(engine::LogLevel::Debug, "--------- delMaster4, name =%s", m->string);
        repo->resetEntities(m, false, true);
    }
    return true;
}

bool DataManagerBase::initOperationData(cJSON* group) {
    if (!group || !checkGroup(group, "master options")) return false;
    const gamedata::LoadScope load;
    for (cJSON* m = group->child; m; m = m->next) {
        if (!m->string || std::strcmp(m->string, "MMasterOption") != 0) continue;
        if (IGameDataRepository* repo = findRepository(m->string)) repo->resetEntities(m, false, false);
    }
    return true;
}
