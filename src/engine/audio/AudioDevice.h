#pragma once
// The sound output: an OpenAL device and its context. A machine without a sound card has none, and the
// game goes on silently. A loopback device plays into memory instead, so that a test can hear.

#include <memory>
#include <vector>

namespace engine::audio {

class AudioDevice {
public:
    /// The default output, or nullptr when there is none or SDL_AUDIODRIVER is "dummy"; either way one
    /// info line says why the game is silent.
    static std::unique_ptr<AudioDevice> OpenDefault();
    /// A device that renders on request (Render) at `sampleRate`, in stereo; nullptr, with a warning,
    /// when OpenAL offers no loopback.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate);

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Makes this device's context the one OpenAL calls go to.
    void MakeCurrent() const;
    bool IsLoopback() const;
    int SampleRate() const;
    /// Loopback only: mixes the next `frames` frames of what plays; interleaved left, right in -1..1.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static void Close(Handles& handles);

    std::unique_ptr<Handles> handles_;
};

}  // namespace engine::audio
