#pragma once
// Registers the hideout room (255) with the scene factory.
void registerHideoutScreens();
