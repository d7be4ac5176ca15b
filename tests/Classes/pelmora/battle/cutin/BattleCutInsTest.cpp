// Every battle cut-in reports its end exactly once: with its layout, without it (the
// art is missing on the road), and when tapped before or after its minimum time.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Classes/pelmora/Config/ConfigGameState.h"
#include "Classes/pelmora/Config/ConfigPlayer.h"
#include "Classes/pelmora/Scene/quest/QuestBattle.h"
#include "Classes/pelmora/battle/HitImageNumber.h"
#include "Classes/pelmora/battle/QuestPlayer.h"
#include "Classes/pelmora/battle/cutin/DateTurnResultCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestBossBattleStartCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestClearCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestFailedCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestLoseCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillFriendCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillLeaderCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillMemopiCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillMonsterCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillPersonalCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestSkillRelationCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStageStepCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestStartCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnOverCutIn.h"
#include "Classes/pelmora/battle/cutin/QuestTurnResultCutIn.h"
#include "Classes/pelmora/battle/cutin/StageClearCutIn.h"
#include "Classes/pelmora/data/card/MCardVoice.h"
#include "Classes/pelmora/data/card/MCardVoiceDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/logic/DebugParam.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/events/Input.h"
#include "engine/layout/LayoutReader.h"
#include "engine/renderer/Image.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/SceneDump.h"
#include "middleware/inspect/Clock.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/Classes/pelmora/parts/common/SoundCues.h"
#include "tests/support/CardVoiceRows.h"
#include "tests/support/LayoutWithoutTimelines.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestAccess.h"

namespace {
// The boss cut-in's picture, a fake while a test runs.
constexpr const char* kBossBattlePicture = "pelmora/images/quest/q032_bossbattle.png";
using Factory = std::function<CutInLayer*(std::function<void(int)>)>;

// One row of the timing table: a factory that builds the cut-in ready to start, and the moment its
// report is due with and without its layout. A negative time means that no report may arrive at
// all within the observed six seconds.
struct Kind {
    const char* name;
    // The factory receives the report callback and must hand it to the cut-in, because that
    // callback is how the run learns of the end.
    Factory make;
    double withLayout;    // seconds until the report; < 0: never
    double withoutLayout; // the same when its layout is missing
    bool stays = false;   // the backdrop stays on the scene after reporting
};

// Shortcut for the cases that look only at the chain count: the leader card is fixed at 10001 and
// the party is empty, so only the chain decides how long the turn result lasts.
CutInLayer* turnResult(int chain, std::function<void(int)> done) {
    return QuestTurnResultCutIn::create(chain, 10001, {}, std::move(done));
}

// The table is built once, on the first call, and shared from then on, so a row must hold no state
// of a single run. Each call of its factory makes a new cut-in.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> list = {
        {"QuestStartCutIn", [](auto d) { return QuestStartCutIn::create(d); }, 1.55, 1.55},
        {"QuestStageStepCutIn",
         [](auto d) {
             auto* c = QuestStageStepCutIn::create(d);
             // The step has to be set before the layer starts, so the factory does it and returns
             // a cut-in that is ready to show.
             c->setStepInfo(2, 3);
             return c;
         },
         1.0, 0.0},
        {"QuestBossBattleStartCutIn", [](auto d) { return QuestBossBattleStartCutIn::create(d); }, 1.0, 0.0},
        {"StageClearCutIn", [](auto d) { return StageClearCutIn::create(d); }, 1.7, 1.7},
        {"QuestClearCutIn", [](auto d) { return QuestClearCutIn::create(d); }, 3.4, 3.4},
        {"QuestLoseCutIn", [](auto d) { return QuestLoseCutIn::create(d); }, 2.2, 0.2},
        // It never reports, with or without its layout: the battle goes on by its own timer.
        {"QuestFailedCutIn", [](auto d) { return QuestFailedCutIn::create(d); }, -1, -1, true},
        // Without its layout it cannot end itself: only a tap ends it.
        {"QuestTurnOverCutIn", [](auto d) { return QuestTurnOverCutIn::create(d); }, 2.2, -1},
        {"QuestSkillLeaderCutIn",
         [](auto d) {
             auto* c = QuestSkillLeaderCutIn::create(d);
             // Card, name and description are given here as well, so the 1.65 s are measured on a
             // filled layout. The friend's row below leaves them out and still expects the same
             // two times.
             c->setSkillInfo(10001, "skill", "what it does");
             return c;
         },
         1.65, 0.15},
        {"QuestSkillFriendCutIn", [](auto d) { return QuestSkillFriendCutIn::create(d); }, 1.65, 0.15},
        {"QuestSkillRelationCutIn one prince", [](auto d) { return QuestSkillRelationCutIn::create(d); }, -1,
         -1},
        {"QuestSkillRelationCutIn two princes",
         [](auto d) {
             auto* c = QuestSkillRelationCutIn::create(d);
             // Two princes are enough for a layout to load, and the cut-in then ends by itself.
             // The row above sets no princes, gets no layout and so waits for a tap.
             c->setSkillInfo({10001, 10002}, {1}, "together", "go");
             return c;
         },
         2.17, 0.15},
        {"QuestSkillMemopiCutIn",
         [](auto d) {
             auto* c = QuestSkillMemopiCutIn::create(d);
             // Two ids stand for two memory pieces. With its layout the row lasts 1.2 s; without
             // it the report comes at once.
             c->setDispData({1, 2});
             return c;
         },
         1.2, 0.0},
        {"QuestSkillMonsterCutIn plain", [](auto d) { return QuestSkillMonsterCutIn::create(d); }, 1.15,
         0.15},
        {"QuestSkillMonsterCutIn named layout",
         [](auto d) {
             auto* c = QuestSkillMonsterCutIn::create(d);
             // No layout exists under this name, so the cut-in takes the same 0.15 s as when
             // layouts are unavailable altogether, in both columns.
             c->setSkillEffect("no_such_effect");
             return c;
         },
         0.15, 0.15},
        {"QuestSkillMonsterCutIn layout named by its data",
         [](auto d) {
             auto* c = QuestSkillMonsterCutIn::create(d);
             // This name matches a layout, which shows in the time: 1.75 s instead of the 1.15 s
             // of the plain cut-in.
             c->setSkillEffect("EnemySkillCutin_001");
             return c;
         },
         1.75, 0.15},
        {"QuestSkillMonsterCutIn name leaving its folder",
         [](auto d) {
             auto* c = QuestSkillMonsterCutIn::create(d);
             // The path leads to the layout of the row above by way of the parent folder, yet 0.15
             // s is expected and not 1.75 s. An effect name may only pick a layout inside its own
             // folder.
             c->setSkillEffect("../enemySkillCutin/EnemySkillCutin_001");
             return c;
         },
         0.15, 0.15},
        {"QuestTurnResultCutIn no chain", [](auto d) { return turnResult(0, d); }, 2.0, 2.0},
        {"QuestTurnResultCutIn below zero", [](auto d) { return turnResult(-1, d); }, 2.0, 2.0},
        {"QuestTurnResultCutIn chain 1", [](auto d) { return turnResult(1, d); }, 1.15, 1.15},
        {"QuestTurnResultCutIn chain 5", [](auto d) { return turnResult(5, d); }, 2.15, 1.15},
    };
    return list;
}
} // namespace

class BattleCutInsTest : public BattleLayoutFixture {
protected:
    // What one shown cut-in did. The callback made in show() keeps a reference to this object, so
    // a Run must stay in place and outlive every frame in which its layer may still report.
    struct Run {
        // Holds a reference of its own, taken in show(). Each user gives it back with release()
        // once the checks are done.
        CutInLayer* layer = nullptr;
        // Every report is kept, not just the last, so comparing with {0} checks both the result
        // code and that it came exactly once.
        std::vector<int> reports;
        // The time of the first report; -1 means that none has come yet. Later reports land in the
        // list but leave this value alone.
        double reportedAt = -1;
        // Simulated seconds since the start, counted in frames and independent of the real clock.
        double t = 0;
    };
    // The cut-in's layout: the first PartsBase child of its layer.
    static PartsBase* partOf(const Run& run) {
        // Children are searched in their order in the layer. When no layout was loaded there is no
        // PartsBase among them and the result is null, which the relation cut-in with one prince
        // relies on.
        for (engine::Node* child : run.layer->getChildren())
            if (auto* part = dynamic_cast<PartsBase*>(child)) return part;
        return nullptr;
    }
    // Builds the cut-in, puts it on the scene and starts it, in that order. The callback refers to
    // the Run and not to a copy, so the report is stamped with the time the run has reached by
    // then.
    void show(Run& run, const Factory& make) {
        run.layer = make([&run](int r) {
            run.reports.push_back(r);
            // Only the first report sets the time, so a second one cannot hide when the cut-in
            // really ended.
            if (run.reportedAt < 0) run.reportedAt = run.t;
        });
        ASSERT_NE(run.layer, nullptr);
        // Cut-ins take themselves off the scene at their end, which drops the scene's reference.
        // This one keeps the layer alive so that its parent can still be read afterwards.
        run.layer->retain();
        run.layer->setVisible(true);
        scene->addChild(run.layer, 34, 10001);
        // Starting comes last, when the layer already has a parent. A report made inside this call
        // is stamped with time 0.
        run.layer->start();
    }
    void advance(Run& run, double seconds) {
        // Seconds become whole frames at 30 per second, rounded to the nearest: 0.1 s gives 3.5,
        // cut to 3 frames, and 0.5 s gives 15.5, cut to 15.
        const int n = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < n; ++i) {
            // The time moves before the frame runs, so a report made during the first frame is
            // stamped 1/30 s and not 0.
            run.t += 1.0 / 30;
            frames(1);
        }
    }
    // Taps and runs one frame so that the touch is handled. It knows nothing of the Run, so
    // callers that compare times afterwards add the 1/30 s of this frame themselves.
    void tap() {
        engine::input::tap(160, 284);
        frames(1);
    }
};

TEST_F(BattleCutInsTest, EachReportsOnceByItself) {
    for (bool layouts : {true, false}) {
        for (const Kind& kind : kinds()) {
            // The choice of layouts is made anew for every row, before the cut-in is built, since
            // the layout is looked up while the cut-in is being shown.
            layouts ? useGameLayouts() : useNoLayouts();
            Run run;
            show(run, kind.make);
            // Six seconds are well past the longest time in the table, 3.4 s, so a second report
            // or one from a row marked as never reporting would still be caught.
            advance(run, 6.0);
            const double expected = layouts ? kind.withLayout : kind.withoutLayout;
            const std::string what =
                std::string(kind.name) + (layouts ? " with" : " without") + " its layout";
            if (expected < 0) {
                EXPECT_TRUE(run.reports.empty()) << what;
                EXPECT_NE(run.layer->getParent(), nullptr) << what; // the backdrop stays
            } else {
                EXPECT_EQ(run.reports, (std::vector<int>{0})) << what;
                // The tolerance of 0.12 s is a little over three frames, which allows for timers
                // and actions that each end on a frame boundary.
                EXPECT_NEAR(run.reportedAt, expected, 0.12) << what;
                EXPECT_EQ(run.layer->getParent() != nullptr, kind.stays) << what;
            }
            // A cut-in that has ended is already off the scene. Those that wait for a tap or stay
            // as a backdrop have to be taken off here, or they would lie over the next row's
            // cut-in.
            if (run.layer->getParent()) run.layer->removeFromParent();
            run.layer->release();
        }
    }
}

// A text cut-in that ends after its timeline still ends, a second after, when its layout lacks it.
TEST_F(BattleCutInsTest, ATextCutInWhoseLayoutLacksItsTimelineStillReports) {
    // Only these two cut-ins are run here; each is named by its layout path, which also tells the
    // helper which layout to strip.
    const struct {
        const char* layout;
        Factory make;
    } cases[] = {
        {QuestLoseCutIn::kLayoutPath, [](auto d) { return QuestLoseCutIn::create(d); }},
        {QuestTurnOverCutIn::kLayoutPath, [](auto d) { return QuestTurnOverCutIn::create(d); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        useGameLayouts();
        // The layout itself still loads, only its default timeline is gone. The cut-in therefore
        // cannot wait for the end of an animation, which is a different case from a layout that
        // cannot be found.
        testsupport::LayoutWithoutTimelines layout(c.layout, {"Default Timeline"});
        ASSERT_TRUE(layout.ok());
        Run run;
        show(run, c.make);
        advance(run, 3.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0}));
        // One second of waiting and then the 0.2 s disappearance make 1.2 s.
        EXPECT_NEAR(run.reportedAt, 1.2, 0.15);
        if (run.layer->getParent()) run.layer->removeFromParent();
        run.layer->release();
    }
}

TEST_F(BattleCutInsTest, TapsBeforeAndAfterTheMinimumTime) {
    // A tap before the minimum time ends the cut-in when that time is reached (the
    // turn result ignores it); a later tap ends it at once. Then the disappearance.
    struct Case {
        const char* name;
        Factory make;
        double tapAt, reportedAt;
    };
    // The turn result runs with a chain of 30, a Fantastic one. Tapped at 1.0 s it takes no notice
    // and ends by itself at 2.35 s; tapped at 1.4 s it is gone 0.1 s later.
    const Case cases[] = {
        {"StageClearCutIn early", [](auto d) { return StageClearCutIn::create(d); }, 0.5, 0.9},
        {"StageClearCutIn late", [](auto d) { return StageClearCutIn::create(d); }, 1.0, 1.2},
        {"QuestClearCutIn early", [](auto d) { return QuestClearCutIn::create(d); }, 0.5, 0.9},
        {"QuestClearCutIn late", [](auto d) { return QuestClearCutIn::create(d); }, 2.0, 2.2},
        {"QuestLoseCutIn early", [](auto d) { return QuestLoseCutIn::create(d); }, 0.5, 0.9},
        {"QuestLoseCutIn late", [](auto d) { return QuestLoseCutIn::create(d); }, 1.5, 1.7},
        {"QuestStartCutIn early", [](auto d) { return QuestStartCutIn::create(d); }, 0.5, 0.7},
        // With one prince no layout loads: only a tap ends it.
        {"QuestSkillRelationCutIn one prince early",
         [](auto d) { return QuestSkillRelationCutIn::create(d); }, 0.5, 0.9},
        {"QuestSkillRelationCutIn one prince late", [](auto d) { return QuestSkillRelationCutIn::create(d); },
         1.0, 1.2},
        {"QuestTurnResultCutIn early", [](auto d) { return turnResult(30, d); }, 1.0, 2.35},
        {"QuestTurnResultCutIn late", [](auto d) { return turnResult(30, d); }, 1.4, 1.5},
    };
    for (const Case& c : cases) {
        Run run;
        show(run, c.make);
        advance(run, c.tapAt);
        tap();
        // Makes up for the frame that tap() ran without moving the run's time; otherwise every
        // report after the tap would be stamped a frame too early.
        run.t += 1.0 / 30;
        // Four more seconds go past the moment when the cut-in would have ended untouched, so a
        // tap followed by the ordinary end would show up as two reports.
        advance(run, 4.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0})) << c.name;
        EXPECT_NEAR(run.reportedAt, c.reportedAt, 0.1) << c.name;
        run.layer->release();
    }

    // A tap on the failed cut-in never ends it.
    Run failed;
    show(failed, [](auto d) { return QuestFailedCutIn::create(d); });
    advance(failed, 1.0);
    tap();
    // Two further seconds are ten times the 0.2 s that a tapped cut-in usually needs to leave.
    advance(failed, 2.0);
    EXPECT_TRUE(failed.reports.empty());
    EXPECT_NE(failed.layer->getParent(), nullptr);
    // This backdrop stays on the scene for good, so it has to be removed by hand before the
    // reference is given up.
    failed.layer->removeFromParent();
    failed.layer->release();
}

// An enemy's skill cut-in ends at a tap with its fade, unless it is the raid's or the last
// boss's, which take no tap and end by themselves.
TEST_F(BattleCutInsTest, AnEnemySkillCutInTakesATapUnlessItIsTheRaidsOrTheLastBosss) {
    // Each row sets at most one of the two flags, so each flag is shown to block the tap on its
    // own.
    const struct {
        const char* name;
        bool raid, lastBoss, endsAtTheTap;
    } cases[] = {
        {"plain", false, false, true},
        {"raid", true, false, false},
        {"last boss", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        // The row is captured by reference, which is fine because show() calls the factory before
        // it returns. The flags must be set before the start.
        show(run, [&c](auto d) {
            auto* cutIn = QuestSkillMonsterCutIn::create(d);
            cutIn->setRaid(c.raid);
            cutIn->setLastBoss(c.lastBoss);
            return cutIn;
        });
        advance(run, 0.3);
        tap();
        run.t += 1.0 / 30;
        // About 0.6 s have passed by now: enough for a tap at 0.3 s to be followed by its fade,
        // and too early for the plain cut-in's own end at 1.15 s. A report seen here can only come
        // from the tap.
        advance(run, 0.3);
        if (c.endsAtTheTap) {
            EXPECT_EQ(run.reports, (std::vector<int>{0}));
            // The time of the tap plus the 0.15 s fade.
            EXPECT_NEAR(run.reportedAt, 0.3 + 0.15, 0.1);
        } else {
            EXPECT_TRUE(run.reports.empty());
        }
        // Raid and last boss now get the time to end by themselves, and the tapped cut-in the time
        // to report wrongly again. All three must finish with a single report.
        advance(run, 6.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0})) << "once, by itself at the latest";
        if (run.layer->getParent()) run.layer->removeFromParent();
        run.layer->release();
    }
}

// Three separate checks: the grade for a chain, the first slot used for a party size, and the step
// text of the stage counter.
TEST_F(BattleCutInsTest, TurnResultGradesAndFillsTheParty) {
    // The thresholds come from the game state, which still has its defaults here.
    QuestTurnResultCutIn::Thresholds t = testsupport::TestAccess::thresholdsOf<QuestTurnResultCutIn>();
    EXPECT_EQ(t.nice, 4);
    EXPECT_EQ(t.fantastic, 24);
    struct Case {
        int chain;
        QuestTurnResultCutIn::Grade grade;
    };
    // The chains sit on the borders of the grades: 3 is just below Nice, 4, 8, 12 and 24 are the
    // first of their grade, and 23 is the last Excellent. Moving a threshold by one, or comparing
    // with > in place of >=, changes one of them.
    for (const Case& c :
         {Case{3, QuestTurnResultCutIn::kGradeNone}, Case{4, QuestTurnResultCutIn::kGradeNice},
          Case{8, QuestTurnResultCutIn::kGradeGreat}, Case{12, QuestTurnResultCutIn::kGradeExcellent},
          Case{23, QuestTurnResultCutIn::kGradeExcellent}, Case{24, QuestTurnResultCutIn::kGradeFantastic}})
        EXPECT_EQ(testsupport::TestAccess::chainGradeOf<QuestTurnResultCutIn>(c.chain, t), c.grade)
            << c.chain;
    // A cut-in already built grades by the game state's thresholds as they are now.
    auto* built = static_cast<QuestTurnResultCutIn*>(turnResult(10, [](int) {}));
    // This cut-in is never put on the scene, so no parent keeps it alive; the reference taken here
    // does, until the release below.
    built->retain();
    // Called directly because start() is not used here. The views are built while the grade is
    // still Great, and the grade must follow the new threshold all the same.
    built->buildViews();
    EXPECT_EQ(testsupport::TestAccess::gradeOf(*built), QuestTurnResultCutIn::kGradeGreat);
    ConfigGameState::getInstance()->excellentChainCount = 10;
    EXPECT_EQ(testsupport::TestAccess::gradeOf(*built), QuestTurnResultCutIn::kGradeExcellent);
    built->release();
    // The changed threshold lives in a shared instance. Destroying it keeps the 10 from reaching
    // later tests.
    ConfigGameState::destroyInstance();
    // The party is centred in six slots, and an odd one leans to the left: the first slot is (6 -
    // n) / 2 + 1 in whole numbers. A party of 3 gives 3 / 2 + 1 = 2, so slots 2-4; a party of 5
    // gives 1, so slots 1-5.
    const int first[] = {0, 3, 3, 2, 2, 1, 1}; // by party size 0-6
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(testsupport::TestAccess::firstFantasticSlotOf<QuestTurnResultCutIn>(n), first[n]) << n;

    // The stage counter shows its step text in its layout.
    Run run;
    show(run, [](auto d) {
        auto* c = QuestStageStepCutIn::create(d);
        c->setStepInfo(2, 3);
        return c;
    });
    // Two frames are enough to fill the layout and stay far from the counter's end at 1.0 s, when
    // it would leave the scene.
    frames(2);
    // The text is looked up in a dump of the whole layer, so it does not matter which label
    // carries it. The dump is printed when the text is not found.
    EXPECT_NE(engine::dumpSceneText(run.layer).find("2/3"), std::string::npos)
        << engine::dumpSceneText(run.layer);
    run.layer->release();
}

// A Fantastic turn shows the party in the middle slots: four princes fill slots 2-5 and the
// two outer slots stay hidden.
TEST_F(BattleCutInsTest, AFantasticTurnShowsThePartyInTheMiddleSlots) {
    // Configs and players are kept in lists of their own, because the test holds a reference to
    // each and must give back every one at the end.
    std::vector<ConfigPlayer*> configs;
    std::vector<QuestPlayer*> party;
    for (int i = 0; i < 4; ++i) {
        configs.push_back(new ConfigPlayer());
        party.push_back(QuestPlayer::create(i, configs.back()));
        // create() leaves no lasting reference with the caller, so the player is retained here.
        // The config came from new, which already counts as one.
        party.back()->retain();
    }
    Run run;
    // A chain of 24 is the lowest that counts as Fantastic, the grade that shows the party.
    show(run, [&](auto d) { return QuestTurnResultCutIn::create(24, 10001, party, d); });
    // By 1.0 s the grade's layout is in place, and the cut-in is still more than a second from its
    // end.
    advance(run, 1.0);
    PartsBase* grade = partOf(run);
    ASSERT_NE(grade, nullptr);
    // Slots are numbered from 1 in the layout. For four princes the first is (6 - 4) / 2 + 1 = 2
    // and the last is 5.
    for (int k = 1; k <= 6; ++k) {
        auto* slot =
            dynamic_cast<engine::Node*>(grade->getObject(("_charaSlot" + std::to_string(k)).c_str()));
        ASSERT_NE(slot, nullptr) << k;
        EXPECT_EQ(slot->isVisible(), k >= 2 && k <= 5) << k;
    }
    // The cut-in is played to its end before the players it was given are released.
    advance(run, 4.0);
    if (run.layer->getParent()) run.layer->removeFromParent();
    run.layer->release();
    for (QuestPlayer* p : party)
        p->release();
    // The configs go last, after the players that were built from them.
    for (ConfigPlayer* c : configs)
        c->release();
}

TEST_F(BattleCutInsTest, TurnResultWithTheOptionOffSkipsTheGrade) {
    // The option is switched off before the cut-in is built and started.
    PelmoraOptionManager::getInstance()->setSkillCutIn(false, false);
    Run run;
    show(run, [](auto d) { return turnResult(30, d); });
    advance(run, 3.0);
    EXPECT_EQ(run.reports, (std::vector<int>{0}));
    // A chain of 30 would otherwise last 2.35 s. Without the grade only 1.15 s remain, the same as
    // for a chain of 1.
    EXPECT_NEAR(run.reportedAt, 1.15, 0.12);
    run.layer->release();
}

// The cut-in's cue plays only with its sound on; a prince with a layout of his own gets it.
TEST_F(BattleCutInsTest, PrinceSkillCueFollowsItsSwitchAndAPrinceMayHaveHisOwnLayout) {
    // The cue is registered so that its start can be recorded; started() returns the cues begun
    // since it was last asked and forgets them.
    SoundCues sound({{1, "12001", 300, false, 1, 0}});
    // The order matters: with the sound off, the list has to be empty although the same cue was
    // started in the round before.
    for (bool on : {true, false}) {
        Run run;
        show(run, [on](auto d) {
            auto* cutIn = QuestSkillPersonalCutIn::create(d);
            cutIn->setSkillInfo(10001, 10001, "skill");
            cutIn->setEnableSound(on);
            return cutIn;
        });
        advance(run, 0.5);
        EXPECT_EQ(sound.started(), on ? std::vector<std::string>{"12001"} : std::vector<std::string>{}) << on;
        advance(run, 3.0);
        run.layer->release();
    }
    // Prince 42's own layout: the common one with the skill name elsewhere.
    testsupport::TempDir dir("own-skill-layout");
    // The full path is resolved through the engine's search paths, but the file is read with a
    // plain stream, as its text is needed to make a changed copy.
    std::ifstream common(engine::FileUtils::getInstance()->fullPathForFilename(
                             std::string("ccbi/parts/quest/skilActivation/SkillActivation.ccbi")),
                         std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(common)), std::istreambuf_iterator<char>());
    // This is the exact spelling in the layout file, with its line breaks and indentation. If the
    // file is formatted anew, the check below fails instead of the replacement working on a
    // position that was not found.
    const std::string shown = "\"position\": [\n      160,\n      220\n     ]";
    ASSERT_NE(text.find(shown), std::string::npos);
    text.replace(text.find(shown), shown.size(), "\"position\": [77, 77]");
    // The name carries the card id in five digits, so only card 42 has a layout of his own.
    dir.write("ccbi/parts/quest/skilActivation/skill_00042.ccbi", text);
    engine::FileUtils::getInstance()->addSearchPath(dir.path() + "/", true);
    const struct {
        std::int64_t cardId;
        engine::Vec2 nameAt;
    } cases[] = {{42, {77, 77}}, {43, {160, 220}}};
    // Card 42 must show the name at the moved position (77, 77). Card 43 has no such file, falls
    // back to the common layout and keeps (160, 220).
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cardId);
        Run run;
        show(run, [&c](auto d) {
            auto* cutIn = QuestSkillPersonalCutIn::create(d);
            cutIn->setSkillInfo(c.cardId, c.cardId, "skill");
            return cutIn;
        });
        PartsBase* part = partOf(run);
        ASSERT_NE(part, nullptr);
        ASSERT_NE(part->getObject("_skillName"), nullptr);
        // Read before any frame has run: the position comes straight from the layout and no
        // animation has touched it yet.
        EXPECT_EQ(part->getObject("_skillName")->getPosition(), c.nameAt);
        advance(run, 3.0);
        run.layer->release();
    }
    // Returns to the game's own layouts, so that the search path of the temporary folder is not
    // used any further.
    useGameLayouts();
}

TEST_F(BattleCutInsTest, PrinceSkillRunsItsEffectStepsOnceEach) {
    // One label serves both rounds, as it does when a caller prepares it ahead and passes it from
    // one cut-in to the next. It may be null, so each use below is guarded.
    engine::Node* label = QuestSkillPersonalCutIn::createSkillLabelNode("skill");
    // The cut-ins attach and detach the label, so the test needs a reference of its own to keep it
    // between the rounds.
    if (label) label->retain();
    struct Case {
        double tapAt; // < 0: no tap
        // How many of the third and fourth steps run, taken together: both when the cut-in plays
        // through, neither when a tap cuts it short.
        int effects3and4;
    };
    for (const Case& c : {Case{-1, 2}, Case{0.2, 0}}) {
        std::vector<std::string> order;
        Run run;
        show(run, [&](auto d) {
            // The wrapper notes "done" in the same list as the effect steps before passing the
            // report on, so that their order can be compared. The callback d is copied because it
            // is a parameter that is gone by the time of the report.
            auto* cutIn = QuestSkillPersonalCutIn::create([&order, d](int r) {
                order.push_back("done");
                d(r);
            });
            cutIn->setSkillLabelNode(label);
            cutIn->setSkillInfo(10001, 10001, "skill");
            cutIn->setEffectCallback([&] { order.push_back("effect"); });
            cutIn->setEffectCallback3([&] { order.push_back("effect3"); });
            cutIn->setEffectCallback4([&] { order.push_back("effect4"); });
            return cutIn;
        });
        if (c.tapAt >= 0) {
            advance(run, c.tapAt);
            tap();
        }
        advance(run, 3.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0})) << c.tapAt;
        // Guards the lines below: front() and back() need entries, and the count takes two away.
        ASSERT_GE(order.size(), 2u);
        EXPECT_EQ(order.front(), "effect") << c.tapAt;
        EXPECT_EQ(order.back(), "done");
        // What lies between the first effect and the report. Played through, the list has four
        // entries, which leaves 2; tapped at 0.2 s it has just "effect" and "done", which leaves
        // 0.
        EXPECT_EQ(static_cast<int>(order.size()) - 2, c.effects3and4) << c.tapAt;
        if (label) {
            // The label must have no parent when the cut-in is over, because a node that still has
            // one cannot be added to another cut-in.
            EXPECT_EQ(label->getParent(), nullptr) << c.tapAt; // handed back for the next one
        }
        run.layer->release();
    }
    QuestSkillPersonalCutIn::destroySkillLabelNode(label);
    if (label) label->release();

    // An empty skill name shows nothing and still reports.
    Run empty;
    // No skill info is set at all, so the name is empty. The report has to come within half a
    // second all the same, or the battle would wait for it.
    show(empty, [](auto d) { return QuestSkillPersonalCutIn::create(d); });
    advance(empty, 0.5);
    EXPECT_EQ(empty.reports, (std::vector<int>{0}));
    empty.layer->release();
}

// The memory-piece row of the game's layout (six thumbnails 60 wide, 10 apart, anchored in the
// middle): the shown ones centred, the rest following; past six ids the row moves left by half
// a gap for each.
TEST_F(BattleCutInsTest, MemoryPieceRowIsCentred) {
    const struct {
        std::size_t ids;
        // A step of 70 is 60 of width and 10 of gap. Two shown pieces stand at -35 and 35; six
        // start at -2.5 * 70 = -175; eight ids are two past six, so the row moves a further 2 * 5
        // to -185.
        float first; // x of the first thumbnail; each next one is 70 further
    } cases[] = {{2, -35}, {6, -175}, {8, -185}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids);
        Run run;
        show(run, [&c](auto d) {
            auto* cutIn = QuestSkillMemopiCutIn::create(d);
            // The ids themselves do not matter, only their number, so the list holds the same id
            // again and again.
            cutIn->setDispData(std::vector<std::int64_t>(c.ids, 1));
            return cutIn;
        });
        // Looked at after 0.1 s, well before the 1.2 s at which the cut-in leaves.
        advance(run, 0.1);
        PartsBase* part = partOf(run);
        ASSERT_NE(part, nullptr);
        // All six thumbnails of the layout are checked, hidden ones too: with two ids the third
        // still stands at 105. With eight ids there are just these six, and all of them are
        // visible.
        for (int i = 0; i < 6; ++i) {
            engine::Node* thumb = part->getObject(("img_thumb" + std::to_string(i)).c_str());
            ASSERT_NE(thumb, nullptr) << i;
            EXPECT_FLOAT_EQ(thumb->getPositionX(), c.first + 70.0f * static_cast<float>(i)) << i;
            EXPECT_EQ(thumb->isVisible(), static_cast<std::size_t>(i) < c.ids) << i;
        }
        advance(run, 3.0);
        if (run.layer->getParent()) run.layer->removeFromParent();
        run.layer->release();
    }
}

TEST_F(BattleCutInsTest, EnemySkillPresentationAndText) {
    struct Case {
        bool raid, data, lastBoss, sd;
        const char* effect;
        int presentation;
    };
    // The rows go from the strongest condition to the weakest, and each of the first four also
    // sets the next weaker one, so the order of precedence is checked: raid, own cut-in data, last
    // boss, SD character, named effect, and 6 when nothing applies.
    const Case cases[] = {
        {true, true, false, false, "", 1},    {false, true, true, false, "", 2},
        {false, false, true, true, "x", 3},   {false, false, false, true, "x", 4},
        {false, false, false, false, "x", 5}, {false, false, false, false, "", 6},
    };
    for (const Case& c : cases) {
        // These cut-ins are never started, so they need no report callback. Only the choice made
        // from their settings is read.
        QuestSkillMonsterCutIn* cutIn = QuestSkillMonsterCutIn::create(nullptr);
        cutIn->setRaid(c.raid);
        cutIn->setEnableCutinData(c.data);
        cutIn->setLastBoss(c.lastBoss);
        cutIn->setSDChara(c.sd);
        cutIn->setSkillEffect(c.effect);
        EXPECT_EQ(testsupport::TestAccess::presentationOf(*cutIn), c.presentation);
    }
    QuestSkillMonsterCutIn* cutIn = QuestSkillMonsterCutIn::create(nullptr);
    // The text holds a backslash followed by the letter n, not a line break. That pair becomes a
    // real line break, while the lone backslash at the end has nothing after it and stays as it
    // is.
    cutIn->setSkillInfo("first\\nsecond\\");
    EXPECT_EQ(testsupport::TestAccess::skillTextOf(*cutIn), "first\nsecond\\");
}

TEST_F(BattleCutInsTest, DateResultTellsTheEndingThenReports) {
    // The number is the HitImageNumber of the points; it pops only with pictures, so
    // the result comes at its moment through the number's action only when one exists.
    int endings = 0;
    Run run;
    show(run, [&](auto d) {
        auto* c = DateTurnResultCutIn::create(0, d);
        c->setCallbackOnShowEndingPrince([&](DateTurnResultCutIn*) { ++endings; });
        return c;
    });
    advance(run, 1.0);
    // At 1.0 s the tap comes too early. It must neither end the cut-in now nor be remembered for
    // later, which the empty list a second later confirms.
    tap(); // before 1.3 s: ignored
    advance(run, 1.0);
    EXPECT_TRUE(run.reports.empty());
    // By now more than two seconds have passed without a report, so with no points it takes this
    // tap to end the cut-in. No ending is told on that path.
    tap();
    advance(run, 0.2);
    EXPECT_EQ(run.reports, (std::vector<int>{0}));
    EXPECT_EQ(endings, 0);
    run.layer->release();

    Run scored;
    show(scored, [&](auto d) {
        auto* c = DateTurnResultCutIn::create(120, d);
        c->setCallbackOnShowEndingPrince([&](DateTurnResultCutIn*) { ++endings; });
        return c;
    });
    advance(scored, 4.0);
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(scored.reports, (std::vector<int>{0}));
    // With points no tap is needed: 0.75 s and then 1.5 s make 2.25 s.
    EXPECT_NEAR(scored.reportedAt, 0.75 + 1.5, 0.12);
    scored.layer->release();
}

// The stage clear reports while it is still on the battle; the quest start, the quest clear
// and the lose cut-in leave first and then report (the battle may build the next screen in the report).
TEST_F(BattleCutInsTest, TheReportComesBeforeOrAfterLeavingTheBattle) {
    const struct {
        const char* name;
        Factory make;
        bool onTheBattle;
    } cases[] = {
        {"stage clear", [](auto d) { return StageClearCutIn::create(d); }, true},
        {"quest start", [](auto d) { return QuestStartCutIn::create(d); }, false},
        {"quest clear", [](auto d) { return QuestClearCutIn::create(d); }, false},
        {"lose", [](auto d) { return QuestLoseCutIn::create(d); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Run run;
        engine::Node* parentAtReport = nullptr;
        // Needed beside the parent, because a null parent is what three of the rows expect and is
        // also the starting value. Without this flag, a cut-in that never reported would pass.
        bool reported = false;
        show(run, [&](std::function<void(int)> d) {
            // The factory of the row gets a wrapped callback that looks at the parent at the very
            // moment of the report. Here d is copied, since it is a parameter of a function that
            // has returned by then; the other names live until the end of the round.
            return c.make([&, d](int r) {
                reported = true;
                parentAtReport = run.layer->getParent();
                d(r);
            });
        });
        advance(run, 4.0);
        ASSERT_TRUE(reported);
        // For the stage clear the parent is the scene itself; the other three have none any more.
        EXPECT_EQ(parentAtReport, c.onTheBattle ? scene : nullptr);
        // Whatever the order, every one of them has left the scene in the end.
        EXPECT_EQ(run.layer->getParent(), nullptr);
        run.layer->release();
    }
}

// The boss cut-in's stage counter shows the step as "current/total", as the stage-step's does.
TEST_F(BattleCutInsTest, TheBossCounterShowsTheStep) {
    Run run;
    show(run, [](auto d) {
        auto* c = QuestBossBattleStartCutIn::create(d);
        c->setStepInfo(2, 3);
        return c;
    });
    // Read after two frames, before the counter can run out and take the layer off the scene.
    frames(2);
    EXPECT_NE(engine::dumpSceneText(run.layer).find("2/3"), std::string::npos)
        << engine::dumpSceneText(run.layer);
    if (run.layer->getParent()) run.layer->removeFromParent();
    run.layer->release();
}

// The quest clear's word is centred on the sum of its letters' widths, cut to whole points at
// each letter: ten letters 40.6 wide make 400, and the letters follow each other by 40.6.
TEST_F(BattleCutInsTest, TheQuestClearWordIsCentredOnItsWholePointWidth) {
    engine::Director* director = engine::Director::getInstance();
    // Kept so that it can be put back: the factor is shared by the whole engine.
    const float scale = director->getContentScaleFactor();
    director->setContentScaleFactor(5.0f); // 203 pixels are 40.6 points
    // A plain white picture of 203 x 4 pixels with four bytes each. Its width is the point, as 203
    // / 5 = 40.6 has a fraction to cut.
    std::vector<unsigned char> rgba(4 * 203 * 4, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 203, 4));
    auto* cache = engine::TextureCache::getInstance();
    for (const std::string& path : testsupport::TestAccess::letterPathsOf<QuestClearCutIn>()) {
        // A texture already stored under this path would be found first, so it is removed before
        // the fake takes its place.
        cache->removeTextureForKey(path);
        ASSERT_NE(cache->addImage(&image, path), nullptr);
    }
    Run run;
    show(run, [](auto d) { return QuestClearCutIn::create(d); });
    // The letters have been made in show() and have their size in points by now, so the old factor
    // can return before anything is measured.
    director->setContentScaleFactor(scale);
    std::vector<engine::Sprite*> letters;
    // The letters are told from the layer's other children by type and by their z orders 0 to 9,
    // which also give their place in the word.
    for (engine::Node* child : run.layer->getChildren())
        if (auto* letter = dynamic_cast<engine::Sprite*>(child);
            letter && letter->getLocalZOrder() >= 0 && letter->getLocalZOrder() < 10)
            letters.push_back(letter);
    // The order of the children is not relied on; sorting by z order gives the letters from left
    // to right.
    std::sort(letters.begin(), letters.end(),
              [](engine::Sprite* a, engine::Sprite* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
    ASSERT_EQ(letters.size(), 10u);
    // The start is worked out from 400, the sum of ten widths cut to 40, and not from the true
    // 406. Using the true sum would put every letter 3 points further left.
    const float left = (director->getVisibleSize().width - 400.0f) * 0.5f;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(letters[i]->getContentSize().width, 40.6f, 0.001f);
        // A letter is placed by its middle, hence half a width, 20.3, on top. The third one stands
        // at left + 81.2 + 20.3 = left + 101.5.
        EXPECT_NEAR(letters[i]->getPositionX(), left + 40.6f * static_cast<float>(i) + 20.3f, 0.01f);
        EXPECT_NEAR(letters[i]->getPositionY(), director->getVisibleSize().height * 0.75f, 0.01f);
    }
    run.layer->removeFromParent();
    run.layer->release();
    // Takes the fake letters out of the shared cache again, so that later tests do not draw them.
    for (const std::string& path : testsupport::TestAccess::letterPathsOf<QuestClearCutIn>())
        cache->removeTextureForKey(path);
}

// The boss-battle cut-in ends with whichever ends first: its stage counter's timeline or the
// banner's 0.2 + 1.83333 + 0.13333 s.
TEST_F(BattleCutInsTest, TheBossBattleEndsWithTheShorterOfCounterAndBanner) {
    // The resource folder is found from the environment, or from the current directory when the
    // variable is not set.
    const char* src = std::getenv("PELMORA_SOURCE_DIR");
    const std::string resources = std::string(src ? src : ".") + "/resources/";
    std::string layout;
    // Read once, before the search paths are changed, so both rounds start from the game's
    // unchanged layout.
    ASSERT_TRUE(engine::LayoutReader::readFileBytes(
        engine::LayoutReader::withExtension(QuestBossBattleStartCutIn::kLayoutPath), layout));
    const std::string oneSecond = "\"duration\": 1.0";
    // Both rounds replace this text, so it must be present; a position that was not found cannot
    // be replaced.
    ASSERT_NE(layout.find(oneSecond), std::string::npos);
    std::vector<unsigned char> rgba(4 * 8 * 8, 255);
    engine::Image image;
    ASSERT_TRUE(image.initWithRawData(rgba.data(), 8, 8));
    auto* cache = engine::TextureCache::getInstance();
    // The banner needs its picture to play. With this one in the cache under the expected path,
    // the banner takes part and can be the first to end.
    ASSERT_NE(cache->addImage(&image, kBossBattlePicture), nullptr);
    // The counter's 1.0 s is shorter than the banner's 0.2 + 1.83333 + 0.13333 = 2.16667 s and
    // decides. Stretched to 3.0 s it loses to the banner.
    const struct {
        const char* duration; // of the counter's timeline
        double reportedAt;
    } cases[] = {{"1.0", 1.0}, {"3.0", 2.16667}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // A new folder for each round, so that a round sees only the layout written for it.
        testsupport::TempDir dir("pelmora-boss-counter");
        std::string text = layout;
        text.replace(text.find(oneSecond), oneSecond.size(), std::string("\"duration\": ") + c.duration);
        const std::string file =
            dir.path() + "/" + engine::LayoutReader::withExtension(QuestBossBattleStartCutIn::kLayoutPath);
        // The layout path has folders of its own, and a stream does not create them.
        std::filesystem::create_directories(std::filesystem::path(file).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text is
        // completely written before the cut-in loads it.
        std::ofstream(file) << text;
        // The folder with the changed layout comes first and wins; everything else is still found
        // in the resources.
        engine::FileUtils::getInstance()->setSearchPaths({dir.path() + "/", resources});
        Run run;
        show(run, [](auto d) {
            auto* cutIn = QuestBossBattleStartCutIn::create(d);
            cutIn->setStepInfo(3, 3);
            return cutIn;
        });
        advance(run, 4.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0}));
        // Narrower than elsewhere, about two frames, which is far less than the 1.17 s between the
        // two results.
        EXPECT_NEAR(run.reportedAt, c.reportedAt, 0.07);
        if (run.layer->getParent()) run.layer->removeFromParent();
        run.layer->release();
        // The search paths are set back while the folder still exists, since it belongs to this
        // round only.
        useGameLayouts();
    }
    cache->removeTextureForKey(kBossBattlePicture);
}

// The skill name's label: its outlined text takes the text colour, and its fill is the
// gradient between the two others, compared with one drawn from the expected colours.
TEST_F(BattleCutInsTest, SkillNameLabelsTakeTheirClassColours) {
    using engine::Color4B;
    // The enemy's label takes its colours from the battle's tuning values, so these are loaded
    // with their defaults before any label is made.
    DebugParam::getInstance()->setup(nullptr, testsupport::TestAccess::defaultDebugParamsOf<QuestBattle>(), 0,
                                     0);
    const Color4B brown(60, 40, 10, 255), none(0, 0, 0, 0);
    // The expected text colour, then the two ends of the gradient. Leader and friend leave all
    // three at zero. Prince and enemy differ only in the alpha of the start colour, 225 against
    // 255.
    const struct {
        const char* name;
        std::function<engine::Node*()> make;
        Color4B text, start, end;
    } cases[] = {
        {"prince", [] { return QuestSkillPersonalCutIn::createSkillLabelNode("skill"); }, brown,
         Color4B(220, 192, 125, 225), brown},
        {"leader",
         [] { return QuestSkillLeaderCutIn::create(nullptr)->createSkillLabel("skill", engine::Vec2::ZERO); },
         none, none, none},
        {"friend",
         [] { return QuestSkillFriendCutIn::create(nullptr)->createSkillLabel("skill", engine::Vec2::ZERO); },
         none, none, none},
        {"enemy, from the battle's tuning values",
         [] {
             return QuestSkillMonsterCutIn::create(nullptr)->createSkillLabel("skill", engine::Vec2::ZERO);
         },
         brown, Color4B(220, 192, 125, 255), brown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Recognised by the address of the row, so the prince has to stay first in the table.
        const bool prince = &c == &cases[0];
        // Holds a reference for the whole round, as the label is not attached to any scene.
        engine::RefPtr<engine::Node> label(c.make());
        ASSERT_TRUE(label && label->getChildrenCount() == 1);
        engine::Node* inner = label->getChildren().front();
        // The order counts: the outlined text is the first child, and the clipping node with the
        // gradient fill is the second.
        ASSERT_EQ(inner->getChildrenCount(), 2u);
        auto* text = dynamic_cast<engine::Label*>(inner->getChildren()[0]);
        engine::Node* clipping = inner->getChildren()[1];
        ASSERT_TRUE(text && clipping->getChildrenCount() == 1);
        auto* fill = dynamic_cast<engine::RenderTexture*>(clipping->getChildren().front());
        ASSERT_TRUE(fill && fill->getSprite());
        EXPECT_EQ(text->getTextColor(), c.text);

        DispUtils::OutlineLabelParam expected;
        expected.gradientStart = c.start;
        expected.gradientEnd = c.end;
        expected.gradientVector = engine::Vec2(0, -1);
        const engine::Size size = fill->getSprite()->getContentSize();
        // The reference is drawn by the same function and at the same size as the fill, so the
        // comparison does not depend on how the renderer rounds the colours in between.
        engine::RefPtr<engine::RenderTexture> reference(DispUtils::createGradientTexture(&expected, size));
        ASSERT_TRUE(reference);
        // First, middle and last row are enough to tell both end colours and the direction of the
        // gradient.
        for (int y : {0, static_cast<int>(size.height) / 2, static_cast<int>(size.height) - 1}) {
            std::array<unsigned char, 4> got{}, want{};
            fill->readPixel(1, y, got.data());
            reference->readPixel(1, y, want.data());
            EXPECT_EQ(got, want) << "row " << y;
        }
        QuestSkillPersonalCutIn::destroySkillLabelNode(prince ? label.get() : nullptr);
    }
    // Drops the tuning values loaded above, so that other tests do not run with them.
    DebugParam::destroyInstance();
}

// --- the leader, friend and relation cut-ins' layouts, sounds and voice ---

class SkillCutInLayoutTest : public BattleCutInsTest {
protected:
    // The voice tables are shared instances that these tests fill with rows. They are dropped
    // before the base class cleans up, so each test starts without voices.
    void TearDown() override {
        MCardVoiceDao::destroyInstance();
        MVoiceDao::destroyInstance();
        BattleCutInsTest::TearDown();
    }
    // A battle voice (type 8) for the card.
    static void battleVoice(std::int64_t cardId, const std::string& file) {
        // The voice id is made from the card id, so the voices of two cards cannot collide.
        testsupport::cardVoice(cardId, 8, cardId * 10, file);
    }
    // The picture a member shows: its file, or the one asked for when the art is missing.
    static std::string picture(PartsBase* part, const std::string& member) {
        auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member.c_str()));
        if (!sprite) return "(none)";
        if (!sprite->getMissingArt().empty()) return sprite->getMissingArt();
        return sprite->getTexture()
                   ? engine::TextureCache::getInstance()->getTextureFilePath(sprite->getTexture())
                   : "";
    }
    // Counts the node itself and everything below it, so clipped portraits are found at any depth
    // of the layout.
    static int clippings(engine::Node* node) {
        int n = dynamic_cast<engine::ClippingNode*>(node) ? 1 : 0;
        for (engine::Node* child : node->getChildren())
            n += clippings(child);
        return n;
    }
};

// The leader and the friend fill the same layout; only the friend changes the title. With
// the sound on, the cue at once and a battle voice of the card 0.5 s later; with it off,
// neither, and the layout is filled all the same.
TEST_F(SkillCutInLayoutTest, LeaderAndFriendFillTheirLayoutAndSpeakHalfASecondIn) {
    SoundCues sound({{1, "13023", 300, false, 1, 0}, {2, "v10001", 1000, false, 2, 0}});
    battleVoice(10001, "v10001");
    const struct {
        const char* name;
        bool isFriend, soundOn;
        std::int64_t card;
        // The cues expected straight after the start, and those expected around half a second
        // later.
        std::vector<std::string> atOnce, halfASecond;
    } cases[] = {
        {"leader", false, true, 10001, {"13023"}, {"v10001"}},
        {"leader without voices", false, true, 10002, {"13023"}, {}},
        {"leader, sound off", false, false, 10001, {}, {}},
        {"friend", true, true, 10001, {"13023"}, {"v10001"}},
        {"friend, sound off", true, false, 10001, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the record, so that cues from the round before are not counted in this one.
        sound.started();
        Run run;
        // The return type is spelled out because the two branches return pointers to different
        // classes.
        show(run, [&](auto d) -> CutInLayer* {
            if (c.isFriend) {
                auto* f = QuestSkillFriendCutIn::create(d);
                f->setSkillInfo(c.card, "skill", "what it does", true);
                f->setEnableSound(c.soundOn);
                return f;
            }
            auto* l = QuestSkillLeaderCutIn::create(d);
            l->setSkillInfo(c.card, "skill", "what it does");
            l->setEnableSound(c.soundOn);
            return l;
        });
        // Asked before any frame has run, so the cue has to come from the start itself and not
        // from a timer.
        EXPECT_EQ(sound.started(), c.atOnce);
        PartsBase* part = partOf(run);
        ASSERT_NE(part, nullptr);
        const std::string title = picture(part, "_titleImg");
        EXPECT_EQ(title.find("images/ui/qef_00518.png") != std::string::npos, c.isFriend) << title;
        EXPECT_NE(picture(part, "_charaImg").find("images/prince/pri_" + std::to_string(c.card) + ".png"),
                  std::string::npos);
        EXPECT_EQ(part->getText("description"), "what it does");
        // The half second is closed in from both sides: nothing new just before it, the voice 0.1
        // s later. Card 10002 has no voice row and stays silent at both points.
        advance(run, 0.45);
        EXPECT_TRUE(sound.started().empty());
        advance(run, 0.1);
        EXPECT_EQ(sound.started(), c.halfASecond);
        advance(run, 3.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0}));
        run.layer->release();
    }
}

// The relation cut-in takes the layout for its number of princes, six at most; each prince
// gets his pictures, his attribute's background and a clipped portrait, and the loop stops
// quietly at the first prince without an attribute or without members. The sound is its
// own cue, never a voice.
TEST_F(SkillCutInLayoutTest, TheRelationCutInFillsAPrinceAtATimeUpToTheLayoutsSix) {
    SoundCues sound({{1, "12038", 300, false, 1, 0}, {2, "v10001", 1000, false, 2, 0}});
    battleVoice(10001, "v10001");
    const struct {
        const char* name;
        std::vector<std::int64_t> cards;
        // One entry per prince, in the order of the cards. The pictures are set before the
        // attribute is needed: with two cards and one entry, the second prince has pictures but no
        // background and no clipped portrait. An entry of 0 gives no background, yet the loop goes
        // on to the third prince.
        std::vector<int> attributes;
        bool soundOn;
        int pictured, backgrounds, clipped; // princes with pictures, backgrounds, clipped portraits
    } cases[] = {
        {"seven princes",
         {10001, 10002, 10003, 10004, 10005, 10006, 10007},
         {1, 2, 3, 4, 5, 1, 2},
         true,
         6,
         6,
         6},
        {"two princes, one attribute", {10001, 10002}, {3}, true, 2, 1, 1},
        {"three princes, sound off", {10001, 10002, 10003}, {1, 0, 2}, false, 3, 2, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sound.started();
        std::vector<std::string> errors;
        // Collects what is logged as an error during the start, because stopping early has to
        // happen without complaint.
        const int sink = engine::addLogSink([&](engine::LogLevel level, const std::string& line) {
            if (level >= engine::LogLevel::Error) errors.push_back(line);
        });
        Run run;
        show(run, [&](auto d) {
            auto* cutIn = QuestSkillRelationCutIn::create(d);
            cutIn->setSkillInfo(c.cards, c.attributes, "together", "go");
            cutIn->setEnableSound(c.soundOn);
            return cutIn;
        });
        // The sink writes to a list of this round, so it is removed before the list goes away.
        engine::removeLogSink(sink);
        // The message after << is evaluated only when the check fails, so front() is not called on
        // an empty list.
        EXPECT_TRUE(errors.empty()) << errors.front();
        EXPECT_EQ(sound.started(),
                  c.soundOn ? std::vector<std::string>{"12038"} : std::vector<std::string>{});
        PartsBase* part = partOf(run);
        ASSERT_NE(part, nullptr);
        // Seven princes are shown in the layout for six; the seventh is left out.
        const std::size_t slots = std::min<std::size_t>(c.cards.size(), 6);
        EXPECT_NE(part->getObject(("node_chara" + std::to_string(slots)).c_str()), nullptr);
        // The slot after the last must be absent. This shows that the layout for exactly this
        // number was taken, and not a larger one with empty places.
        EXPECT_EQ(part->getObject(("node_chara" + std::to_string(slots + 1)).c_str()), nullptr);
        int pictured = 0, backgrounds = 0;
        for (std::size_t i = 0; i < slots; ++i) {
            const std::string k = std::to_string(i + 1);
            const std::string portrait = "images/prince/pri_" + std::to_string(c.cards[i]) + ".png";
            const bool shown = picture(part, "_charaImg" + k).find(portrait) != std::string::npos;
            // The portrait and its shadow go together: both show the prince's picture, or neither
            // does.
            EXPECT_EQ(shown, picture(part, "_charaShadow" + k).find(portrait) != std::string::npos) << k;
            pictured += shown;
            const std::string bg = picture(part, "_charaBgA" + k);
            // A background that was not set has some other picture or none, and is simply not
            // counted.
            if (bg.find("images/ui/tab_property_") == std::string::npos) continue;
            ++backgrounds;
            // The attribute is written with five digits, so attribute 3 asks for
            // tab_property_00003.png.
            EXPECT_NE(bg.find(engine::StringUtils::format("tab_property_%05d.png", c.attributes[i])),
                      std::string::npos);
            EXPECT_EQ(picture(part, "_charaBgB" + k), bg);
        }
        EXPECT_EQ(pictured, c.pictured);
        EXPECT_EQ(backgrounds, c.backgrounds);
        EXPECT_EQ(clippings(part), c.clipped);
        EXPECT_EQ(part->getText("_skillName"), "together");
        EXPECT_EQ(part->getText("_message"), "go");
        advance(run, 6.0);
        EXPECT_EQ(run.reports, (std::vector<int>{0}));
        EXPECT_TRUE(sound.started().empty()); // no voice
        run.layer->release();
    }
    // One prince: no layout, the cue all the same.
    Run one;
    // The sound switch is not touched here, and the cue is still expected, so it is on unless it
    // is turned off.
    show(one, [](auto d) {
        auto* cutIn = QuestSkillRelationCutIn::create(d);
        cutIn->setSkillInfo({10001}, {1}, "alone", "go");
        return cutIn;
    });
    EXPECT_EQ(partOf(one), nullptr);
    EXPECT_EQ(sound.started(), std::vector<std::string>{"12038"});
    // With one prince the cut-in would wait for a tap, so it is taken off by hand.
    one.layer->removeFromParent();
    one.layer->release();
}

// The turn result's voices: a Great turn shows the text of a voice row that has a file and
// speaks it half a second after the grade; a row without a file gives neither. A Fantastic
// turn of two speaks both members, one after the other.
TEST_F(SkillCutInLayoutTest, TheTurnResultSpeaksItsGradesVoices) {
    // The voices' lengths run on the sound library's clock, moved with the frames.
    middleware::ManualClock clock;
    // Frames and clock move together in steps of 0.1 s. If the clock stood still, the first voice
    // would never be over and the next could not begin; in one large step the two would drift
    // apart.
    auto play = [&](Run& run, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
            advance(run, 0.1);
            clock.advance(0.1);
        }
    };
    SoundCues sound(
        {{1, "v25", 300, false, 2, 0}, {2, "v13a", 300, false, 2, 0}, {3, "v13b", 300, false, 2, 0}});
    // Returns only the voices started since the last call, told by their leading "v". Other cues
    // of the turn result are dropped on the way.
    auto voices = [&sound] {
        std::vector<std::string> out;
        for (const std::string& cue : sound.started())
            if (cue.rfind("v", 0) == 0) out.push_back(cue);
        return out;
    };
    // The row has both a file and a text, so the text can be shown and the voice spoken. The next
    // row has a text alone, which must not be shown.
    testsupport::cardVoice(10001, 25, 1, "v25", "Keep going");
    testsupport::cardVoice(10002, 25, 2, "", "unspoken");
    const struct {
        const char* name;
        std::int64_t card;
        bool shown;
        std::vector<std::string> spoken;
    } cases[] = {{"a row with a file", 10001, true, {"v25"}}, {"a row without a file", 10002, false, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Called for its side effect: whatever was started before this round is forgotten.
        voices();
        Run run;
        // A chain of 10 is a Great turn, from 8 up to 11.
        show(run, [&](auto d) { return QuestTurnResultCutIn::create(10, c.card, {}, d); });
        play(run, 1.0);
        PartsBase* grade = partOf(run);
        ASSERT_NE(grade, nullptr);
        ASSERT_NE(grade->getObject("_msgLabel"), nullptr);
        EXPECT_EQ(grade->getText("_msgLabel") == "Keep going", c.shown) << grade->getText("_msgLabel");
        EXPECT_NE(grade->getText("_msgLabel"), "unspoken");
        // At 1.0 s the text is already on show while the voice is still to come.
        EXPECT_TRUE(voices().empty());
        play(run, 0.5);
        EXPECT_EQ(voices(), c.spoken);
        play(run, 4.0);
        if (run.layer->getParent()) run.layer->removeFromParent();
        run.layer->release();
    }

    // These rows are for the Fantastic turn and use another voice type than the Great one above.
    testsupport::cardVoice(20001, 13, 3, "v13a");
    testsupport::cardVoice(20002, 13, 4, "v13b");
    std::vector<ConfigPlayer*> configs;
    std::vector<QuestPlayer*> party;
    for (std::int64_t card : {20001, 20002}) {
        configs.push_back(new ConfigPlayer());
        // The card id is set before the player is built from the config, as it decides whose voice
        // is looked up.
        configs.back()->cardId = card;
        // The list's size before the insertion serves as the player's index, 0 and then 1.
        party.push_back(QuestPlayer::create(static_cast<int>(party.size()), configs.back()));
        party.back()->retain();
    }
    voices();
    Run run;
    show(run, [&](auto d) { return QuestTurnResultCutIn::create(24, 10001, party, d); });
    play(run, 1.4);
    std::vector<std::string> spoken = voices();
    ASSERT_EQ(spoken.size(), 1u); // the second waits for the first
    // One more second on both the frames and the clock lets the first voice end and the second
    // follow.
    play(run, 1.0);
    for (const std::string& cue : voices())
        spoken.push_back(cue);
    // Which of the two members speaks first is left open; sorted, the list only has to hold each
    // voice once.
    std::sort(spoken.begin(), spoken.end());
    EXPECT_EQ(spoken, (std::vector<std::string>{"v13a", "v13b"}));
    play(run, 3.0);
    if (run.layer->getParent()) run.layer->removeFromParent();
    // The layer goes first, then the players it was given, then their configs.
    run.layer->release();
    for (QuestPlayer* p : party)
        p->release();
    for (ConfigPlayer* cfg : configs)
        cfg->release();
}
