#pragma once
// Hands the scene factory the builders of the daily-theme score challenge's screens.
void registerUltimateScreens();
