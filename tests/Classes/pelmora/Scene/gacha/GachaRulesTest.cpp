// The gacha screens' decisions as tables: where a draw reply and its errors lead, which tab
// a caller's gachas open, the openings, the next scene after a result, the result list's
// return scene and the exchange counts.
#include "Classes/pelmora/Scene/gacha/GachaRules.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/navigation/PelmoraSceneType.h"

namespace {

using gacharules::NextSceneInput;

// Two functions are checked per row: the status alone decides whether the animation plays, and for
// an error the switch and the retry offer decide when the buttons return.
TEST(GachaRulesTest, DrawRepliesAndErrorsByStatusAndSwitch) {
    // Status of the draw reply (4: no usable reply) × "banshu_gacha_limit".
    struct Row {
        int status;
        bool banshu;
        bool retryOffered;
        bool animation;
        // Compared only in rows where the animation doesn't play, so its value in the two status 0
        // rows has no effect.
        bool reEnableAtOnce;
    };
    // Among the error rows the buttons return at once only with the switch on and no retry
    // offered. Status 2 with the switch on shows both sides: false with a retry, true without one.
    const Row rows[] = {
        {0, false, false, true, false},
        {0, true, false, true, false},
        {2, false, true, false, false}, // a refusal with the server's retry: not while it may send
        {2, true, true, false, false},
        {2, true, false, false, true},
        {10, false, false, false, false}, // an unlisted status is an error, never the old results
        {10, true, false, false, true},
        {4, false, false, false, false}, // lost reply: buttons come back when its popup closes
        {4, true, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "status " << r.status << " switch " << r.banshu);
        EXPECT_EQ(gacharules::drawReplyShowsAnimation(r.status), r.animation);
        if (!r.animation) {
            EXPECT_EQ(gacharules::drawErrorReEnablesAtOnce(r.banshu, r.retryOffered), r.reEnableAtOnce);
        }
    }
}

TEST(GachaRulesTest, CallersGachasPickTheHighestPriorityOnOffer) {
    // Gacha id → (priority, tab); absent from the map: no master row; tab -1: in no list.
    const std::map<std::int64_t, std::pair<int, int>> gachas{
        {10, {1, 0}}, {11, {5, 1}}, {12, {5, 3}}, {13, {9, -1}}, {14, {2, 2}}};
    // The lambdas capture the map by reference, so it has to outlive every use of the lookup.
    gacharules::GachaLookup lookup;
    lookup.hasMaster = [&](std::int64_t id) { return gachas.count(id) > 0; };
    // The count check comes first because at() throws for an absent id. Id 99 therefore reads as
    // priority 0 here and as tab -1 below.
    lookup.priority = [&](std::int64_t id) { return gachas.count(id) ? gachas.at(id).first : 0; };
    lookup.tabOf = [&](std::int64_t id) { return gachas.count(id) ? gachas.at(id).second : -1; };
    struct Row {
        const char* what;
        int mode;
        std::int64_t chosen;
        std::vector<std::int64_t> ids;
        int wantMode;
        std::int64_t wantId;
    };
    // A winner from the list brings its own tab: of 10 (priority 1) and 11 (priority 5), 11 wins
    // and the mode becomes 1. If the return gacha wins, the incoming mode stays: 11 beats 14 by 5
    // to 2 and mode 0 is kept, although the lookup puts 11 on tab 1. Id 99 has no master row, so
    // even priority 1 replaces it, but it is kept when the list offers nothing usable.
    const Row rows[] = {
        {"higher priority wins", 0, 0, {10, 11}, 1, 11},
        {"equal priority: the earlier", 0, 0, {11, 12}, 1, 11},
        {"in no list, even the highest", 0, 0, {13, 14}, 2, 14},
        {"the return gacha's priority counts", 0, 11, {14}, 0, 11},
        {"none on offer keeps the mode", 3, 99, {13}, 3, 99},
        {"unknown return gacha gives way", 2, 99, {10}, 0, 10},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        const gacharules::TabChoice c = gacharules::chooseTab(r.mode, r.chosen, r.ids, lookup);
        EXPECT_EQ(c.mode, r.wantMode);
        EXPECT_EQ(c.gachaId, r.wantId);
    }
}

TEST(GachaRulesTest, ReturnScenesOfTheResultList) {
    // Keys must be unique, since a map silently drops a repeated key from its initializer and that
    // case would go untested. The order they are written in doesn't matter.
    const std::map<int, int> afterShow{{0, 51},   {1, 51},   {5, 53},   {6, 41},  {7, 31}, {10, 51},
                                       {11, 186}, {13, 221}, {19, 245}, {15, 51}, {20, 51}};
    for (auto [mode, scene] : afterShow)
        EXPECT_EQ(gacharules::resultReturnScene(mode), scene) << mode;
    // No other expected scene in the table below is 32, so a match for mode 6 shows that the scene
    // passed by the caller is handed back.
    constexpr int kRetired = 32;
    // Nothing worth showing / back from a story.
    const std::map<int, std::pair<int, int>> quiet{
        {0, {51, 51}},   {6, {kRetired, kRetired}}, {7, {31, 31}}, {10, {167, 167}},
        {11, {186, 51}}, {13, {221, 51}},           {19, {51, 51}}};
    // Each mode is asked twice because the story flag can change the answer: mode 11 gives 186
    // without a story and 51 after one, while mode 10 gives 167 both times.
    for (auto [mode, scenes] : quiet) {
        EXPECT_EQ(gacharules::quietReturnScene(mode, kRetired, false), scenes.first) << mode;
        EXPECT_EQ(gacharules::quietReturnScene(mode, kRetired, true), scenes.second) << mode;
    }
}

TEST(GachaRulesTest, OpeningsByModeAndRarity) {
    const std::string a = "ccbi/parts/anim/gacha/";
    // The paths under ".." and "/tmp" are listed as existing on purpose. Were they absent, those
    // rows would get the unthemed layout merely through the missing-file fallback and would prove
    // nothing about refusing such themes.
    const std::set<std::string> files{"theme1/" + a + "PrinceGatyastar5", "../" + a + "PrinceGatyastar5",
                                      "/tmp/" + a + "PrinceGatyastar5"};
    struct Row {
        int mode, rarity, memoryRarity;
        bool card, memory, style;
        const char* theme;
        std::string layout;
        bool nothing, leave;
    };
    // Rarity is held to the range each family has: 2 gives star 3 and 7 gives star 5 for mode 1
    // and 17, while 1 gives star 2 for mode 4. Mode 8 with a card of rarity 2 and a memory of
    // rarity 4 expects star 4, so the memory's rarity counts there. A theme that can't be used
    // falls back to the plain star 3 layout, even at rarity 5.
    const Row rows[] = {
        {0, 5, 3, true, false, false, "", a + "PrinceGatyastar5", false, false},
        {1, 2, 3, true, false, false, "", a + "PrinceGatyastar3", false, false},
        {17, 7, 3, true, false, false, "", a + "PrinceGatyastar5", false, false},
        {0, 5, 3, true, false, false, "theme1", "theme1/" + a + "PrinceGatyastar5", false, false},
        {0, 5, 3, true, false, false, "theme2", a + "PrinceGatyastar3", false, false}, // themed file missing
        {0, 5, 3, true, false, false, "..", a + "PrinceGatyastar3", false, false},     // a theme outside
        {0, 5, 3, true, false, false, "/tmp", a + "PrinceGatyastar3", false, false},   // an absolute theme
        {3, 3, 3, true, false, false, "", a + "FriendGatyastar3", false, false},
        {4, 1, 3, true, false, false, "", a + "FriendGatyastar2", false, false},
        {8, 2, 4, true, true, false, "", a + "EventGatyastar4", false, false},
        {9, 3, 3, false, false, true, "", "", true, false},
        {11, 4, 3, false, false, true, "", a + "EventGatyastar4", false, false},
        {13, 4, 5, false, true, false, "", "", true, false},
        {6, 4, 3, true, false, false, "", a + "RingGatyastar4", false, false},
        {10, 1, 3, true, false, false, "", a + "RingGatyastar2", false, false},
        {-1, 4, 3, true, false, false, "", a + "RingGatyastar4", false, false}, // every other value
        {15, 1, 5, false, true, false, "", a + "MemoryGatyastar5", false, false},
        {16, 1, 4, false, true, false, "", a + "MemoryGatyastar3", false, false},
        {12, 5, 3, true, false, false, "", "", false, false},
        {14, 5, 3, true, false, false, "", "", false, false},
        {7, 5, 3, true, false, false, "", "", true, true},
        {20, 5, 3, true, false, false, "", "", true, true},
        {19, 4, 3, true, false, false, "", a + "PrinceGatyastar4", false, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message()
                     << "mode " << r.mode << " rarity " << r.rarity << " theme " << r.theme);
        gacharules::OpeningInput in;
        in.mode = r.mode;
        in.rarity = r.rarity;
        in.memoryRarity = r.memoryRarity;
        in.hasCard = r.card;
        in.hasMemory = r.memory;
        in.hasStyle = r.style;
        in.themeId = r.theme;
        // Only themed paths are in the set, yet plain layouts are still expected, so a plain path
        // must be returned even when this callback doesn't know it.
        in.exists = [&](const std::string& p) { return files.count(p) > 0; };
        const gacharules::Opening o = gacharules::chooseOpening(in);
        // An empty layout is ambiguous by itself: modes 12 and 14 have one with both flags false,
        // mode 9 sets only the first flag, and mode 7 sets both.
        EXPECT_EQ(o.layout, r.layout);
        EXPECT_EQ(o.nothing, r.nothing);
        EXPECT_EQ(o.leaveToTop, r.leave);
    }
    // Rarity 7 shares the star 6 layout, so the result screen's upper limit differs from the star
    // 5 limit of the opening.
    EXPECT_EQ(gacharules::princeResultLayout(7), a + "GachaResultStar6");
    EXPECT_EQ(gacharules::princeResultLayout(6), a + "GachaResultStar6");
    EXPECT_EQ(gacharules::memoryResultLayout(4), a + "MemoryResultStar4");
}

TEST(GachaRulesTest, NextSceneAfterEachResult) {
    // Fields not set here keep the defaults of NextSceneInput, so a row differs from the plain
    // case only in what it names.
    auto multi = [](int mode, int shown, int count) {
        NextSceneInput in;
        in.mode = mode;
        in.shownIndex = shown;
        in.animCount = count;
        return in;
    };
    struct Row {
        const char* what;
        NextSceneInput in;
        int scene;
    };
    // The shown index counts from zero, so 9 of 10 is the last result and 3 of 10 is not. Modes 5,
    // 11 and 12 go to the result list even at index 0 of 3.
    std::vector<Row> rows{
        {"ten-draw, not the last", multi(1, 3, 10), SCENE_LAST},
        {"ten-draw, the last", multi(1, 9, 10), SCENE_GACHA_RESULT},
        {"exchange never steps on", multi(5, 0, 3), SCENE_GACHA_RESULT},
        {"jewel exchange never steps on", multi(11, 0, 3), SCENE_GACHA_RESULT},
        {"choice gacha never steps on", multi(12, 0, 3), SCENE_GACHA_RESULT},
        {"dream gacha before its prince", multi(17, 8, 10), SCENE_GACHA_DREAM_ANIM},
        {"pickup-custom result", multi(14, 0, 2), SCENE_PRINCE_DETAIL},
        {"quest drops", multi(6, 1, 2), SCENE_GACHA_RESULT},
    };
    // push_back copies the input, so changing it afterwards leaves earlier rows alone. The flags
    // build up in order, and the second row therefore shows the stamp card outranking the choice
    // candidates.
    NextSceneInput choice = multi(1, 9, 10);
    choice.choiceEmpty = false;
    rows.push_back({"choice candidates", choice, SCENE_GACHA_SELECT});
    choice.stampCardEmpty = false;
    rows.push_back({"choice with a stamp card", choice, SCENE_GACHA_RESULT});
    NextSceneInput tutorial = multi(6, 1, 2);
    tutorial.forceTutorialFinished = false;
    rows.push_back({"tutorial draw", tutorial, SCENE_TUTORIAL_BASE});
    NextSceneInput party = multi(6, 1, 2);
    party.partyEmpty = false;
    rows.push_back({"quest drops keep no party", party, SCENE_GACHA_RESULT});
    NextSceneInput single;
    single.single = true;
    single.hasUserCard = true;
    rows.push_back({"one new prince", single, SCENE_PRINCE_DETAIL});
    single.hasStory = true;
    rows.push_back({"one prince with a story", single, SCENE_SCENARIO_SECOND_TOP});
    // Each flag is put back before the next is set, so each of these rows tests one condition on
    // top of the single new card.
    single.hasStory = false;
    single.partyEmpty = false;
    rows.push_back({"one prince with a party", single, SCENE_PARTY_ANIM});
    single.partyEmpty = true;
    single.stampCardEmpty = false;
    rows.push_back({"one prince and a stamp card", single, SCENE_GACHA_RESULT});
    for (const Row& r : rows)
        EXPECT_EQ(gacharules::nextSceneType(r.in), r.scene) << r.what;

    // The first call is the accepted case; each of the others changes one thing, the counts, the
    // mode or the flag, and that alone must turn the answer to false.
    EXPECT_TRUE(gacharules::isSingleResult(0, true, 1, 1));
    EXPECT_FALSE(gacharules::isSingleResult(0, true, 10, 10));
    EXPECT_FALSE(gacharules::isSingleResult(14, true, 1, 1));
    EXPECT_FALSE(gacharules::isSingleResult(0, false, 1, 1));
}

TEST(GachaRulesTest, ExchangeCountsAndTabs) {
    struct Row {
        int amount, rewardCount, times;
    };
    // The chooser's amount is in reward units; no exchange makes no request.
    const Row rows[] = {{2, 1, 2}, {6, 3, 2},  {3, 3, 1}, {2, 3, 0},
                        {5, 0, 0}, {5, -1, 0}, {0, 1, 0}, {99, 1, 99}};
    // The result is a whole-number division: 6 / 3 gives 2, and 2 / 3 gives 0 because one reward
    // can't be filled. A reward count of 0 or -1 must give 0 instead of being divided by.
    for (const Row& r : rows)
        EXPECT_EQ(gacharules::exchangeTimes(r.amount, r.rewardCount), r.times)
            << r.amount << " / " << r.rewardCount;

    MCard prince;
    prince.cardId = 31;
    MCard material;
    material.cardId = 32;
    material.enhanceType = 1;
    // exchangeTabOf receives only a card id, so both cards have to be stored before the calls
    // below for their enhanceType to be found.
    MCardDao::updateEntity(prince);
    MCardDao::updateEntity(material);
    auto one = [](const char* key, long long id) {
        engine::ValueMap m;
        m[key] = engine::Value(id);
        return engine::ValueVector{engine::Value(m)};
    };
    // The same key leads to different tabs: card 31 gives 0, and card 32, with enhanceType 1,
    // gives 1.
    EXPECT_EQ(gacharules::exchangeTabOf(one("cardId", 31)), 0);
    EXPECT_EQ(gacharules::exchangeTabOf(one("cardId", 32)), 1);
    EXPECT_EQ(gacharules::exchangeTabOf(one("princeStyleId", 5)), 0);
    EXPECT_EQ(gacharules::exchangeTabOf(one("itemId", 2001)), 1);
    // An empty reward list must be accepted and gives tab 1, the same as an item.
    EXPECT_EQ(gacharules::exchangeTabOf({}), 1);
}

} // namespace
