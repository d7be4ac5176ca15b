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
#include "Classes/zelklib/display/ImageManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {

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
    if (!group.viewableStartDate.empty() && !group.viewableEndDate.empty())
        return {group.viewableStartDate, group.viewableEndDate};
    const MEventGroup& event = MEventGroupDao::selectById(group.eventId);
    return {event.viewableStartDate, event.viewableEndDate};
}

// An event opens in its window, or outside it once one of its stories is read.
bool isReadableEvent(const MEventGroup& event, std::int64_t now) {
    if (inWindow(now, event.viewableStartDate, event.viewableEndDate)) return true;
    auto [it, end] = MEventStoryDao::selectAll();
    for (; it != end; ++it)
        if (it->second.eventId == event.eventId && isRead(it->second.storyId)) return true;
    return false;
}

void putTexture(engine::Sprite* sprite, engine::Texture2D* texture) {
    if (!sprite || !texture) return;
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

void putImage(engine::Sprite* sprite, const char* path) {
    if (!sprite || !path || !*path) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        putTexture(sprite, texture);
    else
        sprite->setMissingArt(path); // drawn as a placeholder at the sprite's size
}

void putText(engine::Label* label, const std::string& text) {
    if (label) label->setString(text);
}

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

// Binds the field to the node when it is of the field's kind, else leaves it empty.
template <class T> void keep(engine::RefPtr<T>& field, engine::Node* node) {
    field = dynamic_cast<T*>(node);
}

} // namespace

// Whether the item holds the member of that name: once its layout is read, each member left out
// or given of another kind is reported.
bool eventStoryListItemHolds(const engine::Ref* target, const char* name) {
    const auto* item = dynamic_cast<const PrinceEventStoryListItem*>(target);
    return item && name && item->memberNamed(name) != nullptr;
}
[[maybe_unused]] const bool kPrinceEventStoryListItemRegistered =
    layoutmembers::registerContract<PrinceEventStoryListItem>(&membersOfPrinceEventStoryListItem,
                                                              &eventStoryListItemHolds);

PrinceEventStoryListItem* PrinceEventStoryListItem::create() {
    return engine::createAutoreleased<PrinceEventStoryListItem>();
}

PrinceEventStoryListItem* PrinceEventStoryListItem::createFromFile() {
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(kLayout);
    reader->release();
    auto* item = dynamic_cast<PrinceEventStoryListItem*>(root);
    if (!item) engine::log(engine::LogLevel::Error, "PrinceEventStoryListItem: %s gives no item", kLayout);
    return item;
}

PrinceEventStoryListItem::~PrinceEventStoryListItem() = default;

void PrinceEventStoryListItem::onEnter() {
    CoreCCBNode::onEnter();
}

engine::SEL_CCControlHandler PrinceEventStoryListItem::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                     const char*) {
    return nullptr;
}

bool PrinceEventStoryListItem::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                         engine::Node* node) {
    if (target != this || !name) return false;
    const std::string_view n = name;
    if (n == "_eventNameLabel")
        keep(_eventNameLabel, node);
    else if (n == "_eventIconSprite")
        keep(_eventIconSprite, node);
    else if (n == "_eventDescriptionNode")
        keep(_eventDescriptionNode, node);
    else if (n == "_maskNode")
        keep(_maskNode, node);
    else if (n == "_unReadableReasonLabel")
        keep(_unReadableReasonLabel, node);
    else if (n == "_unreadSprite")
        keep(_unreadSprite, node);
    else
        return false;
    return true;
}

engine::Node* PrinceEventStoryListItem::memberNamed(const char* name) const {
    const std::string_view n = name;
    if (n == "_eventNameLabel") return _eventNameLabel.get();
    if (n == "_eventIconSprite") return _eventIconSprite.get();
    if (n == "_eventDescriptionNode") return _eventDescriptionNode.get();
    if (n == "_maskNode") return _maskNode.get();
    if (n == "_unReadableReasonLabel") return _unReadableReasonLabel.get();
    if (n == "_unreadSprite") return _unreadSprite.get();
    return nullptr;
}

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
        if (i > 0) names += "\u3001";
        names += MCardDao::selectById(cards[i].cardId).name;
    }
    return names;
}

void PrinceEventStoryListItem::setIcon(const std::string& image) {
    engine::Texture2D* texture = image.empty() ? nullptr : ImageManager::addTextureToCache(image);
    if (!texture) texture = ImageManager::addTextureToCache(kDefaultIcon);
    putTexture(_eventIconSprite.get(), texture);
}

void PrinceEventStoryListItem::setDescription(const std::string& text) {
    engine::Node* holder = _eventDescriptionNode.get();
    if (!holder) return;
    const engine::Size box(static_cast<float>(static_cast<int>(holder->getContentSize().width)),
                           static_cast<float>(static_cast<int>(holder->getContentSize().height)));
    engine::Label* label =
        engine::Label::createWithSystemFont(text, "fonts/ModeMinAStd-B.ttf", 10, box,
                                            engine::TextHAlignment::LEFT, engine::TextVAlignment::CENTER);
    if (!label) return;
    label->setTextColor(engine::Color4B(153, 102, 0, 255));
    label->setAnchorPoint(engine::Vec2::ZERO);
    label->setPosition(engine::Vec2::ZERO);
    holder->addChild(label);
}

void PrinceEventStoryListItem::setUnreadable(const std::string& start, const char* image) {
    CCINIParserManager* texts = CCINIParserManager::getInstance();
    const std::string date =
        DateUtil::format(texts->getCNLang("01091").c_str(), DateUtil::timeValueOf(start));
    putText(_unReadableReasonLabel.get(), PelmoraFormat::format(texts->getCNLang("01092"), date));
    putImage(_unreadSprite.get(), image);
}

void PrinceEventStoryListItem::setDispDataMainList(const MEventGroup& event) {
    _shownEventId = event.eventId;
    putText(_eventNameLabel.get(), event.eventName);
    setIcon(event.storyImageId);
    _readable = isReadableEvent(event, TimeSyncLogic::getInstance()->getSyncedUnixTime());
    if (_eventDescriptionNode) _eventDescriptionNode->removeAllChildren();
    if (_maskNode) _maskNode->setVisible(!_readable);
    if (_readable)
        setDescription(getEventPrinceName(event));
    else
        setUnreadable(event.viewableStartDate, "images/ui/ico_00308.png");
}

void PrinceEventStoryListItem::setDispData(MEventStoryGroup group) {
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
