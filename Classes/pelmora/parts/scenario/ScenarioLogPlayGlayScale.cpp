/*
 * Turns story lines into log entries and shows them in a list. setLog puts in the user's name,
 * strips colour tags, finds out who speaks and then builds a new list box, whose rows call back
 * here to replay a voice. While a voice plays, the screen is kept on and a scheduled check waits
 * for its end. A button release closes the log unless it ended a drag, and closing also stops the
 * voice and the check and lets the screen sleep.
 */
#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryMobCustomDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/Screen.h"
#include "engine/2d/Label.h"
#include "engine/base/Selectors.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kUserNameMark = "${USER_NAME}";
constexpr const char* kHiddenNameMark = "\xEF\xBC\x9F";   // "？"
constexpr const char* kTitleSeparator = "\xEF\xBC\x9A";   // "："
constexpr const char* kIdeographicBlank = "\xE3\x80\x80"; // U+3000

// The search goes on behind the inserted text, so a user name that itself contains the mark is not
// replaced again. The mark must not be empty, or the loop would never end.
std::string replaceAll(std::string text, const std::string& mark, const std::string& by) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
        text.replace(at, mark.size(), by);
    return text;
}

std::string withoutBlanks(std::string name) {
    name = replaceAll(name, kIdeographicBlank, "");
    return replaceAll(name, " ", "");
}

} // namespace

ScenarioLogPlayGlayScale* ScenarioLogPlayGlayScale::create() {
    auto* log = new ScenarioLogPlayGlayScale();
    if (!log->init()) {
        delete log;
        return nullptr;
    }
    log->autorelease();
    return log;
}

void ScenarioLogPlayGlayScale::onEnter() {
    PartsBase::onEnter();
    // The reader below takes no tap while the log is open.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

// Removes the touch listener that onEnter adds, so entering again does not leave two.
void ScenarioLogPlayGlayScale::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

// Drops each stretch from an opening angle bracket to the next closing one; an opening bracket
// that is never closed stays as text.
std::string ScenarioLogPlayGlayScale::withoutColourTags(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

void ScenarioLogPlayGlayScale::setLog(const std::vector<MStoryText>& lines,
                                      const std::vector<std::int64_t>& charaIds) {
    _logEntries.clear();
    const std::string userName = ConfigScenario::getInstance()->getUserName();
    for (const MStoryText& line : lines) {
        if (line.textString.empty()) continue;
        LogEntry entry;
        entry.name = replaceAll(line.speakerName, kUserNameMark, userName);
        entry.log = replaceAll(line.textString, kUserNameMark, userName);
        // The closing tag is taken as the sign of coloured text; without it, angle brackets count
        // as plain text and are kept.
        if (entry.log.find("</>") != std::string::npos) entry.log = withoutColourTags(entry.log);
        // Gets the line rather than the entry's name, because the player is recognised by the user
        // name mark, which is already replaced in the entry.
        setTalkingCharaInfo(line, charaIds, entry);
        entry.voice = line.voiceId;
        _logEntries.push_back(entry);
    }
    createListBox();
}

// Works out the row type and picture id; the first match wins. No speaker leaves the entry's
// NARRATION default, the bare user name mark means the player, and a name with a full-width
// question mark is hidden. Next the given charaIds are tried, each as a card and then as a mob,
// before all cards and the custom mobs. If nothing fits, the row is UNKNOWN and cardId is left
// alone.
void ScenarioLogPlayGlayScale::setTalkingCharaInfo(const MStoryText& line,
                                                   const std::vector<std::int64_t>& charaIds,
                                                   LogEntry& entry) {
    if (line.speakerName.empty()) return;
    if (line.speakerName == kUserNameMark) {
        entry.dispType = ScenarioLogPrinceNode::PLAYER;
        return;
    }
    if (line.speakerName.find(kHiddenNameMark) != std::string::npos) {
        entry.dispType = ScenarioLogPrinceNode::HIDDEN;
        return;
    }
    const std::string n = withoutBlanks(line.speakerName);
    for (std::int64_t id : charaIds) {
        if (MCardDao::isById(id)) {
            const std::string& name = MCardDao::selectById(id).name;
            const std::size_t colon = name.find(kTitleSeparator);
            // The part of the card name before the full-width colon has to equal the speaker: Red
            // matches a card named Red：Winter but not Redwood：Winter. Without a colon, substr
            // takes the whole name.
            if (name.find(n) != std::string::npos && name.substr(0, colon) == n) {
                entry.cardId = id;
                entry.dispType = ScenarioLogPrinceNode::PRINCE;
                return;
            }
        }
        if (MStoryMobDao::isById(id) && MStoryMobDao::selectById(id).name == n) {
            entry.cardId = id;
            entry.dispType = ScenarioLogPrinceNode::MOB;
            return;
        }
    }
    auto [begin, end] = MCardDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        if (it->second.name == n) {
            entry.cardId = it->second.cardId;
            entry.dispType = ScenarioLogPrinceNode::PRINCE;
            return;
        }
    }
    auto mobs = MStoryMobCustomDao::selectByMobName(n);
    auto first = mobs.begin();
    if (first != mobs.end()) {
        entry.cardId = first->mobId;
        entry.dispType = ScenarioLogPrinceNode::MOB;
        return;
    }
    entry.dispType = ScenarioLogPrinceNode::UNKNOWN;
}

void ScenarioLogPlayGlayScale::createListBox() {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    if (_listBox) area->removeChild(_listBox, true);
    _listBox = ScenarioLogListBox::create();
    _listBox->setNodeGenerator([this]() -> ScenarioLogListItem* {
        ScenarioLogListItem* row = ScenarioLogListItem::createNode();
        if (!row) return nullptr;
        row->setVoiceButtonCallback([this](ScenarioLogListItem* item) {
            Screen::keepScreen(true);
            PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
            item->playVoiceLog();
            schedule(schedule_selector(ScenarioLogPlayGlayScale::updateKeepScreenState));
        });
        return row;
    });
    // Generator and entries have to be in place before buildListView, which measures with the one
    // and lays out the other.
    _listBox->setLog(_logEntries);
    _listBox->buildListView(area->getContentSize());
    area->addChild(_listBox);
}

// Runs from the scheduler after a replay has started; once no voice is playing, the screen may
// sleep again and the check removes itself.
void ScenarioLogPlayGlayScale::updateKeepScreenState(float) {
    if (PelmoraSoundManager::getInstance()->isPlayingVOICE()) return;
    Screen::keepScreen(false);
    unschedule(schedule_selector(ScenarioLogPlayGlayScale::updateKeepScreenState));
}

void ScenarioLogPlayGlayScale::btnEvent(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    // The drag flag outlasts the release, so it is cleared here; otherwise the next plain tap
    // would be taken for a drag as well.
    if (_listBox && _listBox->wasScrolled()) {
        _listBox->resetFlag();
        return;
    }
    // Two releases in one frame close once: a second would tell the reader again, and its
    // choice check would open the choices twice.
    if (_closed) return;
    _closed = true;
    // The delegate may drop this node, so a reference is held until the function returns.
    engine::RefPtr<ScenarioLogPlayGlayScale> keep(this);
    if (_delegate) _delegate->touchUpLogBtn(this);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    unschedule(schedule_selector(ScenarioLogPlayGlayScale::updateKeepScreenState));
    Screen::keepScreen(false);
    removeFromParentAndCleanup(true);
}
