#pragma once
// Hands the scene factory the builders of the event screens that take a parameter: the coin
// reward list (its event) and the special-effect presentation (its cards).
void registerEventScreens();
