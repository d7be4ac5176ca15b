// The memory-piece reader on the story road: the unit's lines composed into pages of twelve
// display lines (twenty characters wide in the test layout), the closing text beside the
// last page, one report for a read or a skipped story, the way back to each opener, the
// popup of a unit without lines and a reading that starts without its opening.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/pelmora/Scene/BannerTargetParameters.h"
#include "Classes/pelmora/Scene/archive/ArchiveScreens.h"
#include "Classes/pelmora/Scene/memopi/MemopiScenarioLayer.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/navigation/MemopiDetailLayerParameter.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Label.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"
#include "tests/Classes/pelmora/Scene/scenario/ScenarioRoadFixture.h"
#include "tests/support/TestAccess.h"

namespace {

using namespace std::chrono_literals;

// Two yen signs in UTF-8, the prefix of the reader's inline codes. Followed by "pe" they end the
// page after that line; followed by "se" at the very start of the closing text they put it on the
// left side. The cases expect both codes to vanish from the shown text, wherever they stand.
const std::string kYen = "\xC2\xA5\xC2\xA5";

struct Line {
    std::string text;
    std::string speaker;
};

// Makes a JSON string literal by putting a backslash before quotes and backslashes. Other
// characters pass through as they are, so a test line must not hold a raw line break or another
// control character.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The story text reply for one unit. With three lines the loop writes seqNo 3, 2, 1 with the texts
// of lines[2], lines[1], lines[0], so seqNo counts from 1 and still follows the order of the
// vector. An empty vector gives an empty list.
std::string unitReply(const std::string& unitId, const std::vector<Line>& lines) {
    std::string list;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!list.empty()) list += ",";
        // Sent last line first: the reader orders them by seqNo.
        const std::size_t seq = lines.size() - i;
        const Line& line = lines[seq - 1];
        list += R"({"unitId":")" + unitId + R"(","seqNo":)" + std::to_string(seq) + R"(,"textString":)" +
                quoted(line.text) + R"(,"speakerName":)" + quoted(line.speaker) + "}";
    }
    return R"({"status":0,"result":{"storyTextList":[)" + list + "]}}";
}

// Both ends are included: numbered(1, 11) gives eleven lines "1" to "11", each short enough for
// one display line and none with a speaker, which makes it easy to fill a page up to a chosen row.
std::vector<Line> numbered(int from, int to) {
    std::vector<Line> out;
    for (int i = from; i <= to; ++i)
        out.push_back({std::to_string(i), ""});
    return out;
}

// Fixture that serves one prepared unit to the reader, drives it by taps and records which screen
// it hands over to. Tests call startWith before opening the reader, then either openReading or
// their own open followed by afterOpening.
class MemopiScenarioLayerTest : public ScenarioRoadFixture {
protected:
    void SetUp() override {
        ScenarioRoadFixture::SetUp();
        registerArchiveScreens();
        registered.insert(registered.end(), {SCENE_MEMOPI_SCENARIO, SCENE_MEMOPI_SCENARIO_TOP,
                                             SCENE_MEMOPI_FIRST_GET, SCENE_MEMOPI_DETAIL});
        // Replaces the screens the reader can return to with recorders. The parameters are copied
        // by value while they are at hand, so tests can compare fields later. A null parameter
        // fails both casts: handedType still changes, but the two copies keep what they held
        // before.
        for (int type : {static_cast<int>(SCENE_NEW_STORY_LIST), static_cast<int>(SCENE_MEMOPI_DETAIL),
                         static_cast<int>(SCENE_PRINCE_TOP)})
            recordScreen(type, [this, type](SceneParameter* p) {
                handedType = type;
                handed = p;
                if (auto* list = dynamic_cast<NewStoryListLayerParameter*>(p)) handedList = *list;
                if (auto* detail = dynamic_cast<MemopiDetailLayerParameter*>(p)) handedDetail = *detail;
            });
    }
    // On the road with every unit answered by these lines; at once or, typewriter, letter by letter.
    void startWith(std::vector<Line> lines, bool typewriter = false) {
        startRoad();
        TAccount account = TMyAccountDao::selectMyTAccount();
        // The name that has to appear for ${USER_NAME}: the line "hi ${USER_NAME}" is expected on
        // the page as "hi tester".
        account.characterName = "tester";
        TAccountDao::updateEntity(account);
        // Kept in a member because the handler below runs later, at each request, and reads the
        // lines then.
        unit = std::move(lines);
        PelmoraOptionManager::getInstance()->setDrawTextSpeed(
            typewriter ? DRAW_TEXT_SPEED_NORMAL : DRAW_TEXT_SPEED_ALL, false);
        server->setHandler(
            "load/data/storyText",
            [this](const fixture::RecordedRequest& r) -> std::optional<fixture::Reply> {
                ++unitsServed;
                // Read at request time, so a test may set emptyUnitsLeft after startWith as long
                // as the reader is not open yet. Empty replies are counted in unitsServed as well.
                if (emptyUnitsLeft > 0) {
                    --emptyUnitsLeft;
                    return fixture::Reply::json(R"({"status":0,"result":{"storyTextList":[]}})");
                }
                // The unit id of the request is echoed back, so the same lines fit whichever unit
                // the reader asks for.
                return fixture::Reply::json(unitReply(r.paramValue("unitId").value_or(""), unit));
            });
    }
    MemopiScenarioLayer* reader() const { return top<MemopiScenarioLayer>(); }
    void open(SceneParameter* parameter) {
        app->changeSceneExec(SceneBuildInfo(SCENE_MEMOPI_SCENARIO, parameter));
    }
    void open(int parentSceneType) { open(new MemopiScenarioLayerParameter(kStory, 42, parentSceneType)); }
    // Up to the reading, the opening cut short by a tap.
    MemopiScenarioLayer* openReading(int parentSceneType = SCENE_MEMOPI_DETAIL) {
        open(parentSceneType);
        return afterOpening();
    }
    // Separate from openReading for tests that open the reader themselves or look at the opening
    // first. It needs the opening to show within its time limit; if the opening or the input after
    // it never comes, it returns null, which callers have to assert on before they use reader().
    MemopiScenarioLayer* afterOpening() {
        if (!pumpUntil([&] { return reader() && reader()->isStartAnimShowing(); }, 20s)) return nullptr;
        tapScreen();
        if (!pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s)) return nullptr;
        return reader();
    }
    // Taps until the closing text stands beside the newest page.
    void readToEnd() {
        // The bound turns a reader that no longer advances into a failure instead of an endless
        // loop. Every tap waits for input to be enabled, since typing and page changes turn it off
        // for a while.
        for (int i = 0; i < 60; ++i) {
            ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
            // Both conditions are needed: after paging back the end stays reached while an older
            // page is shown. The check comes before the tap because one more tap on the newest
            // page would already send the report.
            if (reader()->isEndReached() && testsupport::TestAccess::shownPageIndexOf(*reader()) ==
                                                testsupport::TestAccess::newestPageIndexOf(*reader()))
                return;
            tapScreen();
        }
        FAIL() << "the end was never reached";
    }
    // A hidden label and a visible empty one give different results; a member that is missing or
    // is no label counts as hidden.
    std::string shown(const char* member) const {
        auto* label = dynamic_cast<engine::Label*>(reader()->getObject(member));
        return label && label->isVisible() ? label->getString() : std::string("(hidden)");
    }
    bool enabled(const char* member) const {
        auto* button = dynamic_cast<engine::ControlButton*>(reader()->getObject(member));
        return button && button->isEnabled();
    }

    // What the handler answers with; the last line is the closing text and not part of any page.
    std::vector<Line> unit;
    int unitsServed = 0;
    int emptyUnitsLeft = 0;
    // Tests that visit the detail screen beforehand reset this to 0, so that a later value can
    // only come from the reader's way back.
    int handedType = 0;
    SceneParameter* handed = nullptr;
    NewStoryListLayerParameter handedList;
    MemopiDetailLayerParameter handedDetail;
};

// One composition case. Each entry of pages is the full text of a page, with a line break after
// every display line, and the side without the closing text is expected as "(hidden)".
struct PagesCase {
    const char* name;
    std::vector<Line> lines;
    std::vector<std::string> pages;
    const char* endLeft;
    const char* endRight;
};

std::vector<Line> operator+(std::vector<Line> a, const std::vector<Line>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Twenty small letters, twenty capitals and ten digits: at twenty characters a row it breaks into
// exactly three rows that can be told apart, which shows where a page cut the text.
const std::string k50 = "abcdefghijklmnopqrstABCDEFGHIJKLMNOPQRST0123456789";

class MemopiScenarioPagesTest : public MemopiScenarioLayerTest,
                                public ::testing::WithParamInterface<PagesCase> {};

// The text is drawn at once here, so only the composition counts, not the typing. At the end the
// newest page is shown, hence no way down, and the way up exists only with two or more pages; the
// case without pages has neither.
TEST_P(MemopiScenarioPagesTest, LinesFillPagesAndTheLastLineIsTheClosingText) {
    const PagesCase& c = GetParam();
    startWith(c.lines);
    ASSERT_NE(openReading(), nullptr);
    readToEnd();
    EXPECT_EQ(testsupport::TestAccess::pageTextsOf(*reader()), c.pages);
    EXPECT_EQ(shown("_txtTheEndLeft"), c.endLeft);
    EXPECT_EQ(shown("_txtTheEndRight"), c.endRight);
    EXPECT_TRUE(reader()->getNodeVisible("node_touch_announce"));
    EXPECT_FALSE(enabled("btn_down"));
    EXPECT_EQ(enabled("btn_up"), c.pages.size() > 1);
}

// Row counts decide the first three cases. After eleven rows a speaker would take row twelve and
// leave its text behind, so both move to page two. Without a speaker, row twelve takes the first
// 20 of the 50 characters and the other 30 make two rows on the next page. After ten rows the
// speaker takes row eleven and 20 characters row twelve, and the speaker is repeated above the
// rest. In the page end case the empty line right after the break is dropped at the top of the
// page, while the one between "b" and "c" stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, MemopiScenarioPagesTest,
    ::testing::Values(PagesCase{"SpeakerNeverAloneOnTheLastLine",
                                numbered(1, 11) + std::vector<Line>{{"s", "P"}, {"END", ""}},
                                {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n", "P\ns\n"},
                                "(hidden)",
                                "END"},
                      PagesCase{"TextWithoutSpeakerFillsTheLastLineAndCarriesOn",
                                numbered(1, 11) + std::vector<Line>{{k50, ""}, {"END", ""}},
                                {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\nabcdefghijklmnopqrst\n",
                                 "ABCDEFGHIJKLMNOPQRST\n0123456789\n"},
                                "(hidden)",
                                "END"},
                      PagesCase{"LongTextIsCarriedOverAndItsSpeakerHeadsTheNextPage",
                                numbered(1, 10) + std::vector<Line>{{k50, "P"}, {"END", ""}},
                                {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nP\nabcdefghijklmnopqrst\n",
                                 "P\nABCDEFGHIJKLMNOPQRST\n0123456789\n"},
                                "(hidden)",
                                "END"},
                      PagesCase{
                          "PageEndCodeEndsThePageAndIsNotShown",
                          {{"a" + kYen + "pe", ""}, {"", ""}, {"b", ""}, {"", ""}, {"c", ""}, {"END", ""}},
                          {"a\n", "b\n\nc\n"},
                          "(hidden)",
                          "END"},
                      PagesCase{"PlayerNameInSpeakerAndTextButNotInTheClosingText",
                                {{"hi ${USER_NAME}", "${USER_NAME}"}, {"${USER_NAME}", ""}},
                                {"tester\nhi tester\n"},
                                "(hidden)",
                                "${USER_NAME}"},
                      PagesCase{"ClosingTextStartingWithTheSideCodeGoesLeft",
                                {{"a", ""}, {kYen + "seEND", ""}},
                                {"a\n"},
                                "END",
                                "(hidden)"},
                      PagesCase{"ClosingTextWithTheSideCodeLaterGoesRight",
                                {{"a", ""}, {"EN" + kYen + "seD", ""}},
                                {"a\n"},
                                "(hidden)",
                                "END"},
                      PagesCase{"SingleLineShowsOnlyTheClosingText", {{"END", ""}}, {}, "(hidden)", "END"}),
    [](const ::testing::TestParamInfo<PagesCase>& info) { return std::string(info.param.name); });

TEST_F(MemopiScenarioLayerTest, AReadStoryIsReportedOnceAndTheClosingAnimationLeadsBackToTheDetail) {
    startWith({{"a", "P"}, {"b", ""}, {"END", ""}});
    auto* kept = MemopiDetailLayerParameter::createParameterByMemoryPiece(42, false, false);
    app->changeSceneExec(SceneBuildInfo(SCENE_MEMOPI_DETAIL, kept));
    ASSERT_TRUE(reach(SCENE_MEMOPI_DETAIL));
    ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    // The first visit to the detail screen was recorded too; without this reset the check after
    // the reading could pass on that old value.
    handedType = 0;
    open(SCENE_MEMOPI_DETAIL);
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->isStartAnimShowing(); }, 20s));
    auto* opening = dynamic_cast<PartsBase*>(reader()->getChildByTag(1000));
    ASSERT_TRUE(opening && opening->getAnimationManager());
    EXPECT_EQ(opening->getAnimationManager()->getDocumentControllerName(), "Default Timeline");
    ASSERT_NE(afterOpening(), nullptr);
    EXPECT_TRUE(reader()->getNodeVisible("_uiBaseNode"));
    readToEnd();
    // From here on only requests made by the ending are counted.
    server->clearRequests();
    tapScreen();
    // The second tap must not add a report, as exactly one request is expected below.
    tapScreen();
    ASSERT_TRUE(reach(SCENE_MEMOPI_DETAIL, 10s));
    const auto sent = requestsTo("quest/story/finish");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paramValue("storyId"), std::to_string(kStory));
    EXPECT_EQ(sent[0].paramValue("choiceList"), "[]");
    EXPECT_EQ(sent[0].paramValue("readOverFlg"), "true");
    EXPECT_EQ(sent[0].paramValue("isReadBackEndFlg"), "false");
    // The parameter has to be absent altogether, not sent empty.
    EXPECT_EQ(sent[0].paramValue("userCardId"), std::nullopt);
    EXPECT_EQ(handedType, SCENE_MEMOPI_DETAIL);
    EXPECT_EQ(handedDetail.memoryPieceId, 42);
    // Only the addresses are compared: the way back must hand over a new parameter object for
    // piece 42, not the one the first visit was opened with.
    EXPECT_NE(handed, kept);
}

// One way back. The two last flags tell which kind of parameter the opener receives; with both
// false it must receive neither.
struct ReturnCase {
    const char* name;
    int parent; // -1: no parameter at all
    bool detailInHistory;
    int expectedType;
    bool expectListParameter;
    bool expectDetailParameter;
};

class MemopiScenarioReturnTest : public MemopiScenarioLayerTest,
                                 public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(MemopiScenarioReturnTest, ASkippedStoryIsReportedLikeAReadOneAndGoesBackWithoutTheAnimation) {
    const ReturnCase& c = GetParam();
    startWith({{"a", ""}, {"b", ""}, {"END", ""}});
    if (c.detailInHistory) {
        // The detail screen in the history shows piece 7 while the reader is opened for 42.
        // Getting 7 back therefore proves that the parameter is made from the history entry and
        // not from the reader's own.
        app->changeSceneExec(SceneBuildInfo(
            SCENE_MEMOPI_DETAIL, MemopiDetailLayerParameter::createParameterByMemoryPiece(7, false, false)));
        ASSERT_TRUE(reach(SCENE_MEMOPI_DETAIL));
        ASSERT_TRUE(pumpUntil([&] { return idle(); }, 5s));
    }
    // Both may have been filled by the detail screen visited above.
    handedType = 0;
    handed = nullptr;
    if (c.parent < 0)
        open(nullptr);
    else
        open(new MemopiScenarioLayerParameter(kStory, 42, c.parent));
    ASSERT_NE(afterOpening(), nullptr);
    server->clearRequests();
    tapNode("_menuButton");
    tapNode("_skipButton");
    // A second tap, while the reader is still there, reports nothing more.
    if (named("_skipButton")) tapNode("_skipButton");
    ASSERT_TRUE(reach(c.expectedType, 10s));
    ASSERT_EQ(count("quest/story/finish"), 1);
    EXPECT_EQ(requestsTo("quest/story/finish")[0].paramValue("readOverFlg"), "true");
    EXPECT_EQ(named("txt_end"), nullptr) << "no closing animation after a skip";
    EXPECT_EQ(handedType, c.expectedType);
    EXPECT_EQ(dynamic_cast<NewStoryListLayerParameter*>(handed) != nullptr, c.expectListParameter);
    EXPECT_EQ(dynamic_cast<MemopiDetailLayerParameter*>(handed) != nullptr, c.expectDetailParameter);
    if (c.expectListParameter) {
        EXPECT_EQ(handedList.beforeSceneId, SCENE_PRINCE_TOP);
        EXPECT_FALSE(handedList.hasStartTab) << "the list keeps the tab it had";
        // The tab number is still filled in, but with hasStartTab false.
        EXPECT_EQ(handedList.startTab, 2);
        EXPECT_EQ(handedList.userCardId, 0);
    }
    if (c.expectDetailParameter) {
        EXPECT_EQ(handedDetail.memoryPieceId, 7);
    }
}

// Only the story list and a detail screen found in the history get a parameter. Without any
// parameter the reader falls back to the story list, and other openers are reopened with none.
INSTANTIATE_TEST_SUITE_P(
    Rows, MemopiScenarioReturnTest,
    ::testing::Values(
        ReturnCase{"NoParameter", -1, false, SCENE_NEW_STORY_LIST, false, false},
        ReturnCase{"StoryList", SCENE_NEW_STORY_LIST, false, SCENE_NEW_STORY_LIST, true, false},
        ReturnCase{"DetailInHistory", SCENE_MEMOPI_DETAIL, true, SCENE_MEMOPI_DETAIL, false, true},
        ReturnCase{"DetailNotInHistory", SCENE_MEMOPI_DETAIL, false, SCENE_MEMOPI_DETAIL, false, false},
        ReturnCase{"OtherParent", SCENE_PRINCE_TOP, false, SCENE_PRINCE_TOP, false, false}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// Typed, empty lines go straight on: a reply of thousands of them in a row is walked as a loop,
// never as a call per line, and the next line with text waits for its tap as usual.
TEST_F(MemopiScenarioLayerTest, AThousandsLongRunOfEmptyTypedLinesGoesStraightOn) {
    const int kEmpty = 10000 - 3; // the reader keeps at most 10,000 lines
    startWith(std::vector<Line>{{"a", ""}} + std::vector<Line>(kEmpty, Line{"", ""}) +
                  std::vector<Line>{{"b", ""}, {"END", ""}},
              true);
    ASSERT_NE(openReading(), nullptr);
    tapScreen();
    ASSERT_TRUE(
        pumpUntil([&] { return testsupport::TestAccess::lineIndexOf(*reader()) == kEmpty + 1; }, 20s));
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    // Checked again once input is back: the run must stop at "b" and not slide on to the closing
    // text.
    EXPECT_EQ(testsupport::TestAccess::lineIndexOf(*reader()), kEmpty + 1);
}

// Two touches in one frame at the end, the first paging onto the newest page and the second
// sending the report: the page shown afterwards does not turn input on again, and a further tap
// sends nothing.
TEST_F(MemopiScenarioLayerTest, TheEndIsReportedOnceEvenWhenAPageFinishesAfterTheReport) {
    // Twelve numbered lines fill the first page and "x" opens a second, which gives the test a
    // page to go back to.
    startWith(numbered(1, 12) + std::vector<Line>{{"x", ""}, {"END", ""}}, true);
    ASSERT_NE(openReading(), nullptr);
    readToEnd();
    ASSERT_GT(testsupport::TestAccess::newestPageIndexOf(*reader()), 0);
    reader()->clickUpArrow();
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    server->clearRequests();
    // Sent straight to the input instead of through tapScreen, with no frames run before the
    // second tap; the page change is thus still unfinished when the report goes out.
    engine::input::tap(160, 284); // pages forward onto the newest page
    ASSERT_EQ(testsupport::TestAccess::shownPageIndexOf(*reader()),
              testsupport::TestAccess::newestPageIndexOf(*reader()));
    engine::input::tap(160, 284); // the report, in the same frame
    // Time for the page to finish its change, the moment at which input could be turned on again
    // by mistake.
    frames(3);
    EXPECT_FALSE(reader()->isTouchEnabled());
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return !requestsTo("quest/story/finish").empty(); }, 5s));
    // A second report would need some frames to arrive, so the count is taken only after them.
    frames(30);
    EXPECT_EQ(requestsTo("quest/story/finish").size(), 1u);
}

// Walks the typed reading tap by tap and then the log. The line index marks how far the story has
// been read and the shown page only what is on view, so paging must change the second and leave
// the first alone.
TEST_F(MemopiScenarioLayerTest, TypedLinesWaitForATapEachAndTheLogPagesBackAndForward) {
    startWith(numbered(1, 12) + std::vector<Line>{{"x", ""}, {"END", ""}}, true);
    ASSERT_NE(openReading(), nullptr);
    // The first line is typed without a tap; the loop therefore starts with line "2", whose index
    // is 1, and ends with "12" at index 11.
    EXPECT_EQ(testsupport::TestAccess::pageTextOf(*reader()), "1\n");
    // Each tap types the next line into the page; twelve fill it.
    for (int i = 2; i <= 12; ++i) {
        tapScreen();
        ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
        EXPECT_EQ(testsupport::TestAccess::lineIndexOf(*reader()), i - 1);
    }
    EXPECT_TRUE(reader()->isPageComplete());
    EXPECT_FALSE(enabled("btn_up"));
    tapScreen();
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    EXPECT_EQ(testsupport::TestAccess::newestPageIndexOf(*reader()), 1);
    EXPECT_EQ(testsupport::TestAccess::pageTextOf(*reader()), "x\n");
    EXPECT_TRUE(enabled("btn_up"));
    EXPECT_FALSE(enabled("btn_down"));
    // Back to the first page; a tap there pages forward again, without moving the reading.
    reader()->clickUpArrow();
    EXPECT_EQ(testsupport::TestAccess::shownPageIndexOf(*reader()), 0);
    EXPECT_EQ(reader()->getMessageLabel()->getString(), testsupport::TestAccess::pageTextsOf(*reader())[0]);
    EXPECT_TRUE(enabled("btn_down"));
    ASSERT_TRUE(pumpUntil([&] { return reader()->isTouchEnabled(); }, 5s));
    // This tap is used up by paging forward: the index stays 12, the line "x", and the closing
    // text does not come out yet.
    tapScreen();
    EXPECT_EQ(testsupport::TestAccess::shownPageIndexOf(*reader()), 1);
    EXPECT_EQ(testsupport::TestAccess::lineIndexOf(*reader()), 12);
    EXPECT_EQ(testsupport::TestAccess::pageTextOf(*reader()), "x\n");
    EXPECT_EQ(shown("_txtTheEndRight"), "(hidden)");
    // On the newest page the down arrow has nowhere to go and must leave the page as it is.
    reader()->clickDownArrow();
    EXPECT_EQ(testsupport::TestAccess::shownPageIndexOf(*reader()), 1);
}

TEST_F(MemopiScenarioLayerTest, HidingTheInterfaceAndTheBackKeyDoNotMoveTheReading) {
    startWith({{"a", ""}, {"b", ""}, {"END", ""}});
    ASSERT_NE(openReading(), nullptr);
    tapNode("_menuButton");
    EXPECT_TRUE(reader()->getNodeVisible("_menuTopBaseNode"));
    tapNode("_hideButton");
    EXPECT_FALSE(reader()->getNodeVisible("_uiBaseNode"));
    // The first tap after hiding only brings the interface back, so the index noted here has to be
    // the same after it.
    const int line = testsupport::TestAccess::lineIndexOf(*reader());
    tapScreen();
    EXPECT_TRUE(reader()->getNodeVisible("_uiBaseNode"));
    EXPECT_EQ(testsupport::TestAccess::lineIndexOf(*reader()), line);
    reader()->keyBackClicked(nullptr);
    frames(10);
    EXPECT_EQ(currentType(), SCENE_MEMOPI_SCENARIO);
}

TEST_F(MemopiScenarioLayerTest, AUnitWithoutLinesOffersARetryThatLoadsItAgain) {
    startWith({{"a", ""}, {"END", ""}});
    // The first request gets an empty list and the next one the real lines, so a retry that really
    // loads again leaves unitsServed at 2.
    emptyUnitsLeft = 1;
    open(SCENE_MEMOPI_DETAIL);
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->getCurrentPopup(); }, 20s));
    PelmoraPopupBase* popup = reader()->getCurrentPopup();
    // The button is pressed only once the popup has finished opening.
    ASSERT_TRUE(pumpUntil([&] { return popup->getState() == PelmoraPopupBase::kOpen; }, 5s));
    const std::vector<std::string> labels = popup->getButtonLabels();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[1], "");
    EXPECT_FALSE(reader()->isStartAnimShowing());
    popup->pressButton(1);
    // The opening was not shown with the popup, so waiting for it here proves that the retry takes
    // the normal road from its beginning.
    ASSERT_NE(afterOpening(), nullptr);
    EXPECT_EQ(unitsServed, 2);
    readToEnd();
    EXPECT_EQ(shown("_txtTheEndRight"), "END");
}

TEST_F(MemopiScenarioLayerTest, ReadingStartsWithoutTheOpeningWhenItsPartCannotBeRead) {
    startWith({{"a", ""}, {"END", ""}});
    // FileUtils is shared by the whole process, so the paths are kept here and put back at the end
    // for the tests that follow.
    const std::vector<std::string> paths = engine::FileUtils::getInstance()->getSearchPaths();
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    engine::FileUtils::getInstance()->addSearchPath(
        std::string(src ? src : ".") + "/tests/fixtures/Classes/scene/memopi/without-opening/", true);
    open(SCENE_MEMOPI_DETAIL);
    // Waits for the reading interface itself, since afterOpening would wait for an opening that
    // does not come in this test.
    ASSERT_TRUE(pumpUntil([&] { return reader() && reader()->getNodeVisible("_uiBaseNode"); }, 20s));
    EXPECT_FALSE(reader()->isStartAnimShowing());
    readToEnd();
    EXPECT_EQ(shown("_txtTheEndRight"), "END");
    engine::FileUtils::getInstance()->setSearchPaths(paths);
}

} // namespace
