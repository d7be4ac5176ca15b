/*
 * Keeps the nodes that a layout binds by name in a map, and lets screens read and change them
 * through those names. The layout reader's assignments come in through onAssignCCBMemberVariable,
 * and the setters and getters look the node up again on each call, doing nothing or giving a
 * neutral value when it is absent. PartsBase adds the live side: button events and timeline ends
 * arrive at btnEvent and completedAnimationSequenceNamed and go on to stored handlers. The part is
 * its animation manager's delegate from the first getAnimationManager call until it exits, is
 * cleaned up or is destroyed.
 */
#include "Classes/pelmora/parts/common/PartsBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/core/TextLabelUtil.h"
#include "Classes/pelmora/parts/common/HandlerTable.h"
#include "engine/2d/ClippingNode.h"
#include "engine/2d/Label.h"
#include "engine/2d/Scale9Sprite.h"
#include "engine/2d/Sprite.h"
#include "engine/2d/SpriteBatchNode.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtils.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"
#include "engine/ui/ControlButton.h"

namespace {

// Tiles a fill may have; past it one stretched picture covers the area.
constexpr double kMaxTiles = 4096;

} // namespace

namespace {

// getText returns a reference, so its empty answer needs a string that outlives the call.
const std::string kEmpty;
// Button titles and backgrounds are kept per state, so the setters below go through all four; a
// state left out would still show the old one when the button is pressed or disabled.
constexpr engine::ControlButton::State kButtonStates[] = {
    engine::ControlButton::State::NORMAL, engine::ControlButton::State::HIGH_LIGHTED,
    engine::ControlButton::State::DISABLED, engine::ControlButton::State::SELECTED};

// The two kinds are coloured differently: a bitmap font is tinted through the node colour, other
// labels through their text colour.
bool isBitmapFont(const engine::Label* label) {
    return label->getLabelType() == engine::Label::LabelType::BMFONT;
}

// A text label: system or TrueType font, not a bitmap font.
engine::Label* asTextLabel(engine::Node* node) {
    auto* label = dynamic_cast<engine::Label*>(node);
    return label && !isBitmapFont(label) ? label : nullptr;
}

// A null or empty path gives null before the cache is asked, so callers need only test the result.
engine::Texture2D* loadTexture(const char* path) {
    if (!path || !*path) return nullptr;
    return engine::TextureCache::getInstance()->addImage(path);
}

} // namespace

// --- member map ---

PartsBaseObj::~PartsBaseObj() {
    // Released one by one in name order, before the node itself goes.
    for (auto& entry : m_members)
        entry.second.reset();
}

// The first node bound to a name wins: false means the name was empty or already has a node. Only
// an entry that is still without a node can be filled later.
bool PartsBaseObj::onAssignCCBMemberVariable(const char* name, engine::Node* node) {
    if (!name || !*name) return false;
    // One look for the name; an entry left without a node takes the new one.
    auto [it, added] = m_members.try_emplace(name);
    if (!added && it->second) return false;
    if (node) {
        node->setName(name);
    } else {
        // A null node is reported, but the name is still recorded and the call succeeds.
        layoutmembers::reportAssertion("Classes/pelmora/parts/common/PartsBase", __LINE__);
    }
    it->second = node;
    return true;
}

// Checks a node against the part's contract before it is stored. A name outside a contract that is
// listedOnly is refused; other unlisted names and accepted nodes take the ordinary path; a listed
// name with an unacceptable node gets an empty entry and a report.
bool assignListedMember(PartsBaseObj& members, const layoutmembers::Contract* contract, const char* name,
                        engine::Node* node) {
    if (!name || !*name) return false;
    const layoutmembers::Contract* listedIn = nullptr;
    // The lookup also yields the contract that lists the name, and that one, not necessarily the
    // one passed in, judges and reports the member. It is used only when a member was found.
    const layoutmembers::Member* member = contract ? contract->find(name, &listedIn) : nullptr;
    if (contract && !member && contract->listedOnly) return false;
    if (!member || listedIn->accepts(*member, node)) return members.onAssignCCBMemberVariable(name, node);
    // A listed member given as none or of another kind: reported, left empty.
    if (!assignUncheckedMember(members, name, nullptr)) return false;
    // The report comes after the assignment, so a name that already holds a node ends in false
    // without one.
    listedIn->report(*member);
    return true;
}

// Follows the same first-wins rule as onAssignCCBMemberVariable but takes a null node without a
// report, which lets assignListedMember make its own.
bool assignUncheckedMember(PartsBaseObj& members, const char* name, engine::Node* node) {
    if (!name || !*name) return false;
    auto [it, added] = members.m_members.try_emplace(name);
    if (!added && it->second) return false;
    if (node) node->setName(name);
    it->second = node;
    return true;
}

// Null stands for a null name, an unknown name and an empty entry alike. The lookup uses find, so
// asking for a name does not create an entry that would then count as bound.
engine::Node* PartsBaseObj::getObject(const char* name) const {
    if (!name) return nullptr;
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second.get();
}

// Looks at direct children only and gives the first with that name; deeper descendants are not
// searched.
engine::Node* PartsBaseObj::getChildObjectByName(const std::string& member, const std::string& child) {
    engine::Node* node = getObject(member.c_str());
    if (!node) return nullptr;
    for (engine::Node* c : node->getChildren())
        if (c->getName() == child) return c;
    return nullptr;
}

void PartsBaseObj::addChildObject(const std::string& member, engine::Node* node) {
    engine::Node* parent = getObject(member.c_str());
    // A node that already has a parent stays where it is; it must be detached before it can be
    // added here.
    if (parent && node && !node->getParent()) parent->addChild(node);
}

// The node is removed with cleanup, so it is not meant to carry its running actions to another
// parent.
void PartsBaseObj::removeChildObject(const std::string& member, engine::Node* node) {
    engine::Node* parent = getObject(member.c_str());
    if (parent && node) parent->removeChild(node, true);
}

void PartsBaseObj::removeAllChildrenObject(const std::string& member) {
    removeAllChildrenObject(getObject(member.c_str()));
}

void PartsBaseObj::removeAllChildrenObject(engine::Node* node) {
    if (node) node->removeAllChildren();
}

void PartsBaseObj::setNodeStopAllActions(const std::string& member) {
    if (engine::Node* node = getObject(member.c_str())) node->stopAllActions();
}

// The action is dropped when the member is absent, so code that waits for its end must not rely on
// it having started.
void PartsBaseObj::setNodeAction(const std::string& member, engine::Action* action) {
    engine::Node* node = getObject(member.c_str());
    if (node && action) node->runAction(action);
}

// A zero vector is given for an absent member too, so the result alone does not tell that case
// from a point at the node's origin.
engine::Vec2 PartsBaseObj::getConvertedPositionByName(const std::string& member, const engine::Vec2& point) {
    if (member.empty()) return engine::Vec2::ZERO;
    engine::Node* node = getObject(member.c_str());
    return node ? node->convertToNodeSpace(point) : engine::Vec2::ZERO;
}

// --- text ---

const std::string& PartsBaseObj::getText(const std::string& member) {
    // The result refers to the label's own string; copy it before changing the text or letting the
    // label go.
    if (auto* label = getObjectAs<engine::Label>(member)) return label->getString();
    return kEmpty;
}

void PartsBaseObj::setText(const std::string& member, const std::string& text) {
    if (auto* label = getObjectAs<engine::Label>(member)) label->setString(text);
}

// Bitmap-font labels are passed over here and in setTextDimensions, since asTextLabel gives null
// for them.
void PartsBaseObj::setTextFontSize(const std::string& member, float size) {
    if (engine::Label* label = asTextLabel(getObject(member.c_str()))) label->setSystemFontSize(size);
}

void PartsBaseObj::setTextDimensions(const std::string& member, float width, float height) {
    if (engine::Label* label = asTextLabel(getObject(member.c_str()))) label->setDimensions(width, height);
}

void PartsBaseObj::setTextColor(const std::string& member, const engine::Color3B& colour) {
    setLabelTextColor(getObjectAs<engine::Label>(member), colour);
}

// The text colour is set fully opaque, with an alpha of 255; transparency is left to the node's
// opacity.
void setLabelTextColor(engine::Label* label, const engine::Color3B& colour) {
    if (!label) return;
    if (isBitmapFont(label))
        label->setColor(colour);
    else
        label->setTextColor(engine::Color4B(colour.r, colour.g, colour.b, 255));
}

// Colours the first occurrence of part only, letter by letter. Both strings are turned into UTF-16
// because letters are addressed by character position, not by byte: in "Lv 10" the part "10" is
// found at 3, so letters 3 and 4 change.
void PartsBaseObj::setTextColor(const std::string& member, const char* part, const engine::Color3B& colour) {
    auto* label = getObjectAs<engine::Label>(member);
    if (!label || !part || !*part) return;
    std::u16string text, sought;
    engine::StringUtils::UTF8ToUTF16(label->getString(), text);
    engine::StringUtils::UTF8ToUTF16(part, sought);
    const std::size_t at = text.find(sought);
    // An empty search text would be found at 0, so it is ruled out together with a part that does
    // not occur.
    if (sought.empty() || at == std::u16string::npos) return;
    // A position may have no letter sprite, and is then skipped.
    for (std::size_t i = at; i < at + sought.size(); ++i)
        if (engine::Sprite* letter = label->getLetter(static_cast<int>(i))) letter->setColor(colour);
}

void PartsBaseObj::setShortenText(engine::Label* label, const std::string& text, int lines) {
    if (!label) return;
    // The breaks must go in first: the cut counts lines, and before this step the text holds only
    // the breaks it came with.
    const std::string broken = TextLabelUtil::convertLineBreakedString(label, text, false);
    label->setString(TextLabelUtil::trimLineCount(broken, lines, u'\u2026'));
}

void PartsBaseObj::setShortenText(const std::string& member, const std::string& text, int lines) {
    setShortenText(asTextLabel(getObject(member.c_str())), text, lines);
}

void PartsBaseObj::setEllipsisText(engine::Label* label, const std::string& text, int lines) {
    if (!label) return;
    label->setString(TextLabelUtil::getEllipsisString(label, text, lines));
}

void PartsBaseObj::setEllipsisText(const std::string& member, const std::string& text, int lines) {
    setEllipsisText(asTextLabel(getObject(member.c_str())), text, lines);
}

// Sets the text, then judges by what the label shows: true means it ends in an ellipsis. A text
// that ends in that character by itself therefore counts as well, and an absent label gives false.
bool PartsBaseObj::setEllipsisTextWithIsTextOverBoxWidth(const std::string& member, const std::string& text,
                                                         int lines) {
    engine::Label* label = asTextLabel(getObject(member.c_str()));
    if (!label) return false;
    setEllipsisText(label, text, lines);
    // These are the three UTF-8 bytes of U+2026, the same character that setShortenText appends.
    static const std::string kEllipsis = "\xE2\x80\xA6";
    const std::string& shown = label->getString();
    // The length is tested first because the sizes are unsigned: 2 - 3 would wrap to a huge start
    // position.
    return shown.size() >= kEllipsis.size() &&
           shown.compare(shown.size() - kEllipsis.size(), kEllipsis.size(), kEllipsis) == 0;
}

// --- images ---

void PartsBaseObj::setImg(engine::Sprite* sprite, engine::Texture2D* texture) {
    if (!sprite || !texture) return;
    // The texture rectangle has to follow the texture, or the sprite would go on showing a region
    // of the old picture's size. A null texture leaves the old picture in place.
    sprite->setTexture(texture);
    const engine::Size size = texture->getContentSize();
    sprite->setTextureRect(engine::Rect(0, 0, size.width, size.height));
}

// An empty path changes nothing, while a path that fails to load marks the sprite with that path.
// convertTileNode later reads this mark to choose its tile size.
void PartsBaseObj::setImg(engine::Sprite* sprite, const char* path) {
    if (!sprite || !path) return;
    if (engine::Texture2D* texture = loadTexture(path))
        setImg(sprite, texture);
    else if (*path)
        sprite->setMissingArt(path); // drawn as a placeholder at the sprite's size
}

void PartsBaseObj::setImg(const char* member, const char* path) {
    if (member) setImg(getObjectAs<engine::Sprite>(member), path);
}

void PartsBaseObj::setImg(const std::string& member, const std::string& path) {
    if (!member.empty() && !path.empty()) setImg(member.c_str(), path.c_str());
}

void PartsBaseObj::setImg(const char* member, engine::Texture2D* texture) {
    if (member) setImg(getObjectAs<engine::Sprite>(member), texture);
}

// The blend function is read before the texture is set and put back afterwards, since setting a
// texture may choose a blend function to suit the new picture.
void PartsBaseObj::setImgKeepBlendFunc(engine::Sprite* sprite, engine::Texture2D* texture) {
    if (!sprite || !texture) return;
    const engine::BlendFunc blend = sprite->getBlendFunc();
    setImg(sprite, texture);
    sprite->setBlendFunc(blend);
}

// Unlike setImg, a path that fails to load leaves the sprite as it was, without a placeholder.
void PartsBaseObj::setImgKeepBlendFunc(engine::Sprite* sprite, const char* path) {
    if (!sprite || !path) return;
    if (engine::Texture2D* texture = loadTexture(path)) setImgKeepBlendFunc(sprite, texture);
}

void PartsBaseObj::setImgKeepBlendFunc(const char* member, const char* path) {
    if (member) setImgKeepBlendFunc(getObjectAs<engine::Sprite>(member), path);
}

void PartsBaseObj::setImgKeepBlendFunc(const std::string& member, const std::string& path) {
    if (!member.empty() && !path.empty()) setImgKeepBlendFunc(member.c_str(), path.c_str());
}

void PartsBaseObj::setImgKeepBlendFunc(const char* member, engine::Texture2D* texture) {
    if (member) setImgKeepBlendFunc(getObjectAs<engine::Sprite>(member), texture);
}

// A scale of 0 or less means that the sprite keeps its own scale, and takes the setImg route with
// its placeholder.
void PartsBaseObj::setImgFullScreen(const char* member, const char* path, float scale) {
    if (scale <= 0) {
        setImg(member, path);
        return;
    }
    auto* sprite = member ? getObjectAs<engine::Sprite>(member) : nullptr;
    if (!sprite) return;
    engine::Texture2D* texture = loadTexture(path);
    // The scale is changed only once the picture is there, so a failed load leaves both picture
    // and scale alone.
    if (!texture) return;
    sprite->setScale(scale);
    setImg(sprite, texture);
}

// --- buttons ---

void PartsBaseObj::setBtnText(const std::string& member, const char* title) {
    auto* button = getObjectAs<engine::ControlButton>(member);
    if (!button || !title) return;
    for (auto state : kButtonStates)
        button->setTitleForState(title, state);
}

void PartsBaseObj::setBtnimg(const std::string& member, const char* path) {
    auto* button = getObjectAs<engine::ControlButton>(member);
    // The picture is tried first, so a path that does not load keeps all the old backgrounds.
    if (!button || !loadTexture(path)) return;
    for (auto state : kButtonStates)
        if (engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(path))
            button->setBackgroundSpriteForState(sprite, state);
}

void PartsBaseObj::setBtnZoomOnTouchDown(const std::string& member, bool zoom) {
    if (auto* button = getObjectAs<engine::ControlButton>(member)) button->setZoomOnTouchDown(zoom);
}

void PartsBaseObj::setBtnEnable(const std::string& member, bool enable) {
    if (auto* button = getObjectAs<engine::ControlButton>(member)) button->setEnabled(enable);
}

// False means disabled or absent; the two cannot be told apart here.
bool PartsBaseObj::getBtnEnable(const std::string& member) {
    auto* button = getObjectAs<engine::ControlButton>(member);
    return button && button->isEnabled();
}

void PartsBaseObj::setBtnEnableWithColor(const std::string& member, bool enable,
                                         const engine::Color3B& colour) {
    // The colour is applied whichever way enable goes, so the caller picks the one that matches
    // the state.
    setBtnEnable(member, enable);
    setNodeColor(member, colour);
}

// --- node properties ---

void PartsBaseObj::setNodeVisible(const std::string& member, bool visible) {
    if (engine::Node* n = getObject(member.c_str())) n->setVisible(visible);
}
bool PartsBaseObj::getNodeVisible(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n && n->isVisible();
}
void PartsBaseObj::setNodeColor(const std::string& member, const engine::Color3B& colour) {
    if (engine::Node* n = getObject(member.c_str())) n->setColor(colour);
}
void PartsBaseObj::setNodeOpacity(const std::string& member, int opacity) {
    // The cast keeps the low eight bits, so the range is 0 to 255: 256 would become 0 and -1 would
    // become 255.
    if (engine::Node* n = getObject(member.c_str())) n->setOpacity(static_cast<uint8_t>(opacity));
}
void PartsBaseObj::setNodeScale(const std::string& member, float scaleX, float scaleY) {
    if (engine::Node* n = getObject(member.c_str())) n->setScale(scaleX, scaleY);
}
// An absent member gives 0, not the usual scale of 1, here and in the X and Y getters; a caller
// that divides by the result has to allow for it.
float PartsBaseObj::getNodeScale(const char* member) {
    engine::Node* n = getObject(member);
    return n ? n->getScale() : 0.f;
}
void PartsBaseObj::setNodeScaleX(const std::string& member, float scale) {
    if (engine::Node* n = getObject(member.c_str())) n->setScaleX(scale);
}
void PartsBaseObj::setNodeScaleY(const std::string& member, float scale) {
    if (engine::Node* n = getObject(member.c_str())) n->setScaleY(scale);
}
float PartsBaseObj::getNodeScaleX(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getScaleX() : 0.f;
}
float PartsBaseObj::getNodeScaleY(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getScaleY() : 0.f;
}
void PartsBaseObj::setNodeRotation(const std::string& member, float degrees) {
    if (engine::Node* n = getObject(member.c_str())) n->setRotation(degrees);
}
float PartsBaseObj::getNodeRotation(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getRotation() : 0.f;
}
void PartsBaseObj::setNodePosition(const std::string& member, float x, float y) {
    if (engine::Node* n = getObject(member.c_str())) n->setPosition(engine::Vec2(x, y));
}
// An absent member reads as the origin, just as a node standing there does.
engine::Vec2 PartsBaseObj::getNodePosition(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getPosition() : engine::Vec2::ZERO;
}
void PartsBaseObj::setNodePositionX(const std::string& member, float x) {
    if (engine::Node* n = getObject(member.c_str())) n->setPositionX(x);
}
void PartsBaseObj::setNodePositionY(const std::string& member, float y) {
    if (engine::Node* n = getObject(member.c_str())) n->setPositionY(y);
}
float PartsBaseObj::getNodePositionX(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getPositionX() : 0.f;
}
float PartsBaseObj::getNodePositionY(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getPositionY() : 0.f;
}
void PartsBaseObj::setNodeContentSize(const std::string& member, const engine::Size& size) {
    if (engine::Node* n = getObject(member.c_str())) n->setContentSize(size);
}
// The width and height getters go through this one, so an absent member measures 0 by 0 for them
// as well.
engine::Size PartsBaseObj::getNodeContentSize(const std::string& member) {
    engine::Node* n = getObject(member.c_str());
    return n ? n->getContentSize() : engine::Size::ZERO;
}
// The height is read back from the node and passed on, because the size can only be set as a
// whole.
void PartsBaseObj::setNodeContentWidth(const std::string& member, float width) {
    if (engine::Node* n = getObject(member.c_str()))
        n->setContentSize(engine::Size(width, n->getContentSize().height));
}
void PartsBaseObj::setNodeContentHeight(const std::string& member, float height) {
    if (engine::Node* n = getObject(member.c_str()))
        n->setContentSize(engine::Size(n->getContentSize().width, height));
}
float PartsBaseObj::getNodeContentSizeWidth(const std::string& member) {
    return getNodeContentSize(member).width;
}
float PartsBaseObj::getNodeContentSizeHeight(const std::string& member) {
    return getNodeContentSize(member).height;
}
void PartsBaseObj::setNodeAnchorPoint(const std::string& member, float x, float y) {
    if (engine::Node* n = getObject(member.c_str())) n->setAnchorPoint(engine::Vec2(x, y));
}
// These three act on a Scale9Sprite only; a member of another type is left alone, where
// setNodeContentSize would resize it.
void PartsBaseObj::setScale9SpriteContentSize(const std::string& member, const engine::Size& size) {
    if (auto* s = getObjectAs<engine::Scale9Sprite>(member)) s->setContentSize(size);
}
void PartsBaseObj::setScale9SpriteContentWidth(const std::string& member, float width) {
    if (auto* s = getObjectAs<engine::Scale9Sprite>(member))
        s->setContentSize(engine::Size(width, s->getContentSize().height));
}
void PartsBaseObj::setScale9SpriteContentHeight(const std::string& member, float height) {
    if (auto* s = getObjectAs<engine::Scale9Sprite>(member))
        s->setContentSize(engine::Size(s->getContentSize().width, height));
}

// Shows the stars up to the rarity and hides the rest: 3 shows img_rare1 to img_rare3 and hides 4
// to 7. A value outside 1 to 7 hides them all and returns 0. Layouts may have fewer stars, as
// absent ones are skipped.
int PartsBaseObj::setRarity(int rarity) {
    const bool valid = rarity >= 1 && rarity <= 7;
    for (int k = 1; k <= 7; ++k) {
        const std::string name = "img_rare" + std::to_string(k);
        if (auto* star = getObjectAs<engine::Sprite>(name)) star->setVisible(valid && k <= rarity);
    }
    return valid ? rarity : 0;
}

// --- shared helpers ---

const engine::ValueVector& PartsBaseObj::_retVec = palette::PartsBaseObj::_retVec;
const engine::ValueMap& PartsBaseObj::_retMap = palette::PartsBaseObj::_retMap;
const engine::Color3B& PartsBaseObj::_color3BSun = palette::PartsBaseObj::_color3BSun;
const engine::Color3B& PartsBaseObj::_color3BMoon = palette::PartsBaseObj::_color3BMoon;
const engine::Color3B& PartsBaseObj::_color3BMain = palette::PartsBaseObj::_color3BMain;
const engine::Color3B& PartsBaseObj::_color3BSub = palette::PartsBaseObj::_color3BSub;
const engine::Color3B& PartsBaseObj::_color3BSubBeige = palette::PartsBaseObj::_color3BSubBeige;
const engine::Color3B& PartsBaseObj::_color3BGreen = palette::PartsBaseObj::_color3BGreen;
const engine::Color3B& PartsBaseObj::_color3BCool = palette::PartsBaseObj::_color3BCool;
const engine::Color3B& PartsBaseObj::_color3BPassion = palette::PartsBaseObj::_color3BPassion;
const engine::Color3B& PartsBaseObj::_color3BGentle = palette::PartsBaseObj::_color3BGentle;
const engine::Color3B& PartsBaseObj::_color3BCute = palette::PartsBaseObj::_color3BCute;
const engine::Color3B& PartsBaseObj::_color3BSexy = palette::PartsBaseObj::_color3BSexy;
const engine::Color3B& PartsBaseObj::_color3BGray = palette::PartsBaseObj::_color3BGray;
const engine::Color3B& PartsBaseObj::_color3BYellow = palette::PartsBaseObj::_color3BYellow;
const engine::Color3B& PartsBaseObj::_color3BWhite = palette::PartsBaseObj::_color3BWhite;
const engine::Color3B& PartsBaseObj::_color3BAttention = palette::PartsBaseObj::_color3BAttention;
const engine::Color3B& PartsBaseObj::_color3BBtnEnable = palette::PartsBaseObj::_color3BBtnEnable;
const engine::Color3B& PartsBaseObj::_color3BBtnDisable = palette::PartsBaseObj::_color3BBtnDisable;
const engine::Color3B& PartsBaseObj::_color3BPopupBeige = palette::PartsBaseObj::_color3BPopupBeige;
const engine::Color3B& PartsBaseObj::_color3BPopupBrown = palette::PartsBaseObj::_color3BPopupBrown;
const engine::Color3B& PartsBaseObj::_color3BPopupGreen = palette::PartsBaseObj::_color3BPopupGreen;

// Puts a clipping node where the stencil was and moves the content under it. A stencil without a
// parent is refused, since there would be nowhere to put the result.
void PartsBaseObj::createClipNode(engine::Node* stencil, engine::Node* content, float alphaThreshold) {
    if (!stencil || !content || !stencil->getParent()) return;
    // Detaching may drop the last reference to a node, so both are held until their new owners
    // have them.
    engine::RefPtr<engine::Node> keepStencil(stencil);
    engine::RefPtr<engine::Node> keepContent(content);
    engine::Node* parent = stencil->getParent();
    // Detached without cleanup, so that actions running on the stencil carry on; the content is
    // moved the same way. The parent had to be read before this line, as the stencil no longer
    // knows it afterwards.
    stencil->removeFromParentAndCleanup(false);
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(alphaThreshold);
    clip->setInverted(false);
    content->removeFromParentAndCleanup(false);
    clip->addChild(content);
    // The clipping node keeps its default position, so the stencil's coordinates still mean the
    // same place. The content's are now read in this parent's space too, wherever it was before.
    parent->addChild(clip);
}

void PartsBaseObj::convertMaskNode(const char* maskMember, const char* contentMember, float alphaThreshold) {
    engine::Node* mask = getObject(maskMember);
    if (!mask) return;
    // The layout may keep the mask hidden, but a hidden stencil would draw no shape to clip by.
    mask->setVisible(true);
    createClipNode(mask, getObject(contentMember), alphaThreshold);
}

// Fills the area with copies of the sprite, clipped to the area, and hides the sprite, which
// serves only as the pattern. Tile size, rotation, colour, opacity and blend function are taken
// from it at this moment; later changes to it do not reach the tiles.
void PartsBaseObj::convertTileNode(engine::Sprite* sprite, engine::Node* area) {
    if (!sprite || !area || !sprite->getTexture()) return;
    engine::Texture2D* texture = sprite->getTexture();
    // A picture that is not there draws as a placeholder at the size its layout gives the
    // sprite; its stand-in texture's own size (a pixel) would tile the area pixel by pixel.
    // (A placeholder its layout gives no size keeps the texture's.)
    const engine::Size laidOut = sprite->getContentSize();
    const bool placeholder = !sprite->getMissingArt().empty() && laidOut.width > 0 && laidOut.height > 0;
    const engine::Size tileSize = placeholder ? laidOut : texture->getContentSize();
    float tileW = tileSize.width * sprite->getScaleX();
    float tileH = tileSize.height * sprite->getScaleY();
    const float rotation = sprite->getRotation();
    // A quarter turn makes the picture's height its extent along x. Only these two exact angles
    // are treated so; other rotations keep the unturned extents.
    if (rotation == 90.f || rotation == 270.f) std::swap(tileW, tileH);
    if (tileW <= 0 || tileH <= 0) return; // an empty texture or a zero scale would never cover the area
    const engine::Size areaSize = area->getContentSize();
    // The extra column is needed because tiles are placed by their centres. An area of 100 with
    // tiles of 30 wants 4 + 1 = 5, with centres from -25 to 95, covering -40 to 110; four tiles
    // would run from -10 to 80 and end at 95, short of the edge.
    const double columnsWanted = std::ceil(areaSize.width / tileW) + 1;
    const double rowsWanted = std::ceil(areaSize.height / tileH) + 1;
    auto makeTile = [&] {
        engine::Sprite* tile = engine::Sprite::createWithTexture(texture);
        if (placeholder) {
            tile->setTextureRect(engine::Rect(0, 0, tileSize.width, tileSize.height));
            tile->setMissingArt(sprite->getMissingArt());
        }
        tile->setBlendFunc(sprite->getBlendFunc());
        tile->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tile->setOpacity(sprite->getOpacity());
        tile->setColor(sprite->getColor());
        tile->setRotation(rotation);
        return tile;
    };
    engine::Node* fill = nullptr;
    // The counts are compared as doubles and turned into int only below the bound, so a tiny tile
    // cannot overflow them. An area of 640 by 960 with tiles of 10 wants 65 * 97 = 6305 and is
    // stretched.
    if (columnsWanted * rowsWanted > kMaxTiles) {
        // Mends unbounded work: a tiny picture over a big area would make a sprite per pixel
        // (hundreds of thousands of nodes and a frame of a third of a second); past the bound
        // one picture stretched over the area stands for the tiles.
        engine::Sprite* stretched = makeTile();
        const bool turned = rotation == 90.f || rotation == 270.f;
        const float coverW = turned ? areaSize.height : areaSize.width; // what the picture's width spans
        const float coverH = turned ? areaSize.width : areaSize.height;
        // The scale works before the rotation, so a turned picture is scaled along its own axes. A
        // 50 by 50 picture turned by 90 over 200 by 100 gets 100 / 50 = 2 for its width and 200 /
        // 50 = 4 for its height. The sprite's own scale plays no part here.
        stretched->setScale(coverW / tileSize.width, coverH / tileSize.height);
        stretched->setPosition(engine::Vec2(areaSize.width / 2, areaSize.height / 2));
        fill = stretched;
    } else {
        const int columns = static_cast<int>(columnsWanted);
        const int rows = static_cast<int>(rowsWanted);
        // All tiles share one texture, which a batch node requires of its children and which lets
        // it draw them together.
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::createWithTexture(texture, columns * rows);
        // The batch draws its children with its own blend function, so setting it on the tiles
        // alone would have no effect.
        batch->setBlendFunc(sprite->getBlendFunc());
        // The surplus is split evenly between both sides, so the pattern is symmetrical about the
        // middle of the area.
        const float x0 = (areaSize.width - static_cast<float>(columns) * tileW) / 2;
        const float y0 = (areaSize.height - static_cast<float>(rows) * tileH) / 2;
        for (int c = 0; c < columns; ++c)
            for (int r = 0; r < rows; ++r) {
                engine::Sprite* tile = makeTile();
                tile->setScale(sprite->getScaleX(), sprite->getScaleY());
                tile->setPosition(
                    engine::Vec2(x0 + static_cast<float>(c) * tileW, y0 + static_cast<float>(r) * tileH));
                batch->addChild(tile);
            }
        fill = batch;
    }
    // A sprite without a picture but with a texture rectangle is a plain block of that size, which
    // serves as the mask.
    engine::Sprite* stencil = engine::Sprite::create();
    stencil->setTextureRect(engine::Rect(0, 0, areaSize.width, areaSize.height));
    stencil->setColor(engine::Color3B(0, 0, 0));
    stencil->setAnchorPoint(area->getAnchorPoint());
    engine::ClippingNode* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.01f);
    clip->setInverted(false);
    clip->addChild(fill);
    area->addChild(clip);
    sprite->setVisible(false);
}

// The pattern must be a sprite, while the area may be a node of another kind; nothing happens
// unless both are there.
void PartsBaseObj::convertTileNode(const char* spriteMember, const char* areaMember) {
    auto* sprite = dynamic_cast<engine::Sprite*>(getObject(spriteMember));
    engine::Node* area = getObject(areaMember);
    if (sprite && area) convertTileNode(sprite, area);
}

void PartsBaseObj::nodeCentering(const std::vector<engine::Node*>& given, float spacing) {
    // A null entry would be dereferenced below; the row is laid out without it.
    std::vector<engine::Node*> nodes;
    for (engine::Node* n : given)
        if (n) nodes.push_back(n);
    // The size is unsigned, so with no nodes the size() - 1 below would wrap to a huge number.
    if (nodes.empty()) return;
    float total = 0;
    for (engine::Node* n : nodes)
        total += n->getContentSize().width * n->getScaleX();
    // Widths count as scaled, and there is one gap fewer than there are nodes. Two nodes 40 wide
    // with spacing 10 span 90, so the row starts at -45 and the second node's share of it at 5.
    float start = -(total + static_cast<float>(nodes.size() - 1) * spacing) / 2;
    for (engine::Node* n : nodes) {
        const float w = n->getContentSize().width * n->getScaleX();
        n->setPositionX(start + (1 - n->getAnchorPoint().x) * w);
        start += w + spacing;
    }
}

// The order of the names is the order in the row. An absent member takes up no room, and the
// others close up.
void PartsBaseObj::nodeCentering(const std::vector<std::string>& members, float spacing) {
    std::vector<engine::Node*> nodes;
    for (const std::string& m : members)
        if (engine::Node* n = getObject(m.c_str())) nodes.push_back(n);
    nodeCentering(nodes, spacing);
}

// --- layout part ---

PartsBase* PartsBase::create() {
    return engine::createAutoreleased<PartsBase>();
}

// Delayed callbacks made by show, hide and runAnimationsForSequenceNamed hold a bare pointer to
// this part, so they are stopped first. The manager may outlive the part and must not go on
// pointing at it.
PartsBase::~PartsBase() {
    stopAllActions();
    clearAnimationManagerDelegate();
}

void PartsBase::onEnter() {
    engine::Node::onEnter();
}

// A part that leaves the scene gives up the delegate role, so a timeline that ends later no longer
// calls its handler.
void PartsBase::onExit() {
    clearAnimationManagerDelegate();
    engine::Node::onExit();
}

void PartsBase::cleanup() {
    clearAnimationManagerDelegate();
    engine::Node::cleanup();
}

engine::SEL_MenuHandler PartsBase::onResolveCCBCCMenuItemSelector(engine::Ref*, const char*) {
    return nullptr;
}

// Lets a layout name one of the five callbacks; each name stands for a method of its own.
engine::SEL_CallFuncN PartsBase::onResolveCCBCCCallFuncSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Callback<PartsBase> kCallbacks[] = {
        {"callFunc", &PartsBase::callFunc},   {"callFunc2", &PartsBase::callFunc2},
        {"callFunc3", &PartsBase::callFunc3}, {"callFunc4", &PartsBase::callFunc4},
        {"callFunc5", &PartsBase::callFunc5},
    };
    // Names are resolved only when the reader asks on behalf of this very part, since the methods
    // belong to it.
    if (target != this) return nullptr;
    return handlertable::find(kCallbacks, name);
}

engine::SEL_CCControlHandler PartsBase::onResolveCCBCCControlSelector(engine::Ref* target, const char* name) {
    static constexpr handlertable::Button<PartsBase> kButtons[] = {
        {"btnEvent:", &PartsBase::btnEvent},
    };
    // The same rule as for the callbacks: a button aimed at another target gets no handler from
    // this part.
    if (target != this) return nullptr;
    return handlertable::find(kButtons, name);
}

bool PartsBase::onAssignCCBMemberVariable(engine::Ref*, const char* name, engine::Node* node) {
    // The target is not looked at here; what may be bound depends on this part's contract, and
    // assignListedMember applies it.
    return assignListedMember(*this, layoutmembers::contractOf(this), name, node);
}

namespace {
// A handler may clear or replace itself, which would destroy the closure that is running: it
// runs from a copy and goes back only when nothing set the slot meanwhile. The slot stays
// filled while it runs, so a nested press on the same part and the getters still find it.
template <class Handler, class... Args>
void runStoredHandler(Handler& slot, const unsigned& sets, Args&&... args) {
    // The counter is passed by reference so that the second look sees changes made meanwhile. If
    // it reads 4 before the call and 5 after, the handler has set the slot and the new content
    // stays.
    const unsigned before = sets;
    Handler running = slot;
    running(std::forward<Args>(args)...);
    // The copy that ran is put back because a closure may carry state of its own, and changes made
    // during the run would otherwise be lost.
    if (sets == before) slot = std::move(running);
}
} // namespace

void PartsBase::completedAnimationSequenceNamed(const char* sequence) {
    if (!_animCallback) return;
    engine::RefPtr<PartsBase> keep(this); // the handler may drop the part
    // The slot and its counter lie inside the part and are used again after the handler returns,
    // which is why the reference above is taken before this call.
    runStoredHandler(_animCallback, _animCallbackSets, sequence);
}

// A one-time release handler goes first and takes the event for itself; the lasting click handler
// runs only when no release handler is set.
void PartsBase::btnEvent(engine::Ref* sender, unsigned int event) {
    if (_onRelease) {
        ClickCallback once = _onRelease;
        // The slot is emptied before the call, so the handler may set a new one for the next press
        // without it being wiped. Nothing in the part is touched after the call, so this branch
        // holds no reference.
        _onRelease = nullptr;
        once(this, sender, event);
    } else if (_onClick) {
        engine::RefPtr<PartsBase> keep(this); // the handler may drop the part
        runStoredHandler(_onClick, _onClickSets, this, sender, event);
    }
}

// The timeline starts before the part becomes visible, in the same step, so the part does not
// appear in its old pose first. Even a delay of 0 goes through an action, so neither happens
// within this call.
void PartsBase::show(float delay) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::CallFunc::create([this] {
                                           playSequence("start");
                                           setVisible(true);
                                       })));
}

// Only the "end" timeline is played; the visible flag is not changed here.
void PartsBase::hide(float delay) {
    runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                       engine::CallFunc::create([this] { playSequence("end"); })));
}

// With a delay the bare pointer is kept, so the name must stay valid until the delay is over, as a
// literal does. Without one the timeline starts within the call.
void PartsBase::runAnimationsForSequenceNamed(const char* sequence, float delay) {
    if (delay > 0) {
        runAction(
            engine::Sequence::create(engine::DelayTime::create(delay),
                                     engine::CallFunc::create([this, sequence] { playSequence(sequence); })));
    } else {
        playSequence(sequence);
    }
}

void PartsBase::runAnimationsForSequenceNamedTweenDuration(const char* sequence, float tween) {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    // An unknown name is ignored here as in playSequence, which this method does not go through
    // because it passes a tween time.
    if (manager && sequence && manager->hasSequenceNamed(sequence))
        manager->runAnimationsForSequenceNamedTweenDuration(sequence, tween);
}

// A part without timelines, or a name its layout lacks, plays nothing.
void PartsBase::playSequence(const char* sequence) {
    engine::LayoutAnimationManager* manager = getAnimationManager();
    if (manager && sequence && manager->hasSequenceNamed(sequence))
        manager->runAnimationsForSequenceNamed(sequence);
}

// Finds the manager in the part's user object on first use, keeps it, and makes the part its
// delegate; from then on completedAnimationSequenceNamed hears of finished timelines. While no
// manager is there the search is repeated on each call and gives null.
engine::LayoutAnimationManager* PartsBase::getAnimationManager() {
    if (m_animationManager) return m_animationManager;
    if (auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(getUserObject())) {
        m_animationManager = manager;
        manager->setDelegate(this);
    }
    return m_animationManager;
}

engine::Node* PartsBase::loadUI(const char* path) {
    // An empty path gives null, as can a file that yields no node, so the caller has to test the
    // result.
    if (!path || !*path) return nullptr;
    auto* reader = new engine::LayoutReader(engine::NodeLoaderLibrary::getInstance());
    engine::Node* root = reader->readNodeGraphFromFile(path);
    reader->release();
    // A part whose timeline starts on load reports its end too: owners (battle texts and
    // cut-ins, draw results, the chest's prince detail) wait for that end without ever
    // showing the part, and would otherwise wait forever with the screen stuck.
    if (auto* part = dynamic_cast<PartsBase*>(root)) {
        // The user object is read directly because getAnimationManager would make the part the
        // delegate at once, pushing out one set during loading.
        auto* manager = dynamic_cast<engine::LayoutAnimationManager*>(part->getUserObject());
        if (manager && !manager->getDelegate()) part->getAnimationManager();
    }
    return root;
}

// Acts as if the member had been pressed, with the node as sender. It goes through btnEvent, so a
// one-time release handler is used up by it as by a real press.
void PartsBase::invokeButtonEvent(const char* member) {
    if (engine::Node* node = getObject(member)) btnEvent(node, kTouchUpInside);
}

void PartsBase::runCallFunc(int index, engine::Node* node) {
    // An unset slot is skipped; the index has to be that of an existing slot.
    if (_callFunc[index]) _callFunc[index](node, this);
}

// Plays a timeline on a part nested in this one. A member that is absent or is no PartsBase is
// ignored.
void PartsBase::partsRunAnimationsForSequenceNamed(const std::string& member, const std::string& sequence,
                                                   float delay) {
    if (member.empty() || sequence.empty()) return;
    auto* part = getObjectAs<PartsBase>(member);
    if (!part) return;
    if (delay > 0) {
        // The name must outlive the delay: keep a copy rather than the caller's buffer.
        part->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::CallFunc::create([part, sequence] {
                                                     // The action runs on the nested part itself, so the
                                                     // pointer captured is to the node that owns the
                                                     // action. The delay is already over here, hence the
                                                     // 0.
                                                     part->runAnimationsForSequenceNamed(sequence.c_str(), 0);
                                                 })));
    } else {
        part->runAnimationsForSequenceNamed(sequence.c_str(), 0);
    }
}

void PartsBase::clearAnimationManagerDelegate() {
    // Nothing is done unless getAnimationManager has taken up a manager before, and a second call
    // finds no delegate left, so exit, cleanup and destructor can each call this in turn.
    if (m_animationManager && m_animationManager->getDelegate()) m_animationManager->setDelegate(nullptr);
}

// The loader is handed out autoreleased, so a caller that wants to keep it must retain it.
PartsBaseLoader* PartsBaseLoader::loader() {
    auto* l = new PartsBaseLoader();
    l->autorelease();
    return l;
}

engine::Node* PartsBaseLoader::createNode(engine::Node*, engine::LayoutReader*) {
    return PartsBase::create();
}
