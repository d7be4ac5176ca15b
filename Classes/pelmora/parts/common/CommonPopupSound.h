#pragma once
// The cues of the common popups: "11001" for a choice, "11002" for backing out.
namespace commonpopup {
void playCue(const char* cue);
}
