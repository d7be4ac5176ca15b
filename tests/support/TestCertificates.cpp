/*
 * Builds a throwaway TLS identity on disk: a self-signed CA, and a server certificate for the
 * loopback addresses signed by it. create() runs in a fixed order: the folder, two keys, the CA,
 * the server certificate that needs the CA's name and key, then three PEM files. The helpers
 * report failure through null or false, and create() turns that into one log line and a null
 * result. The returned object owns the folder, so it must outlive any use of the paths.
 */
#include "tests/support/TestCertificates.h"

#include "engine/base/Log.h"
#include "tests/support/TempDir.h"

#include <openssl/bio.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <exception>
#include <string>
#include <utility>

namespace fixture {
namespace {

using engine::LogLevel;

struct KeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct CertFree {
    void operator()(X509* c) const { X509_free(c); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, KeyFree>;
using CertPtr = std::unique_ptr<X509, CertFree>;

// Reports the earliest queued OpenSSL error, usually the root cause, then empties the queue so
// that a later failure doesn't pick up stale entries.
std::string sslError() {
    unsigned long code = ERR_get_error();
    if (code == 0) return "unknown error";
    char buf[256];
    ERR_error_string_n(code, buf, sizeof buf);
    ERR_clear_error();
    return buf;
}

// P-256 keys: quick to make, even under the sanitizers.
KeyPtr makeKey() {
    return KeyPtr(EVP_EC_gen("P-256"));
}

bool addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The subject is passed because "hash" is computed from its public key, and the issuer because
    // "keyid" is copied from it. The public key must therefore be set before extensions are added.
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext) return false;
    // X509_add_ext stores a copy, so ext is freed here whether or not the call succeeds.
    bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

bool setName(X509_NAME* name, const char* commonName) {
    return X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                                      reinterpret_cast<const unsigned char*>("Pelmora tests"), -1, -1,
                                      0) == 1 &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                      reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0) == 1;
}

// A certificate for `key` named `commonName`, signed by issuerKey (issuer null: self-signed).
CertPtr makeCert(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, bool isCa) {
    CertPtr cert(X509_new());
    if (!cert) return nullptr;
    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) return nullptr;
    // Byte 0 is the most significant one, so 0xff becomes 0x7f and the serial stays below 2^127.
    serial[0] &= 0x7f; // positive
    BIGNUM* bn = BN_bin2bn(serial, sizeof serial, nullptr);
    bool ok = bn && BN_to_ASN1_INTEGER(bn, X509_get_serialNumber(cert.get())) != nullptr;
    BN_free(bn);
    // The version field counts from zero: 2 means X.509 v3, which extensions require.
    ok = ok && X509_set_version(cert.get(), 2) == 1;
    // Valid from an hour ago, so a clock a little behind still accepts it.
    ok = ok && X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) != nullptr;
    ok = ok && X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600) != nullptr;
    ok = ok && X509_set_pubkey(cert.get(), key) == 1;
    ok = ok && setName(X509_get_subject_name(cert.get()), commonName);
    // A self-signed certificate is its own signer, so its subject name has to be filled in before
    // it is copied as the issuer name.
    X509* signer = issuer ? issuer : cert.get();
    ok = ok && X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1;
    if (!ok) return nullptr;
    if (isCa) {
        // pathlen:0 lets this CA sign end certificates but no further CA.
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else {
        // "keyid:always" fails unless the issuer has a subject key identifier, which is why the CA
        // branch adds one.
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature,keyEncipherment") &&
             addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             addExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,IP:::1,DNS:localhost") &&
             addExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
             addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    if (!ok) return nullptr;
    // Signing comes last because the signature covers every field set above. The call returns the
    // signature's size, or 0 on failure.
    if (X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) == 0) return nullptr;
    return cert;
}

// Writes cert if it is given, otherwise key, unencrypted.
bool writePem(const std::string& path, X509* cert, EVP_PKEY* key) {
    BIO* bio = BIO_new_file(path.c_str(), "w");
    if (!bio) return false;
    bool ok = cert ? PEM_write_bio_X509(bio, cert) == 1
                   : PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // The flush stands first so that it runs even after a failed write; buffered data may only hit
    // a disk error here.
    ok = BIO_flush(bio) == 1 && ok;
    BIO_free(bio);
    return ok;
}

} // namespace

std::unique_ptr<TestCertificates> TestCertificates::create() {
    std::unique_ptr<testsupport::TempDir> folder;
    try {
        folder = std::make_unique<testsupport::TempDir>("pelmora-fixture-tls");
    } catch (const std::exception& e) {
        engine::log(LogLevel::Error, "fixture tls: %s", e.what());
        return nullptr;
    }
    std::unique_ptr<TestCertificates> certs(new TestCertificates(std::move(folder)));

    KeyPtr caKey = makeKey();
    KeyPtr serverKey = makeKey();
    if (!caKey || !serverKey) {
        engine::log(LogLevel::Error, "fixture tls: key generation failed: %s", sslError().c_str());
        return nullptr;
    }
    CertPtr ca = makeCert(caKey.get(), "Pelmora test CA", nullptr, nullptr, true);
    // A null CA leaves server null too, so the single check below covers both.
    CertPtr server = ca ? makeCert(serverKey.get(), "127.0.0.1", ca.get(), caKey.get(), false) : nullptr;
    if (!server) {
        engine::log(LogLevel::Error, "fixture tls: certificate creation failed: %s", sslError().c_str());
        return nullptr;
    }
    // The CA's private key is not written; it is freed when create() returns, so nothing more can
    // be signed with it.
    if (!writePem(certs->caPath(), ca.get(), nullptr) ||
        !writePem(certs->certPath(), server.get(), nullptr) ||
        !writePem(certs->keyPath(), nullptr, serverKey.get())) {
        engine::log(LogLevel::Error, "fixture tls: cannot write the PEM files to %s", certs->dir().c_str());
        return nullptr;
    }
    return certs;
}

// _dir reads from _folder because the parameter has already been moved from; _folder must stay
// declared before _dir.
TestCertificates::TestCertificates(std::unique_ptr<testsupport::TempDir> folder)
    : _folder(std::move(folder)), _dir(_folder->path()) {}

// The folder goes with its files.
TestCertificates::~TestCertificates() = default;

} // namespace fixture
