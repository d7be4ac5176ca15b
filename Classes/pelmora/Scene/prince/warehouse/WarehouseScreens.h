#pragma once
// Hands the scene factory the builder of the warehouse box screen.
void registerWarehouseScreens();
