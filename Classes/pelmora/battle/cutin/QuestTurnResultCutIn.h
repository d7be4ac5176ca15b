#pragma once
// After the player's trace: the turn's chain count pops as a number and is graded Nice,
// Great, Excellent or Fantastic with the speaking prince (or the whole party), a line of
// its voice text and its voice; a turn without a chain says so instead.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "Classes/zelklib/layer/CutInLayer.h"

enum class CardVoiceType : int; // declared in data/card/CardTypes.h
class HitImageNumber;
class PartsBase;
class QuestPlayer;
namespace engine {
class Sequence;
class Sprite;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class QuestTurnResultCutIn : public CutInLayer {
public:
    enum Grade { kGradeNone = 0, kGradeNice = 1, kGradeGreat = 2, kGradeExcellent = 3, kGradeFantastic = 4 };
    struct Thresholds {
        int nice = 0;
        int great = 0;
        int excellent = 0;
        int fantastic = 0;
    };

    static QuestTurnResultCutIn* create(int chainCount, std::int64_t cardId,
                                        const std::vector<QuestPlayer*>& party,
                                        const std::function<void(int)>& onComplete);
    ~QuestTurnResultCutIn() override;
    const char* getTypeName() const override { return "QuestTurnResultCutIn"; }

    void onEnter() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void buildViews() override;
    void startAnimation() override {}
    void endAnimation() override;

    void timeUpActionHandle(engine::Node*);
    void removeEffectAction(engine::Node* node);
    // The pop of the no-chain picture, then the end.
    engine::Sequence* createNoChainAction();
    // The pop of the chain number: the grade at its peak, the voices 0.5 s later, then away.
    engine::Sequence* createChainNumberAction();
    // A random voice row's text, "" when the row has no voice file.
    static std::string getVoiceText(std::int64_t cardId, CardVoiceType type);
    // A random voice row's file, "" when it has none.
    static std::string getVoiceFile(std::int64_t cardId, CardVoiceType type);
    void playPlayerVoice(std::int64_t cardId, CardVoiceType type);
    void playVoiceSelector();
    void handleVoiceQueue(float dt);

    static const char* layoutPath(Grade grade);
    HitImageNumber* getChainNumber() const { return _chainNumber; }
    engine::Sprite* getNoChainSprite() const { return _noChain; }
    const std::deque<std::string>& getVoiceQueue() const { return _voiceQueue; }
    float getEndDelay() const { return _endDelay; }

private:
    friend struct testsupport::TestAccess;
    void showGrade();

    QuestTurnResultCutIn(int chainCount, std::int64_t cardId, const std::vector<QuestPlayer*>& party);

    // Thresholds as the tuning table gives them ("ResultNice.Great", "ResultExc.Fanta").
    static Thresholds readThresholds();
    // First Fantastic slot (1-6) for a party of n, the members filling on from it.
    static int firstFantasticSlot(int n) { return (6 - n) / 2 + 1; }
    // Graded by the thresholds the game state holds now.
    Grade getGrade() const;
    static Grade gradeOf(int chainCount, const Thresholds& t);

    engine::Sprite* _noChain = nullptr;     // child
    HitImageNumber* _chainNumber = nullptr; // child
    int _chainCount = 0;
    std::vector<QuestPlayer*> _party; // not owned: the battle keeps them
    std::int64_t _cardId = 0;
    bool _built = false;
    std::deque<std::string> _voiceQueue;
    float _endDelay = 0.1f;
};
