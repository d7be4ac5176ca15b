#pragma once
// Registers the present box (23) and its history (24) with the scene factory.
void registerPresentScreens();
