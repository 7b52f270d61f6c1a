#pragma once

#include "platform/render/FramePrefixCache.h"
#include "platform/render/Renderer.h"

#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace pairwell::platform {

// SDL2 backend: draws into a window, or into an offscreen surface through SDL's software
// renderer (no display needed).
class TintBudget;

class SdlRenderer : public Renderer {
public:
    // Absent, with a log line, when SDL cannot make the renderer.
    static std::unique_ptr<SdlRenderer> CreateOffscreen(int width, int height);
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window);
    ~SdlRenderer() override;

    Vector2 OutputSize() const override;
    void DrawQuad(const Texture* texture, const Quad& quad) override;
    void SetClip(const std::optional<RectF>& clip) override;
    void EndFrame() override;
    bool SaveScreenshot(const std::string& path) override;

    // What the last frame shows (before EndFrame of a window: what is drawn so far).
    Bitmap ReadPixels() const;
    // Offscreen only: a new surface of that size (the window follows its window).
    void ResizeOffscreen(int width, int height);
    bool offscreen() const { return m_Surface != nullptr; }
    // Presenting in step with the display's refresh; false (with a log line) when the
    // renderer cannot change it.
    bool SetVSync(bool on);
    bool vsync() const;

protected:
    void Clear(Color color) override;
    std::shared_ptr<Texture> MakeTexture(const Bitmap& bitmap) override;

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
    void Submit(const FramePrefixCache::Draw& draw);
    void DrawNow(const FramePrefixCache::Draw& draw);
    void ApplyClip(const std::optional<RectF>& clip);
    void MakePrefixCache();
    void CopySurface(std::vector<std::uint32_t>& out);
    void PasteSurface(const std::vector<std::uint32_t>& pixels);
    void KeepWithinBudgets(std::size_t keptBytes);

    SDL_Renderer* m_Renderer;
    SDL_Surface* m_Surface; // owned when offscreen
    bool m_Software;
    std::optional<RectF> m_Clip;        // for the next draws
    std::optional<RectF> m_AppliedClip; // what SDL clips to
    std::unique_ptr<FramePrefixCache> m_Prefix; // offscreen only: it copies the surface
    std::shared_ptr<TintBudget> m_Tints; // of the software renderer's baked tints
};

} // namespace pairwell::platform
