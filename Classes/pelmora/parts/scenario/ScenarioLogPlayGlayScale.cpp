#include "Classes/pelmora/parts/scenario/ScenarioLogPlayGlayScale.h"

#include "Classes/pelmora/Config/ConfigScenario.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/story/MStoryMobCustomDao.h"
#include "Classes/pelmora/data/story/MStoryMobDao.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/Screen.h"
#include "engine/2d/Label.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/ui/Control.h"

namespace {

constexpr const char* kUserNameMark = "${USER_NAME}";
constexpr const char* kHiddenNameMark = "\xEF\xBC\x9F";   // "？"
constexpr const char* kTitleSeparator = "\xEF\xBC\x9A";   // "："
constexpr const char* kIdeographicBlank = "\xE3\x80\x80"; // U+3000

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

void ScenarioLogPlayGlayScale::onExit() {
    getEventDispatcher()->removeEventListenersForTarget(this);
    PartsBase::onExit();
}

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
        entry.text = replaceAll(line.textString, kUserNameMark, userName);
        if (entry.text.find("</>") != std::string::npos) entry.text = withoutColourTags(entry.text);
        setTalkingCharaInfo(line, charaIds, entry);
        entry.voiceId = line.voiceId;
        _logEntries.push_back(entry);
    }
    createListBox();
}

void ScenarioLogPlayGlayScale::setTalkingCharaInfo(const MStoryText& line,
                                                   const std::vector<std::int64_t>& charaIds,
                                                   LogEntry& entry) {
    if (line.speakerName.empty()) return;
    if (line.speakerName == kUserNameMark) {
        entry.dispType = DISP_PLAYER;
        return;
    }
    if (line.speakerName.find(kHiddenNameMark) != std::string::npos) {
        entry.dispType = DISP_HIDDEN;
        return;
    }
    const std::string n = withoutBlanks(line.speakerName);
    for (std::int64_t id : charaIds) {
        if (MCardDao::isById(id)) {
            const std::string& name = MCardDao::selectById(id).name;
            const std::size_t colon = name.find(kTitleSeparator);
            if (name.find(n) != std::string::npos && name.substr(0, colon) == n) {
                entry.speakerId = id;
                entry.dispType = DISP_PRINCE;
                return;
            }
        }
        if (MStoryMobDao::isById(id) && MStoryMobDao::selectById(id).name == n) {
            entry.speakerId = id;
            entry.dispType = DISP_MOB;
            return;
        }
    }
    auto [begin, end] = MCardDao::selectAll();
    for (auto it = begin; it != end; ++it) {
        if (it->second.name == n) {
            entry.speakerId = it->second.cardId;
            entry.dispType = DISP_PRINCE;
            return;
        }
    }
    auto mobs = MStoryMobCustomDao::selectByMobName(n);
    auto first = mobs.begin();
    if (first != mobs.end()) {
        entry.speakerId = first->mobId;
        entry.dispType = DISP_MOB;
        return;
    }
    entry.dispType = DISP_UNKNOWN;
}

void ScenarioLogPlayGlayScale::createListBox() {
    engine::Node* area = getObject("_scrollArea");
    if (!area) return;
    area->removeAllChildren();
    // waits for ScenarioLogListBox: a scrolling list of ScenarioLogListItem cells with the
    // speaker's picture and the voice replay; until then one label per entry, newest last.
    const float width = area->getContentSize().width;
    float y = area->getContentSize().height;
    for (std::size_t i = 0; i < _logEntries.size(); ++i) {
        const LogEntry& e = _logEntries[i];
        const std::string shown = e.name.empty() ? e.text : e.name + "\n" + e.text;
        engine::Label* label = engine::Label::createWithSystemFont(shown, "Arial", 11);
        label->setName("log_entry_" + std::to_string(i));
        label->setDimensions(width, 0);
        label->setAnchorPoint(engine::Vec2(0.f, 1.f));
        label->setPosition(engine::Vec2(0.f, y));
        y -= label->getContentSize().height + 6.f;
        _logEntries[i].cellHeight = label->getContentSize().height + 6.f;
        area->addChild(label);
    }
}

void ScenarioLogPlayGlayScale::btnEvent(engine::Ref*, unsigned int event) {
    if (event != kTouchUpInside && event != kTouchUpOutside) return;
    if (_scrolled) {
        _scrolled = false;
        return;
    }
    if (_closed) return;
    _closed = true;
    engine::RefPtr<ScenarioLogPlayGlayScale> keep(this);
    if (_delegate) _delegate->touchUpLogBtn(this);
    PelmoraSoundManager::getInstance()->stopVOICENoWait(true);
    Screen::keepScreen(false);
    removeFromParentAndCleanup(true);
}
