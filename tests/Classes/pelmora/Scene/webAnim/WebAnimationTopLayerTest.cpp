// The rows of the web animation list: the current animations by seq, then a header and the
// back numbers, only those in their show period.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MWebAnimation.h"
#include "Classes/pelmora/data/MWebAnimationDao.h"
#include "engine/base/Ref.h"

namespace {

class WebAnimationTopLayerTest : public ::testing::Test {
protected:
    void TearDown() override {
        MWebAnimationDao::destroyInstance();
        TimeSyncLogic::setDeviceClockForTesting(nullptr);
        TimeSyncLogic::getInstance()->resetForTesting();
        engine::AutoreleasePool::getInstance()->clear();
    }
    static void row(int id, int seq, int backNumber, const std::string& start, const std::string& end) {
        MWebAnimation r;
        r.webAnimationId = id;
        r.seq = seq;
        r.backNumberFlag = backNumber;
        r.showStartDate = start;
        r.showEndDate = end;
        MWebAnimationDao::updateEntity(r);
    }
    // The ids of the rows in table order, 0 for the header row, with their heights.
    static std::vector<std::pair<int, float>> rows(WebAnimationTopLayer* layer) {
        std::vector<std::pair<int, float>> out;
        for (ssize_t i = 0; i < layer->numberOfCellsInTableView(nullptr); ++i) {
            const MWebAnimation* r = layer->recordAt(i);
            out.emplace_back(r ? r->webAnimationId : 0, layer->tableCellSizeForIndex(nullptr, i).height);
        }
        return out;
    }
};

TEST_F(WebAnimationTopLayerTest, CurrentRowsBySeqThenAHeaderAndTheBackNumbers) {
    const std::string past = "2000-01-01 00:00:00";
    const std::string future = "2099-01-01 00:00:00";
    const std::int64_t now = DateUtil::timeValueOf("2026-06-01 10:00:00");
    TimeSyncLogic::setDeviceClockForTesting([now] { return now * 1000; });
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> expected;
        void (*fill)(const std::string&, const std::string&);
    } cases[] = {
        {"none in period", {}, [](const std::string&, const std::string& f) { row(1, 1, 0, f, f); }},
        {"no back numbers",
         {{2, 135}, {1, 135}},
         [](const std::string& p, const std::string& f) {
             row(1, 5, 0, p, f);
             row(2, 3, 0, p, f);
         }},
        {"only back numbers",
         {{0, 35}, {3, 135}},
         [](const std::string& p, const std::string& f) { row(3, 1, 1, p, f); }},
        {"both, one ended and one not started",
         {{1, 135}, {0, 35}, {4, 135}, {3, 135}},
         [](const std::string& p, const std::string& f) {
             row(1, 1, 0, p, f);
             row(2, 2, 0, p, p);
             row(3, 9, 1, p, f);
             row(4, 2, 1, p, f);
             row(5, 1, 1, f, f);
         }},
        {"ending exactly now",
         {{6, 135}},
         [](const std::string& p, const std::string&) { row(6, 1, 0, p, "2026-06-01 10:00:00"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MWebAnimationDao::destroyInstance();
        c.fill(past, future);
        WebAnimationTopLayer* layer = WebAnimationTopLayer::create();
        layer->setDispItems();
        EXPECT_EQ(rows(layer), c.expected);
    }
}

} // namespace
