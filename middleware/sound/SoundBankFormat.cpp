/*
 * Turns a sound bank into a checksummed binary container and back, and builds the same bank from a
 * line-based text description. encode writes the body first and then puts a 24-byte header in
 * front of it; decode checks the header, the body length and the checksum before it reads a
 * record. The two must change together, because records carry no field tags and are read purely in
 * the order they were written. Both readers report failure through false and a reason, and can
 * leave the bank partly filled when they fail.
 */
#include "middleware/sound/SoundBankFormat.h"

#include <set>
#include <sstream>

#include "engine/base/ByteReader.h"
#include "middleware/fs/ArchiveFormat.h"

namespace middleware::soundbank {
namespace {

using namespace engine::bytes;

constexpr char kMagic[4] = {'P', 'L', 'S', 'B'};
constexpr uint16_t kVersion = 1;
// Magic 4, version 2, kind 2, record count 4, body size 4, checksum 4 and a zero word 4 add up to
// 24. The offsets 6, 8, 12 and 16 in decode follow from this order.
constexpr size_t kHeader = 24;

} // namespace

std::vector<uint8_t> encode(const Bank& bank) {
    std::vector<uint8_t> body;
    engine::bytes::putString(body, bank.name);
    uint32_t count = 0;
    if (bank.kind == Kind::CueSheet) {
        for (const Cue& c : bank.cues) {
            put32(body, c.id);
            engine::bytes::putString(body, c.name);
            put32(body, c.lengthMs);
            body.push_back(c.loop ? 1 : 0);
            // Stored as the unsigned bit pattern, so a category of -1 is written as 0xFFFFFFFF and
            // decode's cast back to int32_t gives -1 again.
            put32(body, uint32_t(c.category));
            put32(body, c.releaseMs);
        }
        count = uint32_t(bank.cues.size());
    } else if (bank.kind == Kind::Config) {
        for (const Category& c : bank.categories) {
            put32(body, uint32_t(c.id));
            engine::bytes::putString(body, c.name);
        }
        count = uint32_t(bank.categories.size());
    }
    // The header has to wait until here because it holds the size and checksum of the finished
    // body. A wave bank arrives with a count of 0 and only its name in the body.
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    put16(out, kVersion);
    put16(out, uint16_t(bank.kind));
    put32(out, count);
    put32(out, uint32_t(body.size()));
    put32(out, archive::fnv1a(body.data(), body.size()));
    put32(out, 0);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

bool decode(const uint8_t* data, size_t size, Bank& out, std::string& reason) {
    static constexpr engine::bytes::Head kHead = {kMagic, kVersion, kHeader,
                                                  "not a sound data file (bad magic)", "unsupported version"};
    if (!engine::bytes::checkHead(data, size, kHead, reason)) return false;
    uint16_t kind = get16(data + 6);
    if (kind < 1 || kind > 3) {
        reason = "unknown kind " + std::to_string(kind);
        return false;
    }
    uint32_t count = get32(data + 8), bodySize = get32(data + 12);
    // A recorded size of 100 in a 110-byte input has only 86 bytes behind the header, so it is
    // reported as truncated; a recorded 50 would be reported as not matching.
    if (bodySize != size - kHeader) {
        reason = bodySize > size - kHeader ? "truncated body" : "body size does not match";
        return false;
    }
    if (archive::fnv1a(data + kHeader, bodySize) != get32(data + 16)) {
        reason = "checksum mismatch";
        return false;
    }
    // Only now is the caller's bank replaced: a failure in the checks above leaves it as it was, a
    // later one leaves whatever was read so far.
    out = Bank{};
    out.kind = Kind(kind);
    ByteReader r(data + kHeader, bodySize);
    if (!r.str(out.name)) {
        reason = "cut short";
        return false;
    }
    std::set<std::string> names;
    for (uint32_t i = 0; i < count; ++i) {
        if (out.kind == Kind::CueSheet) {
            Cue c;
            uint8_t loop = 0;
            uint32_t cat = 0;
            // The reads must keep encode's field order, and || stops at the first one that fails.
            if (!r.u32(c.id) || !r.str(c.name) || !r.u32(c.lengthMs) || !r.u8(loop) || !r.u32(cat) ||
                !r.u32(c.releaseMs)) {
                reason = "cue " + std::to_string(i) + " cut short";
                return false;
            }
            if (c.name.empty() || !names.insert(c.name).second) {
                reason = "cue name empty or repeated: \"" + c.name + "\"";
                return false;
            }
            c.loop = loop != 0;
            c.category = int32_t(cat);
            out.cues.push_back(std::move(c));
        } else if (out.kind == Kind::Config) {
            Category c;
            uint32_t id = 0;
            if (!r.u32(id) || !r.str(c.name)) {
                reason = "category " + std::to_string(i) + " cut short";
                return false;
            }
            c.id = int32_t(id);
            out.categories.push_back(std::move(c));
        } else {
            // A wave bank passes only with a count of 0, since then this loop never runs.
            reason = "wave bank with records";
            return false;
        }
    }
    // The checksum covers the body alone, so a header count lower than the records present is
    // caught here, by the bytes left over.
    if (r.left() != 0) {
        reason = "trailing bytes";
        return false;
    }
    return true;
}

bool parseDescription(const std::string& text, Bank& out, std::string& reason) {
    out = Bank{};
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    bool haveKind = false;
    std::set<std::string> names;
    std::set<uint32_t> ids;
    auto fail = [&](const std::string& why) {
        reason = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    // The whole word must be a decimal number: "350" is taken, "350ms" is refused. strtoll clamps
    // what overflows to the limits of long long, which the range checks on cue id and length then
    // refuse.
    auto number = [](const std::string& s, long long& v) {
        if (s.empty()) return false;
        char* end = nullptr;
        v = std::strtoll(s.c_str(), &end, 10);
        return end && *end == '\0';
    };
    while (std::getline(in, line)) {
        ++lineNo;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string x; words >> x;)
            w.push_back(x);
        if (w.empty()) continue;
        if (w[0] == "kind" && w.size() == 2) {
            if (w[1] == "cuesheet")
                out.kind = Kind::CueSheet;
            else if (w[1] == "config")
                out.kind = Kind::Config;
            else if (w[1] == "wavebank")
                out.kind = Kind::WaveBank;
            else
                return fail("unknown kind \"" + w[1] + "\"");
            haveKind = true;
        } else if (w[0] == "name" && w.size() == 2) {
            out.name = w[1];
        } else if (w[0] == "cue" && w.size() >= 4) {
            if (out.kind != Kind::CueSheet) return fail("cue outside a cue sheet");
            long long id = 0, len = 0;
            if (!number(w[1], id) || id < 0 || id > 0xFFFFFFFFll) return fail("bad cue id");
            if (!number(w[3], len) || len < 0 || len > 0xFFFFFFFFll) return fail("bad length");
            Cue c;
            c.id = uint32_t(id);
            c.name = w[2];
            c.lengthMs = uint32_t(len);
            // Options may come in any order after the length. For "cue 7 jump 350 loop
            // category=2", w[4] sets the loop and w[5] is matched by its prefix, rfind at position
            // 0 being a starts-with test; substr(9) then leaves "2".
            for (size_t i = 4; i < w.size(); ++i) {
                long long v = 0;
                if (w[i] == "loop")
                    c.loop = true;
                else if (w[i].rfind("category=", 0) == 0 && number(w[i].substr(9), v))
                    c.category = int32_t(v);
                else if (w[i].rfind("release=", 0) == 0 && number(w[i].substr(8), v) && v >= 0)
                    c.releaseMs = uint32_t(v);
                else
                    return fail("unknown cue option \"" + w[i] + "\"");
            }
            if (!names.insert(c.name).second) return fail("cue \"" + c.name + "\" given twice");
            if (!ids.insert(c.id).second) return fail("cue id " + w[1] + " given twice");
            out.cues.push_back(std::move(c));
        } else if (w[0] == "category" && w.size() == 3) {
            if (out.kind != Kind::Config) return fail("category outside a configuration");
            long long id = 0;
            if (!number(w[1], id)) return fail("bad category id");
            out.categories.push_back({int32_t(id), w[2]});
        } else {
            // A known keyword with the wrong number of words ends here too, and the quoted line
            // has already lost its '#' comment.
            return fail("cannot read \"" + line + "\"");
        }
    }
    // Written without the fail helper, because a missing statement belongs to no particular line.
    if (!haveKind) {
        reason = "no \"kind\" line";
        return false;
    }
    return true;
}

} // namespace middleware::soundbank
