/*
 * Checks the program's constant tables and the static sort states that start from them. The
 * request path tests walk the registry's rows for shape and uniqueness, then compare addresses to
 * show that the owner classes refer to the registry's strings rather than to copies. The sort
 * tests look at the defaults first and then at the live states of the screens and the training
 * selections. The remaining tests pin chosen entries, counts and row rules of the name, caption,
 * lookup and tutorial tables. No test here writes to a table or state, so their order among
 * themselves does not matter.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Classes/CN/support/SupportSelectAtOnceLayer.h"
#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/ConfigCardEnhance.h"
#include "Classes/pelmora/Config/ConfigChangeDeviceStatus.h"
#include "Classes/pelmora/Config/ConfigErrorLogging.h"
#include "Classes/pelmora/Config/ConfigIncentiveRecieve.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Config/ConfigMemopiEnhance.h"
#include "Classes/pelmora/Config/ConfigMissionPassReceive.h"
#include "Classes/pelmora/Config/ConfigMissionReceive.h"
#include "Classes/pelmora/Config/ConfigMypageAction.h"
#include "Classes/pelmora/Config/ConfigPlayMovieGet.h"
#include "Classes/pelmora/Config/ConfigPlayMovieRecord.h"
#include "Classes/pelmora/Config/ConfigPresentReceiveDirectWarehouse.h"
#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/Config/ConfigSectionTutorial.h"
#include "Classes/pelmora/Config/ConfigShopPlusCardMax.h"
#include "Classes/pelmora/Config/ConfigSuggestionboxTop.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/Scene/SNSIntergration/RestoreAccountLayer.h"
#include "Classes/pelmora/Scene/SNSIntergration/SNSIntegrationLayer.h"
#include "Classes/pelmora/Scene/event/EventCoinRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventCommonTopLayer.h"
#include "Classes/pelmora/Scene/event/EventRankingLayer.h"
#include "Classes/pelmora/Scene/event/EventRewardLayer.h"
#include "Classes/pelmora/Scene/event/EventTopLayer.h"
#include "Classes/pelmora/Scene/main/MyPageLayer.h"
#include "Classes/pelmora/Scene/prince/DeckSelectAtOnceLayer.h"
#include "Classes/pelmora/Scene/prince/PrinceGoodbyLayer.h"
#include "Classes/pelmora/Scene/prince/SupporterEditLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/MemberReplaceLayer.h"
#include "Classes/pelmora/Scene/prince/warehouse/PrinceWarehouseLayer.h"
#include "Classes/pelmora/constants/LookupConstants.h"
#include "Classes/pelmora/constants/NameConstants.h"
#include "Classes/pelmora/constants/RequestPathConstants.h"
#include "Classes/pelmora/constants/SharedConstants.h"
#include "Classes/pelmora/constants/SortDefaults.h"
#include "Classes/pelmora/constants/TutorialGuideTables.h"

namespace {

// Walks the whole registry, so a path added there later is covered without a change here. Letters,
// digits, slashes and hyphens are the whole alphabet: a query string, a dot, a space or an
// underscore fails.
TEST(RequestPaths, EveryPathIsAPlainApiPath) {
    // An empty registry would let the loop below pass without checking anything.
    ASSERT_FALSE(reqpath::rows().empty());
    std::set<std::string> seen;
    for (const auto& row : reqpath::rows()) {
        const std::string& p = *row.path;
        SCOPED_TRACE(row.owner + "::" + row.name);
        // front() and back() are undefined on an empty string, so this has to stop the test
        // instead of letting it run on.
        ASSERT_FALSE(p.empty());
        // The level fund's, the VIP cards' and the attribute supporters' save name their paths
        // with a leading "/", and they go as written.
        if (row.owner != "ConfigPrinceFund" && row.owner != "ConfigSaleVipCardStatus" &&
            row.owner != "ConfigSupportDeckUpdate") {
            EXPECT_NE('/', p.front());
        }
        // Unlike the leading slash, a trailing one has no exempt owner: "a/b/" fails whoever holds
        // it.
        EXPECT_NE('/', p.back());
        for (char c : p)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '-') << p;
        // insert() gives false in second when the text is already in the set. Whole texts are
        // compared, so "a/b" and "/a/b" would count as two different paths.
        EXPECT_TRUE(seen.insert(p).second) << "two constants hold " << p;
    }
}

// The texts the owners send and the screens compare are the registry's own: one copy, so a
// path changed in one place changes for every sender and comparer.
TEST(RequestPaths, OwnersReadTheRegistry) {
    // The members must stay references. As plain strings they would be copies made for this table,
    // and the address comparison below would fail for each row.
    const struct {
        const std::string& owner;
        const std::string& registry;
    } rows[] = {
        {ConfigMypageAction::API_GET, reqpath::MypageInterupt::get},
        {ConfigMypageAction::API_UPDATE, reqpath::MypageInterupt::update},
        {ConfigPlayMovieGet::RequestTag, reqpath::ConfigPlayMovieGet::RequestTag},
        {ConfigPlayMovieRecord::RequestTag, reqpath::ConfigPlayMovieRecord::RequestTag},
        {ConfigMissionReceive::API_RECEIVE, reqpath::ConfigMissionReceive::receive},
        {ConfigMissionReceive::API_RECEIVE_ALL, reqpath::ConfigMissionReceive::receiveAll},
        {ConfigMissionPassReceive::API_RECEIVE, reqpath::MissionPass::receive},
        {ConfigMissionPassReceive::API_RECEIVE_ALL, reqpath::MissionPass::receiveAll},
        {RestoreAccountLayer::kPortal, reqpath::RestoreAccountLayer::url},
        {SNSIntegrationLayer::kPortal, reqpath::SNSIntegrationLayer::url},
        {EventCoinRewardLayer::kApiPath, reqpath::EventCoinRewardLayer::url},
        {EventRewardLayer::kApiPath, reqpath::RankingEventReward::rewardList},
        {EventTopLayer::kApiPath, reqpath::ConfigEvent::rankingTop},
        {EventCommonTopLayer::kApiPath, reqpath::ConfigEvent::top},
        {EventRankingLayer::kApiPath, reqpath::ConfigEventRanking::rankingList},
        {ConfigSectionTutorial::kStartPath, reqpath::ConfigSectionTutorial::start},
        {ConfigSectionTutorial::kFinishPath, reqpath::ConfigSectionTutorial::finish},
        {ConfigSectionTutorial::kSkipAllPath, reqpath::ConfigSectionTutorial::skipAll},
        {ConfigScenario::kFinishPath, reqpath::ConfigScenario::finish},
        {MStoryTextLoader::kPath, reqpath::MStoryTextLoader::storyText},
        {ConfigErrorLogging::API_PATH, reqpath::ConfigQuest::errorLogging},
        {ConfigBeginnerLesson::API_LESSON_TOP, reqpath::ConfigBeginnerLesson::API_LESSON_TOP},
        {ConfigBeginnerLesson::API_SELECT_REWARD, reqpath::ConfigBeginnerLesson::API_SELECT_REWARD},
        {ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ, reqpath::ConfigBeginnerLesson::API_UPDATE_GUIDE_SEQ},
        {ConfigBeginnerLesson::API_GET_DISTRIBUTION, reqpath::ConfigBeginnerLesson::API_GET_DISTRIBUTION},
        {ConfigLoginJack::API_LOGINJACK_SHOW, reqpath::ConfigLoginJack::show},
        {ConfigChangeDeviceStatus::API_PATH, reqpath::ConfigChangeDeviceStatus::status},
        {ConfigSuggestionboxTop::API_PATH, reqpath::ConfigSuggestionboxTop::top},
        {ConfigIncentiveRecieve::API_PATH, reqpath::ConfigIncentiveRecieve::recieve},
        {MyPageLayer::kApiSpecialEffect, reqpath::BannerAction::specialEffect},
        {ConfigPresentReceiveDirectWarehouse::requestTag,
         reqpath::ConfigPresentReceiveDirectWarehouse::requestTag},
        {ConfigShopPlusCardMax::RequestTag, reqpath::ConfigShopPlusCardMax::RequestTag},
    };
    // Compares addresses, not texts: an owner holding its own string with the same characters
    // still fails. The registry's text is printed because two addresses alone would not show which
    // path is meant.
    for (const auto& row : rows)
        EXPECT_EQ(&row.registry, &row.owner) << row.registry;
}

// Code that recognises a request by its path needs texts that cannot be mistaken for one another,
// whether it compares them whole, by their beginning or by the part before the last slash.
TEST(RequestPaths, ComparedTextsTellRequestsApart) {
    EXPECT_EQ("event/mypage-interupt/update", ConfigMypageAction::API_UPDATE);
    EXPECT_NE(reqpath::ConfigWarehouseExpand::RequestTag, reqpath::ConfigWarehouseRename::RequestTag);
    const std::string& open = reqpath::ConfigRaffle::API_RAFFLE_OPEN_ID;
    const std::string& top = reqpath::ConfigRaffle::API_RAFFLE_TOP;
    // rfind(text, 0) looks at position 0 alone, so it returns 0 when the string starts with that
    // text and npos otherwise. The two checks together show that neither raffle path is a prefix
    // of the other.
    EXPECT_NE(0u, open.rfind(top, 0));
    EXPECT_NE(0u, top.rfind(open, 0));
    // Cuts each path before its last slash, so "a/b/c" becomes "a/b". The remaining parts must
    // differ too, which a difference in the last segment alone would not satisfy.
    EXPECT_NE(open.substr(0, open.rfind('/')), top.substr(0, top.rfind('/')));
}

// The sizes are pinned as exact numbers, so adding or dropping an entry in one of these tables
// fails here until the number is changed with it.
TEST(NameConstantsTest, PopupNamesAndLineBreakRules) {
    EXPECT_NE(names::PrinceListAllLayer::PRINCE_SKILL_POPUP, names::PrinceListAllLayer::MEMOPI_SKILL_POPUP);
    EXPECT_EQ(names::PrinceDetailLayer::SKILL_POPUP, names::PrinceListAllLayer::PRINCE_SKILL_POPUP);
    // The sizes count characters, not UTF-8 bytes: the ends are compared with u'' literals below,
    // and a full-width bracket that takes three bytes in UTF-8 is one element here.
    EXPECT_EQ(42u, names::TextLabelUtil::NOT_LINE_HEAD.size());
    EXPECT_EQ(10u, names::TextLabelUtil::NOT_LINE_TAIL.size());
    EXPECT_EQ(u'）', names::TextLabelUtil::NOT_LINE_HEAD.front());
    EXPECT_EQ(u'、', names::TextLabelUtil::NOT_LINE_HEAD.back());
    EXPECT_EQ(30u, names::GachaAnimLayer::BACKGROUNDS.size());
    EXPECT_EQ(10u, names::AwardEventCategorySelectPopup::CATEGORIES.size());
    EXPECT_EQ("SCENE_SELECT_SUPPORTER", names::BeginnerLessonParts::TARGET_SCENES[1]);
}

// Captions are found by position, so an entry inserted in the middle would shift the later ones
// and fail the checks on indexes 9 and 12.
TEST(SharedConstantsTest, CaptionsIdsAndButtonSize) {
    EXPECT_EQ("选择稀有度", shared::kDefaultSearchCaptions[0]);
    // Three neighbouring entries share one text. They are still separate entries, so the position
    // and not the caption tells them apart.
    for (int i : {5, 6, 7})
        EXPECT_EQ("选择状态", shared::kDefaultSearchCaptions[i]);
    EXPECT_NE(&shared::kDefaultSearchCaptions[5], &shared::kDefaultSearchCaptions[6]);
    EXPECT_EQ("选择队长技能", shared::kDefaultSearchCaptions[9]);
    EXPECT_EQ("活动相关王子", shared::kDefaultSearchCaptions[12]);
    // The ids are kept as text. std::stoi throws on text that does not start with a number, and
    // GoogleTest reports that as a failure of this test.
    EXPECT_EQ(86, std::stoi(shared::kTutorialPrinceIds[0]));
    EXPECT_EQ(84, std::stoi(shared::kTutorialPrinceIds[1]));
    EXPECT_EQ(engine::Size(140, 43), shared::kDefaultPopupButtonSize);
}

TEST(SortDefaultsTest, ScreensStartAsListed) {
    const auto& warehouse = sortdefault::PrinceWarehouseLayer::prince;
    EXPECT_EQ(9, warehouse.sortType);
    EXPECT_TRUE(warehouse.ascending);
    EXPECT_FALSE(warehouse.membersFirst);
    const auto& goodbye = sortdefault::PrinceGoodbyLayer::prince;
    EXPECT_EQ(6, goodbye.sortType);
    EXPECT_FALSE(goodbye.ascending);
    EXPECT_TRUE(sortdefault::ConfigCardEnhance::prince.membersFirst);
    // Two separate objects are required even if their values agree, so that changing one screen's
    // default leaves the other's alone.
    EXPECT_NE(&sortdefault::DeckSelectAtOnceLayer::prince, &sortdefault::SupporterEditLayer::prince);
}

// The screens' working states are built from the defaults while the program starts, from
// another file's constants: each must hold its screen's values when the first screen opens.
TEST(SortDefaultsTest, WorkingStatesStartFromTheirScreensDefaults) {
    // The lambda below fills this by position. Neighbouring bools swapped in one place but not in
    // the other would still compile, so the member order and the initialiser order must change
    // together.
    struct Case {
        const char* what;
        int sortType;
        bool ascending, membersFirst, defaultAscending;
        int wantSort;
        bool wantAscending, wantMembersFirst;
    };
    // Takes the state as a generic parameter, so any type with these four getters fits. The last
    // three arguments are the expected sort type, direction and members-first flag.
    const auto row = [](const char* what, const auto& state, int sort, bool asc, bool members) {
        return Case{what,
                    static_cast<int>(state.getSortType()),
                    state.isSelectAsc(),
                    state.isSelectHighPriorityMembar(),
                    state.getDefaultIsSelectAsc(),
                    sort,
                    asc,
                    members};
    };
    // The values are read from the live static objects when this array is built. A test in the
    // same process that changed one of them earlier would show up here as a wrong start value.
    const Case cases[] = {
        row("warehouse", PrinceWarehouseLayer::g_configSort, 9, true, false),
        row("farewell", PrinceGoodbyLayer::g_configSort, 6, false, false),
        row("member replace, all", MemberReplaceLayer::g_configSortAll, 9, true, false),
        row("member replace, warehouse", MemberReplaceLayer::g_configSortWarehouse, 9, true, false),
        row("deck select at once", DeckSelectAtOnceLayer::g_configSortPrince, 0, false, true),
        row("supporter edit", SupporterEditLayer::g_configSortPrince, 0, false, true),
        row("deck select at once, pieces", DeckSelectAtOnceLayer::g_configSortMemopi, 0, false, true),
        row("supporter edit, pieces", SupporterEditLayer::g_configSortMemopi, 0, false, true),
        row("support select at once, pieces", SupportSelectAtOnceLayer::g_configSortMemopi, 0, false, true),
        row("prince training", ConfigCardEnhance::s_onMemorySaveData.configSort, 9, true, true),
        row("piece training", ConfigMemopiEnhance::s_onMemorySaveData.configSort, 0, false, true),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.sortType, c.wantSort);
        EXPECT_EQ(c.ascending, c.wantAscending);
        EXPECT_EQ(c.membersFirst, c.wantMembersFirst);
        // The stored default direction is held against the same expectation as the current one.
        // For "farewell" both must be false, and for "warehouse" both must be true.
        EXPECT_EQ(c.defaultAscending, c.wantAscending);
    }
    // The training selections start with nothing chosen and room for ten materials.
    EXPECT_EQ(ConfigCardEnhance::s_onMemorySaveData.baseUserCardId, 0);
    EXPECT_TRUE(ConfigCardEnhance::s_onMemorySaveData.materialUserCardIds.empty());
    // Capacity is checked apart from emptiness because an empty container may have no storage
    // reserved at all.
    EXPECT_GE(ConfigCardEnhance::s_onMemorySaveData.materialUserCardIds.capacity(), 10u);
    EXPECT_TRUE(ConfigMemopiEnhance::s_onMemorySaveData.materialUserMemoryPieceIdList.empty());
    EXPECT_GE(ConfigMemopiEnhance::s_onMemorySaveData.materialUserMemoryPieceIdList.capacity(), 10u);
}

// at() throws when a key is missing, so those lines check presence and value together. count()
// tests for absence without adding an entry.
TEST(LookupTest, MapsAnswerOrHaveNoEntry) {
    const auto& design = lookup::StoryDesignVersionLogic::FORCE_DESIGN_VERSION;
    EXPECT_EQ(DESIGN_VERSION_FIRST_NEW_STILL, design.at(4));
    EXPECT_EQ(0u, design.count(0));
    EXPECT_EQ(0u, design.count(8));
    // Goes through all the entries, so no story version may be forced to this design, whatever its
    // key. The key is printed on failure.
    for (const auto& [k, v] : design)
        EXPECT_NE(DESIGN_VERSION_FOUR, v) << k;
    EXPECT_EQ(5, lookup::SkillLogic::SPECIAL_UP_EFFECT_TYPE.at(1044));
    EXPECT_EQ(0u, lookup::SkillLogic::SPECIAL_UP_EFFECT_TYPE.count(36));
    EXPECT_EQ("", lookup::PrinceSortPopupFilterCellNode::CARD_TYPE_BUTTONS.at(5));
    EXPECT_EQ(12u, lookup::PrinceSortPopup::SORT_BUTTON_MEMBERS.size());
    EXPECT_EQ(18u, lookup::PrinceSortPopupFilterCellNode::LEADER_SKILL_BUTTONS.size());
    // The extra parentheses keep the commas inside the braces from being read by the macro as
    // argument separators. The set at index 6 leaves out 3.
    EXPECT_EQ((std::set<int>{1, 2, 4, 5, 6, 7}), lookup::CardSkillLogic::AUTO_DECK_SKILL_SETS[6]);
}

// Spot checks on single steps come first, then rules that hold for each row of both tables.
TEST(TutorialGuide, Rows) {
    const auto& first = tutorial::kTutorialQuestBattleGuide;
    const auto& second = tutorial::kTutorialSecondQuestBattleGuide;
    EXPECT_EQ(6, first[9].targets);
    EXPECT_EQ(engine::Vec2(1, 1), first[9].positions[0]);
    EXPECT_EQ(1, first[10].targets);
    EXPECT_EQ(engine::Vec2(3, 5), first[10].positions[0]);
    EXPECT_EQ(7, second[23].targets);
    // With seven targets the used positions are 0 to 6, so this is the last one in use.
    EXPECT_EQ(engine::Vec2(2, 10), second[23].positions[6]);
    const auto& s12 = second[12];
    EXPECT_TRUE(s12.tapAdvances);
    // targets is a number used as a condition here, so the line also demands zero targets. What
    // remains of step 12 is a plain tap to go on.
    EXPECT_FALSE(s12.windowVisible || s12.arrowVisible || s12.skipHidden || s12.targets);
    for (int step : {11, 12})
        EXPECT_FALSE(first[step].windowVisible || first[step].targets);

    int longest = 0;
    for (const auto* table : {&first[0], &second[0]}) {
        // A pointer to the first row carries no length, so the count is picked by checking which
        // table the pointer belongs to. Using the wrong size could skip rows or run past the end.
        const std::size_t n = table == &first[0] ? first.size() : second.size();
        for (std::size_t i = 0; i < n; ++i) {
            const auto& row = table[i];
            longest = std::max(longest, row.targets);
            // A step with targets shows neither window nor arrow and does not advance on a tap.
            if (row.targets > 0) {
                EXPECT_FALSE(row.windowVisible || row.arrowVisible || row.tapAdvances) << i;
            }
            // Position slots beyond the target count must be zero. A row with 6 targets has slots
            // 6 to 9 checked, and a row with none has all ten checked.
            for (int k = row.targets; k < 10; ++k)
                EXPECT_EQ(engine::Vec2(0, 0), row.positions[k]) << i;
        }
    }
    // Seven is the maximum over both tables, reached by step 23 of the second one. A longer row
    // would need this number raised.
    EXPECT_EQ(7, longest);
}

} // namespace
