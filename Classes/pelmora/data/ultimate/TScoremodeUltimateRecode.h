#pragma once
// The player's own record of the daily-theme score challenge: today's plays, the ranking
// reward state and the ten best scores, best first (-1 marks an empty place). Kept on the
// client only; never loaded from the data download.
#include <array>
#include <cstdint>
#include <vector>

#include "Classes/zelklib/data/RecordSchema.h"

class TScoremodeUltimateRecode {
public:
    static constexpr int kScoreCount = 10;

    virtual ~TScoremodeUltimateRecode() = default;
    std::int64_t accountId = 0;
    int ultimateId = 0;
    int scoremodeUltimateId = 0;
    int todayPlayCount = 0;
    std::int64_t score1 = -1, score2 = -1, score3 = -1, score4 = -1, score5 = -1, score6 = -1, score7 = -1,
                 score8 = -1, score9 = -1, score10 = -1;
    int presentStatus = 0;
    int lastRanking = 0;
    // Working copy of the ten scores, kept sorted high to low by every score change.
    std::array<long long, kScoreCount> scoreSlots{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    static const RecordSchema<TScoremodeUltimateRecode>& schema();
    // Each reader ends with resetScoreWithList.
    void setup(const cJSON* object);
    void setupFromFieldArray(const std::vector<int>& columns, const cJSON* row);
    void setup(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    void resetScoreWithList();
    void setScoreList(const long long* scores); // exactly ten values
    // Enters the score when it beats the lowest kept one.
    void setNewScore(long long score);
    long long getMinScore() const;
    long long getMaxScore() const;
    bool isMaxScore(long long score) const { return getMaxScore() < score; }
    // The three best scores added up, empty places counting 0.
    long long getMaxTotalScore();

    std::int64_t& scoreAt(int place);
    std::int64_t scoreAt(int place) const {
        return const_cast<TScoremodeUltimateRecode*>(this)->scoreAt(place);
    }
};
