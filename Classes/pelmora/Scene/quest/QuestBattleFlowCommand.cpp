// The battle's numbered commands.
#include "Classes/pelmora/Scene/quest/QuestBattle.h"

#include "Classes/pelmora/battle/CountdownClock.h"
#include "Classes/pelmora/battle/TurnTimer.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "engine/base/Log.h"

int QuestBattle::executeCommand(int command, void* argument) {
    switch (command) {
    case COMMAND_QUEST_CLEAR:
        PelmoraSoundManager::getInstance()->stopBGMNoWait(false);
        showCutIn(
            CUTIN_QUEST_CLEAR, [this](int) { executeCommand(COMMAND_QUEST_CLEAR_END, nullptr); }, 0);
        return 0;
    case COMMAND_QUEST_CLEAR_END:
        return executeCommand(COMMAND_SEND_FINISH, nullptr);
    case COMMAND_MENU:
        showPopup(11001, nullptr, 0, !isUnquitableQuest());
        PlatformUtils::setKeepScreenOn(false);
        return 0;
    case COMMAND_SHUFFLE:
        doShuffle();
        return 0;
    case COMMAND_HINT:
        // The hint marks are the board's; the flag keeps the hint from repeating.
        _hintMode = true;
        return 0;
    case COMMAND_FEVER_START:
        if (_groupSelect) return 0;
        if (_turnTimer) _turnTimer->startFever();
        // What the turn's length depends on: a fever lengthens it, after its cut-in.
        engine::log(engine::LogLevel::Debug, "QuestBattle: the turn's fever starts");
        if (_countdownClock && _turnTimer) _countdownClock->adjustTime(_turnTimer.get(), false);
        _groupSelect = true;
        pauseInternal();
        startBackgroundFeverMode();
        startFeverBackgroundFeverMode();
        showCutIn(
            CUTIN_FEVER, [this](int) { resumeInternal(0); }, 0);
        PelmoraSoundManager::getInstance()->playSE("13030", false);
        return 0;
    case COMMAND_FEVER_END:
        if (!_groupSelect) return 0;
        _selectedPeaceList.clear();
        _subSelectedPeaceList.clear();
        _groupSelect = false;
        stopFeverBackgroundFeverMode();
        stopBackgroundFeverMode();
        // A gauge a skill set aside during the fever comes back once it is over.
        if (_savedFeverLevel > 0) {
            setFeverLevel(_savedFeverLevel, true);
            _savedFeverLevel = 0;
        }
        return 0;
    case COMMAND_BOMB:
        if (argument) doBombPeaceEffect(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_HIDEOUT_PIECE:
        if (argument) doHideoutPieceEffect(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_NO_MOVE:
        showCutIn(
            CUTIN_SHUFFLE, [this](int) { executeCommand(COMMAND_SHUFFLE, nullptr); }, 0);
        return 0;
    case COMMAND_SEND_FINISH: {
        auto send = [this] {
            if (isPuzzleMissionBattle())
                sendToPuzzleMissionFinish();
            else if (isScoreModeBattle())
                sendToScoreModePlayFinish();
            else
                sendToBattleFinish();
        };
        // The finished section tutorials are reported first, one reply at a time.
        if (finishedSectionTutorial())
            _sectionTutorialWaitCommand = send;
        else
            send();
        return 0;
    }
    case COMMAND_UNDEFEATABLE_END:
        pushQueue([this](Done next) {
            checkStageEvent(5, next);
            return true;
        });
        pushQueue([this](Done next) {
            executeCommand(COMMAND_SEND_FINISH, nullptr);
            next();
            return true;
        });
        executeQueue();
        return 0;
    case 661: // a recovery piece at the board position handed over
        if (argument) appearRecoveryPeace(*static_cast<engine::Vec2*>(argument));
        return 0;
    case COMMAND_CRITICAL:
        if (argument) showCriticalMark(*static_cast<engine::Vec2*>(argument));
        return 0;
    case 669:
        if (argument) setQuestMode(*static_cast<int*>(argument));
        return 0;
    default:
        return PelmoraCoreLayer::executeCommand(command, argument);
    }
}
