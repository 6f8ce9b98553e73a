// The SDL_mixer functions the sound device uses, loaded with the library the first time one is
// called instead of with the program. The headless game, the tests and the tools never open a
// sound device, and linking the mixer would make every one of them load it and the libraries it
// pulls in (the MIDI synthesiser, the codecs, GLib): about a third of the dynamic loader's work at
// start-up. When the library cannot be loaded, opening the device fails with SDL's error set to
// say so, and the game goes on silent (SdlAudioBackend::Open logs it).
//
// Only SdlAudioBackend.cpp calls these; they keep the names and signatures of SDL_mixer.h, so it
// reads as ordinary SDL_mixer code.
#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/SharedLibrary.h"

namespace {

constexpr const char* kMixerLibrary = "libSDL2_mixer-2.0.so.0";

engine::SharedLibrary& Library() {
    static engine::SharedLibrary library(kMixerLibrary);
    return library;
}

// The library's function `name`, or null (Library().failure() says why).
template <class F>
F* Symbol(const char* name) {
    return Library().Function<F>(name);
}

}  // namespace

extern "C" {

int Mix_OpenAudioDevice(int frequency, Uint16 format, int channels, int chunksize, const char* device,
                        int allowed_changes) {
    static auto* const fn = Symbol<decltype(Mix_OpenAudioDevice)>("Mix_OpenAudioDevice");
    if (!fn) {
        // Every failed open says why, as SDL_mixer's own failures do.
        SDL_SetError("%s", Library().failure().c_str());
        return -1;
    }
    return fn(frequency, format, channels, chunksize, device, allowed_changes);
}

void Mix_CloseAudio(void) {
    static auto* const fn = Symbol<decltype(Mix_CloseAudio)>("Mix_CloseAudio");
    if (fn) fn();
}

int Mix_AllocateChannels(int numchans) {
    static auto* const fn = Symbol<decltype(Mix_AllocateChannels)>("Mix_AllocateChannels");
    return fn ? fn(numchans) : 0;
}

Mix_Chunk* Mix_LoadWAV_RW(SDL_RWops* src, int freesrc) {
    static auto* const fn = Symbol<decltype(Mix_LoadWAV_RW)>("Mix_LoadWAV_RW");
    if (fn) return fn(src, freesrc);
    if (src && freesrc) SDL_RWclose(src);
    return nullptr;
}

int Mix_QuerySpec(int* frequency, Uint16* format, int* channels) {
    static auto* const fn = Symbol<decltype(Mix_QuerySpec)>("Mix_QuerySpec");
    return fn ? fn(frequency, format, channels) : 0;  // 0: not open, as SDL_mixer says before an open
}

Mix_Chunk* Mix_QuickLoad_RAW(Uint8* mem, Uint32 len) {
    static auto* const fn = Symbol<decltype(Mix_QuickLoad_RAW)>("Mix_QuickLoad_RAW");
    return fn ? fn(mem, len) : nullptr;
}

void Mix_FreeChunk(Mix_Chunk* chunk) {
    static auto* const fn = Symbol<decltype(Mix_FreeChunk)>("Mix_FreeChunk");
    if (fn) fn(chunk);
}

int Mix_PlayChannel(int channel, Mix_Chunk* chunk, int loops) {
    static auto* const fn = Symbol<decltype(Mix_PlayChannel)>("Mix_PlayChannel");
    return fn ? fn(channel, chunk, loops) : -1;
}

int Mix_Volume(int channel, int volume) {
    static auto* const fn = Symbol<decltype(Mix_Volume)>("Mix_Volume");
    return fn ? fn(channel, volume) : 0;
}

int Mix_HaltChannel(int channel) {
    static auto* const fn = Symbol<decltype(Mix_HaltChannel)>("Mix_HaltChannel");
    return fn ? fn(channel) : 0;
}

int Mix_FadeOutChannel(int which, int ms) {
    static auto* const fn = Symbol<decltype(Mix_FadeOutChannel)>("Mix_FadeOutChannel");
    return fn ? fn(which, ms) : 0;
}

void Mix_Pause(int channel) {
    static auto* const fn = Symbol<decltype(Mix_Pause)>("Mix_Pause");
    if (fn) fn(channel);
}

void Mix_Resume(int channel) {
    static auto* const fn = Symbol<decltype(Mix_Resume)>("Mix_Resume");
    if (fn) fn(channel);
}

int Mix_Playing(int channel) {
    static auto* const fn = Symbol<decltype(Mix_Playing)>("Mix_Playing");
    return fn ? fn(channel) : 0;
}

}  // extern "C"
