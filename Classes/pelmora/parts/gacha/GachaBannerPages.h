#pragma once
// The banner pieces the gacha cells share: the page view over "scroll_banner", its pages,
// the guide dots and a memory-piece page.
#include <string>

#include <functional>

namespace engine {
class EventListenerTouchOneByOne;
class Layout;
class Node;
class ScrollView;
} // namespace engine
class ImprovedPageView;
class MGachaCover;
class PartsBase;
class PelmoraTableView;

namespace gachabanner {

// The banner pages' layouts: the gacha's own picture and a memory piece's page.
inline constexpr const char* kImageHeaderLayout = "ccbi/parts/gacha/prince/GachaPrinceImageHeader";
inline constexpr const char* kMemoryHeaderLayout = "ccbi/parts/gacha/memory/GachaMemoryAnimHeader";

// A page view the size of the scroll view, which stops taking touches itself.
ImprovedPageView* createPageView(engine::ScrollView* scroll);
// Adds `content` on a page of its own.
void addPage(ImprovedPageView* view, engine::Node* content);
// One dot per page, 10 apart and centred; the root hides without covers.
void initializeGuideNode(engine::Node* root, bool hasCovers, int pages);
void updateGuideNode(engine::Node* root, long long current);
// Fills a memory-piece page; `emptySkill` is the text id of a skill that is not there.
void fillMemoryHeader(PartsBase* header, const MGachaCover& cover, const char* emptySkill);
// The plain header: the scroll view holds it still at the cell's top.
PartsBase* addStaticHeader(engine::ScrollView* scroll, float y);

// Frames a banner cell: "_baseNode" is clipped by "_maskSprite" above "bgSprite", with
// "_wakuSprite" over the clip; nothing unless all four are there.
void maskFrame(PartsBase* cell);

// Forwards every touch to the list that holds the cell (so the list scrolls under a
// finger on the banner) and pauses the current page while the finger is down. A touch
// that begins outside the list clears `beganInside`. Registered at fixed priority -1.
engine::EventListenerTouchOneByOne* forwardTouchesToList(std::function<PelmoraTableView*()> list,
                                                         bool* beganInside,
                                                         std::function<engine::Node*()> currentPage);

} // namespace gachabanner
