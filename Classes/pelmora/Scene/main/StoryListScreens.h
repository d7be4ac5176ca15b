#pragma once
// Registers the story list screen with the scene factory.
void registerStoryListScreens();
