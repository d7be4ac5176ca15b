// The layout classes of this folder, in the order they joined the table (see
// Classes/pelmora/loader/LayoutClassRows.h).
#include "Classes/pelmora/loader/LayoutClassRows.h"

#include "Classes/pelmora/Scene/webAnim/WebAnimationTopLayer.h"
#include "Classes/pelmora/Scene/webAnim/WebMovieLayer.h"
#include "Classes/pelmora/loader/LayoutClassRowMacros.h"
#include "Classes/pelmora/parts/webAnim/BlendModeBase.h"
#include "Classes/pelmora/parts/webAnim/WebAnimCell.h"
#include "Classes/pelmora/parts/webAnim/WebAnimIntroPopup.h"
#include "Classes/pelmora/parts/webAnim/WebAnimPlayMoviePopup.h"

// The classes' inline constructors hold these in RefPtr members; their headers only
// declare them.
#include "engine/2d/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// clang-format off
const LayoutClassRow kRows[] = {
    ROW(BaseNode, "WebMovieLayer", WebMovieLayer),
    ROW(BaseNode, "WebAnimationTopLayer", WebAnimationTopLayer),
    ROW(BaseNode, "WebAnimCell", WebAnimCell),
    ROW(BaseNode, "WebAnimIntroPopup", WebAnimIntroPopup),
    ROW(BaseNode, "WebAnimPlayMoviePopup", WebAnimPlayMoviePopup),
    ROW(BaseNode, "BlendModeBase", BlendModeBase),
};
// clang-format on

} // namespace

std::span<const LayoutClassRow> webAnimLayoutClasses() {
    return kRows;
}
