/*
 * Opens and closes an OpenAL device with its context, either the default output or a loopback
 * device that renders into memory. Both ways of opening collect the handles step by step, give
 * back what they hold on failure and return nullptr, so an existing AudioDevice has a device and a
 * context. A successful open also makes the new context current. OpenAL calls go to whichever
 * context is current, so users of several devices call MakeCurrent before their own calls.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine::audio {

// Kept out of the header so that users of the class need no OpenAL headers. The render pointer is
// set for loopback devices only and doubles as their mark.
struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    int sampleRate = 0;
};

// Accepts half-filled handles, which lets the open functions call it at whatever point they fail.
void AudioDevice::Close(Handles& handles) {
    if (handles.context) {
        // A context must not be current when it is destroyed, and a device closes only once its
        // contexts are gone; hence this order.
        if (alcGetCurrentContext() == handles.context) alcMakeContextCurrent(nullptr);
        alcDestroyContext(handles.context);
    }
    if (handles.device) alcCloseDevice(handles.device);
    // Cleared handles make a second call do nothing.
    handles = {};
}

std::unique_ptr<AudioDevice> AudioDevice::OpenDefault() {
    if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && std::strcmp(driver, "dummy") == 0) {
        log::Info("sound is off: the audio driver is \"dummy\"");
        return nullptr;
    }
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) {
        log::Info("sound is off: no audio output device could be opened");
        return nullptr;
    }
    handles->context = alcCreateContext(handles->device, nullptr);
    if (!handles->context) {
        log::Info("sound is off: the audio device refused a context");
        Close(*handles);
        return nullptr;
    }
    ALCint rate = 0;
    alcGetIntegerv(handles->device, ALC_FREQUENCY, 1, &rate);
    handles->sampleRate = rate;
    log::Info("sound on {} at {} Hz", alcGetString(handles->device, ALC_DEVICE_SPECIFIER), rate);
    // The constructor is private, which std::make_unique cannot reach.
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
    device->MakeCurrent();
    return device;
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        log::Warn("OpenAL offers no loopback device");
        return nullptr;
    }
    // Loopback functions belong to an extension, so they are fetched by name at run time rather
    // than linked.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto handles = std::make_unique<Handles>();
    handles->render =
        reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    handles->device = open ? open(nullptr) : nullptr;
    // Either half can be missing: without the render function an opened device would be of no use,
    // so it is closed again.
    if (!handles->device || !handles->render) {
        log::Warn("the OpenAL loopback device could not be opened");
        Close(*handles);
        return nullptr;
    }
    // Stereo float matches the buffer Render hands over; the list ends with a 0.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 sampleRate,
                                 ALC_HRTF_SOFT,
                                 ALC_FALSE,
                                 0};
    handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context) {
        log::Warn("the OpenAL loopback device refused stereo float at {} Hz", sampleRate);
        Close(*handles);
        return nullptr;
    }
    handles->sampleRate = sampleRate;
    auto device = std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
    device->MakeCurrent();
    return device;
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    Close(*handles_);
}

void AudioDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != handles_->context) alcMakeContextCurrent(handles_->context);
}

bool AudioDevice::IsLoopback() const {
    return handles_->render != nullptr;
}

int AudioDevice::SampleRate() const {
    return handles_->sampleRate;
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats per frame, so 480 frames give 960 values. They start at zero, which makes the
    // result silence on a device that is not a loopback.
    std::vector<float> out(static_cast<size_t>(frames) * 2);
    if (!handles_->render || frames <= 0) return out;
    MakeCurrent();
    handles_->render(handles_->device, out.data(), frames);
    return out;
}

}  // namespace engine::audio
