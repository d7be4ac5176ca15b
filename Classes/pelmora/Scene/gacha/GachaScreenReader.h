#pragma once
// What the gacha screens share: a list of rows filled from the top, its scroll bar, a card's
// voice and a list's banner.
#include "engine/scene/Node.h"

enum class CardVoiceType : int; // declared in data/card/CardTypes.h
class EventBannerLoader;
class MBanner;
class PartsBaseObj;
class PelmoraCoreLayer;
class PelmoraTableView;
class SpriteBuilderScrollBar;
namespace engine {
class ScrollView;
class TableViewDataSource;
class TableViewDelegate;
} // namespace engine

namespace gachascreen {

// A vertical list filled from the top, with its delegate and node name.
PelmoraTableView* createList(engine::TableViewDataSource* source, engine::TableViewDelegate* delegate,
                             const engine::Size& size, const char* name);

// A scroll bar for a list taller than its view, under `parent` at `at`; null when the list
// fits (or the bar's layout cannot be read).
SpriteBuilderScrollBar* addScrollBar(engine::ScrollView* list, engine::Node* parent, const engine::Vec2& at);

// The voice type that the gacha screens play for a prince.
constexpr CardVoiceType kPrinceVoiceType = static_cast<CardVoiceType>(16);

// Fetches the card's voice data for the screen, then plays its first voice line of `type`
// in table order; nothing when the card has none.
void playCardVoice(PelmoraCoreLayer* screen, long cardId, CardVoiceType type);

// The banner above a list: "node_banner" shown, "btn_banner" hidden until the banner's
// picture is loaded and present, then showing it. A banner id of 0 leaves both alone.
void showListBanner(EventBannerLoader& loader, PartsBaseObj& owner, const MBanner& banner);

} // namespace gachascreen
