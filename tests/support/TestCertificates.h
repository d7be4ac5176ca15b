#pragma once
// A throw-away certificate authority and a server certificate for 127.0.0.1 and localhost,
// made at test time so that HTTPS runs over loopback with verification on. The PEM files live
// in a fresh temporary folder that the destructor removes.
#include <memory>
#include <string>

namespace testsupport {
class TempDir;
}

namespace fixture {

class TestCertificates {
public:
    // Null when a key, a certificate or a file could not be made (the reason is logged).
    static std::unique_ptr<TestCertificates> create();
    ~TestCertificates();

    TestCertificates(const TestCertificates&) = delete;
    TestCertificates& operator=(const TestCertificates&) = delete;

    const std::string& dir() const { return _dir; }
    // The CA a client trusts (CURLOPT_CAINFO and the like).
    std::string caPath() const { return _dir + "/ca.pem"; }
    // The server's certificate and private key.
    std::string certPath() const { return _dir + "/server.pem"; }
    std::string keyPath() const { return _dir + "/server-key.pem"; }

private:
    explicit TestCertificates(std::unique_ptr<testsupport::TempDir> folder);
    std::unique_ptr<testsupport::TempDir> _folder;
    std::string _dir;
};

} // namespace fixture
