#pragma once

#include <cstddef>

namespace pairwell::platform {

// A picture that lives with a renderer. Made by Renderer::CreateTexture.
class Texture {
public:
    Texture(int width, int height) : m_Width(width), m_Height(height) {}
    virtual ~Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    // What the texture holds in memory, copies of its pixels included.
    virtual size_t ByteSize() const { return static_cast<size_t>(m_Width) * m_Height * 4; }

private:
    int m_Width;
    int m_Height;
};

} // namespace pairwell::platform
