#pragma once
// Registers the builders of the prince list, detail and full view with the scene factory.
void registerPrinceDetailScreens();
