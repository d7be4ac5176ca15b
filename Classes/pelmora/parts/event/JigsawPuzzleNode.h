#pragma once
// One still drawn as a jigsaw of rows by columns pieces with shaped edges: owned pieces
// show the still, missing ones the empty background with a dark groove around them, the
// frame outside the puzzle rectangle always shows the still. An incomplete board is baked
// into one sprite after each change.
#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Geometry.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {
class ClippingNode;
class DumpWriter;
class DrawNode;
class Sprite;
} // namespace engine

class JigsawPuzzleNode : public engine::Node {
public:
    enum class EdgePlace { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    struct PieceEdgeChip {
        engine::RefPtr<engine::Texture2D> texture;
        engine::Vec2 anchor;
        float scale = 2.f;
    };

    // A grid side outside this range shows the still whole: a negative or huge count
    // would size the piece bits from garbage and draw without end.
    static constexpr int kMaxSide = 64;

    static constexpr const char* kBackImage = "images/backgrounds/bg_top_nopiece.jpg";

    static JigsawPuzzleNode* create();
    static JigsawPuzzleNode* createWithTexture(engine::Texture2D* texture);
    // The event scenes' factory; null when the node cannot be made.
    static JigsawPuzzleNode* createWithRenderTexture(engine::Texture2D* texture, int rows, int columns,
                                                     const engine::ValueVector& owned,
                                                     const engine::Rect& puzzleRect);

    ~JigsawPuzzleNode() override;
    bool init() override;
    virtual bool initWithTexture(engine::Texture2D* texture);
    const char* getTypeName() const override { return "JigsawPuzzleNode"; }
    // The grid and the pieces shown ("pieces=0,1,2"), for the scene dump.
    void dumpProperties(engine::DumpWriter& out) const override;

    void reload();
    void configureOwnedPiecesVisible(const engine::ValueVector& owned);
    void showComplete(bool show);

    engine::Rect getPieceRect(int column, int row) const;
    int getPieceDirection(int column, int row) const;
    bool getEdgeShape(int column, int row, EdgePlace place) const;
    void setPieceVisible(int column, int row, bool visible);
    bool isPieceVisible(int column, int row) const;
    bool isSurroundingPieceVisible(int column, int row) const;

    void setNumOfRows(int rows);
    void setNumOfCols(int columns);
    int getNumOfCols() const { return _numOfCols; }
    void setPuzzleRect(const engine::Rect& rect);
    void resetPieceStatus();
    void setTexture(engine::Texture2D* texture);
    void setTextureRect(const engine::Rect& rect);
    void setTextureRect(const engine::Rect& rect, bool rotated, const engine::Size& untrimmedSize);
    void setupPuzzleTexture(engine::Texture2D* texture);
    void updateContent();

    engine::Sprite* createBoardStencil();
    engine::Node* createEdgeLineLayer();
    PieceEdgeChip createEdgeTexture(const engine::Size& size, bool vertical);
    engine::Sprite* createEdgeSprite(const PieceEdgeChip& chip);
    void drawEdgePolygon(engine::DrawNode* drawNode, const engine::Vec2& mid, float a, float b,
                         bool vertical);
    void drawEdgeLine(engine::DrawNode* drawNode, const engine::Vec2& mid, float a, float b, bool vertical,
                      float radius, const engine::Color4F& colour);

    // The knob profile at t in [-1, 1]: x along the side, y across it.
    static engine::Vec2 edgeProfile(float t);
    // Rows and columns both within 1..kMaxSide.
    bool hasValidGrid() const;
    bool needsUpdate() const { return _needsUpdate; }
    bool isUsingRenderTexture() const { return _useRenderTexture; }

private:
    static engine::Vec2 placeProfile(const engine::Vec2& mid, float a, float b, bool vertical, float t);

    engine::RefPtr<engine::Sprite> _frontSprite;
    engine::RefPtr<engine::Sprite> _backSprite;
    engine::RefPtr<engine::Sprite> _completeSprite;
    engine::RefPtr<engine::ClippingNode> _clippingNode;
    engine::RefPtr<engine::Node> _edgeLineLayer;
    bool _needsUpdate = true;
    engine::Rect _puzzleRect;
    int _numOfRows = 1;
    int _numOfCols = 1;
    std::vector<bool> _pieceStatus;
    bool _useRenderTexture = false;
};
