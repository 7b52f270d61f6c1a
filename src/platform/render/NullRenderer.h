/*
 * Stands in for a drawing backend and keeps counts that callers read back. BeginFrame in the base
 * class sets the clip and then calls Clear, which restarts the per-frame quad count; the other
 * counts run for the object's whole life.
 */
#pragma once

#include "platform/render/Renderer.h"

namespace pairwell::platform {

// Draws nothing; counts what it was asked to do (tests, benchmarks).
class NullRenderer : public Renderer {
public:
    explicit NullRenderer(Vector2 outputSize = {540, 960}) : m_Size(outputSize) {}

    Vector2 OutputSize() const override { return m_Size; }
    void SetOutputSize(Vector2 size) { m_Size = size; }
    void DrawQuad(const Texture* texture, const Quad& quad) override;
    void SetClip(const std::optional<RectF>& clip) override;
    void EndFrame() override { ++m_Frames; }

    long long frames() const { return m_Frames; }
    long long quads() const { return m_Quads; }
    // Still readable after EndFrame, until the next BeginFrame.
    long long quadsThisFrame() const { return m_QuadsThisFrame; }
    long long texturesCreated() const { return m_TexturesCreated; }
    long long clipChanges() const { return m_ClipChanges; }

protected:
    void Clear(Color) override { m_QuadsThisFrame = 0; }
    std::shared_ptr<Texture> MakeTexture(const Bitmap& bitmap) override;

private:
    Vector2 m_Size;
    // Starts without a clip, so the first BeginFrame, which removes the clip, counts no change.
    std::optional<RectF> m_Clip;
    long long m_Frames = 0;
    long long m_Quads = 0;
    long long m_QuadsThisFrame = 0;
    long long m_TexturesCreated = 0;
    long long m_ClipChanges = 0;
};

} // namespace pairwell::platform
