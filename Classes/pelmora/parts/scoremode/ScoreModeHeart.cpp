/*
 * Draws the orb hearts and keeps the player's orb count moving while the part is on screen.
 * dispData() shows the gift badge and refreshes once; below five orbs it also starts a repeating
 * schedule that calls refreshOrb() until that returns true. Each refresh reads the account row,
 * lets RecoveryLogic advance it, saves it and redraws, so the row, not this object, holds the
 * state between ticks.
 */
#include "Classes/pelmora/parts/scoremode/ScoreModeHeart.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "Classes/pelmora/Config/ConfigScoreMode.h"
#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/data/TMyAccountDao.h"
#include "Classes/pelmora/logic/RecoveryLogic.h"
#include "Classes/pelmora/parts/common/LabeledAttensionBadge.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/ui/ControlButton.h"

namespace {

// The tests for 4, 6 and 104 in refreshOrb() are built on this five, as are the img_heart1 to
// img_heart5 nodes, so they change together.
constexpr int kMaxHearts = 5;

} // namespace

namespace {
// The schedule that refreshes the orbs until they are full.
constexpr const char* kRefreshKey = "refreshOrb";
} // namespace

void ScoreModeHeart::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!sender || getIsMovePage()) return;
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != kTouchUpInside && event != kTouchUpOutside))
        return;
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0);
    if (_onItem) _onItem(this);
}

// Part seconds are dropped: 125999 ms gives 125 s and "02:05". Minutes are not wrapped into hours,
// so 6000000 ms reads "100:00".
std::string ScoreModeHeart::waitText(std::int64_t waitMs) {
    const long long seconds = waitMs / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld", seconds / 60, seconds % 60);
    return text;
}

void ScoreModeHeart::dispData() {
    const int gifts = ConfigScoreMode::getInstance()->getPresentedOrb();
    if (gifts != 0) {
        if (auto* badge = getObjectAs<LabeledAttensionBadge>("node_itemNum"))
            badge->setLabelNumText(gifts, PelmoraAppConfig::getAsInt(APP_CONFIG_MAX_SIZE_PRESENTBOX, 0));
    }
    setNodeVisible("btn_item", gifts > 0);
    setNodeVisible("node_itemNum", gifts > 0);
    // With five or more orbs there is nothing to wait for, so no schedule is started.
    if (refreshOrb()) return;
    // One schedule per key: a second call only sets the interval again.
    ScheduleUtil::scheduleInterval(this, kRefreshInterval, kRefreshKey, [this](float) {
        if (refreshOrb()) ScheduleUtil::unschedule(this, kRefreshKey);
    });
}

bool ScoreModeHeart::refreshOrb() {
    TAccount account = TMyAccountDao::selectMyTAccount();
    int count = account.orb;
    std::int64_t carry = account.lastOrbModSec;
    std::int64_t last = DateUtil::timeValueOf(account.lastOrbRecoveryTime);
    // The carried remainder is stored in a 32-bit column: an interval kept within it keeps the
    // remainder from wrapping negative there.
    const std::int64_t interval = std::min<std::int64_t>(
        PelmoraAppConfig::getAsInt64(APP_CONFIG_ORB_GAIN_TIME_SPAN, 0), std::numeric_limits<int>::max());
    // count, carry and last go in as stored and are written back below as advanced; the result is
    // the wait shown in txt_time.
    const std::int64_t wait = RecoveryLogic::calcRecovery(count, carry, last, kMaxHearts, interval, 1);
    account.orb = count;
    account.lastOrbModSec =
        static_cast<int>(std::clamp<std::int64_t>(carry, 0, std::numeric_limits<int>::max()));
    account.lastOrbRecoveryTime = DateUtil::format("%Y-%m-%d %H:%M:%S", last);
    // The null row (nobody signed in) is never written back as a player.
    if (account.accountId != 0) TAccountDao::updateEntity(account);

    // A count of 3 shows hearts 1 to 3 and hides 4 and 5; a count of 7 shows all five and leaves
    // the other two to the "+2" text.
    for (int i = 1; i <= kMaxHearts; ++i)
        setNodeVisible("img_heart" + std::to_string(i), i <= count);
    if (count > 4) {
        setNodeVisible("txt_time", false);
    } else {
        setNodeVisible("txt_time", true);
        setText("txt_time", waitText(wait));
    }
    if (count < 6) {
        setNodeVisible("node_num", false);
    } else {
        char text[24];
        std::snprintf(text, sizeof text, "+%d", count - kMaxHearts);
        setText("txt_num", text);
        // From 105 orbs the surplus has three digits ("+100"), so the text gets a smaller font and
        // a slightly higher position.
        const bool small = count > 104;
        setTextFontSize("txt_num", small ? 7.5f : 9.f);
        setNodePositionY("txt_num", small ? 2.5f : 2.f);
        setNodeVisible("node_num", true);
    }
    return count > 4;
}
