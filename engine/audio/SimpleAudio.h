#pragma once
// The engine's simple audio player: background music and sound effects played from
// plain audio files. Nothing is heard; the player keeps what plays, since when and
// for how long on frame time, so a single play ends when its length has passed.
//
// A file's length comes from a sidecar "<file>.length" holding the seconds as a
// decimal number; without one music lasts kDefaultMusicLength and an effect
// kDefaultEffectLength. An effect's pitch divides its length (pitch 2 plays twice as fast).
#include <map>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Scheduler;

class SimpleAudio {
public:
    static constexpr double kDefaultMusicLength = 60.0;
    static constexpr double kDefaultEffectLength = 1.0;

    static SimpleAudio* getInstance();
    static void destroyInstance();

    // --- background music ---
    void preloadBackgroundMusic(const std::string& file);
    // Replaces what plays; a file that cannot be found plays nothing (logged).
    void playBackgroundMusic(const std::string& file, bool loop = false);
    // releaseData also forgets the preloaded data of the file.
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void rewindBackgroundMusic();
    // Playing or paused, and not yet at its end.
    bool isBackgroundMusicPlaying() const;
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume);

    // --- effects ---
    // Returns the effect's id, never 0 and never reused; 0 when the file cannot be found.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void pauseEffect(unsigned int soundId);
    void pauseAllEffects();
    void resumeEffect(unsigned int soundId);
    void resumeAllEffects();
    void stopEffect(unsigned int soundId);
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume);

    // --- what plays (tests and the scene dump read these) ---
    struct Playback {
        unsigned int id = 0; // 0 for the music
        std::string file;    // as given by the caller
        bool loop = false;
        float pitch = 1, pan = 0, gain = 1;
        double startedAt = 0; // player time when it started
        double length = 0;    // seconds of one play
        double position = 0;  // seconds into the current play
        bool paused = false;
    };
    const std::string& getBackgroundMusicFile() const { return _music.file; }
    const Playback* getBackgroundMusic() const { return _musicPlaying ? &_music : nullptr; }
    bool isEffectPlaying(unsigned int soundId) const { return _effects.count(soundId) != 0; }
    const Playback* getEffect(unsigned int soundId) const;
    std::vector<Playback> getPlayingEffects() const;
    bool isEffectPreloaded(const std::string& file) const { return _preloadedEffects.count(file) != 0; }
    bool isBackgroundMusicPreloaded(const std::string& file) const {
        return _preloadedMusic.count(file) != 0;
    }
    // Seconds of frame time the player has seen.
    double getTime() const { return _time; }
    // The length a file plays for (sidecar or default).
    static double lengthOf(const std::string& fullPath, double fallback);

    // Advances by one frame (called by the director's scheduler).
    void update(float delta);

private:
    SimpleAudio() = default;
    ~SimpleAudio();
    // Follows the director: a new director (after destroyInstance) gets our update.
    void attach();
    std::string resolve(const std::string& file) const;

    Scheduler* _scheduler = nullptr;
    double _time = 0;
    Playback _music;
    bool _musicPlaying = false;
    std::map<unsigned int, Playback> _effects;
    unsigned int _nextId = 1;
    std::set<std::string> _preloadedEffects, _preloadedMusic;
    float _musicVolume = 1.f, _effectsVolume = 1.f;
};

} // namespace engine
