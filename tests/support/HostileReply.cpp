/*
 * Rewrites a JSON reply with numbers from kHostileNumbers and overlong lists, repeatably for a
 * given seed, API path and request number. hostileReply() parses the body, seeds one random stream
 * and lets Walk go through the tree depth first, drawing from that stream as it meets numbers and
 * non-empty lists. JSON carried inside strings is parsed, walked and printed back. Draws follow
 * document order, so an equal body and equal inputs give an equal result.
 */
#include "tests/support/HostileReply.h"

#include <cjson/cJSON.h>

#include <cstring>
#include <memory>
#include <vector>

namespace fixture {

namespace {

// splitmix64: one stream per request, whatever order the server's threads answer in.
class Draws {
public:
    explicit Draws(std::uint64_t seed) : _state(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    bool oneIn(unsigned n) { return next() % n == 0; }
    const char* number() { return kHostileNumbers[next() % std::size(kHostileNumbers)]; }

private:
    std::uint64_t _state;
};

// Passing an earlier result as `h` continues that hash, which is how the seed and the path are
// chained.
std::uint64_t fnv1a(const std::string& text, std::uint64_t h = 0xcbf29ce484222325ull) {
    for (unsigned char c : text) {
        h ^= c;
        h *= 0x100000001b3ull;
    }
    return h;
}

// Accepts "-12.5" and "12." but not "+3", ".5" or "1e5", nor text longer than 24 characters.
bool isNumberText(const char* s) {
    if (!s || !*s) return false;
    const char* p = s;
    if (*p == '-') ++p;
    if (*p < '0' || *p > '9') return false;
    while (*p >= '0' && *p <= '9')
        ++p;
    if (*p == '.') {
        ++p;
        while (*p >= '0' && *p <= '9')
            ++p;
    }
    return *p == '\0' && p - s <= 24;
}

// The item's value becomes that of `with` (made by cJSON, so it frees the old value).
void takeValue(cJSON* item, cJSON* with) {
    // Only the value moves: `item` keeps its key and its links to its siblings, and `with` is left
    // holding the old text, if any, for cJSON_Delete to free.
    std::swap(item->valuestring, with->valuestring);
    item->type = with->type;
    item->valuedouble = 0;
    item->valueint = 0;
    with->type = cJSON_String;
    cJSON_Delete(with);
}

struct Walk {
    Draws& draws;
    unsigned numberOdds; // a number is rewritten one time in this many
    std::size_t budget;  // bytes lists may still grow by
    int numbers = 0;
    int lists = 0;

    void rewrite(cJSON* item, bool top) {
        if (cJSON_IsNumber(item)) {
            if (draws.oneIn(numberOdds)) {
                // A raw item is printed exactly as its text stands, so a number that a double
                // could not hold still goes out unchanged.
                takeValue(item, cJSON_CreateRaw(draws.number()));
                ++numbers;
            }
            return;
        }
        if (cJSON_IsString(item)) {
            const char* s = item->valuestring;
            if (top && item->string && std::strcmp(item->string, "serverTime") == 0) return;
            if (isNumberText(s)) {
                if (draws.oneIn(numberOdds)) {
                    takeValue(item, cJSON_CreateString(draws.number()));
                    ++numbers;
                }
            } else if (s && (*s == '{' || *s == '[')) {
                if (cJSON* inner = cJSON_Parse(s)) {
                    rewrite(inner, false);
                    char* printed = cJSON_PrintUnformatted(inner);
                    cJSON_Delete(inner);
                    if (printed) {
                        takeValue(item, cJSON_CreateString(printed));
                        cJSON_free(printed);
                    }
                }
            }
            return;
        }
        if (!cJSON_IsArray(item) && !cJSON_IsObject(item)) return;
        for (cJSON* child = item->child; child; child = child->next) {
            // The top-level "status" is passed over with everything under it, without using up a
            // draw.
            if (top && child->string && std::strcmp(child->string, "status") == 0) continue;
            rewrite(child, false);
        }
        // Growing comes after the children are rewritten, so the copies repeat the rewritten
        // values.
        if (cJSON_IsArray(item) && item->child && draws.oneIn(8)) grow(item);
    }

    // The list's items again, in turn, up to 1,000 times as many or the byte budget.
    void grow(cJSON* list) {
        std::vector<cJSON*> items;
        for (cJSON* child = list->child; child; child = child->next)
            items.push_back(child);
        std::vector<std::size_t> sizes;
        for (cJSON* child : items) {
            char* printed = cJSON_PrintUnformatted(child);
            sizes.push_back(printed ? std::strlen(printed) + 1 : 1);
            cJSON_free(printed);
        }
        // Together with the originals this makes 1,000 times the items: 3 items get 2,997 copies.
        const std::size_t copies = items.size() * 999;
        bool grew = false;
        for (std::size_t i = 0; i < copies; ++i) {
            const std::size_t at = i % items.size();
            // Stops at the first copy that does not fit, even if a smaller item would; the budget
            // is shared by all lists of the reply.
            if (sizes[at] > budget) break;
            cJSON* copy = cJSON_Duplicate(items[at], true);
            if (!copy) break;
            cJSON_AddItemToArray(list, copy);
            budget -= sizes[at];
            grew = true;
        }
        if (grew) ++lists;
    }
};

} // namespace

HostileRewrite hostileReply(const std::string& body, std::uint32_t seed, const std::string& apiPath, int n) {
    HostileRewrite out;
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> doc(cJSON_ParseWithLength(body.data(), body.size()),
                                                        &cJSON_Delete);
    // A failed parse gives null, which is no object either, so such a body comes back as it was.
    if (!cJSON_IsObject(doc.get())) {
        out.body = body;
        return out;
    }
    // The "#" keeps path and number apart: without it "a1" with 2 and "a" with 12 would hash
    // alike.
    Draws draws(fnv1a(apiPath + "#" + std::to_string(n), fnv1a(std::to_string(seed))));
    Walk walk{draws, hostileNumberOdds(seed), kHostileGrowthBytes};
    walk.rewrite(doc.get(), true);
    char* printed = cJSON_PrintUnformatted(doc.get());
    out.body = printed ? printed : body;
    cJSON_free(printed);
    out.numbers = walk.numbers;
    out.lists = walk.lists;
    return out;
}

} // namespace fixture
