// animation: checks our animation files and prints what they hold, or writes a
// small example of each kind.
//
//   animation check [--atlas FILE] FILE...   exit 0 when every file reads, 1 otherwise
//   animation example KIND DIR               KIND: skeleton, armature, vector, sprite, all
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <cjson/cJSON.h>

#include "engine/anim/ArmatureData.h"
#include "engine/anim/Atlas.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonJson.h"
#include "engine/anim/SpriteAnimationNode.h"
#include "engine/anim/VectorAnimationNode.h"
#include "engine/platform/SanitizerDefaults.h"

using namespace engine;

namespace {

int usage() {
    std::cerr << "usage: animation check [--atlas FILE] FILE...\n"
                 "       animation example skeleton|armature|vector|sprite|all DIR\n";
    return 2;
}

bool readText(const std::string& path, std::string* out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

std::string directoryOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string formatOf(const std::string& text) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    std::string format;
    if (root) {
        const cJSON* f = cJSON_GetObjectItemCaseSensitive(root, "format");
        if (cJSON_IsString(f)) format = f->valuestring;
        cJSON_Delete(root);
    }
    return format;
}

std::string seconds(float s) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%gs", static_cast<double>(s));
    return buf;
}

bool checkAtlas(const std::string& path, const std::string& text) {
    std::string error;
    auto atlas = Atlas::parse(text, directoryOf(path), &error);
    if (!atlas) {
        std::cout << path << ": error: " << error << "\n";
        return false;
    }
    std::cout << path << ": atlas, " << atlas->getPageCount() << " page(s), " << atlas->getRegionCount()
              << " region(s)\n";
    return true;
}

bool checkSkeleton(const std::string& path, const std::string& text, const std::shared_ptr<Atlas>& atlas) {
    SkeletonJson reader(atlas);
    auto data = reader.readSkeletonData(text);
    if (!data) {
        std::cout << path << ": error: " << reader.getError() << "\n";
        return false;
    }
    std::cout << path << ": skeleton \"" << data->name << "\", " << data->bones.size() << " bone(s), "
              << data->slots.size() << " slot(s), " << data->skins.size() << " skin(s), "
              << data->events.size() << " event(s), " << data->animations.size() << " animation(s)";
    const char* sep = ": ";
    for (auto& a : data->animations) {
        std::cout << sep << a->getName() << " " << seconds(a->getDuration());
        sep = ", ";
    }
    std::cout << "\n";
    // Regions are looked up only with an atlas; without one their absence is no news.
    if (atlas)
        for (auto& w : reader.getWarnings())
            std::cout << path << ": warning: " << w << "\n";
    return true;
}

bool checkArmature(const std::string& path, const std::string& text) {
    std::string error;
    auto armatures = parseArmatureFile(text, &error);
    if (armatures.empty()) {
        std::cout << path << ": error: " << error << "\n";
        return false;
    }
    for (auto& a : armatures) {
        std::cout << path << ": armature \"" << a->name << "\", " << a->bones.size() << " bone(s), "
                  << a->movements.size() << " movement(s) at " << a->fps << " fps";
        const char* sep = ": ";
        for (auto& m : a->movements) {
            std::cout << sep << m.name << " " << m.frames << " frames" << (m.loop ? " loop" : "");
            sep = ", ";
        }
        std::cout << "\n";
    }
    return true;
}

bool checkVector(const std::string& path, const std::string& text) {
    std::string error;
    auto data = parseVectorAnimation(text, &error);
    if (!data) {
        std::cout << path << ": error: " << error << "\n";
        return false;
    }
    std::cout << path << ": vector animation, " << data->frames << " frames at " << data->fps << " fps ("
              << seconds(static_cast<float>(data->frames / data->fps)) << (data->loop ? ", loop" : "")
              << "), " << data->labels.size() << " label(s), " << data->objects.size() << " object(s)\n";
    return true;
}

bool checkSprite(const std::string& path, const std::string& text) {
    std::string error;
    auto data = parseSpriteAnimation(text, &error);
    if (!data) {
        std::cout << path << ": error: " << error << "\n";
        return false;
    }
    std::cout << path << ": sprite animation, " << data->frames.size() << " frames at " << data->fps
              << " fps, " << data->sections.size() << " section(s)";
    const char* sep = ": ";
    for (auto& s : data->sections) {
        std::cout << sep << s.name << " " << s.from << "-" << s.to;
        sep = ", ";
    }
    std::cout << "\n";
    return true;
}

int check(const std::vector<std::string>& args) {
    std::shared_ptr<Atlas> atlas;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--atlas") {
            if (i + 1 >= args.size()) return usage();
            std::string text, error;
            if (!readText(args[i + 1], &text)) {
                std::cout << args[i + 1] << ": error: cannot be read\n";
                return 1;
            }
            atlas = Atlas::parse(text, directoryOf(args[i + 1]), &error);
            if (!atlas) {
                std::cout << args[i + 1] << ": error: " << error << "\n";
                return 1;
            }
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.empty()) return usage();
    bool ok = true;
    for (const std::string& path : files) {
        std::string text;
        if (!readText(path, &text)) {
            std::cout << path << ": error: cannot be read\n";
            ok = false;
            continue;
        }
        bool isAtlas = path.size() > 6 && path.compare(path.size() - 6, 6, ".atlas") == 0;
        std::string format = isAtlas ? "" : formatOf(text);
        if (isAtlas) {
            ok &= checkAtlas(path, text);
        } else if (format == "pelmora-skeleton") {
            ok &= checkSkeleton(path, text, atlas);
        } else if (format == "pelmora-armature") {
            ok &= checkArmature(path, text);
        } else if (format == "pelmora-vector-animation") {
            ok &= checkVector(path, text);
        } else if (format == "pelmora-sprite-animation") {
            ok &= checkSprite(path, text);
        } else {
            std::cout << path << ": error: not an animation file of ours (no known \"format\")\n";
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

const char* kSkeleton = R"({
  "format": "pelmora-skeleton",
  "version": 1,
  "name": "example",
  "size": [60, 120],
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "at": [0, 40]},
    {"name": "head", "parent": "body", "at": [0, 30]}
  ],
  "slots": [
    {"name": "body", "bone": "body", "show": "body"},
    {"name": "head", "bone": "head", "show": "head"}
  ],
  "skins": {
    "default": [
      {"slot": "body", "name": "body", "size": [40, 60]},
      {"slot": "head", "name": "head", "at": [0, 10]}
    ]
  },
  "events": [{"name": "step"}],
  "animations": [
    {"name": "wait", "duration": 1,
     "bones": [{"bone": "head", "rotate": [[0, 0], [0.5, 8], [1, 0]]}]},
    {"name": "run", "duration": 0.5,
     "bones": [{"bone": "body", "translate": [[0, 0, 0], [0.25, 0, 6], [0.5, 0, 0]]}],
     "events": [{"event": "step", "at": 0.25}]}
  ]
}
)";

const char* kAtlas = R"(# atlas 1
page example.png 128 64
region body 0 0 40 60
region head 40 0 32 32
)";

const char* kArmature = R"({
  "format": "pelmora-armature",
  "version": 1,
  "fps": 30,
  "armatures": [
    {"name": "example",
     "bones": [{"name": "body"}, {"name": "arm", "parent": "body", "at": [10, 20]}],
     "movements": [
       {"name": "walk", "frames": 30, "loop": true, "blendFrames": 4,
        "bones": [{"bone": "arm", "keys": [[0, 0, 0, 0, 1, 1], [15, 0, 0, 30, 1, 1], [30, 0, 0, 0, 1, 1]]}]},
       {"name": "jump", "frames": 15,
        "bones": [{"bone": "body", "keys": [[0, 0, 0, 0, 1, 1], [15, 0, 40, 0, 1, 1]]}]}
     ]}
  ]
}
)";

const char* kVector = R"({
  "format": "pelmora-vector-animation",
  "version": 1,
  "fps": 30,
  "size": [80, 80],
  "frames": 20,
  "labels": [{"name": "sparkle", "frame": 10}],
  "objects": [{"name": "coin", "image": "coin.png", "keys": [[0, 0, 0, 1], [19, 0, 30, 0]]}]
}
)";

const char* kSprite = R"({
  "format": "pelmora-sprite-animation",
  "version": 1,
  "fps": 30,
  "size": [64, 64],
  "sheet": "example.plist",
  "frames": [["example_000.png"], ["example_001.png"], ["example_002.png"], ["example_003.png"]],
  "sections": [{"name": "open", "from": 0, "to": 1}, {"name": "close", "from": 2, "to": 3}]
}
)";

bool writeText(const std::string& path, const char* text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::cerr << path << ": cannot be written\n";
        return false;
    }
    std::cout << "wrote " << path << "\n";
    return true;
}

int example(const std::string& kind, std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    bool all = kind == "all", ok = true, known = all;
    if (all || kind == "skeleton") {
        known = true;
        ok &= writeText(dir + "example.json", kSkeleton) && writeText(dir + "example.atlas", kAtlas);
    }
    if (all || kind == "armature") {
        known = true;
        ok &= writeText(dir + "example_armature.json", kArmature);
    }
    if (all || kind == "vector") {
        known = true;
        ok &= writeText(dir + "example.lwf", kVector);
    }
    if (all || kind == "sprite") {
        known = true;
        ok &= writeText(dir + "example.sam", kSprite);
    }
    if (!known) return usage();
    return ok ? 0 : 1;
}

} // namespace

PELMORA_SANITIZER_DEFAULTS

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return usage();
    std::string command = args.front();
    args.erase(args.begin());
    if (command == "check") return check(args);
    if (command == "example" && args.size() == 2) return example(args[0], args[1]);
    return usage();
}
