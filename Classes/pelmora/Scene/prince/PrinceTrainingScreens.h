#pragma once
// Hands the scene factory the builders of the training, evolution and farewell screens.
void registerPrinceTrainingScreens();
