/*
 * Draws the prince tile from the card book, the evolution rows and the story status, and the menu
 * entry from a type and a state. While the prince tile is on stage, a listener of its own takes
 * the touches of its button and feeds them to one drag tracker together with the page view. The
 * button event asks the same tracker whether the finger moved, so that turning a page is not taken
 * for a tap.
 */
#include "Classes/pelmora/parts/prince/story/PrinceStoryItem.h"

#include <cmath>
#include <map>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/card/MCardStoryCustomDao.h"
#include "Classes/pelmora/data/card/TUserCardBookDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/ImprovedPageView.h"
#include "engine/2d/Sprite.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

PrinceStoryItem* PrinceStoryItem::create() {
    return engine::createAutoreleased<PrinceStoryItem>();
}

void PrinceStoryItem::setDispData(const MCard& card, ImprovedPageView* pageView) {
    _card = card;
    _pageView = pageView;
    setImg("img_bk", PelmoraResourceUtil::getCardImagePath(card.cardId, 1));
    setNodeVisible("node_mask", false);
    // A tile redrawn with another card does not keep the last one's darkness.
    const bool inBook = TUserCardBookDao::isById(PlatformUtils::getAccountId<long long>(), card.cardId);
    setNodeColor("img_bk", inBook ? engine::Color3B::WHITE : engine::Color3B::BLACK);
    setNodeOpacity("img_bk", inBook ? 255 : 128);
    // Keyed by character type, so rows of one type collapse into the last of them and the size
    // counts distinct types: rows of types 1, 1 and 2 make two forms.
    std::map<int, std::int64_t> forms;
    for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(card.cardId))
        forms[static_cast<int>(row.characterType)] = row.evoAfterCardId;
    // A type the card has no form for counts as not shown.
    auto shown = [&forms](int type) {
        auto it = forms.find(type);
        return it != forms.end() && isShowEvolutionIcon(it->second);
    };
    // One form uses the single frame; none, two or more use the double one.
    const bool single = forms.size() == 1;
    setNodeVisible("nodeDouble", !single);
    setNodeVisible("nodeSingle", single);
    // Two forms are looked up as types 1 and 2. With types 1 and 3 the moon stays hidden, as type
    // 2 is not found.
    if (forms.size() == 2) {
        setNodeVisible("iconSun", shown(1));
        setNodeVisible("iconMoon", shown(2));
    } else if (single) {
        setNodeVisible("iconStar", shown(3));
    } else {
        // Hides marks left from the card the tile showed before.
        setNodeVisible("iconSun", false);
        setNodeVisible("iconMoon", false);
    }
}

// Stops at the first unread story. With two counted stories, one read and one not, the result is
// false; with both read it is true.
bool PrinceStoryItem::isShowEvolutionIcon(std::int64_t evolvedCardId) {
    const long long account = PlatformUtils::getAccountId<long long>();
    bool any = false;
    for (const MCardStory& story : MCardStoryCustomDao::selectByCardId(evolvedCardId)) {
        const int sub = story.cardStorySubType;
        // Stories skipped here neither block the mark nor earn it.
        if (sub == 3 || sub == 4 || sub == 5 || story.cardStoryType != 0) continue;
        any = true;
        // A story without a status row counts as unread; the row is fetched once it is known to
        // exist.
        if (!TStoryStatusDao::isById(account, story.cardStoryTypeParam) ||
            TStoryStatusDao::selectById(account, story.cardStoryTypeParam).playStatus != 2)
            return false;
    }
    return any;
}

void PrinceStoryItem::onEnter() {
    PartsBase::onEnter();
    // Needs the layout's button, and is undone in onExit, so the listener lasts as long as the
    // tile is on stage.
    selectbutton::takeOver(this, getObjectAs<engine::ControlButton>("btn_select"), _listener,
                           &PrinceStoryItem::onTouchBeganButton, &PrinceStoryItem::onTouchMovedButton,
                           &PrinceStoryItem::onTouchEndedButton, &PrinceStoryItem::onTouchCancelledButton);
}

void PrinceStoryItem::onExit() {
    selectbutton::release(this, _listener);
    PartsBase::onExit();
}

bool PrinceStoryItem::onTouchBeganButton(engine::Touch* touch, engine::Event* event) {
    // The four touch handlers share _drag, which btnEvent reads afterwards.
    return _drag.began(getObjectAs<engine::ControlButton>("btn_select"), _pageView, touch, event);
}

void PrinceStoryItem::onTouchMovedButton(engine::Touch* touch, engine::Event* event) {
    _drag.moved(getObjectAs<engine::ControlButton>("btn_select"), _pageView, touch, event);
}

void PrinceStoryItem::onTouchEndedButton(engine::Touch* touch, engine::Event* event) {
    _drag.ended(getObjectAs<engine::ControlButton>("btn_select"), _pageView, touch, event);
}

void PrinceStoryItem::onTouchCancelledButton(engine::Touch* touch, engine::Event* event) {
    _drag.cancelled(getObjectAs<engine::ControlButton>("btn_select"), _pageView, touch, event);
}

void PrinceStoryItem::btnEvent(engine::Ref* sender, unsigned int event) {
    if (!dynamic_cast<engine::ControlButton*>(sender)) return;
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // A release that ends a drag is not a tap.
    if (!_onClick || _drag.isMoved()) return;
    // The callback changes scene; the tile stays until the frame ends.
    retain();
    autorelease();
    _onClick(this);
}

// --- the story menu entry

namespace {

// The entry's background when its story can be read, and when not.
constexpr const char* kOpenImage = "images/ui/btn_00076.png";
constexpr const char* kClosedImage = "images/ui/btn_00077.png";
// Indexed by story type, so the order is the mapping and not a plain sequence: type 6 gives
// "02375" and type 8 gives "02374".
const char* const kItemNames[] = {"02368", "02369", "02370", "02371", "02372",
                                  "02373", "02375", "02376", "02374"};
} // namespace

PrinceStoryListItem* PrinceStoryListItem::create() {
    return engine::createAutoreleased<PrinceStoryListItem>();
}

std::string PrinceStoryListItem::getItemName(ConfigPrinceStory::StoryType storyType) {
    // Nine names allow types 0 to 8; -1 or 9 gives an empty title.
    if (storyType < 0 || storyType >= static_cast<int>(std::size(kItemNames))) return "";
    return CCINIParserManager::getInstance()->getCNLang(kItemNames[storyType]);
}

void PrinceStoryListItem::setItemDispData(ConfigPrinceStory::StoryType storyType, StoryListItemState state) {
    _storyType = storyType;
    _itemState = state;
    setText("txt_title1", getItemName(storyType));
    // Closed and not listed look alike; getItemState tells them apart.
    setImg("img_bk", state != STATE_OPEN ? kClosedImage : kOpenImage);
}

void PrinceStoryListItem::setDispData(const std::string& title, bool enabled) {
    setText("txt_title1", title);
    // An enabled entry keeps the picture it has; the stored type and state are not touched here.
    if (!enabled) setImg("img_bk", kClosedImage);
}
