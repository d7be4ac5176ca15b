#pragma once
// What the sound library plays, for tests and the host (nothing is heard).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace middleware::inspect {

struct SoundPlayback {
    uint32_t playbackId = 0;
    const void* player = nullptr; // the player handle
    std::string cue;
    uint32_t cueId = 0;
    std::string acbPath;
    int category = -1;
    uint32_t voicePool = 0;
    int status = 0; // 1 preparing, 2 playing
    bool paused = false;
    bool releasing = false;
    bool loop = false;
    double startedAt = 0;  // sound time (s) of the start
    double positionMs = 0; // into the cue, after pitch
    float envelope = 1;    // fades
    float playerVolume = 1;
    float categoryVolume = 1;
    float volume = 1; // envelope x player volume x category volume
    float pitch = 0;
};

struct SoundStart {
    uint32_t playbackId = 0;
    std::string cue;
    double at = 0; // sound time (s)
};

std::vector<SoundPlayback> soundPlaybacks();
// Every start since the library started or the log was cleared.
std::vector<SoundStart> soundStartLog();
void clearSoundStartLog();
double soundTime();
bool soundOutputStopped();
int soundVirtualVoiceLimit();
std::pair<int, int> soundBufferingTimesMs();                // buffering, start buffering
std::vector<std::pair<int, std::string>> soundCategories(); // from the registered ACF

} // namespace middleware::inspect
