/*
 * Keeps the root objects of one scene in sibling order and owns them. TakeRoot hands ownership to
 * its caller and AddRoot takes it, so a root can change place without being destroyed. DestroyAll
 * works from the last root backwards and relies on GameObject::DestroyImmediate removing each one
 * from the list.
 */
#include "platform/core/Scene.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace pairwell::platform {

Scene::Scene(std::string name) : m_Name(std::move(name)) {}

Scene::~Scene()
{
    DestroyAll();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> roots;
    roots.reserve(m_Roots.size());
    for (const auto& root : m_Roots)
        roots.push_back(root.get());
    return roots;
}

int Scene::IndexOf(const GameObject* root) const
{
    for (std::size_t i = 0; i < m_Roots.size(); ++i)
        if (m_Roots[i].get() == root)
            return static_cast<int>(i);
    return -1;
}

void Scene::AddRoot(std::unique_ptr<GameObject> root, int index)
{
    root->m_Parent = nullptr;
    root->SetScene(this);
    // An index outside 0..rootCount() appends, the default -1 included.
    const auto at = index < 0 || index > rootCount() ? m_Roots.end() : m_Roots.begin() + index;
    m_Roots.insert(at, std::move(root));
}

std::unique_ptr<GameObject> Scene::TakeRoot(const GameObject* root)
{
    const auto it = std::find_if(m_Roots.begin(), m_Roots.end(), [&](const auto& r) { return r.get() == root; });
    if (it == m_Roots.end())
        return nullptr;
    // Moved out first, as erasing the owning pointer would destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    m_Roots.erase(it);
    return owned;
}

void Scene::DestroyAll()
{
    // Roots made by a teardown are torn down too.
    while (!m_Roots.empty())
        GameObject::DestroyImmediate(m_Roots.back().get());
}

} // namespace pairwell::platform
