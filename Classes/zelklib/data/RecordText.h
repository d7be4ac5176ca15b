#pragma once
// The text of a master record's field. Master tables hold hundreds of thousands of
// texts that are loaded once and then only read, so a text takes 16 bytes instead of
// std::string's 32: up to 15 bytes stand inside it (as std::string keeps them), a longer
// one lives in a block of its own, of its exact length. A copy owns its own bytes, so a
// row copied out of a table stays whole when the table is loaded again.
//
// It reads like a const std::string: it converts to one (and to a std::string_view),
// compares and concatenates with texts of every kind, and offers std::string's lookups.
// A field of this kind is a column as a std::string one is: column<&MFoo::name>("name").
//
// A table's full load keeps its long texts in the rows' TextBlocks: such a text does not
// own its bytes and moves only among its table's rows; a copy of it owns its own again.
#include <cjson/cJSON.h>

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>

#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/data/SortedRows.h"
#include "engine/base/Value.h"

static_assert(std::endian::native == std::endian::little, "RecordText keeps its tag in its last byte");

class RecordText {
public:
    using value_type = char;
    using size_type = std::size_t;
    using const_iterator = const char*;
    using iterator = const char*;
    static constexpr size_type npos = std::string::npos;
    static constexpr size_type kInline = 15; // bytes that stand inside, before the tag

    RecordText() noexcept { setEmpty(); }
    RecordText(const char* s) { init(s ? std::string_view(s) : std::string_view()); }
    explicit RecordText(const std::string& s) { init(s); }
    explicit RecordText(std::string_view s) { init(s); }
    RecordText(const char* s, size_type n) { init(std::string_view(s, n)); }
    RecordText(const RecordText& o) { init(o.view()); }
    RecordText(RecordText&& o) noexcept {
        std::memcpy(_b, o._b, sizeof _b);
        o.setEmpty();
    }
    ~RecordText() { release(); }

    RecordText& operator=(const RecordText& o) {
        if (this != &o) assign(o.view());
        return *this;
    }
    RecordText& operator=(RecordText&& o) noexcept {
        if (this != &o) {
            release();
            std::memcpy(_b, o._b, sizeof _b);
            o.setEmpty();
        }
        return *this;
    }
    RecordText& operator=(const char* s) { return assign(s ? std::string_view(s) : std::string_view()); }
    RecordText& operator=(const std::string& s) { return assign(std::string_view(s)); }
    RecordText& operator=(std::string_view s) { return assign(s); }
    RecordText& assign(std::string_view s) {
        // s may point into this text's own block: the new one is made before the old goes.
        RecordText t(s);
        *this = std::move(t);
        return *this;
    }
    RecordText& assign(const char* s, size_type n) { return assign(std::string_view(s, n)); }
    void clear() noexcept {
        release();
        setEmpty();
    }
    // The text, a long one kept in those blocks instead of a block of its own.
    void assignKept(std::string_view s, gamedata::TextBlocks& blocks) {
        if (s.size() <= kInline) {
            assign(s);
            return;
        }
        const char* p = blocks.keep(s);
        release();
        setOutOfLine(p, s.size(), kKept);
    }

    size_type size() const noexcept { return outOfLine() ? heapLength() : kInline - _b[kTag]; }
    size_type length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* data() const noexcept { return outOfLine() ? heapPointer() : _b; }
    const char* c_str() const noexcept { return data(); }
    std::string_view view() const noexcept { return {data(), size()}; }
    std::string str() const { return std::string(view()); }
    operator std::string_view() const noexcept { return view(); }
    operator std::string() const { return str(); }

    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    const char* cbegin() const noexcept { return begin(); }
    const char* cend() const noexcept { return end(); }
    char operator[](size_type i) const noexcept { return data()[i]; }
    char at(size_type i) const { return view().at(i); }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }

    std::string substr(size_type pos = 0, size_type n = npos) const {
        return std::string(view().substr(pos, n));
    }
    int compare(std::string_view s) const noexcept { return view().compare(s); }
    bool starts_with(std::string_view s) const noexcept { return view().starts_with(s); }
    bool ends_with(std::string_view s) const noexcept { return view().ends_with(s); }
    size_type find(std::string_view s, size_type pos = 0) const noexcept { return view().find(s, pos); }
    size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
    size_type rfind(std::string_view s, size_type pos = npos) const noexcept { return view().rfind(s, pos); }
    size_type rfind(char c, size_type pos = npos) const noexcept { return view().rfind(c, pos); }
    size_type find_first_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_of(s, pos);
    }
    size_type find_first_of(char c, size_type pos = 0) const noexcept { return view().find_first_of(c, pos); }
    size_type find_last_of(std::string_view s, size_type pos = npos) const noexcept {
        return view().find_last_of(s, pos);
    }
    size_type find_last_of(char c, size_type pos = npos) const noexcept {
        return view().find_last_of(c, pos);
    }
    size_type find_first_not_of(std::string_view s, size_type pos = 0) const noexcept {
        return view().find_first_not_of(s, pos);
    }
    size_type find_first_not_of(char c, size_type pos = 0) const noexcept {
        return view().find_first_not_of(c, pos);
    }
    size_type find_last_not_of(std::string_view s, size_type pos = npos) const noexcept {
        return view().find_last_not_of(s, pos);
    }
    size_type find_last_not_of(char c, size_type pos = npos) const noexcept {
        return view().find_last_not_of(c, pos);
    }

    friend bool operator==(const RecordText& a, const RecordText& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const RecordText& a, const std::string& b) noexcept { return a.view() == b; }
    friend bool operator==(const RecordText& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const RecordText& a, const char* b) noexcept { return a.view() == b; }
    friend std::strong_ordering operator<=>(const RecordText& a, const RecordText& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const RecordText& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const RecordText& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const RecordText& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    friend std::string operator+(const RecordText& a, const RecordText& b) {
        return a.str().append(b.view());
    }
    friend std::string operator+(const RecordText& a, const std::string& b) { return a.str().append(b); }
    friend std::string operator+(const std::string& a, const RecordText& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(std::string&& a, const RecordText& b) {
        return std::move(a.append(b.view()));
    }
    friend std::string operator+(const RecordText& a, const char* b) { return a.str().append(b); }
    friend std::string operator+(const char* a, const RecordText& b) {
        return std::string(a).append(b.view());
    }
    friend std::string operator+(const RecordText& a, char b) { return a.str() + b; }
    friend std::string operator+(char a, const RecordText& b) { return std::string(1, a).append(b.view()); }
    friend std::ostream& operator<<(std::ostream& os, const RecordText& t) { return os << t.view(); }

private:
    static constexpr size_type kTag = 15;        // inline: 15 - length (0 at 15 bytes, their terminator)
    static constexpr unsigned char kHeap = 0xFF; // a block of its own
    static constexpr unsigned char kKept = 0xFE; // in a table's TextBlocks, not owned

    bool outOfLine() const noexcept { return static_cast<unsigned char>(_b[kTag]) >= kKept; }
    bool onHeap() const noexcept { return static_cast<unsigned char>(_b[kTag]) == kHeap; }
    const char* heapPointer() const noexcept {
        const char* p;
        std::memcpy(&p, _b, sizeof p);
        return p;
    }
    size_type heapLength() const noexcept {
        std::uint64_t word;
        std::memcpy(&word, _b + 8, sizeof word);
        return static_cast<size_type>(word & ~(std::uint64_t{0xFF} << 56));
    }
    void setEmpty() noexcept {
        _b[0] = '\0';
        _b[kTag] = static_cast<char>(kInline);
    }
    void init(std::string_view s) {
        if (s.size() <= kInline) {
            if (!s.empty()) std::memcpy(_b, s.data(), s.size()); // an empty view may have no bytes at all
            _b[s.size()] = '\0';
            _b[kTag] = static_cast<char>(kInline - s.size());
            return;
        }
        char* p = new char[s.size() + 1];
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '\0';
        setOutOfLine(p, s.size(), kHeap);
    }
    void setOutOfLine(const char* p, size_type n, unsigned char tag) noexcept {
        const std::uint64_t word = static_cast<std::uint64_t>(n) | (std::uint64_t{tag} << 56);
        std::memcpy(_b, &p, sizeof p);
        std::memcpy(_b + 8, &word, sizeof word);
    }
    void release() noexcept {
        if (onHeap()) delete[] heapPointer();
    }

    alignas(8) char _b[16];
};

namespace gamedata {
// As a std::string column reads and writes its text.
inline void readJson(RecordText& f, const cJSON* item) {
    const std::string_view text = textOf(item);
    if (text.size() > RecordText::kInline) {
        if (TextBlocks* blocks = currentTextBlocks()) {
            f.assignKept(text, *blocks);
            return;
        }
    }
    f.assign(text);
}
} // namespace gamedata

// The column of a text field: preferred over the general one for RecordText members.
template <auto Member>
requires std::is_same_v<typename gamedata::MemberOf<decltype(Member)>::Type, RecordText>
    RecordColumn<typename gamedata::MemberOf<decltype(Member)>::Record> column(const char* name) {
    using R = typename gamedata::MemberOf<decltype(Member)>::Record;
    return {name, [](R& r, const cJSON* item) { gamedata::readJson(r.*Member, item); },
            [](R& r, const engine::Value& v) { r.*Member = v.asString(); },
            [](const R& r) { return engine::Value((r.*Member).str()); }, gamedata::ColumnKind::Text};
}
