#pragma once
// Codes that the event tables carry as 32-bit enumerations. The server sends them as
// decimal text; values that no enumerator names still fit.

// The kind of a plan event.
enum class PlanEventType : int {
    Ranking = 1,
    Point = 3,
    GachaCoin = 4,
    JewelExchange = 5,
    PuzzleMission = 6,
};

// The kind of point an event reward counts; the event screens ask for 0.
enum class EventPointType : int {};

// Where an event reward is listed.
enum class RewardType : int {
    Point = 1,   // for reaching a point total
    Ranking = 2, // for a place in the ranking
};

// The role of an event card's prince on the event screens.
enum class EventCardType : int {
    TopPrince = 0,        // the event tops
    RankingPrince = 1,    // the ranking-event ranking screen
    RewardPrince = 2,     // the reward screens
    CommunityRanking = 3, // the community-event ranking screen
    EscortCandidate = 4,  // the escort partner selection, by seqNo
};

// Where an event card's line is shown: 0-5 the ranking tabs, 6-9 the reward tabs, 10-12
// loaded but shown by no screen.
enum class EventVoiceDispType : int {
    EscortSelect = 13, // the balloon over the chosen escort partner
};

// The event phase of a line.
enum class EventVoiceTermType : int {
    Running = 0, // while the event's status is 0
    Other = 1,
};

// The kind of an award vote.
enum class VotingType : int {
    Main = 1,
    Category = 2,
};

// The category within the category vote; 0 in the main vote.
enum class VotingSubType : int {};

// What a puzzle boost item is paid with.
enum class PuzzleBonusCostType : int {
    Ticket = 0, // the event's ticket item
    Stone = 1,
};
