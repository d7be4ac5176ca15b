#pragma once
// Hands the scene factory the builders of the story start screen and the reader.
void registerScenarioScreens();
