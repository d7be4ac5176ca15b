#pragma once
// Registers the award vote's screens with the scene factory.
void registerAwardEventScreens();
