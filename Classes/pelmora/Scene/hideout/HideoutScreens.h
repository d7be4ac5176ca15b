#pragma once
// Registers the hideout room (255) and the date menu (264) with the scene factory.
void registerHideoutScreens();
