// The still of a line: its fade in and out and the camera moves over it, and the stills
// of a card's family that the player owns.
#include <algorithm>
#include <set>

#include "Classes/pelmora/Scene/scenario/ScenarioLayer.h"
#include "Classes/pelmora/data/card/MCardEvolutionCustomDao.h"
#include "Classes/pelmora/data/story/MCardStillCustomDao.h"
#include "Classes/pelmora/data/story/MStillCameraWorkDao.h"
#include "Classes/pelmora/data/story/TGetStillDao.h"
#include "Classes/pelmora/logic/CardSelectLogic.h"
#include "Classes/pelmora/logic/StoryDesignVersionLogic.h"
#include "Classes/pelmora/logic/StoryStillLogic.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/widget/CharByCharLabel.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"

namespace {
constexpr float kStillFade = 0.8f;

void fadeFromNothing(engine::Node* node) {
    if (!node) return;
    // FadeIn starts from the current opacity, so without this a node already opaque would show no
    // fade.
    node->setOpacity(0);
    node->runAction(engine::FadeIn::create(kStillFade));
}
} // namespace

// Plays at most one camera step per call and combines it with the line's fade. Repeated calls for
// the same line walk through its steps in order, with _stillCameraWorkIndex naming the next one.
void ScenarioLayer::updateStillCameraWork(const MStoryText& line) {
    if (getUnusualCutinTypeFromStoryText(line) != 18 && line.stillId == 0) return;
    auto* still = _stillImage.get();
    const bool stillDesign =
        StoryDesignVersionLogic::needToChangeStillDesign(_story.designVersion, line.forceDesignVersion);
    engine::Node* balloon = _stillBalloon.get();
    // Fading out wins over fading in: it drops the camera steps and returns, so a line with both
    // flags only fades out.
    if (line.stillFadeOut == 1) {
        _stillCameraWorks.clear();
        _stillCameraWorkIndex = 0;
        _isStillCameraMode = false;
        if (still) {
            still->setOpacity(255);
            still->runAction(engine::FadeOut::create(kStillFade));
        }
        if (engine::Node* window = stillDesign ? _textPlayNode.get() : nullptr) {
            // Without cascading, the fade would change the window node alone and leave its
            // children fully opaque.
            window->setCascadeOpacityEnabled(true);
            fadeFromNothing(window);
        }
        return;
    }
    std::vector<engine::FiniteTimeAction*> chain;
    const bool fadeIn = line.stillFadeIn == 1;
    if (fadeIn) {
        if (_messageLabel) _messageLabel->finish();
        // The callback is instant and starts the fades as separate actions, so a camera step
        // placed after it runs at the same time as the fade.
        chain.push_back(engine::CallFunc::create([still, balloon, stillDesign] {
            fadeFromNothing(still);
            if (stillDesign) fadeFromNothing(balloon);
        }));
    } else {
        // An earlier fade-out may have left the still at zero, so a line without a fade-in
        // restores full opacity.
        if (stillDesign && balloon) balloon->setOpacity(255);
        if (still) still->setOpacity(255);
    }
    if (!still) return;
    if (!_stillCameraWorks.empty() && still->getNumberOfRunningActions() > 0) {
        // The index already points at the next step, so the one still moving is one before it:
        // index 2 means step 1 is playing. It must be stopped before configureStillCameraMode,
        // which may replace the list.
        const std::size_t playing =
            _stillCameraWorkIndex > 0 ? static_cast<std::size_t>(_stillCameraWorkIndex - 1) : 0;
        if (playing < _stillCameraWorks.size()) {
            StoryStillLogic::forceStopCameraWorkAction(_stillCameraWorks[playing], still);
            still->setOpacity(255);
        }
    }
    configureStillCameraMode(line);
    if (_isStillCameraMode && _stillCameraWorkIndex < static_cast<int>(_stillCameraWorks.size())) {
        const MStillCameraWork& work = _stillCameraWorks[static_cast<std::size_t>(_stillCameraWorkIndex)];
        if (engine::FiniteTimeAction* step = StoryStillLogic::findCameraWorkAction(work, still, nullptr)) {
            // A jump to a framing goes before the fade, so the still fades in where it stands.
            const bool first = fadeIn && (_stillCameraWorks.front().cameraWorkType == 0 ||
                                          _stillCameraWorks.front().cameraWorkType == 1);
            chain.insert(first ? chain.begin() : chain.end(), step);
        }
        ++_stillCameraWorkIndex;
        // A single step leaves nothing for a later call, so the mode ends here; otherwise it stays
        // on and the index check above stops after the last step.
        if (_stillCameraWorks.size() == 1) _isStillCameraMode = false;
    }
    if (!chain.empty()) still->runAction(engine::Sequence::create(chain));
}

void ScenarioLayer::configureStillCameraMode(const MStoryText& line) {
    // The list already belongs to this line, so it and the index are kept; rebuilding it would
    // start again from the first step.
    if (!_stillCameraWorks.empty() && _stillCameraWorks.front().unitId == line.unitId &&
        _stillCameraWorks.front().seqNo == line.seqNo)
        return;
    _stillCameraWorks.clear();
    auto [it, end] = MStillCameraWorkDao::selectAll();
    for (; it != end; ++it)
        if (it->second.unitId == line.unitId && it->second.seqNo == line.seqNo)
            _stillCameraWorks.push_back(it->second);
    if (_stillCameraWorks.empty()) {
        _isStillCameraMode = false;
        return;
    }
    // The caller relies on this order for both front() and the index. Steps with equal numbers
    // keep their table order.
    std::stable_sort(_stillCameraWorks.begin(), _stillCameraWorks.end(),
                     [](const MStillCameraWork& a, const MStillCameraWork& b) {
                         return a.cameraWorkSeqNo < b.cameraWorkSeqNo;
                     });
    _stillCameraWorkIndex = 0;
    _isStillCameraMode = true;
}

// Collects the player's stills in three steps: base cards, the cards their evolution rows lead to,
// and the stills of those cards. With fromMainCard the search starts from the main card of the
// given one.
std::vector<int> ScenarioLayer::getStillIdListByCardId(long cardId, bool fromMainCard) const {
    std::vector<int> out;
    const std::int64_t main = fromMainCard ? CardSelectLogic::getMainCardId(cardId) : cardId;
    // Two bases may lead to the same card; the set looks it up once and makes the result follow
    // ascending card ids.
    std::set<std::int64_t> family;
    for (std::int64_t base : CardSelectLogic::getAllBaseCardIdList(main))
        for (const MCardEvolution& row : MCardEvolutionCustomDao::selectByCardId(base))
            family.insert(row.evoAfterCardId);
    const auto account = PlatformUtils::getAccountId<long long>();
    // Only stills with a record under the current account are returned; a family with none gives
    // an empty list.
    for (std::int64_t card : family)
        for (const MCardStill& row : MCardStillCustomDao::selectByCardId(card))
            if (TGetStillDao::isById(account, row.stillId)) out.push_back(row.stillId);
    return out;
}
