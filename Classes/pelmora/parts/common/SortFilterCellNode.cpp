/*
 * Runs the common behaviour of a filter tab: telling presses from drags, and letting the player
 * choose an event or a prince in a popup. A touch passes through onTouchBegan and onTouchMoved,
 * which leave their verdict in isTouchMoved. A choice passes through chooseEvent or choosePrince
 * into showChoicePopup, which pauses the tab's own listeners until the popup's callback or its
 * "end" sequence resumes them. Those callbacks hold a counted reference to the tab, so it outlives
 * a popup that may still report to it.
 */
#include "Classes/pelmora/parts/common/SortFilterCellNode.h"

#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/base/TimeSyncLogic.h"
#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/data/MPlanEventDao.h"
#include "Classes/pelmora/parts/event/EventSkillSearchPopup.h"
#include "Classes/pelmora/parts/prince/PrinceNameSearchPopup.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/ui/ControlButton.h"

SortFilterCellNode::SortFilterCellNode(std::vector<std::string> textFields, Texts texts)
    : _textFields(std::move(textFields)), _texts(texts) {}

SortFilterCellNode::~SortFilterCellNode() {
    // An edit box can outlive this node, and it must not keep a delegate pointer to a destroyed
    // object.
    for (const std::string& name : _textFields)
        if (auto* box = getObjectAs<engine::EditBox>(name)) box->setDelegate(nullptr);
}

void SortFilterCellNode::onEnter() {
    PelmoraBaseNode::onEnter();
    for (const std::string& name : _textFields)
        if (auto* box = getObjectAs<engine::EditBox>(name)) box->setDelegate(this);
}

bool SortFilterCellNode::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    return PartsBaseObj::onAssignCCBMemberVariable(name, node);
}

void SortFilterCellNode::playPress() {
    PelmoraSoundManager::getInstance()->playSE("11001", false, 0.0f);
}

std::string SortFilterCellNode::lang(const char* id) {
    return CCINIParserManager::getInstance()->getCNLang(id);
}

void SortFilterCellNode::setLook(engine::ControlButton* button, const char* image) {
    // Each state gets a sprite of its own, since a node can have only one parent. When the image
    // cannot be loaded, the state keeps the look it had.
    for (auto state : {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED})
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(image))
            button->setBackgroundSpriteForState(sprite, state);
}

// Lengths are counted in UTF-8 characters, not bytes. With whole 10 and kept 9, a name of 10
// characters stays as it is and one of 11 is cut to 9 plus the ellipsis.
std::string SortFilterCellNode::shortened(const std::string& name, int whole, int kept) {
    return StrUtil::utf8StringLength(name) > whole ? StrUtil::toShortNameString(name, kept) : name;
}

void SortFilterCellNode::searchButtonSelectEnable(const std::string& name, bool on) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    setLook(button, on ? "images/ui/btn_00091.png" : "images/ui/btn_00090.png");
    button->setSelected(on);
}

// Makes a toggle share its touches with the drag listener; a toggle that swallowed them would hide
// the start of a scroll. The old listeners are dropped before touch is enabled again, and the
// listener the button has after that is the one changed.
void SortFilterCellNode::setSwallowsButton(const std::string& name) {
    auto* button = getObjectAs<engine::ControlButton>(name);
    if (!button) return;
    getEventDispatcher()->removeEventListenersForTarget(button, false);
    button->setTouchEnabled(true);
    if (auto* listener = button->getTouchListener()) listener->setSwallowTouches(false);
}

void SortFilterCellNode::listenForDrags() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Not swallowing lets the scroll view and the buttons below receive the same touch.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool SortFilterCellNode::onTouchBegan(engine::Touch* touch, engine::Event*) {
    isTouchMoved = false;
    touchBeganPosition = touch ? touch->getLocation() : engine::Vec2();
    // Claiming the touch is what makes the dispatcher deliver its later moves and its cancel.
    return true;
}

void SortFilterCellNode::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!touch) return;
    const engine::Vec2 at = touch->getLocation();
    // Each axis is compared alone with the start point: a move of 5 in x and 5 in y is still a
    // press, while 7 in x alone is a drag. The flag is not cleared when the finger comes back, so
    // a scroll that ends where it began does not count as a press.
    if (std::fabs(at.x - touchBeganPosition.x) > kDragThreshold ||
        std::fabs(at.y - touchBeganPosition.y) > kDragThreshold)
        isTouchMoved = true;
}

void SortFilterCellNode::onTouchCancelled(engine::Touch*, engine::Event*) {
    isTouchMoved = false;
}

// An event is listed from its show start to its end, both moments included, measured on the synced
// clock rather than the device's. Types outside the list below are left out even while they run.
std::vector<std::pair<std::int64_t, std::string>> SortFilterCellNode::getCurrentEvents() {
    const std::int64_t now = TimeSyncLogic::getInstance()->getSyncedUnixTime();
    std::vector<std::pair<std::int64_t, std::string>> out;
    auto [begin, end] = MPlanEventDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        const MPlanEvent& event = it->second;
        const int type = event.planEventType;
        if (type != 1 && type != 3 && type != 4 && type != 5 && type != 6) continue;
        if (DateUtil::timeValueOf(event.planEventShowStartDate) <= now &&
            now <= DateUtil::timeValueOf(event.planEventEndDate))
            out.emplace_back(event.planEventId, event.planEventName);
    }
    return out;
}

// Searches the running events rather than the whole table, so an id whose event has ended changes
// nothing: selectEventId, button and text stay as they were. Call resetEventId first if they may
// hold an older choice.
void SortFilterCellNode::restoreEventId(std::int64_t eventId) {
    for (const auto& [id, name] : getCurrentEvents()) {
        if (id != eventId) continue;
        selectEventId = eventId;
        searchButtonSelectEnable("_btnEventSkill", true);
        setText("_txtEventName", shortened(MPlanEventDao::selectById(eventId).planEventName, 10, 9));
        break;
    }
}

void SortFilterCellNode::resetEventId() {
    selectEventId = 0;
    searchButtonSelectEnable("_btnEventSkill", false);
    setText("_txtEventName", lang(_texts.noEvent));
}

// The chosen card is kept by the caller, so it comes in by reference and is cleared together with
// the button and text that show it; 0 means no prince.
void SortFilterCellNode::resetPrince(std::int64_t& card) {
    card = 0;
    searchButtonSelectEnable("_btnPrinceName", false);
    setText("_txtPrinceName", lang(_texts.noPrince));
}

void SortFilterCellNode::resumeOwnListeners() {
    getEventDispatcher()->resumeEventListenersForTarget(this, false);
}

// The popup's click callback must be set before this call, as the popup goes on screen here.
void SortFilterCellNode::showChoicePopup(PartsBase* popup, const char* name) {
    engine::RefPtr<SortFilterCellNode> self(this);
    popup->setAnimCallback([self](const char* sequence) {
        if (sequence && std::string(sequence) == "end") self->resumeOwnListeners();
    });
    popup->setName(name);
    engine::Node* holder = this;
    // Climbs at most five parents and stops early at the root, so the popup hangs on an ancestor
    // and is not clipped or scrolled with the tab. In a tree with only three ancestors it lands on
    // the third.
    for (int i = 0; i < 5 && holder->getParent(); ++i)
        holder = holder->getParent();
    holder->addChild(popup, kPopupZOrder);
    getEventDispatcher()->pauseEventListenersForTarget(this, false);
}

void SortFilterCellNode::chooseEvent() {
    EventSkillSearchPopup* popup = EventSkillSearchPopup::createFromFile();
    if (!popup) return;
    EventSkillSearchPopup::Events events;
    for (const auto& [id, name] : getCurrentEvents())
        events.emplace_back(static_cast<long>(id), name);
    popup->setDispData(events, static_cast<long>(selectEventId));
    engine::RefPtr<SortFilterCellNode> self(this);
    // The list is captured by value: the name is looked up among the events the popup offered,
    // even if one of them ends while it is open.
    popup->setCallbackOnClick([self, events](long id, bool chosen) {
        self->searchButtonSelectEnable("_btnEventSkill", chosen);
        // 0 stands for no event, the same value resetEventId stores.
        self->selectEventId = chosen ? id : 0;
        std::string name;
        for (const auto& event : events)
            if (event.first == id) {
                name = event.second;
                break;
            }
        if (!name.empty()) name = shortened(name, 10, 9);
        self->setText("_txtEventName", chosen ? name : lang(self->_texts.noEvent));
        self->resumeOwnListeners();
    });
    showChoicePopup(popup, EventSkillSearchPopup::kNodeName);
}

// The popup answers later with an index into conditions, so the callback keeps its own copy of the
// list in the same order. card is kept as a bare pointer and must stay valid until the popup is
// gone; a field of this tab does, because self keeps the tab alive.
void SortFilterCellNode::choosePrince(const std::vector<CardSelectCondtion>& conditions, std::int64_t* card) {
    PrinceNameSearchPopup* popup = PrinceNameSearchPopup::createFromFile();
    if (!popup) return;
    popup->setDispData(lang(_texts.princeTitle), conditions, getText("_txtPrinceName"));
    popup->setTextbox();
    engine::RefPtr<SortFilterCellNode> self(this);
    popup->setCallbackOnClick([self, conditions, card](std::int64_t index, bool chosen) {
        // An index outside the list chooses nobody: the button stays off, else it would show a
        // prince filter that is not set.
        const bool valid = chosen && index >= 0 && static_cast<std::size_t>(index) < conditions.size();
        self->searchButtonSelectEnable("_btnPrinceName", valid);
        if (valid) {
            const CardSelectCondtion& c = conditions[static_cast<std::size_t>(index)];
            *card = c.cardId;
            self->setText("_txtPrinceName", c.label);
        } else {
            *card = 0;
            self->setText("_txtPrinceName", lang(self->_texts.noPrince));
        }
        self->resumeOwnListeners();
    });
    showChoicePopup(popup, PrinceNameSearchPopup::kNodeName);
}
