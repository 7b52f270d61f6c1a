#pragma once

#include "platform/render/Quad.h"
#include "platform/render/RectF.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pairwell::platform {

class Texture;

// A software renderer spends most of a frame blending what did not change since the last one:
// the sky, the screen under a window, the window's card. This keeps the pixels of the longest
// run of draws that opens frame after frame alike, and puts them back in one copy when the next
// frame opens with the same draws; a frame that differs anywhere in that run is drawn whole, so
// what is shown is always what the draws make.
class FramePrefixCache {
public:
    struct Draw {
        std::uint64_t texture = 0; // a serial no two textures share; 0 for the clear
        const Texture* source = nullptr; // valid in the frame it was submitted
        Quad quad;
        std::optional<RectF> clip;

        bool operator==(const Draw& other) const
        {
            return texture == other.texture && quad.dest == other.quad.dest && quad.angle == other.quad.angle &&
                   quad.source == other.quad.source && quad.tint == other.quad.tint && clip == other.clip;
        }
    };
    // What the cache does to the screen: draw one now, copy the whole screen out or back.
    struct Screen {
        std::function<void(const Draw&)> draw;
        std::function<void(std::vector<std::uint32_t>&)> save;
        std::function<void(const std::vector<std::uint32_t>&)> restore;
    };

    // A run is kept once its draws cover minArea output pixels (a copy of the screen costs
    // about what blending a fraction of it does).
    FramePrefixCache(Screen screen, float minArea) : m_Screen(std::move(screen)), m_MinArea(minArea) {}

    void Submit(const Draw& draw);
    // Puts on the screen every draw held back so far (before the pixels are read).
    void Flush();
    void EndFrame();
    // Forgets the kept pixels (the screen changed size).
    void Reset();

    // How many opening draws the kept pixels stand for; 0 when none are kept.
    std::size_t keptDraws() const { return m_Kept.size(); }
    std::size_t keptBytes() const { return m_Pixels.size() * sizeof(std::uint32_t); }

private:
    void DrawHeld();
    void SaveIfPlanned(std::size_t drawn);
    void PlanNextSave();
    float AreaOf(std::size_t begin, std::size_t end) const;

    Screen m_Screen;
    float m_MinArea;
    std::vector<Draw> m_Frame;    // this frame's draws so far
    std::vector<Draw> m_Previous; // the last frame's
    std::vector<Draw> m_Kept;     // the opening draws m_Pixels show
    std::vector<std::uint32_t> m_Pixels;
    std::optional<std::size_t> m_SaveAt; // after this many draws, if they open as the last frame did
    std::size_t m_Held = 0;   // draws matching the kept ones, not drawn yet
    bool m_Matching = false;  // every draw so far is the kept one, held back
    bool m_KeptShown = false; // the kept pixels were put back or taken this frame
};

} // namespace pairwell::platform
