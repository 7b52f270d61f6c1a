#pragma once

#include <cstdint>
#include <string_view>

namespace pairwell {

// The scenes the game switches between; each value's name is the name of the scene it loads.
// The loading scene comes first and has no value.
enum class Scene : std::int32_t { Home = 1, Game = 2, DynamicGame = 3, SurvivalGame = 4, Guide = 5, FirstGame = 6 };

// "" for a value outside the enumeration.
constexpr std::string_view SceneName(Scene scene)
{
    switch (scene) {
    case Scene::Home: return "Home";
    case Scene::Game: return "Game";
    case Scene::DynamicGame: return "DynamicGame";
    case Scene::SurvivalGame: return "SurvivalGame";
    case Scene::Guide: return "Guide";
    case Scene::FirstGame: return "FirstGame";
    }
    return {};
}

} // namespace pairwell
