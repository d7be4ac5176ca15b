#pragma once
// Hands the scene factory the builders of the help screens.
void registerHelpScreens();
