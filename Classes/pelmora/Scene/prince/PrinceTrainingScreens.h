#pragma once
// Hands the scene factory the builders of the training screen and its result scene.
void registerPrinceTrainingScreens();
