#pragma once
// The score-mode screens built from their layouts against the fixture server's `score`
// scenario, for the player "100001"; scene changes are recorded instead of made.
#include <cstdint>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TCoinDao.h"
#include "engine/events/Touch.h"
#include "engine/ui/TableViewCell.h"
#include "tests/support/RecordedScreenFixture.h"

namespace scoremodescreentest {

constexpr std::int64_t kMe = 100001, kFriend = 100002;

class ScreenTest : public screenrecord::RecordedScreenTest<SceneParameter> {
protected:
    void SetUp() override {
        RecordedScreenTest::SetUp();
        server->setScenario(fixture::Scenario::path("score"));
        account(5);
    }
    static void account(int orbs, int level = 10) {
        TAccount a;
        a.accountId = kMe;
        a.lv = level;
        a.orb = orbs;
        a.lastOrbRecoveryTime = "2037-01-01 00:00:00";
        TAccountDao::updateEntity(a);
    }
    static void coins(long long paid, long long free) {
        TCoin c;
        c.accountId = kMe;
        c.coin = paid;
        c.fCoin = free;
        TCoinDao::updateEntity(c);
    }
    engine::Node* root() { return engine::Director::getInstance()->getRunningScene(); }
};

// A touch on the row at `index` of a list screen, as its table reports it.
template <class L> void touchRow(L* layer, ssize_t index) {
    engine::RefPtr<engine::TableViewCell> cell(engine::TableViewCell::create());
    cell->setIdx(index);
    layer->tableCellTouched(nullptr, cell.get());
}

} // namespace scoremodescreentest
