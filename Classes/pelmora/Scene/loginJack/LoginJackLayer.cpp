/*
 * Plays one queued promotion as a chain of stages driven by the number in _state. nextState is the
 * one place that moves from stage to stage: it sets the new state first and then starts that
 * stage, which comes back to nextState from an animation end, a tap, or at once when it has
 * nothing to show. All stages but the transition share the single slot _currentPart, and
 * _entryIndex counts through the princes and later through the memory pieces. Pictures are
 * preloaded before the screen opens, and the last stage reports to the server and opens the next
 * promotion or leaves.
 */
#include "Classes/pelmora/Scene/loginJack/LoginJackLayer.h"

#include <climits>

#include "Classes/DefineFunc.h"
#include "Classes/pelmora/Config/ConfigLoginJack.h"
#include "Classes/pelmora/Scene/startup/LoginSequenceManager.h"
#include "Classes/pelmora/core/BlurShader.h"
#include "Classes/pelmora/core/PelmoraResourceUtil.h"
#include "Classes/pelmora/data/MCvDao.h"
#include "Classes/pelmora/data/MCvInsideDao.h"
#include "Classes/pelmora/data/card/CardTypes.h"
#include "Classes/pelmora/data/card/MCardDao.h"
#include "Classes/pelmora/data/card/MCardEvolutionDao.h"
#include "Classes/pelmora/data/card/MVoiceDao.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/parts/common/DispUtils.h"
#include "Classes/pelmora/parts/common/PartsBase.h"
#include "Classes/pelmora/parts/common/ResourcePreloader.h"
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "Classes/zelklib/scene/ApplicationManager.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/RenderTexture.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/scene/Director.h"
#include "file-magic-pro/SafePathJoin.h"

namespace {

// Compared with the previous scene's id in onLoginjackEndProcess, to choose between going back
// there and resuming the login sequence.
constexpr int kEventTopSceneType = 141;
constexpr const char* kClosingLayout = "ccbi/parts/anim/loginJack/loginJackClosing";
constexpr const char* kFrameDefault3Layout = "ccbi/parts/prince/memopi/MemopiStillFrameDefault3";
constexpr const char* kFrameDefault5Layout = "ccbi/parts/prince/memopi/MemopiStillFrameDefault5";

} // namespace

namespace {
// Passed when a prince's base card is registered for preloading; the evolved cards are registered
// with kPictureKind instead.
constexpr unsigned kAllCardKinds = 7;
constexpr unsigned kPictureKind = 1;
constexpr const char* kDefaultTimeline = "Default Timeline";

PelmoraSoundManager* sound() {
    return PelmoraSoundManager::getInstance();
}

// Asks the config afresh on each call instead of keeping a copy, so callers see the promotion the
// config holds at that moment.
const ConfigLoginJack::LoginjackInfo& entry() {
    return ConfigLoginJack::getInstance()->getLoginjack();
}

bool rareFive(long memoryPieceId) {
    return MMemoryPieceDao::selectById(memoryPieceId).rare == 5;
}

// The backgrounds are named by the server: only a plain name inside the resources is read.
bool isPlainName(const std::string& name) {
    // An empty name gives false without a log line, since it only means that no picture was named.
    // A name that passes the path check gives true. Everything else is logged and refused.
    if (name.empty() || SafePathJoin::isSafeRelativeName(name)) return !name.empty();
    engine::log(engine::LogLevel::Error, "LoginJackLayer: refused picture name \"%s\"", name.c_str());
    return false;
}

// When the name is empty or refused nothing is set, and the part keeps the background its layout
// came with.
void setBackground(PartsBase* part, const std::string& name) {
    if (isPlainName(name)) part->setImg("_background", name);
}
} // namespace

// --- LoginJackImageLoader ---

LoginJackImageLoader::LoginJackImageLoader() = default;

// The loader and the closing stage both go by the name the server gave; this turns it into a path
// below the cache folder, or into an empty string when the join is refused.
std::string LoginJackImageLoader::closingImagePath(const std::string& name) {
    std::string path;
    if (!SafePathJoin::join(getCachePath(), name, path)) return {};
    return path;
}

// The download is started even with an empty target list, because the screen's entry waits for
// done. A promotion without a closing picture, or with a refused name, therefore still gets
// through.
void LoginJackImageLoader::load(const std::function<void()>& done) {
    std::list<TargetInfo> targets;
    const std::string& name = entry().closingImageId;
    TargetInfo target;
    if (!name.empty() && makeVolatileTarget(name, target)) targets.push_back(target);
    downloadFiles(targets, done);
}

// --- LoginJackLayer ---

LoginJackLayer* LoginJackLayer::create() {
    return engine::createAutoreleased<LoginJackLayer>();
}

LoginJackLayer::LoginJackLayer() : _imageLoader(new LoginJackImageLoader()) {
    _imageLoader->release(); // the holder keeps the one reference
}

// Takes this screen out as delegate so that a reply arriving later does not call into a destroyed
// object.
LoginJackLayer::~LoginJackLayer() {
    // Only while the report is on its way: asking otherwise would make a fresh list.
    if (_reporting) ConfigLoginJack::getInstance()->setDelegate(nullptr);
}

// Registers what the stages will show, then downloads in two steps: first the cards and memory
// pieces, then the closing picture. Only the end of the second step sets _preloadFinished, which
// is what isFinishedPreloadResource reports. An evolved form is registered only if the card has a
// row for it, the same test startPrinceInfo makes before it draws that form.
void LoginJackLayer::startPreloadResource() {
    ConfigLoginJack* config = ConfigLoginJack::getInstance();
    ResourcePreloader* preloader = getResourcePreloader();
    if (config->isExistPrince()) {
        for (const ConfigLoginJack::LoginjackPrinceInfo& prince : entry().princeList) {
            preloader->registerCard(static_cast<long>(prince.cardId), kAllCardKinds, false);
            for (CharacterType form : {CharacterType::Sun, CharacterType::Moon}) {
                if (!MCardEvolutionDao::isById(prince.cardId, form)) continue;
                preloader->registerCard(
                    static_cast<long>(MCardEvolutionDao::selectById(prince.cardId, form).evoAfterCardId),
                    kPictureKind, false);
            }
        }
    }
    if (config->isExistMemopi())
        for (const ConfigLoginJack::LoginjackMemopiInfo& memopi : entry().memopiList)
            preloader->registerMemopi(static_cast<long>(memopi.memoryPieceId));
    // The preloader and the image loader go with the screen and cancel what is left.
    preloader->download([this] { _imageLoader->load([this] { _preloadFinished = true; }); }, true, true);
}

// Silences the music of the screen before. The promotion's own music starts in nextState when the
// prince stage begins, so the opening plays without any.
void LoginJackLayer::buildViews() {
    PelmoraCoreLayer::buildViews();
    sound()->stopBGMNoWait(true);
}

// The state starts at 0, so this first step leads to the opening.
void LoginJackLayer::onEnter() {
    PelmoraCoreLayer::onEnter();
    nextState();
}

// The voice poll is taken off and its flag cleared together; the flag alone decides whether a poll
// may be scheduled again.
void LoginJackLayer::onExit() {
    PelmoraCoreLayer::onExit();
    if (_voicePolling) unschedule(schedule_selector(LoginJackLayer::waitVoice));
    _voicePolling = false;
    _childPartsNode = nullptr;
}

// Claims only the node the stage parts are hung into. For any other name it returns false, which
// tells the layout reader that the member was not taken here.
bool LoginJackLayer::onAssignCCBMemberVariable(engine::Ref* target, const char* name, engine::Node* node) {
    if (target != this || !name || std::string(name) != "_childPartsNode") return false;
    _childPartsNode = node;
    return true;
}

std::string LoginJackLayer::convertLineBreaks(const std::string& text) {
    return StrUtil::expandLineBreaks(text);
}

// On a failed load _currentPart is left null, so callers must test the result; they skip their
// stage or entry in that case, and a broken layout does not stop the sequence.
PartsBase* LoginJackLayer::replaceCurrentPart(const char* layout) {
    if (PartsBase* old = _currentPart.get()) {
        // The old part may be the one whose callback got here: it lives to the frame's end.
        old->retain();
        old->autorelease();
        old->removeFromParent();
    }
    _currentPart = dynamic_cast<PartsBase*>(PartsBase::loadUI(layout));
    if (!_currentPart) {
        engine::log(engine::LogLevel::Error, "LoginJackLayer: stage part \"%s\" cannot be read; skipped",
                    layout);
        return nullptr;
    }
    if (_childPartsNode) _childPartsNode->addChild(_currentPart.get());
    return _currentPart.get();
}

// Accepts null, so callers can pass the result of a dynamic_cast without testing it.
void LoginJackLayer::scaleForFullScreen(engine::Node* node) {
    if (node && DefineFunc::getInstance()->isFullScreen()) node->setScale(kFullScreenScale, kFullScreenScale);
}

// States: 0 not started, 1 opening, 2 opening that a touch may end, 3 princes, 4 transition, 5
// memory pieces, 6 closing picture, 7 finished. The state is set before the stage is started
// because a stage with nothing to show calls back into here at once. Without an opening, for
// example, 0 becomes 1, startOpening returns here, and 1 becomes 3 within the same call.
void LoginJackLayer::nextState() {
    switch (_state) {
    case 0:
        _state = 1;
        startOpening();
        break;
    case 1:
    case 2:
        _state = 3;
        sound()->playLimitedBGM("00002", std::to_string(entry().loginjackId), true);
        // Reset before the stage starts, since startPrinceInfo reads it to pick its prince. The
        // memory piece stage does the same with the shared counter.
        _entryIndex = 0;
        startPrinceInfo();
        break;
    case 3:
        _state = 4;
        startTransitionEffect();
        break;
    case 4:
        _state = 5;
        _entryIndex = 0;
        startMemopiInfo();
        break;
    case 5:
        _state = 6;
        startClosing();
        break;
    case 6:
        _state = 7;
        sceneEnd();
        break;
    default:
        break;
    }
}

void LoginJackLayer::startOpening() {
    if (!ConfigLoginJack::getInstance()->isExistOpening()) {
        nextState();
        return;
    }
    PartsBase* part = replaceCurrentPart(kOpeningLayout);
    if (!part) {
        nextState();
        return;
    }
    setBackground(part, entry().backgroundImageId);
    part->setText("_openingText", convertLineBreaks(entry().openingText));
    part->setCallFuncCcb([](engine::Node*, PartsBase*) { sound()->playSE("17016", false); });
    // The timeline decides from when the opening can be skipped: only after this callback is the
    // state 2, and onTouchBegan takes no touch in state 1.
    part->setCallFuncCcb2([this](engine::Node*, PartsBase*) {
        if (_state == 1) _state = 2;
    });
    // The state test keeps the end of the animation from advancing a second time when a touch has
    // already moved the sequence on.
    part->setAnimCallback([this](const char*) {
        if (_state == 1 || _state == 2) nextState();
    });
    DispUtils::PartsRunSequenceOrEnd(part, kDefaultTimeline);
    scaleForFullScreen(dynamic_cast<engine::Sprite*>(part->getObject("_background")));
}

// Shows the prince at _entryIndex in a freshly loaded part, so it runs once per prince. The voice
// line is started from the part's timeline; when the animation ends, polling begins, and the next
// prince follows once the voice is silent. A click on the part does not wait for either.
void LoginJackLayer::startPrinceInfo() {
    ConfigLoginJack* config = ConfigLoginJack::getInstance();
    if (!config->isExistPrince()) {
        nextState();
        return;
    }
    PartsBase* part = replaceCurrentPart(kPrinceInfoLayout);
    if (!part) {
        nextState();
        return;
    }
    part->setAnimCallback([this](const char*) {
        // The animation may report more than one end; the flag keeps the poll from being scheduled
        // twice.
        if (_voicePolling) return;
        _voicePolling = true;
        schedule(schedule_selector(LoginJackLayer::waitVoice), kVoicePollSeconds);
    });
    part->setCallbackOnClickBtn([this](PartsBase*, engine::Ref*, unsigned int) { nextPrinceInfo(); });
    DispUtils::PartsRunSequenceOrEnd(part, kDefaultTimeline);

    setBackground(part, entry().backgroundImageId);
    if (auto* background = dynamic_cast<engine::Sprite*>(part->getObject("_background"))) {
        const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        engine::Node* parent = background->getParent();
        // The blurred copy goes to the very bottom of the same parent and takes the place of the
        // sharp background. If no copy can be made, the sharp one stays.
        if (engine::RenderTexture* blurred = BlurShader::blurCreate(
                background, engine::Vec2(0, 0), engine::Vec2(visible.width / 2, visible.height / 2), 1)) {
            if (parent) parent->addChild(blurred, INT_MIN);
            background->removeFromParent();
        }
    }

    // The checked access holds because nextPrinceInfo comes back here only while _entryIndex is
    // below the size of the list.
    const ConfigLoginJack::LoginjackPrinceInfo& prince =
        entry().princeList.at(static_cast<std::size_t>(_entryIndex));
    for (const char* member : {"_princeNormal", "_princeNormal2"})
        if (auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member)))
            PelmoraResourceUtil::setCardFullImage(sprite, prince.cardId, kFullImageSituation);
    struct Form {
        CharacterType type;
        const char* plain;
        const char* additive;
    };
    for (const Form& form : {Form{CharacterType::Sun, "_princeSun", "_princeSun2"},
                             Form{CharacterType::Moon, "_princeMoon", "_princeMoon2"}}) {
        // A prince without this evolved form leaves its sprites as the layout made them.
        if (!MCardEvolutionDao::isById(prince.cardId, form.type)) continue;
        const std::int64_t evolved = MCardEvolutionDao::selectById(prince.cardId, form.type).evoAfterCardId;
        for (const char* member : {form.plain, form.additive})
            if (auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(member)))
                PelmoraResourceUtil::setCardFullImage(sprite, evolved, kFullImageSituation);
        // Both sprites of a form carry the same picture; the additive one differs only in its
        // blend function.
        if (auto* sprite = dynamic_cast<engine::Sprite*>(part->getObject(form.additive)))
            sprite->setBlendFunc(engine::BlendFunc{770, 1});
    }
    const std::string cutin = PelmoraResourceUtil::getCardImagePath(prince.cardId, 0);
    part->setImg("_cutinPrince", cutin);
    part->setImg("_cutinShadow", cutin);
    if (auto* text = dynamic_cast<engine::Label*>(part->getObject("_princeText"))) {
        text->setLineHeight(text->getSystemFontSize() * 2);
        text->setString(prince.text);
    }
    auto [cv, cvEnd] = MCvInsideDao::selectAll();
    // Takes the first voice actor row of this card and stops there. A card called A voiced by B
    // gives "A/CV:B". Without such a row the name is neither set nor made visible here.
    for (; cv != cvEnd; ++cv) {
        if (cv->second.cardId != prince.cardId) continue;
        part->setText("_princeName", MCardDao::selectById(prince.cardId).name +
                                         "/CV:" + MCvDao::selectById(cv->second.cvId).cvName);
        part->setNodeVisible("_princeName", true);
        break;
    }
    // Copied into the callback, which runs later from the timeline and must not depend on a local
    // that is gone by then.
    const std::string voice = MVoiceDao::selectById(prince.voiceId).voiceFileId;
    part->setCallFuncCcb([voice](engine::Node*, PartsBase*) { sound()->playVOICE(voice.c_str()); });
    part->setCallFuncCcb2([](engine::Node*, PartsBase*) { sound()->playSE("17017", false); });
}

// Called every 0.3 seconds after the prince's animation has ended. It does not stop itself:
// nextPrinceInfo takes it off the schedule.
void LoginJackLayer::waitVoice(float) {
    if (sound()->isPlayingVOICE()) return;
    nextPrinceInfo();
}

// Reached by a click or by the voice poll. The state test drops a call that comes after the stage
// is over, and the poll is removed first so that it cannot skip the following prince. With two
// princes the index goes 0 to 1 and shows the second, then 1 to 2 and leaves the stage. Stopping
// the voice cuts off a line that a click interrupted.
void LoginJackLayer::nextPrinceInfo() {
    if (_state != 3) return;
    if (_voicePolling) unschedule(schedule_selector(LoginJackLayer::waitVoice));
    _voicePolling = false;
    ++_entryIndex;
    if (_entryIndex < static_cast<int>(entry().princeList.size()))
        startPrinceInfo();
    else
        nextState();
    sound()->stopVOICENoWait(true);
}

// Runs at most once per screen, since _transitionPart stays set after the effect is gone. The part
// is added to the layer itself and not to the child parts node, so it keeps playing on top while
// replaceCurrentPart puts the first memory piece underneath.
void LoginJackLayer::startTransitionEffect() {
    if (_transitionPart) {
        nextState();
        return;
    }
    _transitionPart = dynamic_cast<PartsBase*>(PartsBase::loadUI(kTransitionLayout));
    if (!_transitionPart) {
        engine::log(engine::LogLevel::Error, "LoginJackLayer: transition \"%s\" cannot be read; skipped",
                    kTransitionLayout);
        nextState();
        return;
    }
    // One callback for both halves: "IN" starts "OUT" and the memory pieces underneath, "OUT"
    // takes the effect away.
    _transitionPart->setAnimCallback([this](const char* name) {
        const std::string sequence = name ? name : "";
        if (sequence == "IN") {
            DispUtils::PartsRunSequenceOrEnd(_transitionPart.get(), "OUT");
            nextState();
        } else if (sequence == "OUT" && _transitionPart) {
            // The callback belongs to the part being removed, so the part is kept alive until the
            // frame ends.
            PartsBase* done = _transitionPart.get();
            done->retain();
            done->autorelease();
            done->removeFromParent();
        }
    });
    DispUtils::PartsRunSequenceOrEnd(_transitionPart.get(), "IN");
    addChild(_transitionPart.get());
}

// Shows the intro of the piece at _entryIndex. When the intro's animation ends, endMemopiInfo
// follows with the detail of the same piece.
void LoginJackLayer::startMemopiInfo() {
    ConfigLoginJack* config = ConfigLoginJack::getInstance();
    if (!config->isExistMemopi()) {
        nextState();
        return;
    }
    const auto& list = entry().memopiList;
    if (_entryIndex >= static_cast<int>(list.size())) {
        startClosingMemopi();
        return;
    }
    PartsBase* part = replaceCurrentPart(kMemopiIntroLayout);
    if (!part) {
        nextState();
        return;
    }
    DispUtils::PartsRunSequenceOrEnd(part, kDefaultTimeline);
    const ConfigLoginJack::LoginjackMemopiInfo& memopi = list[static_cast<std::size_t>(_entryIndex)];
    part->setImg("memopi", MemopiResourceManager::getInstance()->getMemopiImagePath(memopi.memoryPieceId));
    part->setText("memopiText", memopi.text);
    part->setNodeVisible("text_node", !memopi.text.empty());
    part->setCallFuncCcb2([](engine::Node*, PartsBase*) { sound()->playSE("17017", false); });
    // The captured pointer is only compared with _currentPart and never followed, so a late
    // callback from a part already replaced does nothing.
    part->setAnimCallback([this, part](const char*) {
        if (_state == 5 && _currentPart == part) endMemopiInfo();
    });
    // A tap on the intro passes over the detail as well: it goes to the next piece, or out of the
    // stage when this was the last.
    part->setCallbackOnClickBtn([this, part](PartsBase*, engine::Ref*, unsigned int) {
        if (_state != 5 || !(_currentPart == part)) return;
        if (_entryIndex + 1 < static_cast<int>(entry().memopiList.size()))
            nextMemopiInfo();
        else
            nextState();
    });
    scaleForFullScreen(dynamic_cast<PartsBase*>(part->getObject("node_bg")));
}

// Replaces the intro with the detail view of the same piece, so _entryIndex is not moved. If the
// layout cannot be read, the piece is left out and the next one follows.
void LoginJackLayer::endMemopiInfo() {
    PartsBase* part = replaceCurrentPart(kMemopiDetailLayout);
    if (!part) {
        nextMemopiInfo();
        return;
    }
    DispUtils::PartsRunSequenceOrEnd(part, kDefaultTimeline);
    const long memoryPieceId =
        static_cast<long>(entry().memopiList.at(static_cast<std::size_t>(_entryIndex)).memoryPieceId);
    createMemopi(memoryPieceId);
    const MMemoryPiece& row = MMemoryPieceDao::selectById(memoryPieceId);
    part->setText("txt_name", row.name);
    // Exactly one of the two nodes is visible; every rarity other than 5 uses the one for 4, as
    // createMemopi also does.
    part->setNodeVisible("node_rare_5", row.rare == 5);
    part->setNodeVisible("node_rare_4", row.rare != 5);
    // The detail first plays itself out, then (for the last piece) its "END".
    part->setAnimCallback([this, part](const char* name) {
        if (_state != 5 || !(_currentPart == part)) return;
        if (std::string(name ? name : "") == "END")
            nextState();
        else
            nextMemopiInfo();
    });
    part->setCallbackOnClickBtn([this, part](PartsBase*, engine::Ref*, unsigned int) {
        if (_state == 5 && _currentPart == part) nextMemopiInfo();
    });
    if (auto* background = dynamic_cast<PartsBase*>(part->getObject("node_bg"))) {
        // The tiles are needed only in full screen, where the enlarged background is filled out
        // with them; otherwise they are hidden.
        if (DefineFunc::getInstance()->isFullScreen()) {
            scaleForFullScreen(background);
            background->setNodeVisible("tile_sprite", true);
            background->convertTileNode("tile_sprite", "tile_area_node");
        } else {
            background->setNodeVisible("tile_sprite", false);
        }
    }
}

// The index never moves past the last piece. With two pieces, 0 becomes 1 and the second intro
// starts; the next call finds 1 + 1 equal to the size and plays the ending with the index still at
// 1.
void LoginJackLayer::nextMemopiInfo() {
    if (_entryIndex + 1 >= static_cast<int>(entry().memopiList.size())) {
        startClosingMemopi();
        return;
    }
    ++_entryIndex;
    startMemopiInfo();
}

// Builds three layers in the target node: the picture at -1, the frame at 0 and the change effect
// at 1. Each early return keeps what was added so far, so a failed effect layout still leaves the
// plain picture.
void LoginJackLayer::createMemopi(long memoryPieceId) {
    if (!_currentPart) return;
    const bool five = rareFive(memoryPieceId);
    engine::Node* target = _currentPart->getObject(five ? "memopi_node_5" : "memopi_node_4");
    if (!target) return;
    MemopiStillFrame* still = MemopiStillFrame::create(memoryPieceId, nullptr, false);
    if (!still) return;
    target->addChild(still, -1);
    auto* effect = dynamic_cast<PartsBase*>(PartsBase::loadUI(kChangeEffectLayout));
    auto* frame =
        dynamic_cast<PartsBase*>(PartsBase::loadUI(five ? kFrameDefault5Layout : kFrameDefault3Layout));
    if (!effect) return;
    // The picture itself is the stencil, so the effect shows only within its painted shape.
    engine::ClippingNode* inside = engine::ClippingNode::create(still->getImage());
    inside->setAlphaThreshold(0.f);
    inside->addChild(effect);
    target->addChild(inside, 1);
    effect->setCallFuncCcb([](engine::Node*, PartsBase*) { sound()->playSE("17018", false); });
    effect->runAnimationsForSequenceNamed("start", 0.f);
    if (!frame) return;
    engine::ClippingNode* outside = engine::ClippingNode::create(effect->getObject("image_mask"));
    outside->setAlphaThreshold(0.f);
    // Inverted: the frame shows only where the effect's mask does not cover it, so it gives way as
    // the mask grows. When the effect ends, the frame is hidden altogether.
    outside->setInverted(true);
    outside->addChild(frame);
    target->addChild(outside, 0);
    engine::RefPtr<engine::Node> cover(outside);
    effect->setAnimCallback([cover](const char*) { cover->setVisible(false); });
}

// Loads nothing new: the part already on the screen gets new callbacks and plays its "END"
// timeline. A tap during that timeline moves on at once.
void LoginJackLayer::startClosingMemopi() {
    if (!_currentPart) {
        nextState();
        return;
    }
    PartsBase* part = _currentPart.get();
    part->setAnimCallback([this, part](const char*) {
        if (_state == 5 && _currentPart == part) nextState();
    });
    part->setCallbackOnClickBtn([this, part](PartsBase*, engine::Ref*, unsigned int) {
        if (_state == 5 && _currentPart == part) nextState();
    });
    DispUtils::PartsRunSequenceOrEnd(part, "END");
}

void LoginJackLayer::startClosing() {
    PartsBase* part = replaceCurrentPart(kClosingLayout);
    if (!part) {
        nextState();
        return;
    }
    part->runAnimationsForSequenceNamed(kDefaultTimeline, 0.f);
    // No end callback is set for this stage: it lasts until onTouchEnded calls nextState.
    part->setNodeVisible("_touchText", true);
    const ConfigLoginJack::LoginjackInfo& info = entry();
    auto* background = dynamic_cast<engine::Sprite*>(part->getObject("_background"));
    if (background && isPlainName(info.closingBackgroundImageId)) {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(info.closingBackgroundImageId);
        const float w = background->getContentSize().width;
        const float t = texture ? texture->getContentSize().width : 0.f;
        // Fits the new picture to the width the layout gave the sprite: a 640 wide sprite and a
        // 1280 wide texture give 0.5. A zero width on either side leaves the scale alone.
        if (w > 0 && t > 0) background->setScale(w / t, w / t);
    }
    setBackground(part, info.closingBackgroundImageId);
    // A server name that would lead out of the cache is not read: its picture is left out.
    const std::string closing = LoginJackImageLoader::closingImagePath(info.closingImageId);
    if (!info.closingImageId.empty() && closing.empty())
        part->setNodeVisible("_closingImage", false);
    else
        part->setImg("_closingImage", closing);
    scaleForFullScreen(background);
}

// Without a promotion in the config there is nothing to report and the screen leaves directly.
// Otherwise the sequence waits for eventConnectionEnd.
void LoginJackLayer::sceneEnd() {
    ConfigLoginJack* config = ConfigLoginJack::getInstance();
    if (!config->isExistLoginjack()) {
        onLoginjackEndProcess();
        return;
    }
    config->setDelegate(this);
    _reporting = true;
    config->sendTo(ConfigLoginJack::API_LOGINJACK_SHOW_FINISH, false, false);
}

void LoginJackLayer::eventConnectionEnd(std::string apiPath, engine::Ref*) {
    if (apiPath != ConfigLoginJack::API_LOGINJACK_SHOW_FINISH) return;
    ConfigLoginJack* config = ConfigLoginJack::getInstance();
    // The delegate and the flag are cleared before the config may be destroyed; with the flag
    // still set, the destructor would ask for the instance again and create a new one.
    config->setDelegate(nullptr);
    _reporting = false;
    // A promotion still held after the reply gets a new screen of this same scene type; when none
    // is left the config is dropped and the normal flow goes on.
    if (config->isExistLoginjack()) {
        ApplicationManager::getInstance()->changeSceneExec(SceneBuildInfo(kSceneType, nullptr));
        return;
    }
    ConfigLoginJack::destroyInstance();
    onLoginjackEndProcess();
}

// A player who came from the scene with id 141 returns there; in all other cases the login
// sequence goes on from where it stopped.
void LoginJackLayer::onLoginjackEndProcess() {
    ApplicationManager* app = ApplicationManager::getInstance();
    if (app->getPreviousSceneId() == kEventTopSceneType) {
        app->changePreviousScene();
        return;
    }
    LoginSequenceManager::getInstance()->resumeSequence(this);
}

// A touch is claimed only in state 2, the opening once it may be skipped, and in state 6, the
// closing picture.
bool LoginJackLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (_state != 2 && _state != 6) return false;
    showParticle(kTouchParticle, touch->getLocation(), nullptr);
    sound()->playSE("11001", false);
    return true;
}

void LoginJackLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    // Tested again because the state can change while the finger is down: if the opening ends in
    // between, the state is already 3 and this touch must not skip a prince.
    if (_state == 2 || _state == 6) nextState();
}
