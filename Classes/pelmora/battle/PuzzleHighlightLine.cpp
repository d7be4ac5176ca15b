/*
 * Draws a straight dotted line as child sprites of one node. createWithPos loads the dot image and
 * remembers the two matrix positions, which are only stored and handed back; setupView then takes
 * the real positions and places the dots and end balls. It adds sprites without removing earlier
 * ones, so a second call on the same line draws over the first.
 */
#include "Classes/pelmora/battle/PuzzleHighlightLine.h"

#include <cmath>

#include "engine/2d/Sprite.h"
#include "engine/renderer/Texture2D.h"
#include "engine/renderer/TextureCache.h"

namespace {
const std::string kEndBall = "pelmora/images/quest/quest_white_ball3.png";
constexpr float kDotSpacing = 0.125f; // of the dot image's size
// Dots are drawn at half size but set an eighth of the image apart, so they overlap: a 64 wide
// image gives dots 32 wide every 8 units.
constexpr float kDotScale = 0.5f;
constexpr unsigned char kDotOpacity = 225;
constexpr float kBallScale = 1.25f;
constexpr int kDotZOrder = 0;
constexpr int kBallZOrder = 2;
} // namespace

PuzzleHighlightLine* PuzzleHighlightLine::createWithPos(const std::string& image,
                                                        const engine::Vec2& startMatrix,
                                                        const engine::Vec2& endMatrix) {
    auto* line = new PuzzleHighlightLine();
    if (!line->initWithPos(image, startMatrix, endMatrix)) {
        delete line;
        return nullptr;
    }
    line->autorelease();
    return line;
}

PuzzleHighlightLine::~PuzzleHighlightLine() {
    if (m_texture) m_texture->release();
}

bool PuzzleHighlightLine::initWithPos(const std::string& image, const engine::Vec2& startMatrix,
                                      const engine::Vec2& endMatrix) {
    if (!Node::init()) return false;
    m_startMatrix = startMatrix;
    m_endMatrix = endMatrix;
    // A missing image still makes a line; it just draws nothing.
    m_texture = engine::TextureCache::getInstance()->addImage(image);
    // Keeps the texture alive for setupView even if the cache lets go of it; the destructor
    // releases it.
    if (m_texture) m_texture->retain();
    return true;
}

void PuzzleHighlightLine::setupView(const engine::Vec2& startPos, const engine::Vec2& endPos) {
    m_startPos = startPos;
    m_endPos = endPos;
    // Without the texture the end balls are left out too.
    if (!m_texture) return;

    const engine::Size size = m_texture->getContentSize();
    const float dx = endPos.x - startPos.x;
    const float dy = endPos.y - startPos.y;
    int n = 1;
    if (std::fabs(dx) != std::fabs(dy)) {
        const bool horizontal = std::fabs(dx) > std::fabs(dy);
        const float spacing = (horizontal ? size.width : size.height) * kDotSpacing;
        // An empty image has no spacing: no dots rather than a division by zero.
        const float count = spacing > 0 ? std::fabs((horizontal ? dx : dy) / spacing) : 0.f;
        // Converting a float beyond the range of int is undefined, so huge counts are capped
        // before the cast.
        n = count < 1e6f ? static_cast<int>(count) : 1000000;
        // The step divides the real distance by the whole count, so the dots spread evenly. With
        // dx = 100, dy = 0 and spacing 8, 12.5 becomes 12 dots about 8.33 apart. Points closer
        // than one spacing give n = 0 and only the balls.
        if (n > 0) m_step = engine::Vec2(dx / static_cast<float>(n), dy / static_cast<float>(n));
    }
    for (int i = 0; i < n; ++i) {
        engine::Sprite* dot = engine::Sprite::createWithTexture(m_texture);
        if (!dot) continue;
        dot->setPosition(startPos + m_step * static_cast<float>(i));
        dot->setScale(kDotScale);
        dot->setOpacity(kDotOpacity);
        addChild(dot, kDotZOrder);
    }
    for (const engine::Vec2& end : {startPos, endPos}) {
        engine::Sprite* ball = engine::Sprite::create(kEndBall);
        if (!ball) continue;
        ball->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        ball->setScale(kBallScale);
        ball->setPosition(end);
        addChild(ball, kBallZOrder);
    }
}
