#pragma once
// What the shop's cells share: language texts and the grey tint of a button holder.
#include <functional>
#include <string>

#include "Classes/pelmora/base/CNLang.h"
#include "engine/math/Geometry.h"

class CaptionDelegate;
class CommonSingleButtonPopup;
class PelmoraCoreLayer;
class PelmoraPurchaseManager;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace engine {
class Node;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

namespace shopcell {
// The language text of a key.
using cnlang::lang;
// Tints the holder and its direct children grey (true) or white (false).
void tintHolder(engine::Node* holder, bool grey);
// Replaces every backslash-n pair by a line break.
std::string withLineBreaks(const std::string& text);
void playSE(const char* cue);

// A layer over the parent that takes every touch that begins on it (a purchase's cover).
void addTouchCover(engine::Node* parent, const engine::Color4B& colour, const engine::Vec2& position,
                   int zOrder, int tag);
// The shops' grey purchase cover (half-dark, over the whole screen) put on or taken off.
void setPurchaseCover(engine::Node* parent, bool on, int zOrder, int tag);
// The shops' list in the scroll node, top-down with its rows centred and hidden until shown,
// and a scroll bar when the rows are taller than the view.
PelmoraTableView* createListTable(engine::Node* scroll, const engine::Size& size,
                                  engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                                  const char* name, SpriteBuilderScrollBar** bar);
// One registration check of the purchase manager 2 s after a refusal, unless the view drops it;
// the view's own manager when it names one, else the manager's instance.
void schedulePurchaseCheck(engine::Node* view, PelmoraPurchaseManager* manager = nullptr);
void cancelPurchaseCheck(engine::Node* view);
// The shops' one-button message, named "CommonSingleButtonPopup"; its button runs onOk.
void showSingleMessage(PelmoraCoreLayer* layer, const char* message,
                       std::function<void(CommonSingleButtonPopup*)> onOk);
// A shop screen's entry: the global menu and the status bar, whose buttons leave through the
// caption (keep takes the chosen scene, then the caption hides, then hideList), and the caption.
// The menu comes in after menuDelay over menuDuration seconds.
void showMenusAndCaption(PelmoraCoreLayer* layer, int captionScene, CaptionDelegate* delegate,
                         std::function<void(int sceneType)> keep, std::function<void()> hideList,
                         float menuDelay = 0.4f, float menuDuration = 0.2f);
} // namespace shopcell
