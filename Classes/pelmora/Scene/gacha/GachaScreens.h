#pragma once
// Registers the gacha screens (top, draw animation, point exchange, result list, contents, choice) with the
// scene factory.
void registerGachaScreens();
