#pragma once
// The list cells of the score mode's stage select and title list.
#include <functional>

#include "Classes/pelmora/parts/common/PartsBase.h"

class MScoremode;
class MTitle;

// A stage: its weekly high score, kind, quest name, orb cost, new mark and time window.
class ScoreModeSelectItem : public PartsBase {
public:
    static constexpr const char* kLayout = "ccbi/parts/scoremode/ScoreModeSelectItem";
    static ScoreModeSelectItem* create() { return engine::createAutoreleased<ScoreModeSelectItem>(); }
    const char* getTypeName() const override { return "ScoreModeSelectItem"; }
    void setDispData(const MScoremode& stage);
};

// A title: its name, the title points it needs and its reward.
class ScoreModeTitleItem : public PartsBase {
public:
    using Callback = std::function<void(ScoreModeTitleItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/scoremode/ScoreModeTitleItem";
    static ScoreModeTitleItem* create() { return engine::createAutoreleased<ScoreModeTitleItem>(); }
    const char* getTypeName() const override { return "ScoreModeTitleItem"; }

    virtual Callback getCallbackOnHeart() const { return _onHeart; }
    virtual void setCallbackOnHeart(Callback cb) { _onHeart = std::move(cb); }
    virtual Callback getCallbackOnScore() const { return _onScore; }
    virtual void setCallbackOnScore(Callback cb) { _onScore = std::move(cb); }
    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void clearDispData();
    void setDispData(const MTitle& title);

private:
    Callback _onHeart;
    Callback _onScore;
};
