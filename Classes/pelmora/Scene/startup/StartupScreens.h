#pragma once
// Hands the scene factory the builders of the start-up screens and the title.
void registerStartupScreens();
