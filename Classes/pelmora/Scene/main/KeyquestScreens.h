#pragma once
// Registers the key-quest area and world map screens with the scene factory.
void registerKeyquestScreens();
