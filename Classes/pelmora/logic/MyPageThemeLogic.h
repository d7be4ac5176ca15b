#pragma once
// Which themed background applies now to a kind of screen: the highest-numbered row of
// the screen's kind that is inside its overall period and its daily window.
#include <cstdint>

#include "Classes/pelmora/data/MTopBackground.h"

enum BackgroundSceneType : int {
    BACKGROUND_SCENE_TYPE_MYPAGE = 1,
    BACKGROUND_SCENE_TYPE_GUILD = 2,
};

class MyPageThemeLogic {
public:
    MyPageThemeLogic() = delete;
    static constexpr const char* kDefaultBgm = "00002";

    // A default row (zeros, empty texts) when none applies.
    static MTopBackground getCurrentMyPageTheme(BackgroundSceneType type);
    // The same for a given synchronised time.
    static MTopBackground getCurrentMyPageTheme(BackgroundSceneType type, std::int64_t now);
    // Only home themes are scaled to the width of the picture they replace.
    static bool isEnableAutoScale(const MTopBackground& row) {
        return row.scene == BACKGROUND_SCENE_TYPE_MYPAGE;
    }
};
