/*
 * Drives the battle's score panel through frames and taps, and checks what its rows show and what
 * it reports when it closes. show() fills a panel in, adds it to the scene and starts it; text()
 * reads a row back through the part under kPartTag; tap() touches and then runs one frame so that
 * the panel can react. The closing callback pushes its value into a vector, so a vector holding a
 * single 0 means one close and no second report.
 */
#include "Classes/pelmora/battle/QuestBattleScoreReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/events/Input.h"
#include "engine/platform/FileUtils.h"
#include "tests/Classes/pelmora/battle/BattleLayoutFixture.h"
#include "tests/support/LanguageLines.h"
#include "tests/support/TempDir.h"

class QuestBattleScoreReportTest : public BattleLayoutFixture {
protected:
    // The callback keeps a reference to the caller's vector, so the vector must outlive the panel.
    // The returned panel carries one extra retain, which the caller has to pay back with
    // release().
    QuestBattleScoreReport* show(std::vector<int>& reports) {
        QuestBattleScoreReport* r =
            QuestBattleScoreReport::createScoreMode([&reports](int v) { reports.push_back(v); });
        r->setStageNumScore(3, 5);
        r->setMaxChainNumScore(12);
        r->setScoreNumScore(1234567);
        r->retain();
        scene->addChild(r, 36);
        r->start();
        return r;
    }
    static std::string text(QuestBattleScoreReport* r, const char* member) {
        // A missing part makes the cast give null; the placeholder text then fails the comparison
        // with a readable message instead of crashing the run.
        auto* part = dynamic_cast<PartsBase*>(r->getChildByTag(QuestBattleScoreReport::kPartTag));
        return part ? part->getText(member) : "(no part)";
    }
    void tap() {
        engine::input::tap(160, 284);
        frames(1);
    }
};

TEST_F(QuestBattleScoreReportTest, RowsCountUpAndTapsSkipThenClose) {
    std::vector<int> reports;
    QuestBattleScoreReport* r = show(reports);
    frames(1);
    EXPECT_EQ(text(r, "_stageNum"), "3/5"); // a text row shows at once
    EXPECT_EQ(text(r, "_scoreNum"), "0");
    frames(30);
    EXPECT_EQ(text(r, "_scoreNum"), "1,234,567");
    EXPECT_TRUE(r->isComplete());
    tap();
    frames(2);
    EXPECT_EQ(reports, (std::vector<int>{0}));
    r->release();

    // A tap during the count-up shows the final values and keeps the panel open.
    std::vector<int> second;
    QuestBattleScoreReport* s = show(second);
    frames(5);
    tap();
    EXPECT_EQ(text(s, "_scoreNum"), "1,234,567");
    EXPECT_EQ(text(s, "_maxChainNum"), "12");
    // Another second without input: the tap that skipped the count must not also count as the
    // closing one.
    frames(30);
    EXPECT_TRUE(second.empty());
    tap();
    frames(2);
    EXPECT_EQ(second, (std::vector<int>{0}));
    s->release();
}

TEST_F(QuestBattleScoreReportTest, MissingLayoutClosesAtOnce) {
    useNoLayouts();
    std::vector<int> reports;
    QuestBattleScoreReport* r = show(reports);
    frames(2);
    EXPECT_EQ(reports, (std::vector<int>{0}));
    r->release();
}

// The turn row is the language text formatted with the number, whatever form the text has.
TEST_F(QuestBattleScoreReportTest, TheTurnRowFormatsTheLanguageText) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"%d", "7"},  {"%d turns", "7 turns"}, {"%02d", "07"}, {"no number", "no number"},
        {"%s", "%s"}, // a conversion that does not fit a number stays as it is
    };
    testsupport::TempDir tmp("pelmora-score-report");
    engine::FileUtils::getInstance()->addSearchPath(tmp.path() + "/", true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The file is rewritten and read again before the panel is created, so that the panel
        // formats this case's text and not the one of the case before.
        tmp.write(testsupport::kLanguageFile, std::string("01573=") + c.text + "\n");
        CCINIParserManager::getInstance()->readLanguageFile();
        QuestBattleScoreReport* r = QuestBattleScoreReport::createScoreAttackMode([](int) {});
        r->setTurnNumScore(7);
        r->retain();
        scene->addChild(r, 36);
        r->start();
        frames(1);
        EXPECT_EQ(text(r, "_turnNum"), c.shown);
        r->removeFromParent();
        r->release();
    }
    // Drops the manager with the last case's text, so that later tests do not read it.
    CCINIParserManager::destroyInstance();
}
