#pragma once
// Hands the scene factory the builder of the gift-code input screen (the top is the layout's).
void registerSerialScreens();
