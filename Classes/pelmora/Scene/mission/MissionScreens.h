#pragma once
// Hands the scene factory the builders of the mission screens.
void registerMissionScreens();
