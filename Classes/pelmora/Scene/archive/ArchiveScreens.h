#pragma once
// Registers the archive's screens with the scene factory.
void registerArchiveScreens();
