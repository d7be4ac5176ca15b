/*
 * Shows one script line at a time: typed text, speaker name and up to three figures.
 * createMsgWnd() reads the layout, which binds the nodes; initializeParts() then creates the text
 * label and applies the first line, and setNaviCharacter() applies a line to the existing parts.
 * When the label has finished typing, its callback shows the blinking next marker and then informs
 * the owner. The label and the figures are children of bound layout nodes, and this class keeps
 * plain pointers to them.
 */
#include "Classes/pelmora/parts/tutorial/TutorialMessageWnd.h"
#include "Classes/pelmora/constants/NameConstants.h"

#include <array>
#include <string_view>
#include <utility>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/pelmora/option/PelmoraOptionManager.h"
#include "Classes/pelmora/parts/common/MemberBinding.h"
#include "Classes/pelmora/parts/prince/EmotionalPrince.h"
#include "Classes/pelmora/parts/tutorial/TutorialCustomCharByChar.h"
#include "Classes/zelklib/data/RecordSchema.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// Card-view situation of the navigator figures.
constexpr int kNaviSituation = 2001;
// The frame number of the story window's own frame pair.
constexpr int kStoryFrame = 99000;
// The card shown at the smaller scale.
constexpr long long kSmallNaviCardId = 99000;
// A figure with this face is drawn in the zoom size, one with another face in the upper size.
constexpr int kZoomFaceId = 28;

} // namespace

namespace names::TutorialMessageWnd {
const std::vector<std::string> FRAME_IMAGES = {"images/ui/tab_00020.png", "images/ui/tab_00098.png",
                                               "images/ui/tab_00016.png", "images/ui/tab_00100.png"};
} // namespace names::TutorialMessageWnd

namespace {
constexpr const char* kUserName = "${USER_NAME}";
constexpr const char* kFontName = "fonts/ModeMinAStd-B.ttf";
constexpr float kFontSize = 17;
const engine::Color4B& kTextColour = palette::TutorialMessageWnd::MESSAGE_COLOR;
// Ten blinks in 6.5 seconds make 0.65 seconds for each blink.
constexpr float kMarkerBlinkTime = 6.5f;
constexpr int kMarkerBlinks = 10;

// If the image cannot be loaded, the sprite keeps the texture it has.
void setTexture(engine::Sprite* sprite, const char* path) {
    if (!sprite) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(path))
        sprite->setTexture(texture);
}
} // namespace

TutorialMessageWnd* TutorialMessageWnd::create() {
    return engine::createAutoreleased<TutorialMessageWnd>();
}

TutorialMessageWnd* TutorialMessageWnd::createMsgWnd() {
    // The reader is needed only for this call and goes away with the pointer when the function
    // returns, whatever the read gives.
    engine::RefPtr<engine::LayoutReader> reader(
        new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance()));
    reader->release(); // the pointer above holds the one reference
    return dynamic_cast<TutorialMessageWnd*>(reader->readNodeGraphFromFile(kLayout));
}

// One table serves both the binding and the destructor, so a plain node added here is bound and
// released without further code; the array size must grow with it. Sprites, the name label and the
// log button are handled separately, because the address of such a pointer is not an
// engine::Node**.
std::array<std::pair<const char*, engine::Node**>, 7> TutorialMessageWnd::plainNodes() {
    return {{{"_naviCharaRightNode", &_naviCharaRightNode},
             {"_naviCharaLeftNode", &_naviCharaLeftNode},
             {"_naviCharaCenterNode", &_naviCharaCenterNode},
             {"_windowBaseNode", &_windowBaseNode},
             {"_logButtonNode", &_logButtonNode},
             {"_charaNameNode", &_charaNameNode},
             {"_messageAreaNode", &_messageAreaNode}}};
}

TutorialMessageWnd::~TutorialMessageWnd() {
    // The callback captures this window, and the label could live longer if something else holds
    // it. It is cleared first because the label is a child of the message area, which is released
    // just below.
    if (_messageLabel) _messageLabel->setCallbackOnFinish(nullptr);
    for (auto& entry : plainNodes())
        memberbinding::release(*entry.second);
    memberbinding::release(_windowFrameSprite);
    memberbinding::release(_charaNameFrameSprite);
    memberbinding::release(_nextSprite);
    memberbinding::release(_charaNameLabel);
    memberbinding::release(_logButton);
}

engine::SEL_CCControlHandler TutorialMessageWnd::onResolveCCBCCControlSelector(engine::Ref*, const char*) {
    return nullptr; // the log button is the overlay's to wire
}

bool TutorialMessageWnd::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    if (!name) return false;
    // Plain nodes are looked up in the table first; members of other types follow by name.
    for (auto& [memberName, field] : plainNodes()) {
        if (std::string_view(name) != memberName) continue;
        memberbinding::bind(*field, node, __FILE__, __LINE__);
        return true;
    }
    PELMORA_BIND_MEMBER("_windowFrameSprite", _windowFrameSprite)
    PELMORA_BIND_MEMBER("_charaNameFrameSprite", _charaNameFrameSprite)
    PELMORA_BIND_MEMBER("_nextSprite", _nextSprite)
    PELMORA_BIND_MEMBER("_charaNameLabel", _charaNameLabel)
    PELMORA_BIND_MEMBER("_logButton", _logButton)
    return false;
}

// A value outside the enum gives null, as does a node the layout did not bind, so callers check
// the result.
engine::Node* TutorialMessageWnd::naviNode(NaviCharacterPosition position) const {
    switch (position) {
    case NAVI_RIGHT:
        return _naviCharaRightNode;
    case NAVI_LEFT:
        return _naviCharaLeftNode;
    case NAVI_CENTER:
        return _naviCharaCenterNode;
    }
    return nullptr;
}

// Null until a line has first put a card at this position.
EmotionalPrince* TutorialMessageWnd::getNaviFigure(NaviCharacterPosition position) const {
    auto it = _naviFigures.find(position);
    return it == _naviFigures.end() ? nullptr : it->second;
}

// Uses the first account record. With the name Rin, "Hi ${USER_NAME}!" becomes "Hi Rin!"; with no
// record the name is empty and the result is "Hi !".
std::string TutorialMessageWnd::withUserName(const std::string& text) {
    auto [begin, end] = TAccountDao::selectAll();
    const std::string name = begin == end ? std::string() : begin->second.characterName;
    std::string out = text;
    StrUtil::strReplace(out, kUserName, name);
    return out;
}

// Creates the label once; further calls return early. Without a message area there is no label,
// and the text methods then do nothing with it. The typing interval is read from the options here
// and nowhere else in this class.
void TutorialMessageWnd::createMessageLabel() {
    if (_messageLabel || !_messageAreaNode) return;
    const engine::Size area = _messageAreaNode->getContentSize();
    const float interval = PelmoraOptionManager::getInstance()->getDrawTextIntervalTime();
    _messageLabel = TutorialCustomCharByChar::createWithSysData("", kFontName, kFontSize, kTextColour, area,
                                                                interval, engine::TextHAlignment::LEFT,
                                                                engine::TextVAlignment::TOP);
    if (!_messageLabel) return;
    // Its top-left corner at the area's top-left corner.
    _messageLabel->setAnchorPoint(engine::Vec2(0, 1));
    _messageLabel->setPosition(engine::Vec2(0, area.height));
    _messageAreaNode->addChild(_messageLabel);
    // The owner's callback runs last, so it finds the marker already visible and blinking and can
    // still change that.
    _messageLabel->setCallbackOnFinish([this](CharByCharLabel*) {
        setNextImageVisible(true);
        startNextImageAnime();
        if (_onMessageFinish) _onMessageFinish(this);
    });
}

// The label must exist first: applying the line calls setMessage(), which drops the text when
// there is no label.
void TutorialMessageWnd::initializeParts(const MStoryText& line) {
    createMessageLabel();
    setNaviCharacter(line);
}

// The marker is hidden first, since it belongs to a line that is shown whole. The player's name is
// filled in before the label gets the text, so typing and colour runs count the final characters.
// Null is treated as empty text.
void TutorialMessageWnd::setMessage(const char* text) {
    setNextImageVisible(false);
    if (!_messageLabel) return;
    _messageLabel->setString(withUserName(text ? text : ""));
    _messageLabel->start();
}

void TutorialMessageWnd::setCharaNameLabel(const std::string& name) {
    if (_charaNameLabel) _charaNameLabel->setString(withUserName(name));
}

// Applies a whole line: text, speaker, then the three positions, each of which is shown or hidden
// by its card id. The name plate comes last because it depends on the figures that this line may
// have created.
void TutorialMessageWnd::setNaviCharacter(const MStoryText& line) {
    setMessage(line.textString.c_str());
    setCharaNameLabel(line.speakerName);
    setNaviCharacter(NAVI_RIGHT, line.rightCharaImageId, line.rightCharaFaceId);
    setNaviCharacter(NAVI_LEFT, line.leftCharaImageId, line.leftCharaFaceId);
    setNaviCharacter(NAVI_CENTER, line.centerCharaImageId, line.centerCharaFaceId);
    // The plate follows the figures themselves, not their holders: a figure kept from an
    // earlier line still names the speaker while its holder is hidden for this one.
    bool speaker = false;
    // Relies on the positions being consecutive, with NAVI_RIGHT the lowest and NAVI_CENTER the
    // highest.
    for (int p = NAVI_RIGHT; p <= NAVI_CENTER; ++p) {
        EmotionalPrince* figure = getNaviFigure(static_cast<NaviCharacterPosition>(p));
        if (figure && figure->isVisible()) speaker = true;
    }
    if (_charaNameNode) _charaNameNode->setVisible(speaker);
}

// Shows a card at one position. An empty id only hides the holder and keeps the figure for a later
// line. Id "99000" with face 0 gives face 1, the upper size and a scale of 0.5; another id with
// face 28 gives the zoom size and a scale of 0.75.
void TutorialMessageWnd::setNaviCharacter(NaviCharacterPosition position, const std::string& cardIdText,
                                          int faceId) {
    engine::Node* holder = naviNode(position);
    if (cardIdText.empty()) {
        if (holder) holder->setVisible(false);
        return;
    }
    if (!holder) return;
    const long long cardId = gamedata::parseDecimal(cardIdText.c_str());
    // Zero and negative faces fall back to face 1.
    const int face = faceId > 0 ? faceId : 1;
    EmotionalPrince* figure = getNaviFigure(position);
    if (!figure) {
        figure = EmotionalPrince::create(static_cast<CardViewSituationType>(kNaviSituation));
        if (!figure) return;
        holder->addChild(figure);
        // The map holds no reference; the figure stays alive as a child of its holder. Later lines
        // reuse it with a new card and face.
        _naviFigures[position] = figure;
    }
    figure->setCardId(static_cast<long>(cardId));
    figure->setSizeType(face == kZoomFaceId ? EmotionalPrince::SIZE_TYPE_ZOOM
                                            : EmotionalPrince::SIZE_TYPE_UPPER);
    figure->setFaceId(face);
    // Comes after card, size and face are set, so that the reload works with the new values of all
    // three.
    figure->reload();
    figure->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    figure->setScale(cardId == kSmallNaviCardId ? 0.5f : 0.75f);
    figure->startBlinking();
    holder->setVisible(true);
}

// Switches only the holder. The figure's own visibility, and with it the name plate, stays as it
// was.
void TutorialMessageWnd::setNaviCharaVisible(NaviCharacterPosition position, bool visible) {
    if (engine::Node* holder = naviNode(position)) holder->setVisible(visible);
}

// Without a label this is false, so a caller waiting for the line to be complete would not see it
// as finished.
bool TutorialMessageWnd::isDisplayedAll() const {
    return _messageLabel && _messageLabel->isDisplayedAll();
}

void TutorialMessageWnd::displayAll() {
    if (_messageLabel) _messageLabel->finish();
}

void TutorialMessageWnd::setNextImageVisible(bool visible) {
    if (_nextSprite) _nextSprite->setVisible(visible);
}

// Repeats until stopNextImageAnime() is called. It does not make the marker visible itself, which
// is why the finish callback does that first.
void TutorialMessageWnd::startNextImageAnime() {
    if (_nextSprite)
        _nextSprite->runAction(
            engine::RepeatForever::create(engine::Blink::create(kMarkerBlinkTime, kMarkerBlinks)));
}

// Stops everything running on the marker sprite, not just the blinking.
void TutorialMessageWnd::stopNextImageAnime() {
    if (_nextSprite) _nextSprite->stopAllActions();
}

void TutorialMessageWnd::setWindowAndCharaNameFrame(int frame) {
    // The frame list holds the two windows first, then their two name plates.
    const std::vector<std::string>& frames = names::TutorialMessageWnd::FRAME_IMAGES;
    // kStoryFrame takes entries 0 and 2, any other number entries 1 and 3. The plate always lies
    // two places after its window, so the list must keep its four entries in that order.
    const std::size_t pick = frame == kStoryFrame ? 0 : 1;
    setTexture(_windowFrameSprite, frames[pick].c_str());
    setTexture(_charaNameFrameSprite, frames[pick + 2].c_str());
}
