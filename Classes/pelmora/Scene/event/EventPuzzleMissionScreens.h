#pragma once
// Hands the scene factory the builders of the puzzle-mission event's screens.
void registerEventPuzzleMissionScreens();
