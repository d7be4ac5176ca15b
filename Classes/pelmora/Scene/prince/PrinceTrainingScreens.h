#pragma once
// Hands the scene factory the builders of the training and evolution screens.
void registerPrinceTrainingScreens();
