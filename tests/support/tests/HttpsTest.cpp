/*
 * Runs the fixture server over TLS and calls it with the libcurl client to show that trust in the
 * test CA decides whether a call works. The first test keeps one server and one HttpCall to its
 * end, so each step relies on the fields the steps before it left set. The second checks
 * TestCertificates alone, without a server.
 */
#include "tests/support/FixtureServer.h"
#include "tests/support/Scenario.h"
#include "tests/support/TestCertificates.h"
#include "tests/support/tests/HttpTestClient.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fixture {
namespace {

using testing::formBody;
using testing::HttpCall;
using testing::perform;

TEST(FixtureHttpsTest, ServesWithTheTestCaAndIsRefusedWithoutIt) {
    FixtureServerOptions options;
    options.scenarioDir = Scenario::path("startup");
    options.https = true;
    FixtureServer server(options);
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.baseUrl().rfind("https://127.0.0.1:", 0), 0u);
    const std::string ca = server.caPath();
    ASSERT_TRUE(std::filesystem::exists(ca));

    HttpCall call;
    call.method = "POST";
    call.url = server.baseUrl() + "pelmora/account/login/";
    call.body = formBody(R"({"openId":"u1"})", "h");
    call.caPath = ca;
    auto r = perform(call);
    ASSERT_EQ(r.code, CURLE_OK) << curl_easy_strerror(r.code);
    EXPECT_EQ(r.status, 200);
    // Stops the test here if nothing was recorded, since the next line reads the first entry.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].paramValue("openId"), "u1");

    // The name in the certificate covers localhost as well.
    call.url = "https://localhost:" + std::to_string(server.port()) + "/pelmora/account/login/";
    EXPECT_EQ(perform(call).code, CURLE_OK);

    // Verification stays on: the system's CAs do not know the test CA.
    call.caPath.clear();
    // With an empty caPath, perform does not set CURLOPT_CAINFO, and curl uses its default CAs.
    EXPECT_EQ(perform(call).code, CURLE_PEER_FAILED_VERIFICATION);

    // Faults work the same over TLS.
    call.caPath = ca;
    call.url = server.baseUrl() + "pelmora/account/login/";
    for (FaultKind kind : {FaultKind::Drop, FaultKind::CutOff}) {
        Fault fault;
        fault.kind = kind;
        // One use only: the first call meets the fault and fails, the second must get through
        // again.
        fault.count = 1;
        server.setFault("account/login", fault);
        EXPECT_NE(perform(call).code, CURLE_OK);
        EXPECT_EQ(perform(call).code, CURLE_OK);
    }

    // The same CA still holds after a restart.
    server.stop();
    ASSERT_TRUE(server.start());
    EXPECT_EQ(server.caPath(), ca);
    call.caPath = ca;
    call.method = "GET";
    // The base URL is asked for again, so the test does not rely on the port staying the same
    // after the restart.
    call.url = server.baseUrl() + "network/network_6009_uo.json";
    EXPECT_EQ(perform(call).status, 200);
}

TEST(FixtureHttpsTest, CertificateFolderIsRemovedWithTheCertificates) {
    std::string dir;
    {
        auto certs = TestCertificates::create();
        ASSERT_NE(certs, nullptr);
        // Copied out because the folder's name is still needed after `certs` is destroyed at the
        // end of this block.
        dir = certs->dir();
        for (const std::string& f : {certs->caPath(), certs->certPath(), certs->keyPath()})
            EXPECT_GT(std::filesystem::file_size(f), 100u) << f;
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
}

} // namespace
} // namespace fixture
