#pragma once
// What the suggestion box screens (the list and the post) do alike: the menus when the box
// is opened from the game (not from the title) and the caption.
#include "Classes/pelmora/Scene/help/HelpScreenBase.h"

class SuggestionboxLayerBase : public HelpScreenBase {
public:
    void onEnterTransitionDidFinish() override;

protected:
    // The main menu and the status bar when the box shows them, and the caption under them
    // or alone; whether the menus are shown.
    bool showMenusAndCaption();
};
