/*
 * Checks who owns the bytes in a Data after each way of filling, copying, moving and emptying it.
 * copy() and plain assignment give a separate buffer, while fastSet() and moves take over the
 * existing one. takeBuffer() hands it back to the caller, who must then free it.
 */
#include "engine/base/Data.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <utility>

using engine::Data;

namespace {

// The buffer comes from malloc because fastSet() takes it over and it is later released with free.
// No terminating zero is copied, so the size must always be passed along.
unsigned char* mallocBytes(const char* text) {
    const size_t n = std::strlen(text);
    auto* p = static_cast<unsigned char*>(std::malloc(n));
    std::memcpy(p, text, n);
    return p;
}

TEST(DataTest, NullAndCopy) {
    EXPECT_TRUE(Data::Null.isNull());
    EXPECT_EQ(0, Data::Null.getSize());
    EXPECT_EQ(nullptr, Data::Null.getBytes());

    Data d;
    const unsigned char bytes[] = {1, 2, 3};
    d.copy(bytes, 3);
    ASSERT_FALSE(d.isNull());
    EXPECT_EQ(3, d.getSize());
    EXPECT_NE(bytes, d.getBytes());
    EXPECT_EQ(0, std::memcmp(bytes, d.getBytes(), 3));

    // A null source gives a null Data whatever the size, and so does a size of 0 with a valid
    // source.
    d.copy(nullptr, 5);
    EXPECT_TRUE(d.isNull());
    d.copy(bytes, 0);
    EXPECT_TRUE(d.isNull());
}

TEST(DataTest, CopyFromOwnBytes) {
    Data d;
    d.fastSet(mallocBytes("abcdef"), 6);
    // The source lies inside the buffer being replaced, so the bytes must be copied before the old
    // buffer is freed.
    d.copy(d.getBytes() + 2, 3);
    ASSERT_EQ(3, d.getSize());
    EXPECT_EQ(0, std::memcmp("cde", d.getBytes(), 3));
}

TEST(DataTest, OwnershipMovesAndCopiesAreDeep) {
    Data a;
    a.fastSet(mallocBytes("hello"), 5);
    Data b = a;
    EXPECT_NE(a.getBytes(), b.getBytes());
    EXPECT_EQ(a, b);
    // Writing to the copy turns it into "jello" and leaves a at "hello", which shows that they
    // share no bytes.
    b.getBytes()[0] = 'j';
    EXPECT_NE(a, b);

    unsigned char* raw = a.getBytes();
    Data c = std::move(a);
    // The same address shows that the move passed the buffer on without copying it.
    EXPECT_EQ(raw, c.getBytes());
    EXPECT_TRUE(a.isNull()); // NOLINT: moved-from is empty

    c = std::move(b); // frees c's old buffer
    EXPECT_EQ(0, std::memcmp("jello", c.getBytes(), 5));
    c = c; // NOLINT: self-assignment keeps the content
    EXPECT_EQ(5, c.getSize());

    ssize_t size = 0;
    // Ownership leaves c here, so the test has to free the buffer itself.
    unsigned char* taken = c.takeBuffer(&size);
    EXPECT_EQ(5, size);
    EXPECT_TRUE(c.isNull());
    std::free(taken);

    c.fastSet(mallocBytes("x"), 1);
    c.fastSet(mallocBytes("yz"), 2); // the first buffer is freed, not leaked
    c.clear();
    EXPECT_TRUE(c.isNull());
    EXPECT_EQ(Data(), c);
}

} // namespace
