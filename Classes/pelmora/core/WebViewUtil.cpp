/*
 * Builds the HTML shown in the app's web views and works out where on the screen a view goes. The
 * page functions work on whole strings: placeholders are replaced in a text, and addHeader puts
 * the shared head and foot around a body. Plain text has to be escaped before it is wrapped, while
 * convertHtmlString takes text that is HTML already. The rectangle functions turn engine
 * coordinates, which count up from the bottom, into ones counted down from the top. No state is
 * kept apart from the head string, which is built once.
 */
#include "Classes/pelmora/core/WebViewUtil.h"

#include <cmath>

#include "Classes/pelmora/base/CCINIParserManager.h"
#include "Classes/pelmora/data/PelmoraAppConfig.h"
#include "Classes/pelmora/data/TAccountDao.h"
#include "Classes/zelklib/platform/PlatformUtils.h"
#include "Classes/zelklib/utils/StrUtil.h"
#include "engine/base/Log.h"
#include "engine/math/Geometry.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Node.h"

const std::string& WebViewUtil::htmlHead() {
    // Built on the first call and shared afterwards. The pieces join so that the first body rule
    // reads "body{color: #fff;", the exact text replaceHtmlFontColor searches for; changing even a
    // space there would leave dark pages white.
    static const std::string head =
        std::string(
            "<html><head><meta charset=\"UTF-8\"><meta name=\"viewport\" content=\"user-scalable=no\"/>"
            "<style type=\"text/css\">") +
        "* {-webkit-touch-callout: none;-webkit-user-select: none;}" +
        "body{color: "
        "#fff;line-height:1.2;}/*\xE2\x86\x90\xE3\x82\xB7\xE3\x82\xB9\xE3\x83\x86\xE3\x83\xA0\xE5\x81\xB4\xE3"
        "\x81\xA7\xE7\xBD\xAE\xE6\x8F\x9B\xE3\x81\x99\xE3\x82\x8B\xE3\x81\xAE\xE3\x81\xA7\xE3\x80\x81\xE8\xA7"
        "\xA6\xE3\x82"
        "\x89\xE3\x81\xAA\xE3\x81\x84*/" +
        "body{font-size:1.6em;}ol{margin-top:0;}.box{margin:1em 0;}.big{font-weight:bold;}" +
        "@media all and (-ms-high-contrast:none){*::-ms-backdrop, body{color: #000;} /* IE11 */}" +
        "ol.bracket {list-style-type: none;}ol.bracket > li {counter-increment: cnt;}ol.bracket > li:before "
        "{content: "
        "\"(\"counter(cnt) \") \";}" +
        "</style></head><body>";
    return head;
}

// One pass over the source, so the ampersand of an entity just written is not escaped again.
// Calling it twice on the same text does double it: "R&D" becomes "R&amp;D", then "R&amp;amp;D".
// Bytes of multi-byte UTF-8 characters match no case and are copied unchanged.
std::string WebViewUtil::escapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string WebViewUtil::replaceLinkUrl(std::string text) {
    StrUtil::strReplace(text, "replaceURL",
                        escapeHtml(PelmoraAppConfig::getAsString(APP_CONFIG_APP_SHORT_URL_ANDROID, "")));
    return text;
}

std::string WebViewUtil::replaceAccountId(std::string text) {
    // The id is a plain number with nothing to escape, so it goes in directly.
    StrUtil::strReplace(text, "{%accountID}", std::to_string(PlatformUtils::getAccountId<long long>()));
    return text;
}

std::string WebViewUtil::replaceInquiryKeyword(const std::string& fileName) {
    auto* fu = engine::FileUtils::getInstance();
    std::string text = fu->getStringFromFile(fileName);
    long long accountId = PlatformUtils::getAccountId<long long>();
    const TAccount& account = TAccountDao::selectById(accountId);
    const std::pair<const char*, std::string> keywords[] = {
        {"02649", std::to_string(accountId)},
        {"02650", account.nickname},
        {"02651", "Ver." + PlatformUtils::getVersionString()},
        {"02652", PlatformUtils::getBrandString() + " " + PlatformUtils::getDeviceString() + " " +
                      PlatformUtils::getOSVersionString()},
    };
    for (const auto& [id, value] : keywords) {
        // The language table supplies the text to look for in the page, so the file carries that
        // wording and not the number.
        std::string keyword = CCINIParserManager::getInstance()->getCNLang(id);
        // If the lookup hands back the id itself, replacing it would hit any such digits in the
        // page.
        if (keyword.empty() || keyword == id) continue; // no text for the keyword
        StrUtil::strReplace(text, keyword, escapeHtml(value));
    }
    return text;
}

std::string WebViewUtil::addHeader(const std::string& text) {
    return htmlHead() + text + htmlFoot();
}

// Works on a finished page, since the rule it changes sits in the head that addHeader adds. The
// match ends at the semicolon, so the line height after it stays.
std::string WebViewUtil::replaceHtmlFontColor(std::string text) {
    StrUtil::strReplace(text, "body{color: #fff;", "body{color: #402600;");
    return text;
}

std::string WebViewUtil::getHtmlStringWithTextReplace(const std::string& text, bool darkText) {
    // Escaping comes before the line feeds are turned into break tags; the other way round, the
    // tags would be escaped too and show up as text.
    std::string body = escapeHtml(text);
    StrUtil::strReplace(body, "\n", "<br>");
    std::string page = addHeader(body);
    return darkText ? replaceHtmlFontColor(page) : page;
}

std::string WebViewUtil::convertHtmlString(const std::string& text, bool flag) {
    // The link goes in first, so an account placeholder inside the configured URL is filled as
    // well. The text itself is not escaped here.
    return addHtmlStringWithOS(replaceAccountId(replaceLinkUrl(text)), flag);
}

std::pair<float, float> WebViewUtil::getWebViewOrigin() {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return {0.f, 0.f};
    float ox = view->getViewPortRect().origin.x, oy = view->getViewPortRect().origin.y;
    // Dividing by the view's scale turns the viewport offset into design units: an offset of 60 at
    // scale 2 gives 30. A scale of 0 leaves it undivided.
    if (view->getScaleX() != 0) ox /= view->getScaleX();
    if (view->getScaleY() != 0) oy /= view->getScaleY();
    return {ox, oy};
}

// The position is the lower left corner. The top edge is the window height less the upper edge of
// the box: with a height of 1136, y 100 and a box 400 high, 1136 - 500 = 636, before the origin is
// added. Each value is floored to a whole number.
engine::Rect WebViewUtil::calcWebViewRect(const engine::Vec2& position, const engine::Size& size) {
    auto [sx, sy] = getWebViewBaseScale();
    auto [ox, oy] = getWebViewOrigin();
    float H = engine::Director::getInstance()->getWinSize().height;
    return engine::Rect(std::floor(position.x * sx + ox),
                        std::floor((H - (size.height + position.y)) * sy + oy), std::floor(sx * size.width),
                        std::floor(sy * size.height));
}

engine::Rect WebViewUtil::calcWebViewRect(engine::Node* node) {
    if (!node) return engine::Rect();
    // Taking off the anchor gives the lower left corner in the parent's space: position (320, 200)
    // with anchor (100, 50) gives (220, 150). The parent does the conversion because that is the
    // space this point is in.
    engine::Vec2 local = node->getPosition() - node->getAnchorPointInPoints();
    engine::Vec2 world = node->getParent() ? node->getParent()->convertToWorldSpace(local) : local;
    return calcWebViewRect(world, node->getContentSize());
}

void WebViewUtil::getWebViewScale(float& outX, float& outY) {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) {
        outX = outY = 1.f;
        return;
    }
    const engine::Size& vp = view->getViewPortRect().size;
    const engine::Size& frame = view->getFrameSize();
    const engine::Size& design = view->getDesignResolutionSize();
    // A view not sized yet would give infinities or NaN.
    if (frame.width == 0 || frame.height == 0 || design.width == 0 || design.height == 0) {
        engine::log(engine::LogLevel::Warn, "WebViewUtil: no web view scale for a frame %gx%g, design %gx%g",
                    frame.width, frame.height, design.width, design.height);
        outX = outY = 1.f;
        return;
    }
    // For a viewport and frame of 1000x2000 and a design of 500x1000, x is 500 / (0.5 * 1000) = 1
    // and y is 1000 / (2000 * 0.5) = 1.
    outX = (vp.width * 0.5f) / ((design.height / frame.height) * frame.width);
    outY = (vp.height * 0.5f) / (frame.height * (design.width / frame.width));
}
