// The reply digest check: MD5 over the salt and the raw body, given as hex in the reply's header.
#include "Classes/zelklib/network/RequestSigning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/network/HttpResponse.h"

namespace {

TEST(RequestSigningTest, TheReplyDigestIsTheMd5OfTheSaltAndTheBody) {
    // MD5("pelmora-fixture-reply-digest-salt" + body), computed apart.
    const struct {
        const char* name;
        std::string body;
        std::string header;
        bool matches;
    } cases[] = {
        {"a reply", R"({"status":0})", "X-Reply-Digest: 14101ead0712267f465f0128669df5ac\r\n", true},
        {"upper-case hex", R"({"status":0})", "X-Reply-Digest: 14101EAD0712267F465F0128669DF5AC\r\n", true},
        {"an empty body: the salt alone", "", "X-Reply-Digest: dc9927acfe6166658cd9aa89a466ed1e\r\n", true},
        {"another body", "hello world", "X-Reply-Digest: 14101ead0712267f465f0128669df5ac\r\n", false},
        {"no digest header", R"({"status":0})", "Content-Type: application/json\r\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<engine::HttpResponse> response(new engine::HttpResponse(nullptr));
        response->release(); // the RefPtr holds the one reference
        response->setResponseData(std::vector<char>(c.body.begin(), c.body.end()));
        response->setResponseHeader(std::vector<char>(c.header.begin(), c.header.end()));
        EXPECT_EQ(RequestSigning::replyDigestMatches(response.get()), c.matches);
    }
}

} // namespace
