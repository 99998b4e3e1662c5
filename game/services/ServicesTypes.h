#pragma once
namespace engine {
class TypeRegistry;
}
namespace game {
void RegisterServicesTypes(engine::TypeRegistry& registry);
}
