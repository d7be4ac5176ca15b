#pragma once
// Hands the scene factory the builder of the coin shop.
void registerShopScreens();
