/*
 * Defines the values behind the extern declarations in the header, one object each for the whole
 * program. The header must stay included: a const at namespace scope is otherwise private to its
 * own file, and the extern declaration is what lets other files link to it. Equal colours in
 * different namespaces are separate objects, so changing one leaves the others as they are.
 */
#include "Classes/pelmora/constants/PaletteConstants.h"

using engine::Color3B;
using engine::Color4B;
using engine::Size;
using engine::Vec2;

namespace palette {

namespace PartsBaseObj {
const Color3B _color3BSun(233, 159, 16);
const Color3B _color3BMoon(163, 99, 238);
const Color3B _color3BMain(64, 38, 0);
const Color3B _color3BSub(255, 255, 255);
// Same value as _color3BPopupBeige and JewelExchangeNewPrizePopup::TEXT_COLOR; a new beige has to
// be set in all three to keep them matching.
const Color3B _color3BSubBeige(180, 129, 66);
const Color3B _color3BGreen(21, 227, 116);
const Color3B _color3BCool(64, 94, 175);
const Color3B _color3BPassion(193, 14, 1);
const Color3B _color3BGentle(68, 153, 85);
const Color3B _color3BCute(228, 119, 12);
const Color3B _color3BSexy(224, 126, 232);
const Color3B _color3BGray(128, 128, 128);
const Color3B _color3BYellow(255, 209, 47);
const Color3B _color3BWhite(255, 255, 255);
const Color3B _color3BAttention(244, 71, 62);
const Color3B _color3BBtnEnable(255, 255, 255);
const Color3B _color3BBtnDisable(102, 102, 102);
const Color3B _color3BPopupBeige(180, 129, 66);
const Color3B _color3BPopupBrown(68, 34, 0);
const Color3B _color3BPopupGreen(10, 184, 116);
const engine::ValueVector _retVec;
const engine::ValueMap _retMap(10);
} // namespace PartsBaseObj

namespace QuestSkillCutIn {
// The length 3 is repeated in the header's declaration, so both must change together.
const Color4B SKILL_LABEL_COLORS[3] = {Color4B(60, 40, 10, 255), Color4B(220, 192, 125, 225),
                                       Color4B(60, 40, 10, 255)};
}
namespace TutorialMessageWnd {
const Color4B MESSAGE_COLOR(60, 38, 0, 255);
}
namespace MessageWnd {
const Color4B MESSAGE_COLOR(60, 38, 0, 255);
}
namespace LogInBonusBaseNode {
const Color3B CONVERT_COLORS[4] = {Color3B(255, 255, 255), Color3B(68, 34, 0), Color3B(204, 170, 0),
                                   Color3B(221, 68, 51)};
}
namespace JewelExchangeNewPrizePopup {
const Color3B TEXT_COLOR(180, 129, 66);
}
namespace MissionPassItem {
const Color3B TEXT_COLOR(238, 204, 187);
}
namespace MemopiStillFrame {
const Color3B FRAME_COLOR(187, 137, 68);
}
namespace QuestMemberCell {
const Color3B HATCHING_COLOR(102, 102, 102);
}
namespace SelectRewardLayer {
const Color3B GRAY(105, 105, 105);
}
namespace BeginnerLessonTopLayer {
const Color3B GRAY(105, 105, 105);
}
namespace DreamPrinceSelectLayer {
const Color3B NOTICE_COLOR(187, 136, 68);
}
namespace QuestBattle {
const Color3B SKILL_EFFECT_COLOR(255, 255, 255);
const Color3B EFFECT_CALLBACK_COLOR(255, 0, 50);
} // namespace QuestBattle
namespace PartialColorChangeLabel {
// The keys include the angle brackets, so a lookup needs the whole tag. The closing bracket also
// keeps "<RED>" from being a prefix of "<RED2>".
const std::map<std::string, Color3B> TAG_COLORS = {
    {"<RED>", Color3B(204, 85, 68)}, {"<RED2>", Color3B(251, 2, 0)}, {"<BROWN>", Color3B(187, 136, 68)}};
// One closing tag serves all three colours, so it doesn't tell which colour it ends.
const std::string CLOSE_TAG = "</>";
} // namespace PartialColorChangeLabel

namespace ThumbnailView {
const Size CELL_SIZE(275, 55);
}
namespace ShopPrinceFundPageLayer {
const Size CELL_SIZE(300, 75);
}
namespace TicketExchangeLayer {
const Size CELL_SIZE(310, 170);
}
namespace HelpListLayer {
const Size CELL_SIZE(320, 58);
}
namespace GachaStampCardListPopup {
// Nine tenths of 310 by 240, which gives about 279 by 216.
const Size CELL_SIZE(310.f * 0.9f, 240.f * 0.9f);
}

namespace QuestClearCutIn {
// The first two entries equal those of StageClearCutIn, but the arrays are independent.
const Vec2 OFFSETS[4] = {Vec2(100, 0), Vec2(-100, 0), Vec2(70, 20), Vec2(-100, 0)};
}
namespace StageClearCutIn {
const Vec2 OFFSETS[2] = {Vec2(100, 0), Vec2(-100, 0)};
}
namespace MemoryResultStar {
const Vec2 MOVE_POINTS[2] = {Vec2(304.1f, -283.4f), Vec2(-362.9f, 331.8f)};
}
namespace PrinceGalleryDetailLayer {
const Vec2 ARROW_OFFSETS[2] = {Vec2(0, -11), Vec2(0, -3)};
}
namespace HideoutLayer {
const Vec2 FOCUS_POINTS[2] = {Vec2(0.4f, 0.6f), Vec2(0.25f, 0.47f)};
}

} // namespace palette
