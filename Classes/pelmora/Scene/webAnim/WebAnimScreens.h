#pragma once
// Registers the web movie screen (196), which takes its video id from the scene parameter.
void registerWebAnimScreens();
