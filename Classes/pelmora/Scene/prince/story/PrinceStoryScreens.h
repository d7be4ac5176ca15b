#pragma once
// Registers the prince story pages (91), the story detail (93), the card story list (92) and
// the main and side story chapter lists (86, 88).
void registerPrinceStoryScreens();
