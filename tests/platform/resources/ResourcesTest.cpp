/*
 * Checks the path-to-factory registry behind Resources: building trees, logging failures, listing
 * a folder, replacing an entry and changing the registry in the middle of a build. The fixture
 * empties the shared engine and registry before and after a test and diverts error lines into a
 * member vector, so messages can be compared word for word. A test registers small factories,
 * instantiates by full path, then inspects the returned object or the captured errors.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace pairwell::platform;

class ResourcesRegistry : public ::testing::Test {
protected:
    ResourcesRegistry()
    {
        Engine::Reset();
        Resources::Clear();
        // The sink captures this fixture's address, so it must be replaced before the fixture
        // goes. Lines below the error level are dropped.
        m_PreviousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error)
                m_Errors.emplace_back(line);
        });
    }
    ~ResourcesRegistry() override
    {
        // Comes first so that anything logged by the two calls below reaches the earlier sink and
        // not m_Errors.
        Log::SetSink(std::move(m_PreviousSink));
        Resources::Clear();
        Engine::Reset();
    }

    // The name is captured by value because the registry keeps the factory after this call has
    // returned.
    static Resources::Factory Dialog(const std::string& name)
    {
        return [name](GameObject* parent) {
            GameObject* root = GameObject::Create(name, parent);
            GameObject::Create("Content", root);
            return root;
        };
    }

    std::vector<std::string> m_Errors;
    Log::Sink m_PreviousSink;
};

TEST_F(ResourcesRegistry, BuildsATreeByNameUnderItsParent)
{
    // Folder and name are joined with a slash, so this entry is found as "UI/Dialog/PauseDialog".
    Resources::Register("UI/Dialog", "PauseDialog", Dialog("PauseDialog"));
    GameObject* layer = GameObject::Create("WindowLayer");

    GameObject* first = Resources::Instantiate("UI/Dialog/PauseDialog", layer);
    GameObject* second = Resources::Instantiate("UI/Dialog/PauseDialog", layer);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), layer);
    EXPECT_EQ(first->name(), "PauseDialog");
    EXPECT_NE(first->FindChild("Content"), nullptr);
    // Two children, not four: the "Content" objects hang below the dialogs.
    EXPECT_EQ(layer->childCount(), 2);
    EXPECT_TRUE(m_Errors.empty());
}

TEST_F(ResourcesRegistry, MissingPrefabIsLoggedByNameAndGivesNothing)
{
    Resources::Register("UI/Dialog/PauseDialog", Dialog("PauseDialog"));
    // A factory that returns null is a separate failure from an unknown name and has its own
    // message.
    Resources::Register("UI/Broken", [](GameObject*) -> GameObject* { return nullptr; });
    const std::pair<const char*, const char*> cases[] = {
        {"UI/Dialog/NoSuchDialog", "Resources has no prefab named \"UI/Dialog/NoSuchDialog\""},
        {"PauseDialog", "Resources has no prefab named \"PauseDialog\""},
        {"UI/Broken", "Resources prefab \"UI/Broken\" built nothing"},
    };
    for (auto [path, logged] : cases) {
        m_Errors.clear();
        EXPECT_EQ(Resources::Instantiate(path), nullptr) << path;
        EXPECT_EQ(m_Errors, std::vector<std::string>{logged});
    }
}

TEST_F(ResourcesRegistry, ListsNamesFolderByFolder)
{
    // "UI/Dialog/Sub/Deep" lies a folder deeper and "UI/DialogX" merely shares the leading text,
    // so both must stay out of the "UI/Dialog" listing.
    for (const char* path : {"UI/Dialog/PauseDialog", "UI/Dialog/SettingDialog", "UI/Panel/ShopPanel",
                             "UI/Dialog/Sub/Deep", "UI/DialogX"})
        Resources::Register(path, Dialog(path));
    EXPECT_EQ(Resources::NamesIn("UI/Dialog"),
              (std::vector<std::string>{"UI/Dialog/PauseDialog", "UI/Dialog/SettingDialog"}));
    EXPECT_EQ(Resources::NamesIn("UI/Dialog/"), Resources::NamesIn("UI/Dialog"));
    EXPECT_TRUE(Resources::NamesIn("Nothing").empty());
    EXPECT_TRUE(Resources::Has("UI/Panel/ShopPanel"));
    Resources::Unregister("UI/Panel/ShopPanel");
    EXPECT_FALSE(Resources::Has("UI/Panel/ShopPanel"));
}

TEST_F(ResourcesRegistry, ReRegisteringReplacesTheFactory)
{
    Resources::Register("UI/Item", Dialog("Old"));
    Resources::Register("UI/Item", Dialog("New"));
    GameObject* built = Resources::Instantiate("UI/Item");
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->name(), "New");
}

TEST_F(ResourcesRegistry, AFactoryMayRegisterOthersWhileItBuilds)
{
    // Fifty insertions can make a container move its entries, and the factory then removes its
    // own. Instantiate must therefore not depend on the stored entry while the factory runs.
    Resources::Register("A", [](GameObject* parent) {
        for (int i = 0; i < 50; ++i)
            Resources::Register("B" + std::to_string(i), [](GameObject* p) { return GameObject::Create("B", p); });
        Resources::Unregister("A");
        return GameObject::Create("A", parent);
    });
    ASSERT_NE(Resources::Instantiate("A"), nullptr);
    EXPECT_FALSE(Resources::Has("A"));
    EXPECT_TRUE(Resources::Has("B49"));
}

} // namespace
