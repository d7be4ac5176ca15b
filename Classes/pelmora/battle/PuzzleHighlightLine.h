#pragma once
// A dotted line between two points with a ball at each end: the link between two
// traced pieces of a chain, and the guide overlay's traced path.
#include <string>
#include <vector>

#include "Classes/pelmora/battle/SpritePool.h"
#include "Classes/zelklib/node/GameObject.h"
#include "engine/base/Ref.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

class PuzzleHighlightLine : public GameObject {
public:
    static PuzzleHighlightLine* createWithPos(const std::string& image, const engine::Vec2& startMatrix,
                                              const engine::Vec2& endMatrix);
    ~PuzzleHighlightLine() override;
    const char* getTypeName() const override { return "PuzzleHighlightLine"; }

    bool initWithPos(const std::string& image, const engine::Vec2& startMatrix,
                     const engine::Vec2& endMatrix);
    // Makes a line taken down again as createWithPos would make it. False, and the line left
    // as it is, when it is not bare: on a node, hidden, or with children of its own.
    bool reuseWithPos(const std::string& image, const engine::Vec2& startMatrix,
                      const engine::Vec2& endMatrix);
    // Dots of lines taken down, for the lines set up after them: a chain builds and tears
    // down a line on every step.
    using DotPool = ::SpritePool;
    static constexpr std::size_t kDotPoolLimit = 512;

    // Takes dots from pool when it has ones of this line's picture, and end balls from
    // ballPool.
    void setupView(const engine::Vec2& startPos, const engine::Vec2& endPos, DotPool* pool = nullptr,
                   DotPool* ballPool = nullptr);
    // Takes the dots off the line into pool.
    void recycleDots(DotPool& pool);
    // Takes the end balls off the line into pool.
    void recycleBalls(DotPool& pool);

    const engine::Vec2& getStartMatrix() const { return m_startMatrix; }
    const engine::Vec2& getEndMatrix() const { return m_endMatrix; }
    const engine::Vec2& getStartPos() const { return m_startPos; }
    const engine::Vec2& getEndPos() const { return m_endPos; }

private:
    void recycleSprites(std::vector<engine::RefPtr<engine::Sprite>>& list, DotPool& pool);

    engine::Vec2 m_startPos;
    engine::Vec2 m_endPos;
    engine::Vec2 m_startMatrix;
    engine::Vec2 m_endMatrix;
    engine::Texture2D* m_texture = nullptr; // retained
    engine::Vec2 m_step;
    // The dots setupView put on the line, in the order it added them.
    std::vector<engine::RefPtr<engine::Sprite>> m_dots;
    std::vector<engine::RefPtr<engine::Sprite>> m_balls;
};
