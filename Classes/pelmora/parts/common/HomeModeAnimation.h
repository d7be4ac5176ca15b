#pragma once
// The home screen's mode animations, played on the global menu and the status bar
// together: one number, the same timeline name on both.
namespace homemode {

// "" for a number that is not a mode animation.
inline const char* timelineName(int type) {
    switch (type) {
    case 0:
        return "MemoryModeOpen";
    case 1:
        return "AllModeOpen";
    case 2:
        return "AllModeClose";
    case 3:
        return "CutInOpen";
    case 4:
        return "CutInClose";
    }
    return "";
}

} // namespace homemode
