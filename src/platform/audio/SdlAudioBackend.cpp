/*
 * Plays sound through SDL_mixer. A source asks the backend for the decoded form of its clip, which
 * is cached by file path, and hands it to the mixer. Music uses the mixer's single music stream,
 * while an effect source holds one channel from construction to destruction. Sources share the
 * backend's caches and channel list, and check a life watch before they touch the backend or the
 * mixer.
 */
#include "platform/audio/SdlAudioBackend.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace pairwell::platform {

namespace {

int MixerVolume(float volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

// Sources may outlive the backend (a manager torn down late); they then fall quiet.
class SdlSourceBase : public AudioSource {
public:
    SdlSourceBase(SdlAudioBackend& backend, LifeWatch watch) : m_Backend(backend), m_Watch(watch) {}

protected:
    // The reference dangles once the backend is gone, so its address is handed out only while the
    // watch says alive.
    SdlAudioBackend* Backend() const { return m_Watch.Alive() ? &m_Backend : nullptr; }

private:
    SdlAudioBackend& m_Backend;
    LifeWatch m_Watch;
};

class SdlMusicSource : public SdlSourceBase {
public:
    using SdlSourceBase::SdlSourceBase;

protected:
    bool OnPlay() override
    {
        // Clip() is not null here, because Play calls OnPlay only when a clip is set.
        Mix_Music* stream = Backend() ? Backend()->Stream(*Clip()) : nullptr;
        if (!stream)
            return false;
        Mix_VolumeMusic(MixerVolume(Volume()));
        // For music the count is the number of plays, so 1 means once. Channels count extra
        // repeats instead, so there 0 means once; -1 is endless for both.
        return Mix_PlayMusic(stream, Loop() ? -1 : 1) == 0;
    }
    void OnPause() override { if (Backend()) Mix_PauseMusic(); }
    void OnResume() override { if (Backend()) Mix_ResumeMusic(); }
    void OnStop() override { if (Backend()) Mix_HaltMusic(); }
    void OnVolume() override { if (Backend()) Mix_VolumeMusic(MixerVolume(Volume())); }
    // The mixer still reports paused music as playing, so a paused source does not look finished.
    // With the backend gone the source does, which makes IsPlaying and IsPaused false.
    bool HasFinished() const override { return !Backend() || Mix_PlayingMusic() == 0; }
};

class SdlEffectSource : public SdlSourceBase {
public:
    SdlEffectSource(SdlAudioBackend& backend, LifeWatch watch)
        : SdlSourceBase(backend, watch), m_Channel(backend.TakeChannel())
    {
    }
    // The channel is halted before it goes back, or the next source to take it would start with
    // this one's sound still running.
    ~SdlEffectSource() override
    {
        if (Backend()) {
            Mix_HaltChannel(m_Channel);
            Backend()->ReturnChannel(m_Channel);
        }
    }

protected:
    bool OnPlay() override
    {
        Mix_Chunk* chunk = Backend() ? Backend()->Chunk(*Clip()) : nullptr;
        if (!chunk)
            return false;
        Mix_Volume(m_Channel, MixerVolume(Volume()));
        // Plays on the source's own channel, not on the first free one, since pause, stop and
        // volume address that number. The mixer returns -1 on failure, which never equals it.
        return Mix_PlayChannel(m_Channel, chunk, Loop() ? -1 : 0) == m_Channel;
    }
    void OnPause() override { if (Backend()) Mix_Pause(m_Channel); }
    void OnResume() override { if (Backend()) Mix_Resume(m_Channel); }
    void OnStop() override { if (Backend()) Mix_HaltChannel(m_Channel); }
    void OnVolume() override { if (Backend()) Mix_Volume(m_Channel, MixerVolume(Volume())); }
    bool HasFinished() const override { return !Backend() || Mix_Playing(m_Channel) == 0; }

private:
    int m_Channel;
};

} // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::filesystem::path assetsRoot, std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // A missing OGG decoder is only logged, because WAV files can still play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning("Audio has no OGG decoder: {}", Mix_GetError());
    // 1024 sample frames at 44100 Hz is a buffer of about 23 ms. A failure here undoes the earlier
    // steps, so that Open leaves no audio subsystem running.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with channels of its own. Dropping them makes its count match
    // m_ChannelCount, which starts at 0 and grows in TakeChannel.
    Mix_AllocateChannels(0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(std::move(assetsRoot)));
}

SdlAudioBackend::SdlAudioBackend(std::filesystem::path assetsRoot) : m_AssetsRoot(std::move(assetsRoot))
{
    m_Music = std::make_unique<SdlMusicSource>(*this, m_Life.Watch());
    m_Music->SetLoop(true);
}

SdlAudioBackend::~SdlAudioBackend()
{
    // The order matters: playback halts before the sounds it reads are freed, and the life token
    // ends so that sources destroyed later neither call the mixer nor return a channel. The device
    // closes last, after its chunks and streams are gone.
    m_Music.reset();
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    m_Life.End();
    for (auto& [file, chunk] : m_Chunks)
        if (chunk)
            Mix_FreeChunk(chunk);
    for (auto& [file, stream] : m_Streams)
        if (stream)
            Mix_FreeMusic(stream);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> SdlAudioBackend::LoadClip(std::string_view resourceName)
{
    const auto file = AudioClip::FindFile(m_AssetsRoot, resourceName);
    if (!file)
        return nullptr;
    // The length stays 0, meaning unknown; sources here ask the mixer whether a clip has run out.
    return std::make_shared<AudioClip>(AudioClip::NameOf(resourceName), *file, 0.0f);
}

std::unique_ptr<AudioSource> SdlAudioBackend::CreateEffectSource()
{
    return std::make_unique<SdlEffectSource>(*this, m_Life.Watch());
}

Mix_Chunk* SdlAudioBackend::Chunk(const AudioClip& clip)
{
    const std::string key = clip.File().string();
    auto found = m_Chunks.find(key);
    if (found != m_Chunks.end())
        return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV(key.c_str());
    if (!chunk)
        Log::Error("Audio cannot decode {}: {}", key, Mix_GetError());
    // A failed load is stored as null too, so the next request finds the entry and neither reads
    // the file nor logs again.
    return m_Chunks[key] = chunk;
}

Mix_Music* SdlAudioBackend::Stream(const AudioClip& clip)
{
    const std::string key = clip.File().string();
    auto found = m_Streams.find(key);
    if (found != m_Streams.end())
        return found->second;
    Mix_Music* stream = Mix_LoadMUS(key.c_str());
    if (!stream)
        Log::Error("Audio cannot decode {}: {}", key, Mix_GetError());
    return m_Streams[key] = stream;
}

int SdlAudioBackend::TakeChannel()
{
    if (!m_FreeChannels.empty()) {
        const int channel = m_FreeChannels.back();
        m_FreeChannels.pop_back();
        return channel;
    }
    // With no free channel and a count of 2, the mixer grows to 3 channels and the new one has
    // index 2. Channels already in use keep their numbers.
    Mix_AllocateChannels(++m_ChannelCount);
    return m_ChannelCount - 1;
}

void SdlAudioBackend::ReturnChannel(int channel)
{
    m_FreeChannels.push_back(channel);
}

} // namespace pairwell::platform
