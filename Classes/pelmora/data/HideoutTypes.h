#pragma once
// Codes of the hideout and date tables. The tables store whatever number the server
// sends; the names are the values the rules test.

// The time of day of a date.
enum class DateTimeType : int {
    NONE = 0,
    DAYTIME = 1,
    NIGHT = 2,
};

// The kind of a date spot: a special one has its own button and memories list.
enum class DateSpotType : int {
    NORMAL = 0,
    SPECIAL = 1,
};

// A grouping of princes and date spots: a spot is listed for the princes of its group.
enum class DatePrinceType : int {};

// When a spot may be visited, or a prince dates: 0 any time, 1 and 3 daytime, 2 and 4
// night (a prince uses 0 to 2 only).
enum class DateConditionType : int {
    ANY = 0,
    DAYTIME = 1,
    NIGHT = 2,
    DAYTIME_SPOT = 3,
    NIGHT_SPOT = 4,
};

// How a furniture row is drawn; any other value has no art.
enum class FurnitureFileType : int {
    IMAGE = 0,
    SPINE = 1,
    CCB = 2,
};

// The role of a furniture row in the room; any other value builds nothing.
enum class FurnitureType : int {
    NORMAL = 0,
    BED = 1,
    RECORD_PLAYER = 2,
    DEARNESS_FOUNTAIN = 3,
    CLOSET = 4,
};

// The occasion on which a prince action row may be drawn.
enum class ActionTriger : int {
    FREE = 0,
    TAP = 1,
    FURNITURE = 2,
    PRINCE_CHANGED = 3,
    GRAB = 4,
    FALL = 5,
    LANDING = 6,
    WALK = 7,
    PROMISE = 8,
    DATE_END = 9,
};

// The kind of motion of a hideout action; other values are ordinary motions.
enum class ActionType : int {
    NONE = 0,
    IDLE = 1,
    SPEAK = 6,
    PRINCE_CHANGED = 17,
    PROMISE = 27,
    DATE_END = 28,
    SPECIAL_SPEAK = 30,
    FURNITURE_BEGIN = 1001,
    FURNITURE_WAIT_BEGIN = 1002,
    FURNITURE_DOING = 1003,
    FURNITURE_END = 1004,
    FURNITURE_ENDED = 1005,
    FURNITURE_WHILE_DOING = 1006,
};

// Who performs a hideout action: the prince at the furniture, or the furniture itself.
enum class ActionMain : int {
    PRINCE = 0,
    FURNITURE = 1,
};

// How a prince wears a set of clothes.
enum class ClothesType : int {
    Common = 0,
    NightWear = 1,
    Select = 2,
};
