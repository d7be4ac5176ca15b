#pragma once
// Colours, sizes and positions kept as constants, grouped by the class that reads them.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Geometry.h"

namespace palette {

// The shared palette of parts and screens.
namespace PartsBaseObj {
extern const engine::Color3B _color3BSun, _color3BMoon, _color3BMain, _color3BSub, _color3BSubBeige,
    _color3BGreen, _color3BCool, _color3BPassion, _color3BGentle, _color3BCute, _color3BSexy, _color3BGray,
    _color3BYellow, _color3BWhite, _color3BAttention, _color3BBtnEnable, _color3BBtnDisable,
    _color3BPopupBeige, _color3BPopupBrown, _color3BPopupGreen;
// Returned when a map has no entry under the asked name; callers only read them.
extern const engine::ValueVector _retVec;
extern const engine::ValueMap _retMap;
} // namespace PartsBaseObj

// The three outline-label colours of the prince skill cut-in's skill name (the leader, friend and
// enemy cut-ins keep class colours of their own).
namespace QuestSkillCutIn {
extern const engine::Color4B SKILL_LABEL_COLORS[3];
}
namespace TutorialMessageWnd {
extern const engine::Color4B MESSAGE_COLOR;
}
namespace MessageWnd {
extern const engine::Color4B MESSAGE_COLOR;
}
namespace LogInBonusBaseNode {
extern const engine::Color3B CONVERT_COLORS[4];
}
namespace JewelExchangeNewPrizePopup {
extern const engine::Color3B TEXT_COLOR;
}
namespace MissionPassItem {
extern const engine::Color3B TEXT_COLOR;
}
namespace MemopiStillFrame {
extern const engine::Color3B FRAME_COLOR;
}
namespace QuestMemberCell {
extern const engine::Color3B HATCHING_COLOR;
}
namespace SelectRewardLayer {
extern const engine::Color3B GRAY;
}
namespace BeginnerLessonTopLayer {
extern const engine::Color3B GRAY;
}
namespace DreamPrinceSelectLayer {
extern const engine::Color3B NOTICE_COLOR;
}
namespace QuestBattle {
extern const engine::Color3B SKILL_EFFECT_COLOR, EFFECT_CALLBACK_COLOR;
}
namespace PartialColorChangeLabel {
extern const std::map<std::string, engine::Color3B> TAG_COLORS;
extern const std::string CLOSE_TAG;
} // namespace PartialColorChangeLabel

// Sizes.
namespace ThumbnailView {
extern const engine::Size CELL_SIZE;
} // namespace ThumbnailView
namespace ShopPrinceFundPageLayer {
extern const engine::Size CELL_SIZE;
}
namespace TicketExchangeLayer {
extern const engine::Size CELL_SIZE;
}
namespace HelpListLayer {
extern const engine::Size CELL_SIZE;
}
namespace GachaStampCardListPopup {
extern const engine::Size CELL_SIZE;
}

// Positions and offsets.
namespace QuestClearCutIn {
extern const engine::Vec2 OFFSETS[4];
}
namespace StageClearCutIn {
extern const engine::Vec2 OFFSETS[2];
}
namespace MemoryResultStar {
extern const engine::Vec2 MOVE_POINTS[2];
}
namespace PrinceGalleryDetailLayer {
extern const engine::Vec2 ARROW_OFFSETS[2];
}
namespace HideoutLayer {
extern const engine::Vec2 FOCUS_POINTS[2];
}

} // namespace palette
