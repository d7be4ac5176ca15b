#pragma once
// Registers the prince story pages (91), the story detail (93) and the card story list (92).
void registerPrinceStoryScreens();
