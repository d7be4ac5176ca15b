/*
 * Walks a node tree depth first and writes it as indented text or nested JSON. Both writers append
 * to one output string passed down the recursion, and visit children through a sorted copy, so
 * dumping leaves the tree's own order alone. At each node a fresh DumpWriter goes to the virtual
 * dumpProperties, and the fields it collects follow the common ones in the order they were added.
 */
#include "engine/scene/SceneDump.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/StringUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// %g keeps six significant digits and drops trailing zeros: 100.f gives 100, 1234567.f gives
// 1.23457e+06.
std::string num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

std::string jsonString(const std::string& s) {
    return "\"" + StringUtils::escapeJson(s) + "\"";
}

// Text values with spaces or quotes are quoted so a line stays one record.
std::string textValue(const std::string& s) {
    // An empty value is quoted too, so key= is never left with nothing after it. The bytes are
    // read as unsigned, so UTF-8 text above 127 does not fall under the <= ' ' test and stays
    // plain.
    bool plain = !s.empty();
    for (unsigned char c : s)
        if (c <= ' ' || c == '"' || c == '=') plain = false;
    return plain ? s : jsonString(s);
}

// Children in drawing order (z, then arrival), whether or not a frame sorted them yet.
std::vector<const Node*> drawingOrder(const Node* n) {
    std::vector<const Node*> v(n->getChildren().begin(), n->getChildren().end());
    std::stable_sort(v.begin(), v.end(), [](const Node* a, const Node* b) {
        if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
        return a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    return v;
}

void dumpText(const Node* n, int depth, const SceneDumpOptions& opt, std::string& out) {
    // Returns before the children are reached, so a hidden node takes its whole subtree out of the
    // text, visible children included.
    if (!opt.includeInvisible && !n->isVisible()) return;
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += n->getTypeName();
    if (!n->getName().empty()) out += " name=" + textValue(n->getName());
    if (n->getTag() != Node::INVALID_TAG) out += " tag=" + std::to_string(n->getTag());
    const Vec2& p = n->getPosition();
    const Size& s = n->getContentSize();
    out += " pos=(" + num(p.x) + "," + num(p.y) + ")";
    out += " size=(" + num(s.width) + "x" + num(s.height) + ")";
    if (!n->isVisible()) out += " visible=false";
    if (n->getDisplayedOpacity() != 255) out += " opacity=" + std::to_string(n->getDisplayedOpacity());
    DumpWriter w;
    n->dumpProperties(w);
    for (auto& [k, v] : w.fields())
        out += " " + k + "=" + textValue(v);
    out += "\n";
    for (const Node* c : drawingOrder(n))
        dumpText(c, depth + 1, opt, out);
}

// The visibility filter sits in the loop over children, so the root itself is written even when it
// is hidden.
void dumpJson(const Node* n, const SceneDumpOptions& opt, std::string& out) {
    out += "{\"type\":" + jsonString(n->getTypeName());
    out += ",\"name\":" + jsonString(n->getName());
    out += ",\"tag\":" + std::to_string(n->getTag());
    out += ",\"x\":" + num(n->getPosition().x) + ",\"y\":" + num(n->getPosition().y);
    out += ",\"w\":" + num(n->getContentSize().width) + ",\"h\":" + num(n->getContentSize().height);
    out += std::string(",\"visible\":") + (n->isVisible() ? "true" : "false");
    out += ",\"opacity\":" + std::to_string(n->getDisplayedOpacity());
    DumpWriter w;
    n->dumpProperties(w);
    // Extra fields are all written as JSON strings, numbers and booleans included: a value of 0.5
    // comes out as "0.5" in quotes.
    for (auto& [k, v] : w.fields())
        out += "," + jsonString(k) + ":" + jsonString(v);
    out += ",\"children\":[";
    bool first = true;
    for (const Node* c : drawingOrder(n)) {
        if (!opt.includeInvisible && !c->isVisible()) continue;
        // The flag falls only once a child is written, so skipped children leave no stray comma.
        if (!first) out += ",";
        first = false;
        dumpJson(c, opt, out);
    }
    out += "]}";
}

} // namespace

void DumpWriter::add(const std::string& key, float value) {
    _fields.emplace_back(key, num(value));
}

std::string dumpSceneText(const Node* root, const SceneDumpOptions& options) {
    std::string out;
    if (root) dumpText(root, 0, options, out);
    return out;
}

std::string dumpSceneJson(const Node* root, const SceneDumpOptions& options) {
    std::string out;
    if (root) {
        dumpJson(root, options, out);
    } else {
        // Keeps the result valid JSON for a null root, where the text form gives an empty string.
        out = "null";
    }
    return out;
}

std::string dumpRunningScene() {
    return dumpSceneText(Director::getInstance()->getRunningScene());
}

} // namespace engine
