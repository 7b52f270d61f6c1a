#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_Name; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(m_Roots.size()); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Transform;

    int IndexOf(const GameObject* root) const;
    void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
    std::unique_ptr<GameObject> TakeRoot(const GameObject* root);
    // Destroys every root at once (life steps included), children first.
    void DestroyAll();

    std::string m_Name;
    std::vector<std::unique_ptr<GameObject>> m_Roots;
};

} // namespace pairwell::platform
