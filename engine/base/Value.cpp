/*
 * Implements a tagged value that holds nothing, a number, a boolean, a string, a list or a map.
 * The type tag decides which member of the field is live; strings and containers sit in pool
 * boxes, each owned by one value. Copying clones the whole content, moving hands over the box and
 * leaves the source empty, and typed assignments go through a temporary and the move. Scalar
 * getters convert between types instead of failing. Const container getters answer a wrong type
 * with a shared empty container, while the non-const ones turn the value into the container asked
 * for.
 */
#include "engine/base/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <new>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/SmallObjectPool.h"
#include "engine/base/StringUtils.h"

namespace engine {

namespace {
// A value's text, list or map is made and dropped with it by the thousand (a reply, a
// resume tree): its box comes from the small-object pool.
template <class T, class... Args> T* box(Args&&... args) {
    PoolAllocator<T> pool;
    T* p = pool.allocate(1);
    try {
        return ::new (static_cast<void*>(p)) T(std::forward<Args>(args)...);
    } catch (...) {
        // Allocation and construction are separate steps, so when the constructor throws, the
        // memory has to be handed back here or the slot would leak.
        pool.deallocate(p, 1);
        throw;
    }
}
// Counterpart of box(): T must be the type the box was made with and p must not be null, since the
// destructor runs on it unconditionally.
template <class T> void unbox(T* p) noexcept {
    p->~T();
    PoolAllocator<T>().deallocate(p, 1);
}
} // namespace

static_assert(sizeof(long) == 8 && sizeof(long long) == 8, "64-bit integers are long and long long");

const Value Value::Null;

namespace {

// Function statics, so that readers running during static initialisation get them too.
const ValueVector& emptyVector() {
    // The const getters return this by reference on a type mismatch, so it has to outlive the
    // call.
    static const ValueVector empty;
    return empty;
}
const ValueMap& emptyMap() {
    static const ValueMap empty;
    return empty;
}
const ValueMapIntKey& emptyIntKeyMap() {
    static const ValueMapIntKey empty;
    return empty;
}

// 2^63 is exact as a double, while INT64_MAX is not and would round up to it. Range tests
// therefore compare with this and exclude equality at the top end.
constexpr double kTwoPow63 = 9223372036854775808.0;

// Spelled out rather than calling isspace, which depends on the locale and must not be given a
// negative char.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Leading decimal integer of a text, as atoll reads it but clamped instead of overflowing.
std::int64_t parseLeadingInt64(const std::string& s) {
    // Reading stops at the first character that is not a digit: "  -42abc" gives -42, and a text
    // without leading digits gives 0.
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && isSpace(s[i]))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that INT64_MIN is reachable.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t acc = 0;
    bool clamped = false;
    for (; i < n && s[i] >= '0' && s[i] <= '9'; ++i) {
        const int digit = s[i] - '0';
        if (clamped) continue;
        // Tests whether acc * 10 - digit would pass below INT64_MIN without computing it. With acc
        // at -922337203685477580, digit 8 gives the limit -922337203685477580 and is accepted,
        // reaching INT64_MIN exactly; digit 9 gives -922337203685477579 and clamps.
        if (acc < (kMin + digit) / 10) {
            clamped = true;
            continue;
        }
        acc = acc * 10 - digit;
    }
    if (clamped) return negative ? kMin : std::numeric_limits<std::int64_t>::max();
    if (negative) return acc;
    // The text 9223372036854775808 without a minus gets here. Negating INT64_MIN would overflow,
    // so the result is the maximum.
    if (acc == kMin) return std::numeric_limits<std::int64_t>::max();
    return -acc;
}

// Leading decimal number of a text (strtod-like, but independent of the locale).
double parseLeadingDouble(const std::string& s) {
    std::size_t i = 0;
    const std::size_t n = s.size();
    while (i < n && isSpace(s[i]))
        ++i;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading '+'. It is put
    // back at the very end, so "-1e999" becomes minus infinity.
    if (i < n && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    // from_chars takes a minus of its own, so without this test "--5" would be read as 5 instead
    // of 0.
    if (i >= n || s[i] == '+' || s[i] == '-') return 0.0;
    double v = 0.0;
    const char* first = s.data() + i;
    const char* last = s.data() + n;
    auto res = std::from_chars(first, last, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: strtod gives the limit (inf or 0).
        std::string tail(first, static_cast<std::size_t>(res.ptr - first));
        // res.ptr marks the end of the matched number even when it is out of range, so strtod sees
        // just the number and not the text after it.
        v = std::strtod(tail.c_str(), nullptr);
    } else if (res.ec != std::errc()) {
        // from_chars needs digits before the point; ".5" is still a number.
        if (*first == '.' && first + 1 < last && first[1] >= '0' && first[1] <= '9') {
            std::string tail = "0" + std::string(first, last);
            res = std::from_chars(tail.data(), tail.data() + tail.size(), v, std::chars_format::general);
            if (res.ec != std::errc()) v = 0.0;
        } else {
            v = 0.0;
        }
    }
    return negative ? -v : v;
}

// Casting a double outside the target range is undefined, so NaN becomes 0 and large values stop
// at the limits before the cast. The cast itself cuts towards zero: -2.7 gives -2. The lower test
// is strict because -2^63 itself fits.
std::int64_t doubleToInt64(double d) {
    if (std::isnan(d)) return 0;
    if (d >= kTwoPow63) return std::numeric_limits<std::int64_t>::max();
    if (d < -kTwoPow63) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

int clampToInt(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A finite double beyond the float range is undefined to cast, so it is turned into an infinity by
// hand. NaN and infinities go through the cast unchanged.
float doubleToFloat(double d) {
    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        return d > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(d);
}

// The bounds make the later cast to long long well defined; the upper one is strict because 2^63
// no longer fits.
bool isWholeInInt64Range(double d) {
    return std::isfinite(d) && d == std::trunc(d) && d < kTwoPow63 && d >= -kTwoPow63;
}

// Whole numbers print as integers: 3.0 gives "3" and -0.0 gives "0". Others get the shortest text
// that reads back to the same value, for which to_chars must receive v in its own type: the float
// 0.1f gives "0.1", whereas widened to double it would show its rounding error. Whole numbers
// outside the int64 range may still have an exponent, as 1e20 gives "1e+20".
template <class F> std::string floatingToString(F v) {
    const double d = static_cast<double>(v);
    // Ids travel as doubles and are read back from this text: never an exponent for them.
    if (isWholeInInt64Range(d)) return std::to_string(static_cast<long long>(d));
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    if (res.ec != std::errc()) return std::string();
    return std::string(buf, res.ptr);
}

void appendQuoted(std::string& out, const std::string& s) {
    out += '"';
    out += StringUtils::escapeJson(s);
    out += '"';
}

void describe(const Value& v, std::string& out, int depth);

void indent(std::string& out, int depth) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
}

// Writes the value at the current position and recurses into containers. depth is the level of the
// line on which the value starts: children are indented one step further, and the closing bracket
// returns to depth. The caller has already written any indentation or key before the value.
void describe(const Value& v, std::string& out, int depth) {
    switch (v.getType()) {
    case Value::Type::NONE:
        out += "null";
        break;
    case Value::Type::STRING:
        appendQuoted(out, v.asString());
        break;
    case Value::Type::VECTOR: {
        const ValueVector& vec = v.asValueVector();
        if (vec.empty()) {
            out += "[]";
            break;
        }
        out += "[\n";
        for (std::size_t i = 0; i < vec.size(); ++i) {
            indent(out, depth + 1);
            describe(vec[i], out, depth + 1);
            out += i + 1 < vec.size() ? ",\n" : "\n";
        }
        indent(out, depth);
        out += ']';
        break;
    }
    case Value::Type::MAP: {
        const ValueMap& map = v.asValueMap();
        if (map.empty()) {
            out += "{}";
            break;
        }
        std::vector<const ValueMap::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& e : map)
            entries.push_back(&e);
        // Sorting by key keeps the text the same whatever order the map iterates in. Sorting
        // pointers avoids copying whole subtrees; the map is not changed meanwhile, so they stay
        // valid.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        out += "{\n";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            indent(out, depth + 1);
            appendQuoted(out, entries[i]->first);
            out += ": ";
            describe(entries[i]->second, out, depth + 1);
            out += i + 1 < entries.size() ? ",\n" : "\n";
        }
        indent(out, depth);
        out += '}';
        break;
    }
    case Value::Type::INT_KEY_MAP: {
        const ValueMapIntKey& map = v.asIntKeyMap();
        if (map.empty()) {
            out += "{}";
            break;
        }
        std::vector<const ValueMapIntKey::value_type*> entries;
        entries.reserve(map.size());
        for (const auto& e : map)
            entries.push_back(&e);
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
        out += "{\n";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            indent(out, depth + 1);
            // Integer keys are written bare, without quotes, so a description holding such a map
            // is not strict JSON.
            out += std::to_string(entries[i]->first);
            out += ": ";
            describe(entries[i]->second, out, depth + 1);
            out += i + 1 < entries.size() ? ",\n" : "\n";
        }
        indent(out, depth);
        out += '}';
        break;
    }
    // Numbers and booleans need no quoting, so their plain string form is used as it is.
    default:
        out += v.asString();
        break;
    }
}

} // namespace

Value::Value() : _type(Type::NONE) {
    _field.int64Val = 0;
}
Value::Value(unsigned char v) : _type(Type::BYTE) {
    _field.byteVal = v;
}
Value::Value(int v) : _type(Type::INTEGER) {
    _field.intVal = v;
}
Value::Value(long v) : _type(Type::INT64) {
    _field.int64Val = v;
}
Value::Value(long long v) : _type(Type::INT64) {
    _field.int64Val = v;
}
Value::Value(float v) : _type(Type::FLOAT) {
    _field.floatVal = v;
}
Value::Value(double v) : _type(Type::DOUBLE) {
    _field.doubleVal = v;
}
Value::Value(bool v) : _type(Type::BOOLEAN) {
    _field.boolVal = v;
}
// A null pointer gives an empty string, not a NONE value. The tag is already STRING while the box
// is being made; if that throws, the destructor of the unfinished object does not run, so the
// unset pointer is never unboxed.
Value::Value(const char* v) : _type(Type::STRING) {
    _field.strVal = box<std::string>(v ? v : "");
}
Value::Value(const std::string& v) : _type(Type::STRING) {
    _field.strVal = box<std::string>(v);
}
Value::Value(std::string&& v) : _type(Type::STRING) {
    _field.strVal = box<std::string>(std::move(v));
}
Value::Value(const ValueVector& v) : _type(Type::VECTOR) {
    _field.vectorVal = box<ValueVector>(v);
}
// The box is new, but the elements are moved into it, so no element is cloned.
Value::Value(ValueVector&& v) : _type(Type::VECTOR) {
    _field.vectorVal = box<ValueVector>(std::move(v));
}
Value::Value(const ValueMap& v) : _type(Type::MAP) {
    _field.mapVal = box<ValueMap>(v);
}
Value::Value(ValueMap&& v) : _type(Type::MAP) {
    _field.mapVal = box<ValueMap>(std::move(v));
}
Value::Value(const ValueMapIntKey& v) : _type(Type::INT_KEY_MAP) {
    _field.intKeyMapVal = box<ValueMapIntKey>(v);
}
Value::Value(ValueMapIntKey&& v) : _type(Type::INT_KEY_MAP) {
    _field.intKeyMapVal = box<ValueMapIntKey>(std::move(v));
}

// Starts as NONE because copyFrom() calls reset(), which would otherwise act on an uninitialised
// tag and pointer.
Value::Value(const Value& other) : _type(Type::NONE) {
    _field.int64Val = 0;
    copyFrom(other);
}

// Starts as NONE for the reset() inside moveFrom(). The source ends up as NONE and can be assigned
// again.
Value::Value(Value&& other) noexcept : _type(Type::NONE) {
    _field.int64Val = 0;
    moveFrom(other);
}

Value::~Value() {
    reset();
}

// Frees the box the tag points to; for a container this destroys the nested values, which reset
// themselves in turn. Going back to NONE means that a second call, or the destructor, finds
// nothing to free.
void Value::reset() {
    switch (_type) {
    case Type::STRING:
        unbox(_field.strVal);
        break;
    case Type::VECTOR:
        unbox(_field.vectorVal);
        break;
    case Type::MAP:
        unbox(_field.mapVal);
        break;
    case Type::INT_KEY_MAP:
        unbox(_field.intKeyMapVal);
        break;
    default:
        break;
    }
    _type = Type::NONE;
    _field.int64Val = 0;
}

// Deep copy: nested containers are cloned through the copy constructors of their elements. If
// making the new box throws, this value still has its old content, as nothing has been dropped
// yet.
void Value::copyFrom(const Value& other) {
    // Build the copy before dropping our own content: other may live inside it.
    Field f = other._field;
    switch (other._type) {
    case Type::STRING:
        f.strVal = box<std::string>(*other._field.strVal);
        break;
    case Type::VECTOR:
        f.vectorVal = box<ValueVector>(*other._field.vectorVal);
        break;
    case Type::MAP:
        f.mapVal = box<ValueMap>(*other._field.mapVal);
        break;
    case Type::INT_KEY_MAP:
        f.intKeyMapVal = box<ValueMapIntKey>(*other._field.intKeyMapVal);
        break;
    default:
        break;
    }
    // Read before reset(), which may destroy other: in v = v.asValueVector()[0] the source is an
    // element of the list being freed.
    const Type t = other._type;
    reset();
    _field = f;
    _type = t;
}

// Takes over the box without allocating, which is what lets it be noexcept. The order matters when
// other sits inside this value's own container: other is emptied first, so the reset() that
// destroys it cannot free the box just taken.
void Value::moveFrom(Value& other) noexcept {
    const Field f = other._field;
    const Type t = other._type;
    other._type = Type::NONE;
    other._field.int64Val = 0;
    reset();
    _field = f;
    _type = t;
}

// Without the test a self-assignment would still give the right result, but would clone the whole
// content for nothing.
Value& Value::operator=(const Value& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) moveFrom(other);
    return *this;
}

// This and the typed assignments below build a temporary and move it in. The new content is thus
// complete before the old is dropped, so a string or container obtained from this very value can
// be assigned back to it, and a failed allocation leaves the value as it was.
Value& Value::operator=(unsigned char v) {
    return *this = Value(v);
}
Value& Value::operator=(int v) {
    return *this = Value(v);
}
Value& Value::operator=(long v) {
    return *this = Value(v);
}
Value& Value::operator=(long long v) {
    return *this = Value(v);
}
Value& Value::operator=(float v) {
    return *this = Value(v);
}
Value& Value::operator=(double v) {
    return *this = Value(v);
}
Value& Value::operator=(bool v) {
    return *this = Value(v);
}
Value& Value::operator=(const char* v) {
    return *this = Value(v);
}
Value& Value::operator=(const std::string& v) {
    return *this = Value(v);
}
Value& Value::operator=(std::string&& v) {
    return *this = Value(std::move(v));
}
Value& Value::operator=(const ValueVector& v) {
    return *this = Value(v);
}
Value& Value::operator=(ValueVector&& v) {
    return *this = Value(std::move(v));
}
Value& Value::operator=(const ValueMap& v) {
    return *this = Value(v);
}
Value& Value::operator=(ValueMap&& v) {
    return *this = Value(std::move(v));
}
Value& Value::operator=(const ValueMapIntKey& v) {
    return *this = Value(v);
}
Value& Value::operator=(ValueMapIntKey&& v) {
    return *this = Value(std::move(v));
}

// No conversion takes place: the integer 1, the int64 1 and the double 1.0 are all different.
// Containers compare their elements, which comes back to this operator. A value holding NaN equals
// itself through the address test but does not equal its own copy.
bool Value::operator==(const Value& other) const {
    if (this == &other) return true;
    if (_type != other._type) return false;
    switch (_type) {
    case Type::NONE:
        return true;
    case Type::BYTE:
        return _field.byteVal == other._field.byteVal;
    case Type::INTEGER:
        return _field.intVal == other._field.intVal;
    case Type::INT64:
        return _field.int64Val == other._field.int64Val;
    case Type::FLOAT:
        return _field.floatVal == other._field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal == other._field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal == other._field.boolVal;
    case Type::STRING:
        return *_field.strVal == *other._field.strVal;
    case Type::VECTOR:
        return *_field.vectorVal == *other._field.vectorVal;
    case Type::MAP:
        return *_field.mapVal == *other._field.mapVal;
    case Type::INT_KEY_MAP:
        return *_field.intKeyMapVal == *other._field.intKeyMapVal;
    }
    return false;
}

// NONE and containers give 0. Text is read as an integer, not as a number in general: "3.9" gives
// 3, but "1e3" gives 1, although asDouble() reads it as 1000.
std::int64_t Value::asInt64() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::INT64:
        return _field.int64Val;
    case Type::FLOAT:
        return doubleToInt64(_field.floatVal);
    case Type::DOUBLE:
        return doubleToInt64(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? 1 : 0;
    case Type::STRING:
        return parseLeadingInt64(*_field.strVal);
    default:
        return 0;
    }
}

// Values that do not fit stop at the int limits instead of wrapping: the int64 3000000000 gives
// 2147483647.
int Value::asInt() const {
    switch (_type) {
    case Type::INTEGER:
        return _field.intVal;
    default:
        return clampToInt(asInt64());
    }
}

// Unlike asInt() this keeps the low eight bits instead of clamping: 300 gives 44 and -1 gives 255.
unsigned char Value::asByte() const {
    if (_type == Type::BYTE) return _field.byteVal;
    return static_cast<unsigned char>(asInt64());
}

// Goes through asInt64() and not asInt(), whose clamp would cut 3000000000 to the int maximum.
// Negative values wrap, so -1 gives 4294967295.
unsigned int Value::asUnsignedInt() const {
    return static_cast<unsigned int>(asInt64());
}

double Value::asDouble() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal;
    case Type::INTEGER:
        return _field.intVal;
    case Type::INT64:
        // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes
        // 9007199254740992.
        return static_cast<double>(_field.int64Val);
    case Type::FLOAT:
        return _field.floatVal;
    case Type::DOUBLE:
        return _field.doubleVal;
    case Type::BOOLEAN:
        return _field.boolVal ? 1.0 : 0.0;
    case Type::STRING:
        return parseLeadingDouble(*_field.strVal);
    default:
        return 0.0;
    }
}

// A stored float is returned as it is; other types are converted by asDouble() and then narrowed
// with the range check.
float Value::asFloat() const {
    if (_type == Type::FLOAT) return _field.floatVal;
    return doubleToFloat(asDouble());
}

bool Value::asBool() const {
    switch (_type) {
    case Type::BYTE:
        return _field.byteVal != 0;
    case Type::INTEGER:
        return _field.intVal != 0;
    case Type::INT64:
        return _field.int64Val != 0;
    case Type::FLOAT:
        return _field.floatVal != 0.0f;
    case Type::DOUBLE:
        return _field.doubleVal != 0.0;
    case Type::BOOLEAN:
        return _field.boolVal;
    case Type::STRING: {
        const std::string& s = *_field.strVal;
        // Just these two exact spellings are false. The empty string, "0.0" and "False" all count
        // as true.
        return !(s == "0" || s == "false");
    }
    // NONE is false, and so is a list or map even when it has entries.
    default:
        return false;
    }
}

// NONE and containers give an empty string; getDescription() is the one that writes them out. A
// byte prints as its number, so 65 gives "65" and not "A".
std::string Value::asString() const {
    switch (_type) {
    case Type::BYTE:
        return std::to_string(static_cast<unsigned>(_field.byteVal));
    case Type::INTEGER:
        return std::to_string(_field.intVal);
    case Type::INT64:
        return std::to_string(static_cast<long long>(_field.int64Val));
    case Type::FLOAT:
        return floatingToString(_field.floatVal);
    case Type::DOUBLE:
        return floatingToString(_field.doubleVal);
    case Type::BOOLEAN:
        return _field.boolVal ? "true" : "false";
    case Type::STRING:
        return *_field.strVal;
    default:
        return std::string();
    }
}

// Replaces the content with an empty container. Turning NONE into a container is the normal way to
// fill a fresh value and is not logged; the message is for content that gets lost, and has to come
// before reset() clears the type it names.
void Value::becomeContainer(Type type) {
    if (_type != Type::NONE) {
        log(LogLevel::Error, "Value: %s value used where a %s was expected; its content is dropped",
            typeName(_type), typeName(type));
    }
    reset();
    switch (type) {
    case Type::VECTOR:
        _field.vectorVal = box<ValueVector>();
        break;
    case Type::MAP:
        _field.mapVal = box<ValueMap>();
        break;
    case Type::INT_KEY_MAP:
        _field.intKeyMapVal = box<ValueMapIntKey>();
        break;
    default:
        return;
    }
    // Set only once the box exists: if allocation throws, the value stays NONE and no tag points
    // at a missing box. A type that is no container returned earlier, also leaving NONE.
    _type = type;
}

// Never changes the value. On another type the result is the shared empty list, so callers can
// loop over it without testing the type first.
const ValueVector& Value::asValueVector() const {
    return _type == Type::VECTOR ? *_field.vectorVal : emptyVector();
}

// Picked whenever the value is not const, even if the caller just wants to read: on a string value
// this call drops the text. Use a const reference to look without converting. The returned
// reference lasts until the value is reassigned or destroyed.
ValueVector& Value::asValueVector() {
    if (_type != Type::VECTOR) becomeContainer(Type::VECTOR);
    return *_field.vectorVal;
}

const ValueMap& Value::asValueMap() const {
    return _type == Type::MAP ? *_field.mapVal : emptyMap();
}

// On a NONE value this creates the map, so entries can be added straight away; the same
// replacement rule applies as for the list.
ValueMap& Value::asValueMap() {
    if (_type != Type::MAP) becomeContainer(Type::MAP);
    return *_field.mapVal;
}

const ValueMapIntKey& Value::asIntKeyMap() const {
    return _type == Type::INT_KEY_MAP ? *_field.intKeyMapVal : emptyIntKeyMap();
}

ValueMapIntKey& Value::asIntKeyMap() {
    if (_type != Type::INT_KEY_MAP) becomeContainer(Type::INT_KEY_MAP);
    return *_field.intKeyMapVal;
}

// Starts at depth 0, so the outermost closing bracket stands at the left margin.
std::string Value::getDescription() const {
    std::string out;
    describe(*this, out, 0);
    return out;
}

// Returns string literals, so the pointer needs no freeing and can go straight into a printf-style
// message. A tag outside the enumeration falls through to "unknown".
const char* Value::typeName(Type type) {
    switch (type) {
    case Type::NONE:
        return "none";
    case Type::BYTE:
        return "byte";
    case Type::INTEGER:
        return "integer";
    case Type::INT64:
        return "int64";
    case Type::FLOAT:
        return "float";
    case Type::DOUBLE:
        return "double";
    case Type::BOOLEAN:
        return "boolean";
    case Type::STRING:
        return "string";
    case Type::VECTOR:
        return "vector";
    case Type::MAP:
        return "map";
    case Type::INT_KEY_MAP:
        return "int-key map";
    }
    return "unknown";
}

} // namespace engine
