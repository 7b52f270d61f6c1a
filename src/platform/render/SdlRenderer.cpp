#include "platform/render/SdlRenderer.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace pairwell::platform {

namespace {

Uint8 Channel(float v)
{
    return Bitmap::ToByte(v);
}

bool IsSoftware(SDL_Renderer* renderer)
{
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The software renderer stretches through a slow filtered path even for a fraction of a pixel
// (a 120-pixel picture laid out 120.4 wide), several times slower than a plain copy. A quad
// within half a pixel of its source's size is copied at that size instead, centred where it was.
std::optional<SDL_Rect> WholePixelCopy(const SDL_FRect& dest, int sourceWidth, int sourceHeight)
{
    if (std::abs(dest.w - static_cast<float>(sourceWidth)) >= 0.5f ||
        std::abs(dest.h - static_cast<float>(sourceHeight)) >= 0.5f)
        return std::nullopt;
    const float x = dest.x + (dest.w - static_cast<float>(sourceWidth)) / 2.0f;
    const float y = dest.y + (dest.h - static_cast<float>(sourceHeight)) / 2.0f;
    return SDL_Rect{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), sourceWidth, sourceHeight};
}

// ARGB8888 is the software renderer's own format: its blits need no conversion.
SDL_Texture* MakeStaticTexture(SDL_Renderer* renderer, int width, int height, const std::vector<Uint32>& argb)
{
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!t) {
        Log::Error("SdlRenderer cannot create a {}x{} texture: {}", width, height, SDL_GetError());
        return nullptr;
    }
    // SDL copies the pixels here, so the caller may free or move its vector afterwards.
    SDL_UpdateTexture(t, nullptr, argb.data(), width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

class SdlTexture;

} // namespace

// The baked tint copies of all textures of one renderer share a byte budget: a game that faded
// thousands of texts and tiles over a long session would otherwise keep a full set of copies for
// each of them. Over the budget, the copy drawn least recently goes first, but never one drawn in
// this frame or the last: what a scene draws every frame stays baked (else every frame would bake
// its copies again), up to a hard limit past which draws are modulated instead.
class TintBudget {
public:
    TintBudget(std::size_t limit, std::size_t hardLimit) : m_Limit(limit), m_HardLimit(hardLimit) {}

    unsigned long long Stamp() { return ++m_Clock; }
    unsigned long long frame() const { return m_Frame; }
    void EndFrame() { ++m_Frame; }
    std::size_t bytes() const { return m_Bytes; }

    // Frees copies no longer drawn until `bytes` more fit the budget, or none is left to free;
    // false when they do not fit the hard limit.
    bool MakeRoom(std::size_t bytes);
    void Added(SdlTexture* owner, std::size_t bytes)
    {
        m_Bytes += bytes;
        m_Owners.insert(owner);
    }
    void Removed(std::size_t bytes) { m_Bytes -= std::min(bytes, m_Bytes); }
    void Forget(SdlTexture* owner) { m_Owners.erase(owner); }
    // Memory the renderer holds for its own ends (the kept screen), taken from the budget.
    void SetReserved(std::size_t bytes) { m_Reserved = bytes; }

private:
    std::size_t m_Limit;
    std::size_t m_HardLimit;
    std::size_t m_Bytes = 0;
    std::size_t m_Reserved = 0;
    unsigned long long m_Clock = 0;
    unsigned long long m_Frame = 0;
    std::unordered_set<SdlTexture*> m_Owners;
};

namespace {

std::size_t ScreenBytes(Vector2 outputSize)
{
    return static_cast<std::size_t>(outputSize.x) * static_cast<std::size_t>(outputSize.y) * sizeof(Uint32);
}

// One screen of copies kept for later draws, three for the draws of the moment: enough for a
// scene with a window over it, bounded however long it is played.
std::size_t TintBudgetBytes(Vector2 outputSize)
{
    return ScreenBytes(outputSize);
}

std::size_t TintHardLimitBytes(Vector2 outputSize)
{
    return ScreenBytes(outputSize) * 3;
}

// Textures a scene keeps drawing stay whatever their size; the others (the sizes of a card that
// grew in, texts of a score that moved on, the moon's phases) go once these screens are full.
std::size_t TextureBudgetBytes(Vector2 outputSize)
{
    constexpr std::size_t Floor = 8u * 1024u * 1024u;
    return std::max(Floor, ScreenBytes(outputSize) * 2);
}

// A copy of a texture with the tint applied by SDL itself (a plain modulated copy, no blending),
// so drawing the copy gives the pixels drawing the texture modulated would.
SDL_Texture* TintedCopy(SDL_Renderer* renderer, SDL_Texture* source, int width, int height, const Uint8 rgba[4])
{
    SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!copy) {
        Log::Error("SdlRenderer cannot create a {}x{} tinted copy: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, copy);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, rgba[0], rgba[1], rgba[2]);
    SDL_SetTextureAlphaMod(source, rgba[3]);
    SDL_RenderCopy(renderer, source, nullptr, nullptr);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
    return copy;
}

// The software renderer blends a colour- or alpha-modulated copy about four times slower than a
// plain one, so there a tinted quad is drawn from a copy with the tint baked in. A few copies are
// kept per texture; when all are in recent use (a fade gives a new tint every frame) the quad is
// modulated.
class SdlTexture : public Texture {
public:
    // Without a budget, tints are never baked.
    SdlTexture(SDL_Texture* texture, int w, int h, std::shared_ptr<TintBudget> budget, bool opaque)
        : Texture(w, h), m_Texture(texture), m_Budget(std::move(budget)), m_Opaque(opaque), m_Serial(NextSerial())
    {
    }
    ~SdlTexture() override
    {
        while (!m_Tinted.empty())
            DropOldest();
        if (m_Budget)
            m_Budget->Forget(this);
        SDL_DestroyTexture(m_Texture);
    }
    SDL_Texture* get() const { return m_Texture; }
    // Unlike its address, never shared with a texture made after this one is gone.
    std::uint64_t serial() const { return m_Serial; }

    // The texture to draw with this tint, its modulation set.
    SDL_Texture* ForTint(SDL_Renderer* renderer, Color tint) const
    {
        const Uint8 r = Channel(tint.r), g = Channel(tint.g), b = Channel(tint.b), a = Channel(tint.a);
        const Uint32 key = (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a;
        ++m_Uses;
        // An opaque picture drawn opaque is copied, not blended: several times faster in software.
        SDL_SetTextureBlendMode(m_Texture, m_Opaque && a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (key != 0xFFFFFFFFu && m_Budget)
            if (SDL_Texture* baked = Baked(renderer, key))
                return Modulated(baked, 255, 255, 255, 255);
        return Modulated(m_Texture, r, g, b, a);
    }

    // The stamp of the copy drawn least recently and the frame it was drawn in; none when it has
    // no copy.
    std::optional<std::pair<unsigned long long, unsigned long long>> Oldest() const
    {
        if (m_Tinted.empty())
            return std::nullopt;
        return std::pair{OldestCopy()->stamp, OldestCopy()->frame};
    }

    void DropOldest() const
    {
        const auto oldest = OldestCopy();
        SDL_DestroyTexture(oldest->texture);
        m_Budget->Removed(CopyBytes());
        m_Tinted.erase(oldest);
    }

private:
    struct Tinted {
        Uint32 key;
        SDL_Texture* texture;
        unsigned long long lastUse; // in this texture's draws
        unsigned long long stamp;   // in all draws of the renderer
        unsigned long long frame;   // of the renderer, when last drawn
    };
    static std::uint64_t NextSerial()
    {
        static std::uint64_t last = 0;
        return ++last;
    }

    static constexpr std::size_t MaxTinted = 8;
    // Measured in draws of this texture, not in frames.
    static constexpr unsigned long long RecentUses = 64;

    std::size_t CopyBytes() const { return Texture::ByteSize(); }

    std::vector<Tinted>::iterator OldestCopy() const
    {
        return std::min_element(m_Tinted.begin(), m_Tinted.end(),
                                [](const Tinted& x, const Tinted& y) { return x.lastUse < y.lastUse; });
    }

    static SDL_Texture* Modulated(SDL_Texture* t, Uint8 r, Uint8 g, Uint8 b, Uint8 a)
    {
        // SDL keeps the modulation on the texture, so it is set for every draw; otherwise the
        // previous quad's tint would carry over.
        SDL_SetTextureColorMod(t, r, g, b);
        SDL_SetTextureAlphaMod(t, a);
        return t;
    }

    SDL_Texture* Baked(SDL_Renderer* renderer, Uint32 key) const
    {
        for (Tinted& tinted : m_Tinted)
            if (tinted.key == key) {
                tinted.lastUse = m_Uses;
                tinted.stamp = m_Budget->Stamp();
                tinted.frame = m_Budget->frame();
                return tinted.texture;
            }
        if (m_Tinted.size() >= MaxTinted) {
            if (m_Uses - OldestCopy()->lastUse < RecentUses)
                return nullptr;
            DropOldest();
        }
        if (!m_Budget->MakeRoom(CopyBytes()))
            return nullptr;
        const Uint8 rgba[4] = {Uint8(key >> 24), Uint8(key >> 16), Uint8(key >> 8), Uint8(key)};
        SDL_Texture* copy = TintedCopy(renderer, m_Texture, width(), height(), rgba);
        if (!copy)
            return nullptr;
        m_Tinted.push_back(Tinted{key, copy, m_Uses, m_Budget->Stamp(), m_Budget->frame()});
        m_Budget->Added(const_cast<SdlTexture*>(this), CopyBytes());
        return copy;
    }

    SDL_Texture* m_Texture;
    std::shared_ptr<TintBudget> m_Budget;
    mutable std::vector<Tinted> m_Tinted;
    mutable unsigned long long m_Uses = 0;
    bool m_Opaque;
    std::uint64_t m_Serial;
};

} // namespace

bool TintBudget::MakeRoom(std::size_t bytes)
{
    while (m_Reserved + m_Bytes + bytes > m_Limit) {
        SdlTexture* oldest = nullptr;
        std::pair<unsigned long long, unsigned long long> oldestCopy{};
        for (SdlTexture* owner : m_Owners) {
            const auto copy = owner->Oldest();
            if (copy && (oldest == nullptr || copy->first < oldestCopy.first)) {
                oldest = owner;
                oldestCopy = *copy;
            }
        }
        if (oldest == nullptr || oldestCopy.second + 1 >= m_Frame)
            break;
        oldest->DropOldest();
    }
    return m_Reserved + m_Bytes + bytes <= m_HardLimit;
}

namespace {

SDL_Surface* MakeSurface(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface)
        Log::Error("SdlRenderer cannot create a {}x{} surface: {}", width, height, SDL_GetError());
    return surface;
}

} // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : m_Renderer(renderer), m_Surface(surface), m_Software(IsSoftware(renderer))
{
    textures().SetBudget(TextureBudgetBytes(OutputSize()));
    MakePrefixCache();
}

void SdlRenderer::MakePrefixCache()
{
    m_Prefix.reset();
    if (!m_Surface)
        return;
    FramePrefixCache::Screen screen;
    screen.draw = [this](const FramePrefixCache::Draw& draw) { DrawNow(draw); };
    screen.save = [this](std::vector<std::uint32_t>& out) { CopySurface(out); };
    screen.restore = [this](const std::vector<std::uint32_t>& pixels) { PasteSurface(pixels); };
    // Blending half a screen costs several copies of it.
    const Vector2 size = OutputSize();
    m_Prefix = std::make_unique<FramePrefixCache>(std::move(screen), size.x * size.y * 0.5f);
}

void SdlRenderer::CopySurface(std::vector<std::uint32_t>& out)
{
    SDL_RenderFlush(m_Renderer);
    const int w = m_Surface->w;
    const int h = m_Surface->h;
    out.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    SDL_ConvertPixels(w, h, m_Surface->format->format, m_Surface->pixels, m_Surface->pitch, m_Surface->format->format,
                      out.data(), w * 4);
    KeepWithinBudgets(out.size() * sizeof(std::uint32_t));
}

// The kept screen is memory the tint copies and the unused textures give up.
void SdlRenderer::KeepWithinBudgets(std::size_t keptBytes)
{
    if (m_Tints)
        m_Tints->SetReserved(keptBytes);
    const std::size_t budget = TextureBudgetBytes(OutputSize());
    textures().SetBudget(budget - std::min(budget / 2, keptBytes));
}

void SdlRenderer::PasteSurface(const std::vector<std::uint32_t>& pixels)
{
    SDL_RenderFlush(m_Renderer);
    const int w = m_Surface->w;
    SDL_ConvertPixels(w, m_Surface->h, m_Surface->format->format, pixels.data(), w * 4, m_Surface->format->format,
                      m_Surface->pixels, m_Surface->pitch);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateOffscreen(int width, int height)
{
    // Raises sizes below 1 to 1, so there is always a surface to draw into.
    SDL_Surface* surface = MakeSurface(width > 0 ? width : 1, height > 0 ? height : 1);
    if (!surface)
        return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("SdlRenderer cannot create a software renderer: {}", SDL_GetError());
        // The renderer would not have owned the surface, so it is freed here when there is none to
        // go with it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window)
{
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Falls back to software when no accelerated driver can be had; MakeTexture checks which kind
    // it got.
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error("SdlRenderer cannot create a window renderer: {}", SDL_GetError());
        return nullptr;
    }
    // The null surface marks a window renderer, and ResizeOffscreen then does nothing.
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

bool SdlRenderer::SetVSync(bool on)
{
    if (SDL_RenderSetVSync(m_Renderer, on ? 1 : 0) != 0) {
        Log::Warning("SdlRenderer cannot turn vertical sync {}: {}", on ? "on" : "off", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::vsync() const
{
    SDL_RendererInfo info{};
    // Asks SDL for the actual state instead of remembering the last request, which may have
    // failed.
    return SDL_GetRendererInfo(m_Renderer, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

SdlRenderer::~SdlRenderer()
{
    textures().Clear(); // textures die before their renderer
    SDL_DestroyRenderer(m_Renderer);
    // The software renderer draws into the surface without owning it, so the surface is freed
    // after the renderer.
    if (m_Surface)
        SDL_FreeSurface(m_Surface);
}

Vector2 SdlRenderer::OutputSize() const
{
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(m_Renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlRenderer::Clear(Color color)
{
    const Vector2 size = OutputSize();
    Quad clear;
    clear.dest = {0, 0, size.x, size.y};
    clear.tint = color;
    Submit({0, nullptr, clear, std::nullopt});
}

void SdlRenderer::DrawQuad(const Texture* texture, const Quad& quad)
{
    if (!texture || quad.dest.Empty() || quad.tint.a <= 0.0f)
        return;
    Submit({static_cast<const SdlTexture*>(texture)->serial(), texture, quad, m_Clip});
}

void SdlRenderer::Submit(const FramePrefixCache::Draw& draw)
{
    if (m_Prefix)
        m_Prefix->Submit(draw);
    else
        DrawNow(draw);
}

void SdlRenderer::DrawNow(const FramePrefixCache::Draw& draw)
{
    const Quad& quad = draw.quad;
    if (!draw.source) {
        // Clearing ignores the clip.
        const Color c = quad.tint;
        SDL_SetRenderDrawColor(m_Renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
        SDL_RenderClear(m_Renderer);
        return;
    }
    ApplyClip(draw.clip);
    SDL_Texture* t = static_cast<const SdlTexture*>(draw.source)->ForTint(m_Renderer, quad.tint);
    if (!t)
        return;
    const SDL_FRect dst{quad.dest.x, quad.dest.y, quad.dest.w, quad.dest.h};
    SDL_Rect src{};
    const SDL_Rect* srcPtr = nullptr;
    if (!quad.source.Empty()) {
        src = {static_cast<int>(std::floor(quad.source.x)), static_cast<int>(std::floor(quad.source.y)),
               static_cast<int>(std::ceil(quad.source.w)), static_cast<int>(std::ceil(quad.source.h))};
        srcPtr = &src;
    }
    // The software renderer rotates through a slow path, so unrotated quads avoid it.
    if (std::abs(quad.angle) < 0.01f) {
        const int w = srcPtr ? src.w : draw.source->width();
        const int h = srcPtr ? src.h : draw.source->height();
        const auto whole = m_Software ? WholePixelCopy(dst, w, h) : std::nullopt;
        if (whole)
            SDL_RenderCopy(m_Renderer, t, srcPtr, &*whole);
        else
            SDL_RenderCopyF(m_Renderer, t, srcPtr, &dst);
    } else
        SDL_RenderCopyExF(m_Renderer, t, srcPtr, &dst, quad.angle, nullptr, SDL_FLIP_NONE);
}

void SdlRenderer::SetClip(const std::optional<RectF>& clip)
{
    m_Clip = clip;
}

void SdlRenderer::ApplyClip(const std::optional<RectF>& clip)
{
    if (clip == m_AppliedClip)
        return;
    m_AppliedClip = clip;
    if (!clip) {
        SDL_RenderSetClipRect(m_Renderer, nullptr);
        return;
    }
    const int x0 = static_cast<int>(std::floor(clip->x));
    const int y0 = static_cast<int>(std::floor(clip->y));
    const int x1 = static_cast<int>(std::ceil(clip->xMax()));
    const int y1 = static_cast<int>(std::ceil(clip->yMax()));
    // An empty rectangle would switch clipping off in SDL; one outside the output hides all.
    SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
    if (r.w <= 0 || r.h <= 0)
        r = {-10, -10, 1, 1};
    SDL_RenderSetClipRect(m_Renderer, &r);
}

void SdlRenderer::EndFrame()
{
    if (m_Prefix) {
        m_Prefix->EndFrame();
        KeepWithinBudgets(m_Prefix->keptBytes());
    }
    if (m_Tints)
        m_Tints->EndFrame();
    SDL_RenderPresent(m_Renderer);
}

std::shared_ptr<Texture> SdlRenderer::MakeTexture(const Bitmap& bitmap)
{
    if (bitmap.Empty())
        return nullptr;
    std::vector<Uint32> argb(static_cast<size_t>(bitmap.width) * bitmap.height);
    for (size_t i = 0; i < argb.size(); ++i) {
        const auto* p = &bitmap.pixels[i * 4];
        argb[i] = (Uint32(p[3]) << 24) | (Uint32(p[0]) << 16) | (Uint32(p[1]) << 8) | Uint32(p[2]);
    }
    SDL_Texture* t = MakeStaticTexture(m_Renderer, bitmap.width, bitmap.height, argb);
    if (!t)
        return nullptr;
    // A strip (a gradient) is constant across: nearest stretching is exact there, and cheaper.
    constexpr int StripPixels = 4;
    if (std::min(bitmap.width, bitmap.height) <= StripPixels && std::max(bitmap.width, bitmap.height) > 8 * StripPixels)
        SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    const bool opaque = std::all_of(argb.begin(), argb.end(), [](Uint32 p) { return (p >> 24) == 0xFFu; });
    // A picture larger than a small phone's whole screen (540 x 960) is drawn modulated rather
    // than doubled in memory: on a large screen its copies would outweigh what they save.
    constexpr std::size_t MaxBakedBytes = 540u * 960u * 4u;
    if (!m_Software || argb.size() * sizeof(Uint32) > MaxBakedBytes)
        return std::make_shared<SdlTexture>(t, bitmap.width, bitmap.height, nullptr, opaque);
    if (!m_Tints)
        m_Tints = std::make_shared<TintBudget>(TintBudgetBytes(OutputSize()), TintHardLimitBytes(OutputSize()));
    return std::make_shared<SdlTexture>(t, bitmap.width, bitmap.height, m_Tints, opaque);
}

Bitmap SdlRenderer::ReadPixels() const
{
    const Vector2 size = OutputSize();
    Bitmap bmp(static_cast<int>(size.x), static_cast<int>(size.y));
    if (bmp.Empty())
        return bmp;
    if (m_Prefix)
        m_Prefix->Flush();
    SDL_RenderSetClipRect(m_Renderer, nullptr);
    if (SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bmp.pixels.data(), bmp.width * 4) != 0)
        Log::Error("SdlRenderer cannot read pixels: {}", SDL_GetError());
    const_cast<SdlRenderer*>(this)->m_AppliedClip.reset();
    return bmp;
}

bool SdlRenderer::SaveScreenshot(const std::string& path)
{
    Bitmap bmp = ReadPixels();
    // The surface borrows the bitmap's pixels instead of copying them, so bmp must outlive it;
    // freeing the surface leaves them alone.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bmp.pixels.data(), bmp.width, bmp.height, 32,
                                                              bmp.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("SdlRenderer cannot save {}: {}", path, SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        Log::Error("SdlRenderer cannot save {}: {}", path, IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void SdlRenderer::ResizeOffscreen(int width, int height)
{
    if (!m_Surface || (m_Surface->w == width && m_Surface->h == height))
        return;
    SDL_Surface* surface = MakeSurface(width > 0 ? width : 1, height > 0 ? height : 1);
    if (!surface)
        return;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("SdlRenderer cannot resize to {}x{}: {}", width, height, SDL_GetError());
        SDL_FreeSurface(surface);
        return;
    }
    textures().Clear();
    SDL_DestroyRenderer(m_Renderer);
    SDL_FreeSurface(m_Surface);
    m_Renderer = renderer;
    m_Surface = surface;
    m_Clip.reset();
    m_AppliedClip.reset();
    m_Tints.reset();
    textures().SetBudget(TextureBudgetBytes(OutputSize()));
    MakePrefixCache();
}

} // namespace pairwell::platform
