#pragma once
// The end of the timed date puzzle: the points pop as a number, then the result layout,
// which tells the date screen when to show the prince of the ending.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "Classes/zelklib/layer/CutInLayer.h"

class HitImageNumber;
enum class CardVoiceType : int;
namespace engine {
class FiniteTimeAction;
}

class DateTurnResultCutIn : public CutInLayer {
public:
    using EndingCallback = std::function<void(DateTurnResultCutIn*)>;
    static constexpr const char* kLayoutPath = "ccbi/parts/quest/date/DateQuestResult";

    static DateTurnResultCutIn* create(int points, const std::function<void(int)>& onComplete);
    const char* getTypeName() const override { return "DateTurnResultCutIn"; }

    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    void startAnimation() override {}
    void endAnimation() override;
    virtual EndingCallback getCallbackOnShowEndingPrince() const { return _ending; }
    virtual void setCallbackOnShowEndingPrince(EndingCallback callback) { _ending = std::move(callback); }

    void timeUpActionHandle(engine::Node*);
    void removeEffectAction(engine::Node* node);
    void showResult();
    void playVoiceSelector() {}
    void handleVoiceQueue(float dt);
    // As the turn result cut-in's: a random voice row's text (with a voice file), or its cue
    // queued for playing.
    std::string getVoiceText(std::int64_t cardId, CardVoiceType type);
    void playPlayerVoice(std::int64_t cardId, CardVoiceType type);
    const std::deque<std::string>& getVoiceQueue() const { return _voiceQueue; }
    // The points number's pop, result and fade.
    engine::FiniteTimeAction* createPointNumberAction();

private:
    explicit DateTurnResultCutIn(int points);

    HitImageNumber* _pointNumber = nullptr; // child
    int _points = 0;
    bool _built = false;
    std::deque<std::string> _voiceQueue;
    float _endDelay = 0;
    EndingCallback _ending;
};
