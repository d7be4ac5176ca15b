#pragma once
// One score record of the player on a score-mode stage.
#include <cstdint>
#include <string>

#include "Classes/zelklib/data/RecordSchema.h"

// What a score record counts: 0 the high score, 2 the number of plays.
enum class ScoreType : int {};

// The term a score record counts over: 0 all time, 2 the current week.
enum class TermType : int {};

class TScoremodeRecode {
public:
    std::int64_t accountId = 0;
    int scoremodeId = 0;
    ScoreType scoreType{};
    TermType termType{};
    std::int64_t scoreParam = 0;
    std::string recodeStartDate;

    PELMORA_GAME_RECORD(TScoremodeRecode)
};
