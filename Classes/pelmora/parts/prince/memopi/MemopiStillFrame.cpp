/*
 * Builds a framed picture of a memory piece and links it to a full-screen viewer. create picks a
 * layout by rarity, and createImage scales the picture, covers it if it is not owned and resizes
 * the corner images around it. The viewer is made on demand: the first transition adds a
 * MemopiStill to stillParent and gives it the framed sprite, and later ones find it as that
 * parent's first child. Viewer state changes come back through callbacks that check a shared flag,
 * since the viewer can outlive the frame.
 */
#include "Classes/pelmora/parts/prince/memopi/MemopiStillFrame.h"

#include <algorithm>
#include <cstdio>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/constants/PaletteConstants.h"
#include "Classes/pelmora/data/memopi/MMemoryPieceDao.h"
#include "Classes/pelmora/resource/MemopiResourceManager.h"
#include "Classes/pelmora/sound/PelmoraSoundManager.h"
#include "engine/2d/Label.h"
#include "engine/2d/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/ControlButton.h"

namespace {

constexpr const char* kCoverPortrait = "images/effect/efe_00151.png";
constexpr const char* kCoverLandscape = "images/effect/efe_00151_landscape.png";

} // namespace

namespace {

// createImage adds nothing unless the layout has all four, so the later loops can count on them.
constexpr const char* kCorners[] = {"img_lu", "img_ru", "img_ld", "img_rd"};
constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

// An empty path or a missing file gives null before a sprite is tried; callers treat that as
// having no picture or no cover.
engine::Sprite* spriteFrom(const std::string& path) {
    if (path.empty() || !engine::FileUtils::getInstance()->isFileExist(path)) return nullptr;
    return engine::Sprite::create(path);
}

} // namespace

MemopiStillFrame* MemopiStillFrame::create(long memoryPieceId, engine::Node* stillParent, bool notOwned) {
    const int rare = MMemoryPieceDao::selectById(memoryPieceId).rare;
    char layout[64];
    // Rarities 4 and 5 have layouts of their own and any other value falls back to 3: 5 loads
    // MemopiStillFrame5, while 2 loads MemopiStillFrame3.
    std::snprintf(layout, sizeof layout, kLayoutFormat, rare == 5 || rare == 4 ? rare : 3);
    auto* frame = dynamic_cast<MemopiStillFrame*>(PartsBase::loadUI(layout));
    if (!frame) return nullptr;
    // A picture that cannot be found does not fail the creation; the frame is returned without one
    // and getImage gives null.
    frame->createImage(memoryPieceId, notOwned);
    frame->stillParent = stillParent;
    frame->setImageTouchEnabled(false);
    return frame;
}

void MemopiStillFrame::createImage(long memoryPieceId, bool notOwned) {
    createImage(spriteFrom(MemopiResourceManager::getInstance()->getMemopiImagePath(memoryPieceId)),
                notOwned);
}

void MemopiStillFrame::createImage(engine::Sprite* picture, bool notOwned) {
    engine::Node* area = getObject("node_image_area");
    engine::Node* holder = getObject("node_image");
    if (!picture || !area || !holder) return;
    for (const char* corner : kCorners)
        if (!getObject(corner)) return;
    // The picture has to enter the holder before the cover and the label, because getImage takes
    // the first child.
    holder->addChild(picture);
    const engine::Size size = picture->getContentSize();
    const engine::Size areaSize = area->getContentSize();
    const float longer = std::max(areaSize.width, areaSize.height);
    // A zero side imposes no bound on the scale; an empty picture would make it infinite,
    // so it stays unscaled, uncovered and the frame keeps its layout size.
    if (size.width <= 0 && size.height <= 0) return;
    // Both sides are measured against the area's longer side, so the picture keeps its proportions
    // and its longer side gets that length. An area of 300x200 and a picture of 600x900 give
    // min(0.5, 0.333), so the picture is shown at 200x300.
    const float scale = size.width <= 0    ? longer / size.height
                        : size.height <= 0 ? longer / size.width
                                           : std::min(longer / size.width, longer / size.height);
    picture->setScale(scale);

    if (notOwned) {
        // A square picture counts as portrait. The cover takes the picture's scale, so it fits
        // exactly when both have the same unscaled size.
        const bool portrait = size.height >= size.width;
        engine::Sprite* cover = spriteFrom(portrait ? kCoverPortrait : kCoverLandscape);
        if (!cover) return; // uncovered, the frame at its layout size
        cover->setScale(scale);
        holder->addChild(cover);
        engine::Label* label = engine::Label::createWithTTF(
            CCINIParserManager::getInstance()->getCNLang("02353"), kFont, 24, engine::Size::ZERO,
            engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
        if (label) {
            label->setColor(palette::MemopiStillFrame::FRAME_COLOR);
            label->setLineHeight(60);
            label->setPositionY(portrait ? -40.f : -100.f);
            holder->addChild(label);
        }
    }

    // The corners grow or shrink by half the difference between the picture and the area.
    const engine::Size corner = getNodeContentSize("img_lu");
    // With corners of 150x100 in a 300x200 area and a picture shown at 200x300, the width is 150 -
    // 150 + 100 = 100 and the height 100 - 100 + 150 = 150. The size of img_lu stands for all four
    // corners.
    const engine::Size fitted(corner.width - areaSize.width / 2 + size.width * scale / 2,
                              corner.height - areaSize.height / 2 + size.height * scale / 2);
    for (const char* name : kCorners)
        setNodeContentSize(name, fitted);
}

engine::Sprite* MemopiStillFrame::getImage() const {
    engine::Node* holder = getObject("node_image");
    if (!holder || holder->getChildren().empty()) return nullptr;
    return dynamic_cast<engine::Sprite*>(holder->getChildren().front());
}

void MemopiStillFrame::createStill() {
    engine::Sprite* picture = getImage();
    if (!stillParent || !picture) return;
    MemopiStill* still = MemopiStill::create();
    if (!still) return;
    still->callbackOnTap = [still] {
        PelmoraSoundManager::getInstance()->playSE("11002", false, 0.0f);
        still->transitionToNormal({});
    };
    // The lambda holds its own share of the flag, so the flag can be read after the frame is gone.
    // It is tested again before the second callback because the first may have destroyed the
    // frame. Hiding the still needs only the still itself.
    still->callbackOnStateChanged = [this, still, alive = _alive](MemopiStill::State s, MemopiStill::State) {
        if (*alive && callbackOnFullScreenChanged) callbackOnFullScreenChanged(s == MemopiStill::kFullScreen);
        if (*alive && callbackOnStillStateChanged) callbackOnStillStateChanged(s);
        // Hidden while it rests over the framed picture.
        still->setVisible(s != MemopiStill::kNormal);
    };
    // The callbacks are in place before the still gets a parent and a sprite, so a state change
    // caused by either step is reported.
    stillParent->addChild(still);
    still->setSprite(picture);
}

MemopiStill* MemopiStillFrame::getStill() const {
    // Only the first child is looked at, so stillParent should hold nothing ahead of the still;
    // another node there makes the cast give null.
    if (!stillParent || stillParent->getChildren().empty()) return nullptr;
    return dynamic_cast<MemopiStill*>(stillParent->getChildren().front());
}

void MemopiStillFrame::transitionToFullScreen(const std::function<void()>& completion) {
    // createStill returns nothing and may give up for lack of a parent or picture, hence the
    // second lookup. In that case completion is not called.
    if (!getStill()) createStill();
    if (MemopiStill* still = getStill()) still->transitionToFullScreen(completion);
}

void MemopiStillFrame::transitionToNormal(const std::function<void()>& completion) {
    if (!getStill()) createStill();
    if (MemopiStill* still = getStill()) still->transitionToNormal(completion);
}

bool MemopiStillFrame::isFrameVisible() {
    // One corner answers for all, as setFrameVisible switches them together.
    return getNodeVisible("img_lu");
}

void MemopiStillFrame::setFrameVisible(bool visible) {
    for (const char* corner : kCorners)
        setNodeVisible(corner, visible);
}

void MemopiStillFrame::setImageTouchEnabled(bool enabled) {
    setBtnEnable("btn_image", enabled);
}

void MemopiStillFrame::setCallbackOnImageTouched(const std::function<void()>& callback) {
    callbackOnImageTouched = callback;
    setImageTouchEnabled(static_cast<bool>(callbackOnImageTouched));
}

void MemopiStillFrame::btnEvent(engine::Ref* sender, unsigned int event) {
    // The dynamic cast proves the type that the static cast below relies on. Other senders and
    // events end here and are not passed to the base class.
    if (!dynamic_cast<engine::ControlButton*>(sender) ||
        (event != kTouchUpInside && event != kTouchUpOutside))
        return;
    btnEvent(static_cast<engine::ControlButton*>(sender));
}

void MemopiStillFrame::btnEvent(engine::ControlButton* button) {
    // No move-page flag is involved, so the picture answers repeated taps for as long as its
    // button is enabled.
    if (button && button->getName() == "btn_image" && callbackOnImageTouched) callbackOnImageTouched();
}
