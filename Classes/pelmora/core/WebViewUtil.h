#pragma once
// What the app's web views show: placeholders filled in HTML texts, plain texts
// wrapped into a page in the game's style, and web-view rectangles over nodes.
// Every value put into HTML is escaped, so player and server texts stay text.
#include <string>
#include <utility>

namespace engine {
class Node;
struct Rect;
struct Size;
struct Vec2;
} // namespace engine

namespace testsupport {
struct TestAccess;
}

class WebViewUtil {
public:
    WebViewUtil() = delete;

    // & < > " ' as entities.
    static std::string escapeHtml(const std::string& text);

    static std::string replaceLinkUrl(std::string text);
    static std::string replaceAccountId(std::string text);
    static std::string replaceInquiryKeyword(const std::string& fileName);
    static std::string addHeader(const std::string& text);
    static std::string replaceHtmlFontColor(std::string text);
    static std::string getHtmlStringWithTextReplace(const std::string& text, bool darkText);
    static std::string addHtmlStringWithOS(const std::string& text, bool flag) { return text; }
    static std::string convertHtmlString(const std::string& text, bool flag);

    static std::pair<float, float> getWebViewBaseScale() { return {1.f, 1.f}; }
    static std::pair<float, float> getWebViewOrigin();
    static engine::Rect calcWebViewRect(const engine::Vec2& position, const engine::Size& size);
    static engine::Rect calcWebViewRect(engine::Node* node);
    // (1, 1) while a frame or design side is 0 (a view not sized yet).
    static void getWebViewScale(float& outX, float& outY);

private:
    friend struct testsupport::TestAccess;
    static const char* htmlFoot() { return "<br></div></body></html>"; }

    static const std::string& htmlHead();
};
