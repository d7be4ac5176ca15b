#pragma once
// Hands the scene factory the builders of the deck and supporter editing screens.
void registerDeckScreens();
