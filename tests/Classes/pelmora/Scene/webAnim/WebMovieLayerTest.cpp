// The movie page gets only a plain video id (an empty one too); any other id never reaches
// the page and the screen goes back at once.
#include <gtest/gtest.h>

#include <string>

#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "tests/support/TestAccess.h"

namespace {

using testsupport::TestAccess;

TEST(WebMovieVideoId, OnlyPlainIdsAreTaken) {
    struct Case {
        std::string id;
        bool taken;
    } cases[] = {
        {"dQw4w9WgXcQ", true},        {"a-b_C9", true},  {std::string(64, 'x'), true},
        {std::string(65, 'x'), true}, {"", true},        {"abc\"onload=\"alert(1)", false},
        {"abc<script>", false},       {"abc'", false},   {"ab cd", false},
        {"ab/../cd", false},          {"ab\ncd", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TestAccess::acceptableVideoIdOf<WebMovieLayer>(c.id), c.taken) << c.id;
        const std::string page = TestAccess::moviePageOf<WebMovieLayer>("<p>@YOUTUBE_VIDEO_ID@</p>", c.id);
        EXPECT_EQ(page, c.taken ? "<p>" + c.id + "</p>" : "") << c.id;
    }
}

TEST(WebMovieVideoId, EveryPlaceOfThePlaceholderGetsTheId) {
    EXPECT_EQ(TestAccess::moviePageOf<WebMovieLayer>("@YOUTUBE_VIDEO_ID@|@YOUTUBE_VIDEO_ID@|x", "id1"),
              "id1|id1|x");
}

} // namespace
