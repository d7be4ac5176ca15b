#pragma once
// A text block composed of coloured pieces with "__NEWLINE__" breaks, centred on its
// own origin; its lines align left, centred or right. Laid out when made visible.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Action;
class Label;
} // namespace engine
namespace testsupport {
struct TestAccess;
}

class PelmoraCustomLabelParts : public engine::Node {
public:
    static constexpr const char* kFont = "fonts/ModeMinAStd-B.ttf";

    PelmoraCustomLabelParts() = default;
    ~PelmoraCustomLabelParts() override;
    const char* getTypeName() const override { return "PelmoraCustomLabelParts"; }

    void setVisible(bool visible) override;

    PelmoraCustomLabelParts* append(std::string text, const engine::Color3B& colour, float size,
                                    engine::Action* action);
    PelmoraCustomLabelParts* append(std::string text, const engine::Color3B& colour, float size);
    PelmoraCustomLabelParts* append(std::string text, float size);
    PelmoraCustomLabelParts* append(std::string text, const engine::Color3B& colour);
    PelmoraCustomLabelParts* append(std::string text);
    PelmoraCustomLabelParts* newLine();
    PelmoraCustomLabelParts* newLine(float factor);
    void close();
    float getMessageHeight() const;

    const std::vector<std::vector<engine::Label*>>& getLines() const { return m_lines; }

    int alignment = 0; // 0 left, 1 centred, 2 right

private:
    friend struct testsupport::TestAccess;

    static bool isMarker(const engine::Label* piece);
    void coordinate();
    void alignLines();

    std::vector<engine::Label*> m_pieces; // retained
    std::vector<float> m_sizes;
    std::vector<std::vector<engine::Label*>> m_lines;
    float m_overlap = 0;
    float m_lineSpacing = 1.f;
    float m_blockWidth = 0;
};
