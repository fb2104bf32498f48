/*
 * Opens an SDL audio device and keeps its queue filled ahead of playback. OpenDevice does the SDL
 * work for both the blocking Open and the threaded Opening, and hands errors back as text so that
 * logging stays with the caller. The mixer asks FramesWanted how much to render and passes the
 * result to Submit. Each successful open holds one SDL audio subsystem reference, which the
 * destructor gives back after closing the device.
 */
#include "engine/audio/sdl/SdlAudioOutput.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kBytesPerFrame = AudioSystem::kChannels * static_cast<int>(sizeof(float));
// Lead over the device: about 25 ms, plus one more frame's worth after a slow frame.
constexpr int kMinLeadFrames = AudioSystem::kSampleRate / 40;
}  // namespace

namespace {
// The device, or 0 with the reason; touches no engine state, so it may run on any thread.
uint32_t OpenDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("Sound is off: SDL audio did not start: ") + SDL_GetError();
    return 0;
  }
  SDL_AudioSpec want{};
  want.freq = AudioSystem::kSampleRate;
  want.format = AUDIO_F32SYS;
  want.channels = AudioSystem::kChannels;
  want.samples = 1024;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts if the hardware differs, so the mixer's rate holds.
  const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (dev == 0) {
    error = std::string("Sound is off: no audio device: ") + SDL_GetError();
    // The subsystem did start, so its reference is returned here; no output object will exist to
    // do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return 0;
  }
  // SDL opens devices paused, and queued sound would not play without this.
  SDL_PauseAudioDevice(dev, 0);
  return dev;
}
}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
  std::string error;
  const uint32_t dev = OpenDevice(error);
  if (dev == 0) {
    Debug::LogWarning(error);
    return nullptr;
  }
  return std::make_unique<SdlAudioOutput>(dev);
}

SdlAudioOutput::Opening::Opening()
    : pending_(std::async(std::launch::async, [] {
        Result r;
        r.device = OpenDevice(r.error);
        return r;
      })) {}

SdlAudioOutput::Opening::~Opening() {
  // Take empties the future, and get on an empty one is not allowed.
  if (!pending_.valid()) return;
  // Waits for the worker if it is still opening; the temporary output then closes the device in
  // its destructor.
  if (const Result r = pending_.get(); r.device != 0) SdlAudioOutput closing(r.device);
}

bool SdlAudioOutput::Opening::Ready() const {
  return pending_.valid() && pending_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Opening::Take() {
  if (!Ready()) return nullptr;
  const Result r = pending_.get();
  if (r.device == 0) {
    Debug::LogWarning(r.error);
    return nullptr;
  }
  return std::make_unique<SdlAudioOutput>(r.device);
}

SdlAudioOutput::~SdlAudioOutput() {
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioOutput::FramesWanted(double frameSeconds) {
  const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_)) / kBytesPerFrame;
  // A frame of 1/8 s needs a lead of 1200 + 6000 = 7200 frames, so 5000 queued leaves 2200 wanted.
  // The 0.25 s cap keeps a long stall from queuing a long delay.
  const int lead = kMinLeadFrames + static_cast<int>(std::min(frameSeconds, 0.25) * AudioSystem::kSampleRate);
  return std::max(lead - queued, 0);
}

void SdlAudioOutput::Submit(const float* interleavedStereo, int frames) {
  if (frames <= 0) return;
  if (SDL_QueueAudio(device_, interleavedStereo, static_cast<uint32_t>(frames) * kBytesPerFrame) != 0)
    Debug::LogWarning(std::string("Sound frames dropped: ") + SDL_GetError());
}

}  // namespace engine
