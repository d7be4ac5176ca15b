#pragma once
// A dotted line between two points with a ball at each end: the link between two
// traced pieces of a chain, and the guide overlay's traced path.
#include <string>

#include "Classes/zelklib/node/GameObject.h"

namespace engine {
class Sprite;
class Texture2D;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class PuzzleHighlightLine : public GameObject {
public:
    static PuzzleHighlightLine* createWithPos(const std::string& image, const engine::Vec2& startMatrix,
                                              const engine::Vec2& endMatrix);
    ~PuzzleHighlightLine() override;
    const char* getTypeName() const override { return "PuzzleHighlightLine"; }

    bool initWithPos(const std::string& image, const engine::Vec2& startMatrix,
                     const engine::Vec2& endMatrix);
    // Draws the dots from the start position to the end position and a ball at each end.
    void setupView(const engine::Vec2& startPos, const engine::Vec2& endPos);

    const engine::Vec2& getStartMatrix() const { return m_startMatrix; }
    const engine::Vec2& getEndMatrix() const { return m_endMatrix; }

private:
    friend struct testsupport::TestAccess;

    engine::Vec2 m_startPos;
    engine::Vec2 m_endPos;
    engine::Vec2 m_startMatrix;
    engine::Vec2 m_endMatrix;
    engine::Texture2D* m_texture = nullptr; // retained
    engine::Vec2 m_step;
};
