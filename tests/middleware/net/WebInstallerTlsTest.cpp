// The installer over HTTPS: verification is on unless the configuration turns it off, and
// a CA bundle setting lets a test trust its own certificate.
#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "middleware/CriFsWebInstaller.h"
#include "tests/middleware/TestUtil.h"

namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files.
bool makeCertificate(const std::string& certPath, const std::string& keyPath) {
    EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
    X509* cert = X509_new();
    bool ok = key && cert;
    if (ok) {
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        X509_gmtime_adj(X509_getm_notBefore(cert), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        X509_set_issuer_name(cert, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
        for (const char* ext : {"subjectAltName=IP:127.0.0.1", "basicConstraints=critical,CA:TRUE"}) {
            std::string text = ext;
            size_t eq = text.find('=');
            X509_EXTENSION* e =
                X509V3_EXT_conf(nullptr, &ctx, text.substr(0, eq).c_str(), text.substr(eq + 1).c_str());
            ok = ok && e && X509_add_ext(cert, e, -1);
            X509_EXTENSION_free(e);
        }
        ok = ok && X509_sign(cert, key, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* c = std::fopen(certPath.c_str(), "wb");
        FILE* k = std::fopen(keyPath.c_str(), "wb");
        ok = c && k && PEM_write_X509(c, cert) &&
             PEM_write_PrivateKey(k, key, nullptr, nullptr, 0, nullptr, nullptr);
        if (c) std::fclose(c);
        if (k) std::fclose(k);
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    return ok;
}

class WebInstallerTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(makeCertificate(dir / "cert.pem", dir / "key.pem"));
        server = std::make_unique<httplib::SSLServer>((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
        ASSERT_TRUE(server->is_valid());
        server->Get("/file", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("over tls", "text/plain");
        });
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        for (int i = 0; i < 1000 && !server->is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        server->stop();
        thread.join();
    }

    CriFsWebInstallerStatusInfo copy(const char* caBundle, bool insecure, const std::string& dst) {
        CriFsWebInstallerPlatformConfig platform{caBundle};
        CriFsWebInstallerConfig cfg;
        criFsWebInstaller_SetDefaultConfig(&cfg);
        cfg.allow_insecure_ssl = insecure ? CRI_TRUE : CRI_FALSE;
        cfg.platform_config = &platform;
        CriFsWebInstallerStatusInfo info{};
        EXPECT_EQ(criFsWebInstaller_Initialize(&cfg), CRIERR_OK);
        CriFsWebInstallerHn inst = nullptr;
        EXPECT_EQ(criFsWebInstaller_Create(&inst), CRIERR_OK);
        std::string url = "https://127.0.0.1:" + std::to_string(port) + "/file";
        EXPECT_EQ(criFsWebInstaller_Copy(inst, url.c_str(), dst.c_str()), CRIERR_OK);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do {
            criFsWebInstaller_ExecuteMain();
            criFsWebInstaller_GetStatusInfo(inst, &info);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } while (info.status == CRIFSWEBINSTALLER_STATUS_BUSY && std::chrono::steady_clock::now() < until);
        criFsWebInstaller_Finalize();
        return info;
    }

    testsupport::TempDir dir{"mwtest"};
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::thread thread;
};

TEST_F(WebInstallerTlsTest, OnlyATrustedCertificatePassesUnlessVerificationIsOff) {
    std::string ca = dir / "cert.pem";
    struct Case {
        const char* name;
        const char* caBundle;
        bool insecure;
        CriFsWebInstallerStatus status;
        CriFsWebInstallerError error;
    } cases[] = {
        {"untrusted", nullptr, false, CRIFSWEBINSTALLER_STATUS_ERROR, CRIFSWEBINSTALLER_ERROR_SSL},
        {"trusted by the CA setting", ca.c_str(), false, CRIFSWEBINSTALLER_STATUS_COMPLETE,
         CRIFSWEBINSTALLER_ERROR_NONE},
        {"verification off", nullptr, true, CRIFSWEBINSTALLER_STATUS_COMPLETE, CRIFSWEBINSTALLER_ERROR_NONE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string dst = dir / (std::string("out-") + std::to_string(&c - cases));
        CriFsWebInstallerStatusInfo info = copy(c.caBundle, c.insecure, dst);
        EXPECT_EQ(info.status, c.status);
        EXPECT_EQ(info.error, c.error);
        EXPECT_EQ(std::filesystem::exists(dst), c.status == CRIFSWEBINSTALLER_STATUS_COMPLETE);
    }
}

} // namespace
