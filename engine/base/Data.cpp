/*
 * Owns one malloc'd block and its size, and copies, moves, compares or hands over that pair. Both
 * copy operations go through copy(), and clear() is the one place that frees. A moved-from or
 * taken-from object holds null and 0, so its destructor frees nothing.
 */
#include "engine/base/Data.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace engine {

const Data Data::Null;

Data::Data(const Data& other) {
    copy(other._bytes, other._size);
}

Data::Data(Data&& other) noexcept
    : _bytes(std::exchange(other._bytes, nullptr)), _size(std::exchange(other._size, 0)) {}

Data::~Data() {
    clear();
}

Data& Data::operator=(const Data& other) {
    if (this != &other) copy(other._bytes, other._size);
    return *this;
}

Data& Data::operator=(Data&& other) noexcept {
    if (this != &other) {
        clear();
        _bytes = std::exchange(other._bytes, nullptr);
        _size = std::exchange(other._size, 0);
    }
    return *this;
}

bool Data::operator==(const Data& other) const {
    // Any two empty buffers are equal, and memcmp below never gets a null pointer.
    if (isNull() || other.isNull()) return isNull() && other.isNull();
    return _size == other._size && std::memcmp(_bytes, other._bytes, static_cast<size_t>(_size)) == 0;
}

void Data::copy(const unsigned char* bytes, ssize_t size) {
    if (bytes == nullptr || size <= 0) {
        clear();
        return;
    }
    // Copy first: bytes may point into our own buffer.
    auto* fresh = static_cast<unsigned char*>(std::malloc(static_cast<size_t>(size)));
    if (fresh == nullptr) throw std::bad_alloc();
    std::memcpy(fresh, bytes, static_cast<size_t>(size));
    // The old block goes only after the copy is made, so a failed allocation leaves the contents
    // as they were.
    clear();
    _bytes = fresh;
    _size = size;
}

void Data::fastSet(unsigned char* bytes, ssize_t size) {
    // Handing back the pointer already held only changes the size; clear() would free the block
    // being kept.
    if (bytes == _bytes) {
        _size = bytes ? size : 0;
        return;
    }
    clear();
    _bytes = bytes;
    _size = bytes ? size : 0;
}

unsigned char* Data::takeBuffer(ssize_t* size) {
    if (size) *size = _size;
    _size = 0;
    return std::exchange(_bytes, nullptr);
}

void Data::clear() {
    std::free(_bytes);
    _bytes = nullptr;
    _size = 0;
}

} // namespace engine
