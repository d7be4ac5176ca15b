#pragma once
// Registers the player's favourite princes (215), another player's (217) and the photo studio (222).
void registerFavoritePrinceScreens();
