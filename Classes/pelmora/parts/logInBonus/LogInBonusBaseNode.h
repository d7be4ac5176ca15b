#pragma once
// The base of every login bonus presentation and its contract with the login bonus
// screen: the screen hands it a copy of the day's data, polls isNext and isFinished on
// each tap, calls doNext, and may give it a skip and an end-of-animation function.
#include <cstdint>
#include <functional>
#include <string>

#include "Classes/pelmora/data/LogInBonusInfo.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "engine/math/Geometry.h"

class EmotionalPrince;

enum class EventDateTextColorType : int {};
enum class DayTextColorType : int {};
enum class AdventDayTextColorType : int {};
enum class CountdownRewardTextColorType : int {};

class LogInBonusBaseNode : public PartsBase {
public:
    const char* getTypeName() const override { return "LogInBonusBaseNode"; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    using PartsBase::onAssignCCBMemberVariable;
    bool onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) override;

    virtual void setSkipCallback(std::function<void()>) {}
    virtual void setEndAnimationCallback(std::function<void()>) {}
    virtual void doNext() {}
    virtual void setDate(int) {}

    void setLogInBonusInfo(LogInBonusInfo info) { _logInBonusInfo = std::move(info); }
    const LogInBonusInfo& getLogInBonusInfo() const { return _logInBonusInfo; }
    bool isFinished() const { return _finished; }
    bool isNext() const { return _nextReady; }

    static engine::Color3B convertColor(EventDateTextColorType type);
    static engine::Color3B convertColor(DayTextColorType type);
    static engine::Color3B convertColor(AdventDayTextColorType type);
    static engine::Color3B convertColor(CountdownRewardTextColorType type);
    static bool isExcludedImage(const std::string& path);
    // Layout paths from the reply are read only when they are plain relative names.
    static bool isReadableLayoutPath(const std::string& path);
    static std::string findWithoutExcludedPath(const std::string& path);
    // A reply's image name unchanged, or "" (logged) when it is absolute or climbs out of the
    // resources.
    static std::string readableImagePath(const std::string& path);

    // The blinking picture of the card with the face; null when it cannot be made. One whose
    // images are missing is still handed out: a bonus goes on without them.
    static EmotionalPrince* createPrince(std::int64_t cardId, int face, int situation);
    // The same picture anchored at its face centre and added to the holder at the scale;
    // null, and nothing added, without a holder.
    static EmotionalPrince* addPrince(engine::Node* holder, std::int64_t cardId, int face, int situation,
                                      float scale);

protected:
    // The front event of the node's copy; an empty entry when there is none.
    const EventLoginBonusData& currentEvent() const;
    // The event's background picture and its effect layout in place of the one shown.
    void showEventBackground(const EventLoginBonusData& e);

    bool _finished = false;
    LogInBonusInfo _logInBonusInfo;
    bool _nextReady = false;
};
