#pragma once
// Hands the scene factory the builders of the support deck editors (247, 248).
void registerSupportScreens();
