#pragma once
// One row of a score-mode ranking: place, name, title, weekly high score and leader prince,
// the heart button that gives that player an orb, and on the player's own row the score
// button of the play history.
#include <functional>

#include "Classes/pelmora/constants/OrbSendableStatusType.h"
#include "Classes/pelmora/parts/common/PartsBase.h"

class ScoreModeItem : public PartsBase {
public:
    using Callback = std::function<void(ScoreModeItem*)>;
    static constexpr const char* kLayout = "ccbi/parts/scoremode/ScoreModeItem";
    // The score-border marker: the last row of a score band.
    enum DispType : int {
        SCORE_BORDER_3M = 0,
        SCORE_BORDER_2M = 1,
        SCORE_BORDER_1M = 2,
        SCORE_BORDER_NONE = 3
    };

    static ScoreModeItem* create() { return engine::createAutoreleased<ScoreModeItem>(); }
    const char* getTypeName() const override { return "ScoreModeItem"; }

    virtual Callback getCallbackOnHeart() const { return _onHeart; }
    virtual void setCallbackOnHeart(Callback cb) { _onHeart = std::move(cb); }
    virtual Callback getCallbackOnScore() const { return _onScore; }
    virtual void setCallbackOnScore(Callback cb) { _onScore = std::move(cb); }
    virtual engine::ValueMap getValueMap() const { return _row; }
    virtual void setValueMap(const engine::ValueMap& row) { _row = row; }
    virtual OrbSendableStatusType getOrbSendableStatus() const { return _status; }

    void onEnter() override { PartsBase::onEnter(); }
    void btnEvent(engine::Ref* sender, unsigned int event) override;

    void setDispData(const engine::ValueMap& row, DispType border);
    void updateHeartData(OrbSendableStatusType status);

    // The marker of row r of a list: only with two rows after it, by its score band and the
    // next row's score.
    static DispType borderOf(const engine::ValueVector& rows, std::size_t r);

private:
    Callback _onHeart;
    Callback _onScore;
    engine::ValueMap _row;
    OrbSendableStatusType _status = ORB_ALREADY_SENT;
};
