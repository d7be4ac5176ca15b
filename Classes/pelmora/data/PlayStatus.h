#pragma once
// The play status the server gives a player's card story row (TUserCardStoryStatus).

enum PlayStatus : int {
    PLAY_STATUS_NOT_PLAYED = 0,
    PLAY_STATUS_PLAYING = 1,   // played, not cleared
    PLAY_STATUS_CLEARED = 2,   // cleared; a story: read
    PLAY_STATUS_COMPLETED = 3, // battle won, the play not yet finished on the server
};
