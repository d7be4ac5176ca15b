#pragma once
// The first-run tutorial's part of the screen wiring: which class the battle layout
// builds while the tutorial plays its scripted battles.
void registerTutorialScreens();
