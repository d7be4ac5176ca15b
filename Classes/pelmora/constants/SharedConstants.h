#pragma once
// Constants that nearly every file includes; each including file holds its own copy.
#include <string>

#include "engine/math/Geometry.h"

namespace shared {

// Default captions of the card search conditions, in condition order. The words are here
// once: the search classes name their captions from this table too.
inline constexpr int kSearchCaptionCount = 13;
inline constexpr const char* kSearchCaptionTexts[kSearchCaptionCount] = {
    "选择稀有度", "选择属性",     "选择王子名",   "选择声优名", "选择年龄", "选择状态",     "选择状态",
    "选择状态",   "选择战斗技能", "选择队长技能", "王子名",     "声优名",   "活动相关王子",
};
static const std::string kDefaultSearchCaptions[kSearchCaptionCount] = {
    kSearchCaptionTexts[0],  kSearchCaptionTexts[1], kSearchCaptionTexts[2],  kSearchCaptionTexts[3],
    kSearchCaptionTexts[4],  kSearchCaptionTexts[5], kSearchCaptionTexts[6],  kSearchCaptionTexts[7],
    kSearchCaptionTexts[8],  kSearchCaptionTexts[9], kSearchCaptionTexts[10], kSearchCaptionTexts[11],
    kSearchCaptionTexts[12],
};

// The two princes of the tutorial (card ids, as texts): user cards 2 and 3.
static const std::string kTutorialPrinceIds[2] = {"86", "84"};

// Default size of a popup button, in design points.
static const engine::Size kDefaultPopupButtonSize(140.f, 43.f);

} // namespace shared
