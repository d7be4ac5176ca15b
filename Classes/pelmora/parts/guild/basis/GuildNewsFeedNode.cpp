/*
 * Rotates through a private copy of the guild history, one entry at a time. Entering resets the
 * index and reloads the copy, while the timer starts once there are entries and the enter
 * transition has finished, whichever comes last. Each tick advances the shared _index and fades
 * both labels, and the callbacks in the middle of the fades write the new text and date. Leaving
 * the scene stops the timer.
 */
#include "Classes/pelmora/parts/guild/basis/GuildNewsFeedNode.h"

#include <string>

#include "Classes/pelmora/data/DateUtil.h"
#include "Classes/pelmora/parts/guild/basis/GuildCellMembers.h"
#include "engine/2d/Label.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/StringUtils.h"

namespace {

constexpr float kSwitchInterval = 7.0f;
constexpr int kMessageUnits = 19;

} // namespace

namespace {
// Starting and stopping use this same key, so they act on one and the same timer.
constexpr const char* kSwitchKey = "switchHistoryView";
}

GuildNewsFeedNode* GuildNewsFeedNode::create() {
    return engine::createAutoreleased<GuildNewsFeedNode>();
}

GuildNewsFeedNode::~GuildNewsFeedNode() {
    if (_messageLabel) _messageLabel->release();
    if (_dateLabel) _dateLabel->release();
}

bool GuildNewsFeedNode::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name) return false;
    const std::string n = name;
    if (n == "_messageLabel")
        return guildcell::bindRetained(_messageLabel, node, name, kSourcePath, __LINE__);
    if (n == "_dateLabel") return guildcell::bindRetained(_dateLabel, node, name, kSourcePath, __LINE__);
    return false;
}

void GuildNewsFeedNode::onEnter() {
    CoreCCBNode::onEnter();
    _index = 0;
    reloadHistory();
}

void GuildNewsFeedNode::onEnterTransitionDidFinish() {
    CoreCCBNode::onEnterTransitionDidFinish();
    // With no entries yet, the timer is left to reloadHistory, which starts it when the first ones
    // arrive.
    if (!_entries.empty()) startSwitching();
}

void GuildNewsFeedNode::onExit() {
    unschedule(kSwitchKey);
    CoreCCBNode::onExit();
}

void GuildNewsFeedNode::startSwitching() {
    // Dropping a running timer first makes a restart wait a full interval again.
    unschedule(kSwitchKey);
    schedule([this](float dt) { switchHistoryView(dt); }, kSwitchInterval, kSwitchKey);
}

void GuildNewsFeedNode::reloadHistory() {
    // Taken before the copy is replaced, as it decides below whether the first entry must be shown
    // at once.
    const bool wasEmpty = _entries.empty();
    const auto& stored = GuildHistoryDao::getInstance()->findAll();
    _entries.assign(stored.begin(), stored.end());
    if (_entries.empty()) {
        if (_messageLabel) _messageLabel->setString("");
        if (_dateLabel) _dateLabel->setString("");
        return;
    }
    if (!wasEmpty) return; // the next switch shows the new entries
    showMessage(_index);
    showDate(_index);
    // Before the transition has finished, onEnterTransitionDidFinish starts the timer instead.
    if (isEnterTransitionFinished()) startSwitching();
}

void GuildNewsFeedNode::switchHistoryView(float) {
    if (_entries.empty()) return;
    // Wraps at the end: three entries give 0, 1, 2, 0. It also recovers when a reload left fewer
    // entries, as index 5 with two entries becomes 0.
    _index = (_index + 1) % static_cast<int>(_entries.size());
    if (_messageLabel)
        _messageLabel->runAction(engine::Sequence::create(
            engine::FadeOut::create(0.4f), engine::CallFunc::create([this] { showMessage(_index); }),
            engine::FadeIn::create(0.4f)));
    if (_dateLabel)
        _dateLabel->runAction(engine::Sequence::create(engine::FadeOut::create(0.4f),
                                                       engine::CallFunc::create([this] { showDate(_index); }),
                                                       engine::FadeIn::create(0.4f)));
}

std::string GuildNewsFeedNode::shortened(const std::string& message) {
    std::u16string units;
    // Text that cannot be converted, or that has 19 units or fewer, is returned unchanged.
    if (!engine::StringUtils::UTF8ToUTF16(message, units) || static_cast<int>(units.size()) <= kMessageUnits)
        return message;
    // A pair cut in two would not convert back: the cut goes before its first half.
    std::size_t cut = kMessageUnits;
    // If the 19th unit is the first half of a surrogate pair, only 18 units are kept.
    if (units[cut - 1] >= 0xD800 && units[cut - 1] <= 0xDBFF) --cut;
    units.resize(cut);
    std::string out;
    if (!engine::StringUtils::UTF16ToUTF8(units, out)) return message;
    // The three bytes are a single UTF-8 character, so a shortened message has at most 20 units.
    return out + "\xE2\x80\xA6";
}

void GuildNewsFeedNode::showMessage(int index) {
    if (!_messageLabel || _entries.empty()) return;
    // The index is reduced to the current size because the list may have shrunk since it was set:
    // 4 with three entries shows entry 1.
    _messageLabel->setString(shortened(_entries[static_cast<std::size_t>(index) % _entries.size()].message));
}

void GuildNewsFeedNode::showDate(int index) {
    if (!_dateLabel || _entries.empty()) return;
    _dateLabel->setString(
        DateUtil::format("%m/%d %H:%M", _entries[static_cast<std::size_t>(index) % _entries.size()].date));
}
