#pragma once
// Registers the screens of the archive, the galleries, the memory pieces and the story part
// tabs with the scene factory.
void registerArchiveScreens();
