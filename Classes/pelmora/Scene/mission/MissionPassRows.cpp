/*
 * Turns the pass data into one row per level, pairing the two reward tracks, and works out the
 * text for when a season closes. Both functions keep no state between calls and signal unusable
 * input with an empty result. The row builder also reports through its reference argument, which
 * it writes only when it meets a receivable reward.
 */
#include "Classes/pelmora/Scene/mission/MissionPassRows.h"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "Classes/pelmora/data/DateUtil.h"

namespace missionpassrows {

std::vector<MissionPassCellData> buildRows(const ConfigMissionPass& pass, int& lastReceivable) {
    std::vector<ConfigMissionPass::MissionPassRewardInfo> normal = pass.getNormalRewardList();
    std::vector<ConfigMissionPass::MissionPassRewardInfo> premium = pass.getPremiumRewardList();
    std::vector<MissionPassCellData> rows;
    // Rows are paired by index, so unequal tracks would read past the shorter one.
    if (normal.empty() || normal.size() != premium.size()) return rows;
    auto byPoints = [](const auto& a, const auto& b) { return a.needPoint < b.needPoint; };
    // After sorting, the nth normal reward shares a row with the nth premium one; their needed
    // points are not compared.
    std::stable_sort(normal.begin(), normal.end(), byPoints);
    std::stable_sort(premium.begin(), premium.end(), byPoints);
    bool nextFound = false;
    for (std::size_t n = 0; n < normal.size(); ++n) {
        MissionPassCellData row;
        row.rewardGroupId = pass.getMissionPassRewardGroupId();
        row.passRewardType = pass.getMissionPassRewardType();
        row.normalRewardId = normal[n].missionPassRewardId;
        row.normalStatus = normal[n].missionPassRewardStatus;
        row.premiumRewardId = premium[n].missionPassRewardId;
        row.premiumStatus = premium[n].missionPassRewardStatus;
        // Later rows overwrite earlier ones, so the highest index wins; with none receivable the
        // caller's value stays.
        if (row.normalStatus == ConfigMissionPass::kStatusReceivable ||
            row.premiumStatus == ConfigMissionPass::kStatusReceivable)
            lastReceivable = static_cast<int>(n);
        // Only the normal track decides which row is next, and only the first unreached one is
        // marked.
        if (!nextFound && row.normalStatus == ConfigMissionPass::kStatusNotReached) {
            row.isNext = true;
            nextFound = true;
        }
        // Three rows give 0, 1, 2; a single row gives 0, as the first-row test comes first.
        row.framePosition = n == 0 ? 0 : (n + 1 == normal.size() ? 2 : 1);
        const bool reached = row.normalStatus == ConfigMissionPass::kStatusReceivable ||
                             row.normalStatus == ConfigMissionPass::kStatusReceived;
        row.passLineState = n == 0 ? 0 : (reached ? 2 : 1);
        rows.push_back(row);
    }
    return rows;
}

std::string seasonEndText(int year, int month, int boundaryMinutes) {
    // Only a calendar year the date functions read: a master year past it has no end to show.
    if (year < kFirstSeasonYear || year > kLastSeasonYear || month < 1 || month > 12) return "";
    // December rolls over: 2024 and 12 become 2025-01-01, and a boundary of 240 then gives
    // 2025-01-01 03:59.
    int nextYear = year;
    int nextMonth = month + 1;
    if (nextMonth > 12) {
        nextMonth = 1;
        ++nextYear;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-01 00:00:00", nextYear, nextMonth);
    // The boundary less a minute, counted from the month's first midnight (0 gives 23:59
    // of the month's last day).
    const std::time_t end = static_cast<std::time_t>(DateUtil::timeValueOf(text)) +
                            (static_cast<std::time_t>(boundaryMinutes) - 1) * 60;
    std::tm local{};
    localtime_r(&end, &local);
    char out[32];
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M", &local);
    return out;
}

} // namespace missionpassrows
