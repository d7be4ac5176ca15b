#pragma once
// Registers the player's favourite princes (215) and another player's (217).
void registerFavoritePrinceScreens();
