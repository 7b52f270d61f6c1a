#pragma once

#include <memory>

namespace pairwell::platform {

// Watches an object's life without owning it: reads as dead once the object has ended.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(std::weak_ptr<const void> token) : m_Token(std::move(token)) {}
    bool Alive() const { return !m_Token.expired(); }

private:
    std::weak_ptr<const void> m_Token;
};

// Held by scene objects and components; ended when they are destroyed, so every watch made from
// it (tweens, tasks, weak handles) reads the object as absent afterwards.
class LifeToken {
public:
    LifeToken() : m_Token(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;

    LifeWatch Watch() const { return LifeWatch(m_Token); }
    void End() { m_Token.reset(); }
    bool Alive() const { return m_Token != nullptr; }

private:
    std::shared_ptr<const void> m_Token;
};

} // namespace pairwell::platform
