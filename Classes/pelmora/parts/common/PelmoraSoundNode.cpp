/*
 * Plays and stops sounds when a layout's timeline calls setVisible(true) on the node. The layout's
 * custom properties are stored first as cues and stop flags, and each later trigger acts on
 * whatever is stored. Cues marked as once go through a set shared by all sound nodes, which drops
 * repeats until a timer empties it.
 */
#include "Classes/pelmora/parts/common/PelmoraSoundNode.h"

#include <cstring>

#include "Classes/pelmora/core/ScheduleUtil.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/base/Scheduler.h"

std::set<std::string> PelmoraSoundNode::s_onceSeList;

PelmoraSoundNode* PelmoraSoundNode::create() {
    return engine::createAutoreleased<PelmoraSoundNode>();
}

PelmoraSoundNode::~PelmoraSoundNode() {
    // The timed clear is bound to this node and goes with it, so the set is emptied here instead;
    // otherwise its cues could stay blocked.
    getScheduler()->unschedule(schedule_selector(PelmoraSoundNode::clearOnceSeList), this);
    s_onceSeList.clear();
}

bool PelmoraSoundNode::onAssignCCBCustomProperty(engine::Ref* target, const char* name,
                                                 const engine::Value& value) {
    if (target != this || !name) return false;
    const std::string n = name;
    // The value is not read: the presence of the property sets the flag.
    if (n == "STOP_SE") return m_stopSe = true;
    if (n == "STOP_BGM") return m_stopBgm = true;
    if (n == "STOP_VOICE") return m_stopVoice = true;
    if (n == "SE") {
        m_seCue = value.asString();
        return true;
    }
    if (n == "BGM") {
        m_bgmCue = value.asString();
        return true;
    }
    if (n == "VOICE") {
        m_voiceCue = value.asString();
        return true;
    }
    if (n == "ONCE_SE") {
        m_seCue = value.asString();
        m_once = true;
        return true;
    }
    return false;
}

void PelmoraSoundNode::setVisible(bool visible) {
    // A trigger only: the node stays as it is.
    if (!visible) return;
    auto* sound = PelmoraSoundManager::getInstance();
    if (!m_seCue.empty()) playSeSound();
    if (!m_bgmCue.empty()) sound->playBGM(m_bgmCue.c_str(), true);
    if (!m_voiceCue.empty()) sound->playVOICE(m_voiceCue.c_str());
    // Stops come after the plays, so a node with both a cue and a stop of one kind issues the stop
    // last.
    if (m_stopSe) sound->stopSENoWait(true);
    if (m_stopBgm) sound->stopBGMNoWait(true);
    if (m_stopVoice) sound->stopVOICENoWait(true);
}

void PelmoraSoundNode::playSeSound() {
    auto* sound = PelmoraSoundManager::getInstance();
    if (!m_once) {
        sound->playLimitedSE(m_seCue.c_str(), false, 0.0f);
        return;
    }
    // The clear empties the whole set and is not pushed back by later cues: with one due at 0.2 s,
    // a cue added by another node at 0.15 s is free again at 0.2 s.
    if (s_onceSeList.count(m_seCue)) return;
    sound->playLimitedSE(m_seCue.c_str(), false, 0.0f);
    s_onceSeList.insert(m_seCue);
    const auto selector = schedule_selector(PelmoraSoundNode::clearOnceSeList);
    if (!getScheduler()->isScheduled(selector, this)) ScheduleUtil::scheduleOnce(this, selector, 0.2f);
}

void PelmoraSoundNode::clearOnceSeList(float) {
    s_onceSeList.clear();
}
