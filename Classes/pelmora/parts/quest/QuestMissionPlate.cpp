/*
 * Shows a puzzle mission's text and progress with its animations, and gives the score label a
 * frame. Labels arrive through onAssignCCBMemberVariable. setMission swaps the observed mission,
 * whose updates run onUpdateMissionState; that refreshes the texts and picks an animation by
 * comparing with the progress and clear state already shown. QuestMissionScore works apart from
 * the plate and moves a label into its frame.
 */
#include "Classes/pelmora/parts/quest/QuestMissionPlate.h"

#include <cstring>
#include <string>

#include "Classes/pelmora/logic/PuzzleMissionLogic.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/Label.h"
#include "engine/base/Log.h"

namespace {
std::string withCommas(std::int64_t v) {
    return PartsBaseObj::longToStringWithComma(v, false);
}

// The mission's record applies to the party the player chose.
bool applies(const PuzzleMissionLogic* mission) {
    return mission && mission->_isLimitationMatched;
}
} // namespace

QuestMissionPlate* QuestMissionPlate::create() {
    return engine::createAutoreleased<QuestMissionPlate>();
}

QuestMissionPlate::~QuestMissionPlate() {
    // The observer's lambda holds a bare this, so it must be removed before the plate is gone, and
    // before the release that may free the mission.
    if (_mission) {
        _mission->removeUpdateObserver(this);
        _mission->release();
    }
    for (engine::Label* label : {_missionText, _currentValue, _maxValue})
        if (label) label->release();
}

void QuestMissionPlate::bindLabel(engine::Label*& slot, int line, engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    if (!label) {
        // The slot keeps its old value, and onAssignCCBMemberVariable still returns true, so the
        // base class is not asked about the name.
        layoutmembers::reportAssertion("Classes/pelmora/parts/quest/QuestMissionPlate", line);
        return;
    }
    label->retain();
    if (slot) slot->release();
    slot = label;
}

bool QuestMissionPlate::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target == this && name) {
        if (std::strcmp(name, "_missionText") == 0) {
            bindLabel(_missionText, __LINE__, node);
            return true;
        }
        if (std::strcmp(name, "_currentValue") == 0) {
            bindLabel(_currentValue, __LINE__, node);
            return true;
        }
        if (std::strcmp(name, "_maxValue") == 0) {
            bindLabel(_maxValue, __LINE__, node);
            return true;
        }
    }
    return PartsBase::onAssignCCBMemberVariable(target, name, node);
}

void QuestMissionPlate::setMission(PuzzleMissionLogic* mission) {
    // Retained first, in case the mission already held is set again.
    if (mission) mission->retain();
    if (_mission) {
        _mission->removeUpdateObserver(this);
        _mission->release();
    }
    // A mission that does not apply is held but not observed, so removeUpdateObserver must accept
    // an observer that was not added.
    _mission = mission;
    if (!applies(mission)) {
        setNodeVisible("_missionNode", false);
        setNodeVisible("_notSatisfiedNode", true);
        return;
    }
    setNodeVisible("_missionNode", true);
    setNodeVisible("_notSatisfiedNode", false);
    mission->addUpdateObserver(this, [this](PuzzleMissionLogic* m) { onUpdateMissionState(m); });
    // Progress made so far counts as shown, so later updates play "add" only for growth beyond it.
    _shownProgress = mission->_progress;
    _clearShown = mission->isCleared();
    if (_clearShown) runAnimationsForSequenceNamed("clear_after", 0);
}

void QuestMissionPlate::onUpdateMissionState(PuzzleMissionLogic* mission) {
    if (!mission) return;
    if (_missionText) _missionText->setString(mission->_summaryText);
    if (_currentValue) _currentValue->setString(withCommas(mission->_progress));
    if (_maxValue) _maxValue->setString("/" + withCommas(mission->_targetValue));
    // Done after the texts are set, as the width depends on them. With the target at x 200, 60
    // wide and scaled by 0.5, the progress goes to x 170.
    if (_currentValue && _maxValue) {
        // Progress, slash and target read as one text.
        _currentValue->setPositionX(_maxValue->getPositionX() -
                                    _maxValue->getContentSize().width * _maxValue->getScaleX());
    }
    if (_clearShown) return;
    // Growth from 3 to 5 plays "add" once; a repeat of 5 or a fall to 4 plays nothing and keeps 5.
    // The update that clears plays "clear" instead of "add", and after it only the texts change.
    if (mission->isCleared()) {
        runAnimationsForSequenceNamed("clear", 0);
        _clearShown = true;
    } else if (mission->_progress > _shownProgress) {
        runAnimationsForSequenceNamed("add", 0);
        _shownProgress = mission->_progress;
    }
}

QuestMissionScore* QuestMissionScore::create() {
    return engine::createAutoreleased<QuestMissionScore>();
}

void QuestMissionScore::setScoreLabelNode(engine::Label* label) {
    engine::Node* frame = getObject("_nodeScore");
    if (!frame || !label) return;
    // Leaving the old parent may drop the last reference, so keep holds the label until addChild
    // takes it.
    engine::RefPtr<engine::Label> keep(label);
    label->removeFromParentAndCleanup(false);
    frame->addChild(label);
    label->setPosition(engine::Vec2::ZERO);
}

engine::Vec2 QuestMissionScore::getScoreLabelNodePosition() {
    engine::Node* frame = getObject("_nodeScore");
    // The position is relative to the frame's parent; zero also stands for a missing frame.
    return frame ? frame->getPosition() : engine::Vec2::ZERO;
}
