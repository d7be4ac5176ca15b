#pragma once
// The celebration pass's parts are not in the game's layout class list: their loaders are
// registered with the shared loader library when first needed.
void registerCelebrationPartLoaders();
