#pragma once
// Hands the scene factory the builder of the mission screen.
void registerMissionScreens();
