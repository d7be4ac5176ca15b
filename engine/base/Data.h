#pragma once
// An owning byte buffer: file contents, request and reply bodies, stored blobs.
#include <sys/types.h>

namespace engine {

class Data {
public:
    static const Data Null;

    Data() = default;
    Data(const Data& other);
    Data(Data&& other) noexcept;
    ~Data();

    Data& operator=(const Data& other);
    Data& operator=(Data&& other) noexcept;

    bool operator==(const Data& other) const;
    bool operator!=(const Data& other) const { return !(*this == other); }

    unsigned char* getBytes() const { return _bytes; }
    ssize_t getSize() const { return _size; }
    // True when the buffer holds no bytes.
    bool isNull() const { return _bytes == nullptr || _size <= 0; }

    // Copies size bytes; a null pointer or a size of 0 or less leaves the buffer empty.
    void copy(const unsigned char* bytes, ssize_t size);
    // Takes ownership of a buffer allocated with malloc (it is freed with free).
    void fastSet(unsigned char* bytes, ssize_t size);
    // Hands the buffer to the caller, who frees it with free; the Data is left empty.
    unsigned char* takeBuffer(ssize_t* size = nullptr);
    void clear();

private:
    unsigned char* _bytes = nullptr;
    ssize_t _size = 0;
};

} // namespace engine
