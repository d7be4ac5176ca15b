/*
 * Plays music and effects as records whose positions advance with frame time. The play calls
 * attach the singleton to the director's current scheduler, find the file, take its length from
 * lengthOf and store a Playback. From then on update moves unpaused records forward, wraps looping
 * ones and drops those that have run out. Music sits in a single slot guarded by _musicPlaying,
 * while effects live in a map by id, where being present means playing or paused. Before a play
 * call attaches it, the player gets no scheduler updates.
 */
#include "engine/audio/SimpleAudio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
SimpleAudio* g_instance = nullptr;
// Lengths above a day are taken as a mistake in the sidecar.
constexpr double kMaxLength = 86400.0;
} // namespace

SimpleAudio* SimpleAudio::getInstance() {
    if (!g_instance) g_instance = new SimpleAudio();
    return g_instance;
}

void SimpleAudio::destroyInstance() {
    delete g_instance;
    g_instance = nullptr;
}

SimpleAudio::~SimpleAudio() {
    if (_scheduler) {
        // The scheduled callback captures this, so it must be gone before the object is.
        _scheduler->unscheduleUpdate(this);
        _scheduler->release();
    }
}

void SimpleAudio::attach() {
    Scheduler* current = Director::getInstance()->getScheduler();
    // Holding a reference keeps the old scheduler's address from being reused, so equal pointers
    // do mean the same scheduler.
    if (current == _scheduler) return;
    if (_scheduler) {
        _scheduler->unscheduleUpdate(this);
        _scheduler->release();
    }
    _scheduler = current;
    _scheduler->retain();
    _scheduler->scheduleUpdate(this, Scheduler::PRIORITY_SYSTEM, false, [this](float) {
        // Frame time as the director runs it, not scaled by the scheduler's time scale.
        update(Director::getInstance()->getDeltaTime());
    });
}

// Returns an empty string for a missing file, which the callers test for.
std::string SimpleAudio::resolve(const std::string& file) const {
    if (file.empty()) return "";
    FileUtils* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(file);
    if (full.empty() || !fu->isFileExist(full)) return "";
    return full;
}

double SimpleAudio::lengthOf(const std::string& fullPath, double fallback) {
    FileUtils* fu = FileUtils::getInstance();
    std::string sidecar = fullPath + ".length";
    if (!fu->isFileExist(sidecar)) return fallback;
    std::string text = fu->getStringFromFile(sidecar);
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // Trailing white space is allowed, so "2.5\n" gives 2.5, while "2.5s" stops at the s and falls
    // back.
    while (end && (*end == ' ' || *end == '\n' || *end == '\r' || *end == '\t'))
        ++end;
    // Text of white space alone gets past the first two tests once the loop above has skipped it,
    // but its value of 0 fails the third. NaN fails there too, and infinity fails the upper limit.
    if (end == text.c_str() || (end && *end != '\0') || !(v > 0) || v > kMaxLength) {
        log(LogLevel::Error, "SimpleAudio: %s does not hold a length in seconds; using %g", sidecar.c_str(),
            fallback);
        return fallback;
    }
    return v;
}

void SimpleAudio::update(float delta) {
    if (delta <= 0) return;
    _time += delta;
    // Returns whether the record stays. A paused one stays without moving.
    auto advance = [delta](Playback& p) {
        if (p.paused) return true;
        p.position += delta;
        // The small tolerance keeps rounding in the summed deltas from stretching a play by one
        // more frame.
        if (p.position + 1e-6 < p.length) return true;
        if (!p.loop) return false;
        // Carries the excess into the next play: length 1, position 0.9 and a delta of 0.25 give
        // 0.15. A zero length is caught because fmod would return NaN.
        p.position = p.length > 0 ? std::fmod(p.position, p.length) : 0;
        return true;
    };
    // The record itself is kept at the end, so getBackgroundMusicFile still names the last music.
    if (_musicPlaying && !advance(_music)) _musicPlaying = false;
    for (auto it = _effects.begin(); it != _effects.end();) {
        if (advance(it->second)) {
            ++it;
        } else {
            it = _effects.erase(it);
        }
    }
}

// --- music ---

void SimpleAudio::preloadBackgroundMusic(const std::string& file) {
    if (resolve(file).empty()) {
        log(LogLevel::Error, "SimpleAudio: music %s not found", file.c_str());
        return;
    }
    _preloadedMusic.insert(file);
}

void SimpleAudio::playBackgroundMusic(const std::string& file, bool loop) {
    attach();
    std::string full = resolve(file);
    if (full.empty()) {
        log(LogLevel::Error, "SimpleAudio: music %s not found", file.c_str());
        return;
    }
    // A fresh record clears the position and pause flag of the music before it. A missing file has
    // returned by now, leaving any earlier music playing.
    _music = Playback();
    _music.file = file;
    _music.loop = loop;
    _music.startedAt = _time;
    _music.length = lengthOf(full, kDefaultMusicLength);
    _musicPlaying = true;
}

void SimpleAudio::stopBackgroundMusic(bool releaseData) {
    // Works after the music has ended as well, because _music keeps its file name. The name must
    // be spelled as it was when preloaded.
    if (releaseData && !_music.file.empty()) _preloadedMusic.erase(_music.file);
    _musicPlaying = false;
}

void SimpleAudio::pauseBackgroundMusic() {
    if (_musicPlaying) _music.paused = true;
}

void SimpleAudio::resumeBackgroundMusic() {
    if (_musicPlaying) _music.paused = false;
}

void SimpleAudio::rewindBackgroundMusic() {
    if (_musicPlaying) _music.position = 0;
}

bool SimpleAudio::isBackgroundMusicPlaying() const {
    return _musicPlaying;
}

void SimpleAudio::setBackgroundMusicVolume(float volume) {
    // Kept apart from the Playback record, so the volume carries over to the next music.
    _musicVolume = std::clamp(volume, 0.f, 1.f);
}

// --- effects ---

unsigned int SimpleAudio::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    attach();
    std::string full = resolve(file);
    if (full.empty()) {
        log(LogLevel::Error, "SimpleAudio: effect %s not found", file.c_str());
        return 0;
    }
    Playback p;
    p.id = _nextId++;
    if (_nextId == 0) _nextId = 1; // 0 means "none"
    p.file = file;
    p.loop = loop;
    // A zero, negative or NaN pitch becomes 1, which keeps the division for the length below
    // valid.
    p.pitch = pitch > 0 ? pitch : 1.f;
    p.pan = std::clamp(pan, -1.f, 1.f);
    p.gain = std::max(gain, 0.f);
    p.startedAt = _time;
    // Pitch is used up here: a default 1-second effect at pitch 2 gets length 0.5, and update then
    // advances it in plain seconds.
    p.length = lengthOf(full, kDefaultEffectLength) / p.pitch;
    _effects[p.id] = p;
    return p.id;
}

void SimpleAudio::pauseEffect(unsigned int soundId) {
    auto it = _effects.find(soundId);
    if (it != _effects.end()) it->second.paused = true;
}

// Touches just the effects present now; one started later is not paused.
void SimpleAudio::pauseAllEffects() {
    for (auto& [id, p] : _effects)
        p.paused = true;
}

void SimpleAudio::resumeEffect(unsigned int soundId) {
    auto it = _effects.find(soundId);
    if (it != _effects.end()) it->second.paused = false;
}

// Also resumes effects that were paused one by one with pauseEffect.
void SimpleAudio::resumeAllEffects() {
    for (auto& [id, p] : _effects)
        p.paused = false;
}

void SimpleAudio::stopEffect(unsigned int soundId) {
    _effects.erase(soundId);
}

void SimpleAudio::stopAllEffects() {
    _effects.clear();
}

void SimpleAudio::preloadEffect(const std::string& file) {
    if (resolve(file).empty()) {
        log(LogLevel::Error, "SimpleAudio: effect %s not found", file.c_str());
        return;
    }
    // Records the name alone; playEffect does not require it.
    _preloadedEffects.insert(file);
}

void SimpleAudio::unloadEffect(const std::string& file) {
    _preloadedEffects.erase(file);
    // Playing copies of the file stop with their data.
    for (auto it = _effects.begin(); it != _effects.end();) {
        if (it->second.file == file) {
            it = _effects.erase(it);
        } else {
            ++it;
        }
    }
}

void SimpleAudio::setEffectsVolume(float volume) {
    _effectsVolume = std::clamp(volume, 0.f, 1.f);
}

// The pointer leads into the map and dangles once the effect ends, is stopped or is unloaded, so
// don't keep it across frames.
const SimpleAudio::Playback* SimpleAudio::getEffect(unsigned int soundId) const {
    auto it = _effects.find(soundId);
    return it == _effects.end() ? nullptr : &it->second;
}

// Returns copies in ascending id order, paused effects included, which stay valid whatever the
// player does next.
std::vector<SimpleAudio::Playback> SimpleAudio::getPlayingEffects() const {
    std::vector<Playback> out;
    for (auto& [id, p] : _effects)
        out.push_back(p);
    return out;
}

} // namespace engine
