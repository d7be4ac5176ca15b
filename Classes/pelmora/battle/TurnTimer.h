#pragma once
// The clock of a player's turn, in battle frames of a fixed 30 per second measured on
// the app's clock (TimeUtil), so a slow frame takes more frames off and a stepped run
// is deterministic. Fast auto-play stretches it by its speed; fever lengthens it.

class AutoBattleController;

class TurnTimer {
public:
    static constexpr int kFps = 30;

    TurnTimer(double turnSeconds, double feverSeconds, double feverExtensionSeconds);
    virtual ~TurnTimer() = default;

    static int getFps() { return kFps; }
    static float getFrameRateForEngineAction() { return 0.033333335f; }
    static int secondsToFrames(double seconds);
    static double framesToSeconds(int frames) { return frames / static_cast<double>(kFps); }

    // The controller is not owned; update reads its auto-play speed (1 without it).
    void attachAutoBattleController(AutoBattleController* controller) { autoBattleController = controller; }

    void startTurn();
    void resetPrevFrameRealTime();
    // Defined beside the controller it reads (Scene/quest/TurnTimerUpdate.cpp).
    void update();
    void startFever();
    void turnBack(double seconds);
    void logClearPiece() { framesSinceClear = 0; }
    bool isShowHint() const;
    int getRemainingFrames() const;
    double getRemainingTime() const { return framesToSeconds(getRemainingFrames()); }
    int getTotalFrames() const;
    int getRemainingSecondsForCountdownClock() const;
    float getRemainingRate() const;
    void setTurnTime(double seconds) { turnFrames = secondsToFrames(seconds); }
    double getTurnTime() const { return framesToSeconds(turnFrames); }
    void setFeverTime(double seconds) { feverFrames = secondsToFrames(seconds); }
    double getFeverTime() const { return framesToSeconds(feverFrames); }
    float getFeverProgressRate() const;
    void forceFinishTurn();
    float getElapsedFrames() const { return elapsedFrames; }

private:
    AutoBattleController* autoBattleController = nullptr;
    int initialTurnFrames = 0;
    int turnFrames = 0;
    float remainingFrames = 0;
    int feverFrames = 0;
    int feverExtensionFrames = 0;
    float feverRemainingFrames = 0;
    bool inFever = false;
    double prevFrameRealTime = 0;
    float elapsedFrames = 1;
    float framesSinceClear = 0;
};
