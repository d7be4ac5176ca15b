/*
 * Checks AES-CBC encryption at two levels: directly on host::Crypt against a known vector, and
 * through JniHelper, which finds the method by class name, method name and signature, so argument
 * and array conversion are covered too. Mode 0 encrypts and mode 1 decrypts, and the bytes of the
 * key and IV texts are used as they stand. The bridge tests pin exact ciphertexts, then sweep the
 * lengths around block boundaries, then feed input that must be refused with an empty optional.
 */
#include "host/java/Crypt.h"

#include <gtest/gtest.h>

#include "tests/host/java/JavaSideTestSupport.h"

namespace {

using engine::JniHelper;
using host::Crypt;

constexpr const char* kCrypt = "com.kolvex.zelklib.Crypt";
constexpr const char* kSig = "(I[BLjava/lang/String;Ljava/lang/String;)[B";

// Reads two digits per byte, so an odd digit at the end is dropped: "abc" gives the single byte
// 0xab.
std::vector<uint8_t> fromHex(const std::string& hex) {
    std::vector<uint8_t> out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return out;
}

// Built from a range, not a C pointer, so zero bytes survive; the IV 00 01 02... would otherwise
// come out empty.
std::string bytesText(const std::vector<uint8_t>& b) {
    return std::string(b.begin(), b.end());
}

TEST(CryptTest, AesCbcKnownAnswer) {
    // NIST SP 800-38A, F.2.1 (CBC-AES128), first block; PKCS#7 adds a whole padding block.
    auto out = Crypt::crypt(0, fromHex("6bc1bee22e409f96e93d7e117393172a"),
                            bytesText(fromHex("2b7e151628aed2a6abf7158809cf4f3c")),
                            bytesText(fromHex("000102030405060708090a0b0c0d0e0f")));
    ASSERT_TRUE(out.has_value());
    ASSERT_EQ(out->size(), 32u);
    // Only the first block is compared, because the vector covers one block and the second holds
    // nothing but padding.
    EXPECT_EQ(std::vector<uint8_t>(out->begin(), out->begin() + 16),
              fromHex("7649abac8119b246cee98e9b12e9197d"));
}

class CryptBridgeTest : public hosttest::JavaSideTest {};

TEST_F(CryptBridgeTest, TextKeyAndIvThroughTheBridge) {
    // As the local store calls it: a 16-character key and a 16-hex-digit IV.
    struct Case {
        const char* method;
        std::vector<uint8_t> plain;
        const char* cipherHex;
    } cases[] = {
        {"crypt", {'p', 'e', 'l', 'm', 'o', 'r', 'a'}, "e0f66ba149342823a2136c04a372231b"},
        {"crypt_userid", {0, 0, 0, 5, '1', '.', '2', '.', '3'}, "9c28f0c9a5aac0f8a85a7e33fb0c65ee"},
    };
    // The second plain text starts with zero bytes, so treating the array as C text on the way
    // would lose it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto enc = JniHelper::callStaticByteArrayMethod(kCrypt, c.method, kSig, 0, c.plain,
                                                        "0123456789abcdef", "fedcba9876543210");
        ASSERT_TRUE(enc.has_value());
        EXPECT_EQ(*enc, fromHex(c.cipherHex));
        auto dec = JniHelper::callStaticByteArrayMethod(kCrypt, c.method, kSig, 1, *enc, "0123456789abcdef",
                                                        "fedcba9876543210");
        ASSERT_TRUE(dec.has_value());
        EXPECT_EQ(*dec, c.plain);
    }
}

TEST_F(CryptBridgeTest, RoundTripsOfEveryLength) {
    std::vector<uint8_t> data;
    for (size_t n = 0; n <= 40; ++n) {
        SCOPED_TRACE(n);
        auto enc = JniHelper::callStaticByteArrayMethod(kCrypt, "crypt", kSig, 0, data, "k0123456789abcde",
                                                        "0f1e2d3c4b5a6978");
        ASSERT_TRUE(enc.has_value());
        // Padding takes 1 to 16 bytes: n = 15 gives 16, n = 16 gives 32, and empty data still
        // gives one block of 16.
        EXPECT_EQ(enc->size(), (n / 16 + 1) * 16);
        auto dec = JniHelper::callStaticByteArrayMethod(kCrypt, "crypt", kSig, 1, *enc, "k0123456789abcde",
                                                        "0f1e2d3c4b5a6978");
        ASSERT_TRUE(dec.has_value());
        EXPECT_EQ(*dec, data);
        // Appended after the checks, so data holds exactly n bytes in pass n, starting from empty.
        data.push_back(static_cast<uint8_t>(n * 7));
    }
}

TEST_F(CryptBridgeTest, BadInputGivesNoBuffer) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    struct Case {
        const char* name;
        int mode;
        std::vector<uint8_t> data;
        std::string key, iv;
    } cases[] = {
        {"short key", 0, {1, 2, 3}, "short", iv},
        {"long IV", 0, {1, 2, 3}, key, iv + "0"},
        {"unknown mode", 2, {1, 2, 3}, key, iv},
        {"ciphertext not whole blocks", 1, std::vector<uint8_t>(15, 1), key, iv},
        {"no ciphertext", 1, {}, key, iv},
    };
    // Each case spoils one argument and keeps the others valid, so a refusal can only come from
    // that argument.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hosttest::LogCapture capture;
        EXPECT_FALSE(
            JniHelper::callStaticByteArrayMethod(kCrypt, "crypt", kSig, c.mode, c.data, c.key, c.iv));
        EXPECT_EQ(capture.all().find(key), std::string::npos); // the key is never logged
    }
    // A null array is refused the same way.
    EXPECT_FALSE(JniHelper::callStaticByteArrayMethod(kCrypt, "crypt", kSig, 0, nullptr, key, iv));
}

} // namespace
