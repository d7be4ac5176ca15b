#pragma once
// Registers the hideout room (255), the date menu (264) and the date history (265) with the scene
// factory.
void registerHideoutScreens();
