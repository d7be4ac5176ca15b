#pragma once
// Registers the gacha screens (top, draw animation, result list) with the scene factory.
void registerGachaScreens();
