/*
 * Binds the layout's nodes to the members of the playing views and fills them with pictures,
 * rewards, dates and text. Binding runs from onAssignCCBMemberVariable through the virtual
 * bindOwn, which tries fixed names first and then numbered ones. The setters come after it and
 * check their node for null, so a layout may lack a part. Days are zero-based throughout and
 * become 1-based only in the day label and in node names. Item lists need their entries before
 * setDate greys them.
 */
#include "Classes/pelmora/parts/logInBonus/normal/NormalLogInBonusViews.h"

#include <string_view>

#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/logInBonus/LoginBonusItem.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"

// The prefix has to match and the rest has to equal a plain decimal from 1 to N. With "_icon" and
// ten slots, "_icon3" goes to slots[2], while "_icon03", "_icon11" and "_iconEffect3" are refused.
// name must not be null, which onAssignCCBMemberVariable checks before it calls bindOwn. The
// template is defined in this source file, so other sources cannot instantiate it.
template <class T, std::size_t N>
bool NormalLogInBonusScene::bindNumbered(const char* name, engine::Node* node, const char* prefix,
                                         std::array<T*, N>& slots) {
    const std::string_view text(name), head(prefix);
    if (text.substr(0, head.size()) != head) return false;
    const std::string_view rest = text.substr(head.size());
    for (std::size_t n = 1; n <= N; ++n) {
        if (rest != std::to_string(n)) continue;
        memberbinding::bind(slots[n - 1], node, __FILE__, __LINE__);
        return true;
    }
    return false;
}

// The loop takes each slot by reference, so release gets the array's own pointer and not a copy of
// it.
template <class T, std::size_t N> void NormalLogInBonusScene::releaseAll(std::array<T*, N>& slots) {
    for (T*& slot : slots)
        memberbinding::release(slot);
}

NormalLogInBonusScene::~NormalLogInBonusScene() {
    memberbinding::release(_dayLabel);
    memberbinding::release(_getImageSprite);
}

bool NormalLogInBonusScene::onAssignCCBMemberVariable(engine::Ref* target, const char* name,
                                                      engine::Node* node) {
    // Names meant for another target are refused before any member is touched. The shared names
    // are tried ahead of bindOwn, so a view cannot take them over for a member of its own.
    if (target != this || !name) return false;
    PELMORA_BIND_MEMBER("txt_num_daycount", _dayLabel)
    PELMORA_BIND_MEMBER("_getImageSprite", _getImageSprite)
    return bindOwn(name, node);
}

void NormalLogInBonusScene::setDayLabel(int day) {
    // Day 0 is shown as "1" and day 9 as "10".
    if (_dayLabel) _dayLabel->setString(std::to_string(day + 1));
}

// ---- In

NormalLogInBonusIn::~NormalLogInBonusIn() {
    // These releases pair with the names in bindOwn, and a member added there needs its line here.
    // The day label is left to the base class destructor, which runs afterwards.
    memberbinding::release(_princeSprite);
    memberbinding::release(_titleSprite);
    memberbinding::release(_flear);
    memberbinding::release(_cursor);
    memberbinding::release(_itemList);
    memberbinding::release(_loginBonusItem);
    releaseAll(_iconItems);
    releaseAll(_icons);
    releaseAll(_iconEffects);
}

bool NormalLogInBonusIn::bindOwn(const char* name, engine::Node* node) {
    PELMORA_BIND_MEMBER("_princeSprite", _princeSprite)
    PELMORA_BIND_MEMBER("_titleSprite", _titleSprite)
    PELMORA_BIND_MEMBER("_flear", _flear)
    PELMORA_BIND_MEMBER("_cursor", _cursor)
    PELMORA_BIND_MEMBER("item_list", _itemList)
    PELMORA_BIND_MEMBER("login_bonus_item", _loginBonusItem)
    // "_iconEffect" before "_icon" would not matter: the rest must be a number.
    return bindNumbered(name, node, "_icon", _icons) ||
           bindNumbered(name, node, "_iconEffect", _iconEffects) ||
           bindNumbered(name, node, "_iconItem", _iconItems);
}

// The three nodes stay hidden until playAnimation shows the same three; a node added to one list
// belongs in the other.
void NormalLogInBonusIn::hideOnEnter() {
    for (engine::Node* node : {static_cast<engine::Node*>(_titleSprite), static_cast<engine::Node*>(_flear),
                               static_cast<engine::Node*>(_dayLabel)})
        if (node) node->setVisible(false);
}

void NormalLogInBonusIn::playAnimation() {
    for (engine::Node* node : {static_cast<engine::Node*>(_titleSprite), static_cast<engine::Node*>(_flear),
                               static_cast<engine::Node*>(_dayLabel)})
        if (node) node->setVisible(true);
    // The nodes are made visible before the timeline starts, so it does not run on hidden ones.
    runTimeline();
    if (_loginBonusItem) _loginBonusItem->runInAnimation();
}

void NormalLogInBonusIn::setPrince(long cardId) {
    addPrince(_princeSprite, cardId, 1, kSituation);
}

// Marks the day in the row of icons, the item list and the cursor. For day 3 the visible effect is
// _iconEffects[3], bound from "_iconEffect4", and the cursor goes to the list's "item_node_4".
void NormalLogInBonusIn::setDate(int day) {
    setDayLabel(day);
    for (std::size_t i = 0; i < _iconEffects.size(); ++i)
        if (_iconEffects[i]) _iconEffects[i]->setVisible(static_cast<int>(i) == day);
    if (_itemList) _itemList->grayOutObtainedItems(day);
    // The cast turns a negative day into a large number, so this one test refuses both ends of the
    // range and the cursor stays where it was.
    if (static_cast<std::uint32_t>(day) >= _dayCount || !_itemList || !_cursor) return;
    if (engine::Node* anchor = _itemList->getObject(("item_node_" + std::to_string(day + 1)).c_str()))
        _cursor->setPosition(anchor->getPosition());
}

void NormalLogInBonusIn::setItemList(const LoginBonusItemInfos& entries) {
    if (_itemList) _itemList->setData(entries);
}

void NormalLogInBonusIn::setItem(const std::string& path, int count) {
    if (_loginBonusItem) _loginBonusItem->setData(path, count, true);
}

// ---- Out and OutReturn

NormalLogInBonusOutScene::~NormalLogInBonusOutScene() {
    memberbinding::release(_princeSprite1);
    memberbinding::release(_princeSprite2);
    memberbinding::release(_nextMessage);
    memberbinding::release(_loginBonusItem1);
    memberbinding::release(_loginBonusItem2);
    memberbinding::release(_nextIconSprite);
}

// Handles the names both closing views have in common. The false at the end tells the caller's
// bindOwn to go on with its own names.
bool NormalLogInBonusOutScene::bindShared(const char* name, engine::Node* node) {
    PELMORA_BIND_MEMBER("_princeSprite1", _princeSprite1)
    PELMORA_BIND_MEMBER("_princeSprite2", _princeSprite2)
    PELMORA_BIND_MEMBER("_nextMessage", _nextMessage)
    PELMORA_BIND_MEMBER("login_bonus_item1", _loginBonusItem1)
    PELMORA_BIND_MEMBER("login_bonus_item2", _loginBonusItem2)
    PELMORA_BIND_MEMBER("_nextIconSprite", _nextIconSprite)
    return false;
}

// The two sprites show the same card but pass different picture numbers, 1 and 2, to addPrince.
void NormalLogInBonusOutScene::setPrince(long cardId) {
    addPrince(_princeSprite1, cardId, 1, kSituation);
    addPrince(_princeSprite2, cardId, 2, kSituation);
}

void NormalLogInBonusOutScene::setItem(const std::string& todayPath, int todayCount,
                                       const std::string& nextPath, int nextCount) {
    if (_loginBonusItem1) _loginBonusItem1->setData(todayPath, todayCount, false);
    if (_loginBonusItem2) _loginBonusItem2->setData(nextPath, nextCount, false);
}

void NormalLogInBonusOutScene::setNextMessage(const std::string& text) {
    if (_nextMessage) _nextMessage->setString(text);
}

NormalLogInBonusOut::~NormalLogInBonusOut() {
    memberbinding::release(_itemList);
    releaseAll(_cursors);
    releaseAll(_icons);
}

bool NormalLogInBonusOut::bindOwn(const char* name, engine::Node* node) {
    if (bindShared(name, node)) return true;
    PELMORA_BIND_MEMBER("item_list", _itemList)
    return bindNumbered(name, node, "_cursor", _cursors) || bindNumbered(name, node, "_icon", _icons);
}

// Shows the one cursor whose index equals the day. There are nine, so day 9 matches none and all
// are hidden; on that day the controller plays OutReturn instead.
void NormalLogInBonusOut::setDate(int day) {
    for (std::size_t i = 0; i < _cursors.size(); ++i)
        if (_cursors[i]) _cursors[i]->setVisible(static_cast<int>(i) == day);
    setDayLabel(day);
    if (_itemList) _itemList->grayOutObtainedItems(day);
}

void NormalLogInBonusOut::setItemList(const LoginBonusItemInfos& entries) {
    if (_itemList) _itemList->setData(entries);
}

NormalLogInBonusOutReturn::~NormalLogInBonusOutReturn() {
    memberbinding::release(_itemList1);
    memberbinding::release(_itemList2);
    releaseAll(_icons1);
    releaseAll(_icons2);
}

bool NormalLogInBonusOutReturn::bindOwn(const char* name, engine::Node* node) {
    if (bindShared(name, node)) return true;
    PELMORA_BIND_MEMBER("item_list1", _itemList1)
    PELMORA_BIND_MEMBER("item_list2", _itemList2)
    return bindNumbered(name, node, "_icon1_", _icons1) || bindNumbered(name, node, "_icon2_", _icons2);
}

// Only the finished cycle's list is greyed. The second list holds the next series, of which
// nothing has been obtained yet.
void NormalLogInBonusOutReturn::setDate(int day) {
    setDayLabel(day);
    if (_itemList1) _itemList1->grayOutObtainedItems(day);
}

void NormalLogInBonusOutReturn::setItemList(const LoginBonusItemInfos& current,
                                            const LoginBonusItemInfos& next) {
    if (_itemList1) _itemList1->setData(current);
    if (_itemList2) _itemList2->setData(next);
}
