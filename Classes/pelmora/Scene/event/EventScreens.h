#pragma once
// Hands the scene factory the builder of the coin reward list, which takes its event.
void registerEventScreens();
