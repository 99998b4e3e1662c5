/*
 * Declares the call that registers the screen types, needing only the registry's name.
 */
#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterScreensTypes(engine::TypeRegistry& registry);
}
