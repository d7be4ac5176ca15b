#pragma once
// Hands the scene factory the builder of the home screen.
void registerHomeScreens();
