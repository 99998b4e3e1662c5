/*
 * Checks that registering types again changes nothing, that clashing names are refused, and that
 * methods can be called by name with checked arguments.
 */
#include <gtest/gtest.h>

#include "engine/data/TypeRegistry.h"
#include "tests/engine/data/DataTestTypes.h"

using engine::TypeRegistry;
using namespace data_test;

namespace {

// Must stay out of the registration function, because the test below relies on the registry not
// knowing it.
class Unregistered : public engine::Behaviour {};

TEST_F(DataFixture, DataRegistryRepeatedRegistrationIsIgnoredAndNameClashesThrow) {
    TypeRegistry& r = TypeRegistry::Instance();
    const engine::TypeInfo* probe = r.Find("DataProbe");
    ASSERT_NE(probe, nullptr);
    size_t fields = probe->fields.size();
    RegisterDataTestTypes(r);  // the fixture ran it already
    EXPECT_EQ(r.Find("DataProbe"), probe);
    EXPECT_EQ(probe->fields.size(), fields);
    // Refused because Probe already has a name. The next line is the opposite clash, a new type
    // under a name in use.
    EXPECT_THROW(r.RegisterComponent<Probe>("DataProbeRenamed"), std::logic_error);
    EXPECT_THROW(r.RegisterComponent<Unregistered>("DataProbe"), std::logic_error);
    // The refused registration must leave no entry behind.
    EXPECT_EQ(r.Find(typeid(Unregistered)), nullptr);
}

TEST_F(DataFixture, DataRegistryCallsMethodsByName) {
    auto& g = engine::GameObject::Create("G");
    Probe& p = g.AddComponent<Probe>();
    testing_support::CallLog.clear();
    TypeRegistry::Instance().CallMethod(p, "Add", 4);
    TypeRegistry::Instance().CallMethod(g, "SetActive", false);
    // Probe logs its own OnDisable, which shows that the call by name really switched the object
    // off.
    EXPECT_EQ(testing_support::CallLog, (std::vector<std::string>{"G:Add(4)", "G:OnDisable"}));
    EXPECT_THROW(TypeRegistry::Instance().CallMethod(p, "Nope"), std::invalid_argument);
    EXPECT_THROW(TypeRegistry::Instance().CallMethod(p, "Add", std::string("x")), std::invalid_argument);
}

}  // namespace
