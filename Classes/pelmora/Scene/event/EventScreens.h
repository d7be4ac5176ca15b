#pragma once
// Hands the scene factory the builders of the event screens that take a parameter: the coin
// reward list (its event) and the special-effect presentation (its cards); and the event top,
// whose layout follows the current event's kind (a ranking event's top or the common top).
void registerEventScreens();
