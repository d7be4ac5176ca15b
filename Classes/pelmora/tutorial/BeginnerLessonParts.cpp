#include "Classes/pelmora/tutorial/BeginnerLessonParts.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include "Classes/pelmora/Config/ConfigBeginnerLesson.h"
#include "Classes/pelmora/Config/MStoryTextLoader.h"
#include "Classes/pelmora/core/BeginnerLessonInfoRepository.h"
#include "Classes/pelmora/parts/common/PelmoraCoreLayer.h"
#include "Classes/pelmora/tutorial/TutorialMessageParts.h"
#include "engine/base/Log.h"

namespace {

constexpr int kMessagePartsTag = 200;

} // namespace

namespace names::BeginnerLessonParts {
const std::vector<std::string> TARGET_SCENES = {"SCENE_QUEST_LIST", "SCENE_SELECT_SUPPORTER",
                                                "SCENE_KEYQUEST_QUEST_LIST"};
} // namespace names::BeginnerLessonParts

namespace {
constexpr int kOverlayZOrder = 1000;
} // namespace

BeginnerLessonParts* BeginnerLessonParts::create() {
    return engine::createAutoreleased<BeginnerLessonParts>();
}

BeginnerLessonParts::~BeginnerLessonParts() {
    if (_messageParts) {
        _messageParts->removeFromParent();
        _messageParts->release();
    }
    if (_textLoader) {
        _textLoader->setCallbackOnComplete(nullptr);
        _textLoader->setCallbackOnError(nullptr);
        _textLoader->release();
    }
    if (_lessonRequest) {
        _lessonRequest->setDelegate(nullptr);
        _lessonRequest->release();
    }
}

const char* BeginnerLessonParts::sceneNameOf(int sceneType) {
    if (sceneType < 0 || sceneType > BEGINNER_SCENE_KEYQUEST_QUEST_LIST) return "";
    return names::BeginnerLessonParts::TARGET_SCENES[static_cast<std::size_t>(sceneType)].c_str();
}

bool BeginnerLessonParts::initWithScene(PelmoraCoreLayer* layer, int sceneType, ErrorCallback onError) {
    if (!layer) return false;
    _layer = layer;
    _sceneType = sceneType;
    _onError = std::move(onError);
    if (!getParent()) layer->addChild(this);
    return true;
}

void BeginnerLessonParts::setArrowRect(const engine::Rect& arrowTarget, const engine::Rect& touchArea,
                                       int angle) {
    _arrowTarget = arrowTarget;
    _touchArea = touchArea;
    _arrowAngle = angle;
}

TutorialMessageParts* BeginnerLessonParts::ensureMessageParts() {
    if (_messageParts) return _messageParts;
    _messageParts = TutorialMessageParts::createMsgParts();
    if (!_messageParts) return nullptr;
    _messageParts->retain();
    if (_layer) _layer->addChild(_messageParts, kOverlayZOrder, kMessagePartsTag);
    return _messageParts;
}

void BeginnerLessonParts::nextAction() {
    if (!_layer) return;
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!lessons->getNowGuidingFlg()) {
        hideParts();
        return;
    }
    const auto guide = lessons->findNowTargetGuideInfo(sceneNameOf(_sceneType), false);
    if (guide.isEmpty()) {
        hideParts();
        return;
    }
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeArrow) {
        showArrow();
        sendGuideSeq();
        return;
    }
    if (guide.guideType == BeginnerLessonInfoRepository::kGuideTypeText && guide.guideParam != 0) {
        if (!_textLoader) {
            _textLoader = MStoryTextLoader::create();
            if (!_textLoader) return;
            _textLoader->retain();
        }
        _textLoader->setCallbackOnComplete(
            [this](const std::vector<MStoryText>& lines) { showMessages(lines); });
        _textLoader->setCallbackOnError([this] {
            if (_onError) _onError(MStoryTextLoader::kPath, _textLoader);
        });
        _textLoader->loadTextUnit(guide.guideParam);
        return;
    }
    // A step without anything to show counts as shown.
    sendGuideSeq();
}

void BeginnerLessonParts::showMessages(const std::vector<MStoryText>& lines) {
    _lines = lines;
    _lineIndex = 0;
    if (_lines.empty()) {
        sendGuideSeq();
        nextAction();
        return;
    }
    TutorialMessageParts* parts = ensureMessageParts();
    if (!parts) return;
    parts->setVisible(true);
    parts->clearTouchEnableArea();
    parts->setupMsgPartsForBeginnerLesson(_lines.front(), _layer, kMessagePartsTag);
    parts->setMessageList(_lines);
    parts->setCallbackMessageFinish([this](TutorialMessageParts* p) {
        p->setWindowVisible(false);
        sendGuideSeq();
        nextAction();
    });
}

void BeginnerLessonParts::showArrow() {
    TutorialMessageParts* parts = ensureMessageParts();
    if (!parts) return;
    parts->setVisible(true);
    parts->initializeArrowMode();
    parts->createGuideArrow();
    parts->clearTouchEnableArea();
    parts->setTouchEnableArea(_touchArea, false);
    parts->setArrowAdjustPosition(_arrowTarget, _arrowAngle, 0);
}

void BeginnerLessonParts::sendGuideSeq() {
    BeginnerLessonInfoRepository* lessons = BeginnerLessonInfoRepository::getInstance();
    if (!_lessonRequest) {
        _lessonRequest = ConfigBeginnerLesson::create();
        if (!_lessonRequest) return;
        _lessonRequest->retain();
    }
    _lessonRequest->setDelegate(this);
    _lessonRequest->sendToGuideSeqApi(lessons->getBeginnerLessonId(), lessons->getGuidedSeq(), false);
}

void BeginnerLessonParts::hideParts() {
    if (_messageParts) {
        _messageParts->setArrowVisible(false, 0);
        _messageParts->setWindowVisible(false);
        _messageParts->setVisible(false);
    }
}

void BeginnerLessonParts::eventConnectionEnd(std::string, engine::Ref*) {}

void BeginnerLessonParts::eventConnectionError(std::string apiPath, engine::Ref* request) {
    // Nothing of the guide may keep the screen locked once its request failed.
    hideParts();
    if (_onError) _onError(apiPath, request);
}
