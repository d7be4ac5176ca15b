#pragma once
// Hands the scene factory the builders of the area map (31) and the quest list (32).
void registerQuestMapScreens();
