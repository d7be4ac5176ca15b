/*
 * Shows one entry of the event story list, either for a whole event or for one story group of it.
 * The layout loader hands its nodes over by name, and a contract of names and kinds decides which
 * are taken; this has to happen before data is set, since text for a label not yet bound is
 * dropped. Each of the two data methods then sets title and icon, decides whether the entry can be
 * read, and shows either a description or the mask with an opening date.
 */
#include "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/PelmoraFormat.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MEventGroupDao.h"
#include "Classes/pelmora/data/story/MEventStoryDao.h"
#include "Classes/pelmora/data/story/MEventStoryGroup.h"
#include "Classes/pelmora/data/story/MEventStoryRelationalCardDao.h"
#include "Classes/pelmora/data/story/TStoryStatusDao.h"
#include "Classes/pelmora/logic/EventStoryLogic.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/renderer/Texture2D.h"

namespace {

// Asks for the row before reading it, so a story with no status row counts as unread.
bool isRead(std::int64_t storyId) {
    const long long account = PlatformUtils::getAccountId<long long>();
    return TStoryStatusDao::isById(account, storyId) &&
           TStoryStatusDao::selectById(account, storyId).playStatus == 2;
}

bool inWindow(std::int64_t now, const std::string& start, const std::string& end) {
    return DateUtil::isStillValidNow(now, start, end);
}

// The window the group shows: its own when both ends are set, else its event's.
std::pair<std::string, std::string> windowOf(const MEventStoryGroup& group) {
    // Both ends must be set for the group's own window to count; with a start date alone, both
    // dates come from the event.
    if (!group.viewableStartDate.empty() && !group.viewableEndDate.empty())
        return {group.viewableStartDate, group.viewableEndDate};
    const MEventGroup& event = MEventGroupDao::selectById(group.eventId);
    return {event.viewableStartDate, event.viewableEndDate};
}

// An event opens in its window, or outside it once one of its stories is read.
bool isReadableEvent(const MEventGroup& event, std::int64_t now) {
    if (inWindow(now, event.viewableStartDate, event.viewableEndDate)) return true;
    // Runs only when the window is closed, since it goes through the stories of all events and
    // looks up the status of those belonging to this one.
    auto [it, end] = MEventStoryDao::selectAll();
    for (; it != end; ++it)
        if (it->second.eventId == event.eventId && isRead(it->second.storyId)) return true;
    return false;
}

void putText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

// Each name listed here needs its branch in withField. onAssignCCBMemberVariable finds a name in
// this list first and then binds the field through withField, so a name missing there would be
// accepted but never stored.
const layoutmembers::Contract* membersOfPrinceEventStoryListItem() {
    static constexpr layoutmembers::Member kMembers[] = {
        LAYOUT_MEMBER("_eventNameLabel", engine::Label),
        LAYOUT_MEMBER("_eventIconSprite", engine::Sprite),
        LAYOUT_MEMBER("_eventDescriptionNode", engine::Node),
        LAYOUT_MEMBER("_maskNode", engine::Node),
        LAYOUT_MEMBER("_unReadableReasonLabel", engine::Label),
        LAYOUT_MEMBER("_unreadSprite", engine::Sprite),
    };
    static const layoutmembers::Contract kContract(
        "Classes/pelmora/parts/prince/story/PrinceEventStoryListItem", kMembers, true);
    return &kContract;
}

} // namespace

// Whether the item holds the member of that name: once its layout is read, each member left out
// or given of another kind is reported.
bool eventStoryListItemHolds(const engine::Ref* target, const char* name) {
    // The cast gives null for a null target or one of another class, and the answer is then false.
    const auto* item = dynamic_cast<const PrinceEventStoryListItem*>(target);
    bool held = false;
    if (item && name)
        PrinceEventStoryListItem::withField(*item, name, [&](const auto& field) { held = field != nullptr; });
    return held;
}
// Its value is not used; initialising it at program start is what registers the contract with the
// check above.
[[maybe_unused]] const bool kPrinceEventStoryListItemRegistered =
    layoutmembers::registerContract<PrinceEventStoryListItem>(&membersOfPrinceEventStoryListItem,
                                                              &eventStoryListItemHolds);

PrinceEventStoryListItem* PrinceEventStoryListItem::create() {
    return engine::createAutoreleased<PrinceEventStoryListItem>();
}

PrinceEventStoryListItem* PrinceEventStoryListItem::createFromFile() {
    // Null when the layout cannot be loaded or its root is of another class, so callers must test
    // the result.
    auto* item = dynamic_cast<PrinceEventStoryListItem*>(PartsBase::loadUI(kLayout));
    if (!item) engine::log(engine::LogLevel::Error, "PrinceEventStoryListItem: %s gives no item", kLayout);
    return item;
}

PrinceEventStoryListItem::~PrinceEventStoryListItem() = default;

void PrinceEventStoryListItem::onEnter() {
    CoreCCBNode::onEnter();
}

engine::SEL_CCControlHandler PrinceEventStoryListItem::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char*) {
    // No selector is resolved here, so the item supplies no button handler of its own.
    return nullptr;
}

// Maps a layout name to its field and passes that to f. Self may be const or not, so one mapping
// serves both the check, which reads, and the binding, which writes. An unknown name returns false
// without calling f.
template <class Self, class F>
bool PrinceEventStoryListItem::withField(Self& self, std::string_view name, F&& f) {
    if (name == "_eventNameLabel") return f(self._eventNameLabel), true;
    if (name == "_eventIconSprite") return f(self._eventIconSprite), true;
    if (name == "_eventDescriptionNode") return f(self._eventDescriptionNode), true;
    if (name == "_maskNode") return f(self._maskNode), true;
    if (name == "_unReadableReasonLabel") return f(self._unReadableReasonLabel), true;
    if (name == "_unreadSprite") return f(self._unreadSprite), true;
    return false;
}

bool PrinceEventStoryListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    const layoutmembers::Contract& contract = *membersOfPrinceEventStoryListItem();
    // Nodes meant for another target, and names outside the contract, give null here and are
    // reported as not taken.
    const layoutmembers::Member* member = target == this && name ? contract.find(name) : nullptr;
    if (!member) return false;
    // The name is ours; a node of a wrong kind leaves the member empty (reported once read).
    withField(*this, member->name, [&](auto& field) { memberbinding::take(field, contract, *member, node); });
    return true;
}

// The event's own name text wins. Without one, the names of its related cards are joined in seqNo
// order: cards with seqNo 2 and 1 give the name of 1, the separator, then the name of 2. An event
// without cards gives an empty text.
std::string PrinceEventStoryListItem::getEventPrinceName(const MEventGroup& event) {
    if (!event.eventPrinceName.empty()) return event.eventPrinceName;
    std::vector<MEventStoryRelationalCard> cards;
    auto [it, end] = MEventStoryRelationalCardDao::selectAll();
    for (; it != end; ++it)
        if (it->second.eventId == event.eventId) cards.push_back(it->second);
    std::stable_sort(cards.begin(), cards.end(),
                     [](const auto& a, const auto& b) { return a.seqNo < b.seqNo; });
    std::string names;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Placed before each name but the first, so the text neither starts nor ends with a
        // separator.
        if (i > 0) names += "\u3001";
        names += MCardDao::selectById(cards[i].cardId).name;
    }
    return names;
}

void PrinceEventStoryListItem::setIcon(const std::string& image) {
    engine::Texture2D* texture = image.empty() ? nullptr : ImageManager::addTextureToCache(image);
    // Covers both an empty image name and an image that gave no texture.
    if (!texture) texture = ImageManager::addTextureToCache(kDefaultIcon);
    PartsBaseObj::setImg(_eventIconSprite.get(), texture);
}

void PrinceEventStoryListItem::setDescription(const std::string& text) {
    engine::Node* holder = _eventDescriptionNode.get();
    if (!holder) return;
    // The size is cut to whole units, so a width of 120.7 becomes 120; the label wraps its text in
    // this box.
    const engine::Size box(static_cast<float>(static_cast<int>(holder->getContentSize().width)),
                           static_cast<float>(static_cast<int>(holder->getContentSize().height)));
    engine::Label* label =
        engine::Label::createWithSystemFont(text, "fonts/ModeMinAStd-B.ttf", 10, box,
                                            engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    if (!label) return;
    label->setTextColor(engine::Color4B(153, 102, 0, 255));
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2::ZERO);
    // Adds a label without removing an earlier one. Both data methods empty the holder first, or
    // texts would pile up when an item is reused.
    holder->addChild(label);
}

// Text 01091 is the pattern for the date, and 01092 the sentence that the finished date is put
// into. The image is passed in because events and story groups use different ones.
void PrinceEventStoryListItem::setUnreadable(const std::string& start, const char* image) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const std::string date =
        DateUtil::format(texts->getCNLang("01091").c_str(), DateUtil::timeValueOf(start));
    putText(_unReadableReasonLabel.get(), PelmoraFormat::format(texts->getCNLang("01092"), date));
    PartsBaseObj::setImg(_unreadSprite.get(), image);
}

void PrinceEventStoryListItem::setDispDataMainList(const MEventGroup& event) {
    _shownEventId = event.eventId;
    putText(_eventNameLabel.get(), event.eventName);
    setIcon(event.storyImageId);
    _readable = isReadableEvent(event, TimeSyncLogic::getInstance()->getSyncedUnixTime());
    // Emptied in both cases, so an entry that cannot be read does not keep the description of the
    // event shown before.
    if (_eventDescriptionNode) _eventDescriptionNode->removeAllChildren();
    if (_maskNode) _maskNode->setVisible(!_readable);
    if (_readable)
        setDescription(getEventPrinceName(event));
    else
        setUnreadable(event.viewableStartDate, "images/ui/ico_00308.png");
}

// Works like setDispDataMainList for a single group, but leaves the decision to EventStoryLogic.
// The window worked out here supplies just the start date for the unreadable text.
void PrinceEventStoryListItem::setDispData(const MEventStoryGroup& group) {
    const auto window = windowOf(group);
    putText(_eventNameLabel.get(), group.eventGroupTitle);
    setIcon(group.storyImageId);
    _readable = EventStoryLogic::isReadbleStory(group);
    if (_eventDescriptionNode) _eventDescriptionNode->removeAllChildren();
    if (_maskNode) _maskNode->setVisible(!_readable);
    if (_readable)
        setDescription(group.eventGroupSubtitle);
    else
        setUnreadable(window.first, "images/ui/ico_00307.png");
}
