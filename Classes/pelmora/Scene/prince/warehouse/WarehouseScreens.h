#pragma once
// Hands the scene factory the builder of the two warehouse screens.
void registerWarehouseScreens();
