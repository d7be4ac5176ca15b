/*
 * Covers a layer with a loading screen and takes it away again. A cover is a part loaded from a
 * layout plus a black fade, both retained here and added to m_layer if there is one. The show
 * methods go through createLoadingLayer and then set up the part after a cast to its class, so a
 * part that failed to load is passed over. The hide methods store a callback and run an action on
 * the fade that ends in onFinishedLoadingLayer, which drops both nodes and calls back. The walking
 * figure is a child of the part and is not retained, so its pointer must be cleared whenever the
 * part goes.
 */
#include "Classes/pelmora/parts/common/LoadingLayerModule.h"

#include <cstdio>
#include <random>

#include "Classes/pelmora/core/ResourceNames.h"
#include "Classes/pelmora/hideout/HideoutUICharacterViewController.h"
#include "Classes/pelmora/hideout/HideoutWork.h"
#include "Classes/pelmora/logic/TipsLogic.h"
#include "Classes/pelmora/parts/common/LinkBannerParts.h"
#include "Classes/pelmora/parts/common/LoadingShuffle.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/parts/common/PelmoraLoading.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnect.h"
#include "Classes/pelmora/parts/common/PelmoraLoadingConnectSimple.h"
#include "Classes/pelmora/parts/common/PelmoraPrinceLoading.h"
#include "Classes/pelmora/resource/CardResourceManager.h"
#include "Classes/zelklib/layer/LayoutMembers.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

namespace {

// Near the top of the int range, so the fade is drawn over children of the layer that have a lower
// order.
constexpr int kFadeZOrder = 2147483645;
constexpr const char* kBandTile = "images/ui/dec_00069.png";

} // namespace

namespace {

// Null for a type without an entry. DISP_PRINCE_TIPS has none because createLoading builds it
// through its own class; the band form shares the connect layout and gets its pattern from
// createBand.
const char* layoutOf(LoadingLayerModule::LoadingDispType type) {
    switch (type) {
    case LoadingLayerModule::DISP_TIPS:
        return PelmoraLoading::kLayout;
    case LoadingLayerModule::DISP_CONNECT:
    case LoadingLayerModule::DISP_CONNECT_BAND:
        return PelmoraLoadingConnect::kLayout;
    case LoadingLayerModule::DISP_CURTAIN:
        return "ccbi/parts/memopi/MemopiModeMoving";
    case LoadingLayerModule::DISP_TIPS_LANDSCAPE:
        return PelmoraLoading::kLayoutLandscape;
    case LoadingLayerModule::DISP_CONNECT_SIMPLE:
        return PelmoraLoadingConnectSimple::kLayout;
    case LoadingLayerModule::DISP_DOOR:
        return "ccbi/parts/common/PelmoraLoadingDoorOpen";
    case LoadingLayerModule::DISP_CHIBI_MOVING:
        return "ccbi/parts/common/PelmoraChibiMovingLoading";
    default:
        return nullptr;
    }
}

template <class T> void randomShuffle(std::vector<T>& list) {
    // A generator of its own, started from the app's one source.
    std::mt19937 generator(engine::random::shared().next());
    loadingShuffle(list, generator);
}

// Returns a list of its own, so the caller can shuffle it without touching the configuration.
std::vector<std::string> tipsStrings(ConfigTips::Category category) {
    std::vector<std::string> tips;
    for (const engine::Value& v : ConfigTips::getInstance()->getTipsStringList(category))
        tips.push_back(v.asString());
    return tips;
}

// Gone from the layer; the reference goes at the end of the frame, since this may run
// inside an action of the node itself.
template <class T> void dropNode(T*& node) {
    // Null is let through, so callers need not check whether the part or the fade was ever made.
    if (!node) return;
    node->removeFromParentAndCleanup(true);
    node->autorelease();
    // The member itself is cleared through the reference, which is how the later null checks see
    // that the cover is gone.
    node = nullptr;
}

} // namespace

LoadingLayerModule::~LoadingLayerModule() {
    // The nodes stay with the layer's own tear-down.
    if (m_part) m_part->release();
    if (m_fade) m_fade->release();
}

// --- building ---

void LoadingLayerModule::createLoadingLayer(LoadingDispType type, float fadeIn, float fadeOut) {
    // The part has to come first, because createFade sets its visibility.
    createLoading(type);
    createFade(fadeIn, fadeOut);
}

void LoadingLayerModule::createLoading(LoadingDispType type) {
    if (m_part) {
        dropNode(m_part);
        // The figure hangs under the old part, so this pointer would dangle once that part is
        // freed.
        m_character = nullptr;
    }
    engine::Node* root = nullptr;
    if (type == DISP_PRINCE_TIPS) {
        root = PelmoraPrinceLoading::createFromFile();
    } else if (const char* path = layoutOf(type)) {
        root = PartsBase::loadUI(path);
    }
    auto* part = dynamic_cast<PartsBase*>(root);
    // Reached with a null root as well as with a root of another class. m_part is null from here
    // on, but createLoadingLayer still makes the fade, so the hide methods work without a part.
    if (!part) {
        layoutmembers::reportAssertion("Classes/pelmora/parts/common/LoadingLayerModule", __LINE__,
                                       "createLoading");
        return;
    }
    m_part = part;
    m_part->retain();
    if (type == DISP_CONNECT_BAND) createBand();
    if (m_layer) m_layer->addChild(m_part, kLoadingZOrder);
}

// Fills the part's pattern holder with faint tiles cut to the area of the band. createLoading
// calls it right after setting m_part, which is why m_part is not tested here.
void LoadingLayerModule::createBand() {
    engine::Node* parent = m_part->getObject("patternParent");
    auto* band = dynamic_cast<engine::Sprite*>(m_part->getObject("backgroundBand"));
    if (parent && band) {
        // The stencil is a new sprite without the band's scale, so the scale goes into its rect: a
        // band 100 wide at scale 3 needs a stencil 300 wide.
        const engine::Rect rect(0, 0, band->getContentSize().width * band->getScaleX(),
                                band->getContentSize().height * band->getScaleY());
        engine::Sprite* stencil = engine::Sprite::createWithTexture(band->getTexture(), rect);
        if (stencil) {
            stencil->setAnchorPoint(engine::Vec2(0, 0));
            stencil->setPosition(0, 0);
        }
        engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
        // Three rows of eight tiles, 52.5 apart, starting just outside the corner: x runs from
        // -6.5 to 52.5 * 7 - 6.5 = 361 and y from -5 to 100. Whatever reaches past the stencil is
        // cut off.
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 8; ++j) {
                engine::Sprite* tile = engine::Sprite::create(kBandTile);
                if (!tile) continue;
                tile->setScale(0.75f);
                tile->setOpacity(25);
                tile->setPosition(52.5f * static_cast<float>(j) - 6.5f, 52.5f * static_cast<float>(i) - 5.f);
                clip->addChild(tile);
            }
        }
        clip->setPosition(0, 0);
        parent->addChild(clip);
    }
    // The band is shown even when its pattern could not be built.
    m_part->setNodeVisible("loadingBand", true);
}

// The two times choose the starting state. With a fade-in the part stays hidden until the black is
// full; with only a fade-out the screen starts black and the part is already visible; with neither
// the part simply shows.
void LoadingLayerModule::createFade(float fadeIn, float fadeOut) {
    if (m_fade) dropNode(m_fade);
    auto* director = engine::Director::getInstance();
    m_fade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
    m_fade->retain();
    m_fade->setAnchorPoint(engine::Vec2(0, 0));
    m_fade->setPosition(director->getVisibleOrigin());
    m_fade->setContentSize(director->getVisibleSize());
    if (m_layer) m_layer->addChild(m_fade, kFadeZOrder);

    // Looks at m_part when the action runs, not when it is made, so a part that has gone by then
    // is skipped.
    auto showPart = engine::CallFunc::create([this] {
        if (m_part) m_part->setVisible(true);
    });
    if (fadeIn != 0) {
        m_fade->setOpacity(0);
        if (m_part) m_part->setVisible(false);
    } else if (fadeOut == 0) {
        m_fade->setOpacity(0);
        if (m_part) m_part->setVisible(true);
        // No action is needed, but the transparent fade node stays: the hide methods run their own
        // actions on it.
        return;
    } else {
        m_fade->setOpacity(255);
        if (m_part) m_part->setVisible(true);
    }
    // With 0.5 for both times, the black is full at 0.5 s, the part appears, and after the short
    // hold the black clears from 0.6 s to 1.1 s.
    m_fade->runAction(engine::Sequence::create(engine::FadeTo::create(fadeIn, 255), showPart,
                                               engine::DelayTime::create(0.1f),
                                               engine::FadeTo::create(fadeOut, 0), nullptr));
}

// --- connecting indicators ---

void LoadingLayerModule::showLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour,
                                                                    float fadeIn, float fadeOut) {
    createLoadingLayer(DISP_CONNECT, fadeIn, fadeOut);
    if (auto* connect = dynamic_cast<PelmoraLoadingConnect*>(m_part)) connect->setBackGroundColor(colour);
}

// The touch flag must be set after the inner call, since that call replaces the part.
void LoadingLayerModule::showTouchableLoadingConnectLayerWithBackGroundColor(const engine::Color4B& colour,
                                                                             float fadeIn, float fadeOut) {
    showLoadingConnectLayerWithBackGroundColor(colour, fadeIn, fadeOut);
    if (auto* connect = dynamic_cast<PelmoraLoadingConnect*>(m_part)) connect->setTouchEnableFlg(true);
}

void LoadingLayerModule::showLoadingConnectSimpleLayerWithBackgroundColor(const engine::Color4B& colour,
                                                                          float fadeIn, float fadeOut) {
    createLoadingLayer(DISP_CONNECT_SIMPLE, fadeIn, fadeOut);
    if (auto* connect = dynamic_cast<PelmoraLoadingConnectSimple*>(m_part))
        connect->setBackGroundColor(colour);
}

// The cast is to the same class as for the plain connect screen, because both types load the same
// layout.
void LoadingLayerModule::showLoadingConnectLayerWithBand(const engine::Color4B& colour, float fadeIn,
                                                         float fadeOut) {
    createLoadingLayer(DISP_CONNECT_BAND, fadeIn, fadeOut);
    if (auto* connect = dynamic_cast<PelmoraLoadingConnect*>(m_part)) connect->setBackGroundColor(colour);
}

// --- curtain and door ---

void LoadingLayerModule::showCurtainLoadingLayer() {
    // No fade on either side: the part shows at once, and its movement comes from the timelines
    // that the open and close methods start.
    createLoadingLayer(DISP_CURTAIN, 0, 0);
}

void LoadingLayerModule::showDoorLoadingLayer() {
    createLoadingLayer(DISP_DOOR, 0, 0);
}

// Without a part it returns and the callback is not called. The handler is set before the timeline
// starts, so it is in place however short the timeline is.
void LoadingLayerModule::playOnPart(const char* timeline, Callback callback) {
    if (!m_part) return;
    m_part->setAnimCallback([callback](const char*) {
        if (callback) callback();
    });
    m_part->runAnimationsForSequenceNamed(timeline, 0);
}

void LoadingLayerModule::openCurtainLoadingLayer(Callback callback) {
    playOnPart("open", std::move(callback));
}

void LoadingLayerModule::closeCurtainLoadingLayer(Callback callback) {
    playOnPart("close", std::move(callback));
}

void LoadingLayerModule::openDoorLoadingLayer(Callback callback) {
    playOnPart("open", std::move(callback));
}

// --- walking figure ---

bool LoadingLayerModule::showChibiMovingLoadingLayer(const std::string& backgroundName,
                                                     const std::string& characterId, bool facing) {
    // The result tells only whether a figure was placed. False can still leave a cover with its
    // backgrounds on show, which has to be hidden as usual.
    createLoadingLayer(DISP_CHIBI_MOVING, 0, 0);
    // The name comes from the date spot table: one that is not a plain name leaves the
    // layout's own backgrounds.
    if (m_part && (backgroundName.empty() || resourcenames::isPlainName(backgroundName))) {
        static const char* const kMembers[] = {"background_01", "background_02", "background_03",
                                               "background_04", "background_05", "background_06"};
        // Two members share each picture: indexes 0 and 1 give 01, 2 and 3 give 02, 4 and 5 give
        // 03. A name "park" thus puts images/backgrounds/park_01.png in background_01 and
        // background_02.
        for (int i = 0; i < 6; ++i) {
            char path[512];
            std::snprintf(path, sizeof path, "images/backgrounds/%s_%02d.png", backgroundName.c_str(),
                          i / 2 + 1);
            m_part->setImg(kMembers[i], path);
        }
    }
    setupSpine(characterId, facing);
    return m_character != nullptr;
}

// Replaces the figure on the current part. The old one is taken off first, so there are never two,
// and m_character stays null if the new one cannot be placed.
void LoadingLayerModule::setupSpine(const std::string& characterId, bool facing) {
    if (!m_part) return;
    if (m_character) {
        m_character->removeFromParent();
        m_character = nullptr;
    }
    HideoutUICharacterViewController* figure = HideoutUICharacterViewController::createSelectedClothes(
        characterId, HideoutWork::getTargetCharacterClothesId(characterId));
    engine::Node* spineNode = m_part->getObject("_spineNode");
    if (!figure || !spineNode) return; // an unplaced figure would not outlive the frame
    // The parent node is mirrored, not the figure: at scale 0.5, facing gives x 0.5 and the other
    // direction -0.5, while y stays 0.5.
    const float s = spineNode->getScale();
    spineNode->setScaleX(facing ? s : -s);
    spineNode->setScaleY(s);
    figure->setPosition(0, 0);
    spineNode->addChild(figure);
    m_character = figure;
}

// Connects the layout's trigger node to the figure, so that a keyframe showing the node passes its
// custom properties on as a motion. m_character is read on each call, so a figure exchanged by
// setupSpine is used without connecting again.
void LoadingLayerModule::runSpine() {
    if (!m_part) return;
    if (auto* trigger = dynamic_cast<PelmoraTriggerNode*>(m_part->getObject("_walkTriggerNode"))) {
        trigger->triggerAction = [this](const std::map<std::string, engine::Value>& properties) {
            if (m_character) m_character->playMotionByTriggerNode(properties);
        };
    }
}

void LoadingLayerModule::moveChibiLoadingLayer(Callback callback, bool start) {
    // Connected before the timeline starts, so a keyframe at its very beginning is heard too.
    runSpine();
    if (!m_part) return;
    m_part->setAnimCallback([this, callback](const char*) {
        // Without a figure there is neither a pause nor a callback. The false result of
        // showChibiMovingLoadingLayer announces this case, so check it before waiting for the
        // callback.
        if (!m_character) return;
        m_character->pauseMotion();
        if (callback) callback();
    });
    m_part->runAnimationsForSequenceNamed(start ? "start" : "end", 0);
}

// --- tips screens ---

void LoadingLayerModule::showLoadingLayerWithTipsString(const std::vector<std::string>& tips,
                                                        Progress progress, float fadeIn, float fadeOut,
                                                        bool landscape) {
    createLoadingLayer(landscape ? DISP_TIPS_LANDSCAPE : DISP_TIPS, fadeIn, fadeOut);
    if (auto* loading = dynamic_cast<PelmoraLoading*>(m_part)) {
        loading->setTips(tips);
        // An empty function is not passed on, so the screen keeps what it had.
        if (progress) loading->setLodingProgressFunction(std::move(progress));
    }
}

void LoadingLayerModule::showLoadingLayerWithTipsCategory(ConfigTips::Category category, Progress progress,
                                                          float fadeIn, float fadeOut, bool landscape) {
    std::vector<std::string> tips = tipsStrings(category);
    randomShuffle(tips);
    showLoadingLayerWithTipsString(tips, std::move(progress), fadeIn, fadeOut, landscape);
}

// Prefers tips with a prince: a single usable one selects the prince screen and the text tips are
// left out. Rows with card ids 0, 0 and 7 give the prince screen with one tip if card 7 is ready,
// otherwise the tips screen with two texts.
void LoadingLayerModule::showPrinceLoadingLayerWithTipsCategory(TipsPlaceType place, Progress progress,
                                                                float fadeIn, float fadeOut) {
    std::vector<std::string> textTips;
    std::vector<MTips> princeTips;
    CardResourceManager* resources = CardResourceManager::getInstance();
    for (const MTips& row : TipsLogic::getTipsListWithCategory(place)) {
        // Card id 0 means a tip of text alone. A row with a card counts only when its CPK resource
        // exists and needs no update; other rows are dropped, so the screen does not depend on a
        // download.
        if (row.cardId == 0) {
            textTips.push_back(row.tipsText);
        } else if (resources->isExistCardResource(row.cardId, CardResourceManager::CPK) &&
                   !resources->isNeedToUpdate(row.cardId, CardResourceManager::CPK)) {
            princeTips.push_back(row);
        }
    }
    if (!princeTips.empty()) {
        createLoadingLayer(DISP_PRINCE_TIPS, fadeIn, fadeOut);
        if (auto* loading = dynamic_cast<PelmoraPrinceLoading*>(m_part)) {
            randomShuffle(princeTips);
            loading->setDispData(princeTips);
            if (progress) loading->setLodingProgressFunction(std::move(progress));
        }
    } else if (!textTips.empty()) {
        randomShuffle(textTips);
        showLoadingLayerWithTipsString(textTips, std::move(progress), fadeIn, fadeOut, false);
    } else {
        // No usable tip at all: a connect screen on opaque black still covers the layer.
        showLoadingConnectLayerWithBackGroundColor(engine::Color4B(0, 0, 0, 255), fadeIn, fadeOut);
    }
}

// --- hiding ---

void LoadingLayerModule::hideLoadingLayer(Callback callback, float fadeIn, float fadeOut) {
    // Stored before the test for a fade, in place of any callback still waiting.
    m_finishCallback = std::move(callback);
    // Without a cover the callback waits for a later one. A cover whose layout could not be read
    // still has its fade and ends with it: kept waiting, the screen's entry or the request's end
    // behind it (a story's opening among them) would wait for good and strand the player.
    if (!m_fade) return;
    auto finished = engine::CallFunc::create([this] { onFinishedLoadingLayer(); });
    // With either time set, the black closes over the part, the part is hidden beneath it, and the
    // black opens again. Times of 0.3 and 0.2 bring the finish at about 0.5 s.
    if (fadeIn != 0 || fadeOut != 0) {
        auto hidePart = engine::CallFunc::create([this] {
            if (m_part) m_part->setVisible(false);
        });
        m_fade->runAction(engine::Sequence::create(engine::FadeTo::create(fadeIn, 255), hidePart,
                                                   engine::FadeTo::create(fadeOut, 0), finished, nullptr));
    } else {
        if (m_part) m_part->setVisible(false);
        // Going through an action instead of a direct call lets this method return before the
        // nodes are dropped and the callback runs.
        m_fade->runAction(engine::Sequence::create(engine::DelayTime::create(0), finished, nullptr));
    }
}

// The part stays visible for the whole delay and then goes in one step, without a fade.
void LoadingLayerModule::hideLoadingLayerWithDelay(float delay, Callback callback) {
    m_finishCallback = std::move(callback);
    if (!m_fade) return;
    m_fade->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                               engine::CallFunc::create([this] { onFinishedLoadingLayer(); }),
                                               nullptr));
}

void LoadingLayerModule::onFinishedLoadingLayer() {
    dropNode(m_part);
    dropNode(m_fade);
    m_character = nullptr;
    if (m_finishCallback) {
        // Moved out and cleared before the call, because the callback may show a new cover and
        // hide it with a callback of its own; clearing afterwards would wipe that one. The old
        // nodes are already dropped by then for the same reason.
        Callback callback = std::move(m_finishCallback);
        m_finishCallback = nullptr;
        callback();
    }
}
