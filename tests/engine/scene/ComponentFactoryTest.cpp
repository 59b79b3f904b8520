// The factory that makes components by their scene-file names: a name is taken once, and
// an old name kept as an alias makes the renamed component under its new name.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/ComponentFactory.hpp"

namespace {

class Lamp : public engine::Component {};

TEST(ComponentFactory, AnAliasMakesTheRenamedComponentUnderItsNewName) {
    engine::ComponentFactory factory;
    factory.Register<Lamp>("Lamp");
    factory.Alias("Lantern", "Lamp");
    EXPECT_TRUE(factory.Has("Lantern"));
    EXPECT_NE(dynamic_cast<Lamp*>(factory.Create("Lantern").get()), nullptr);
    EXPECT_EQ(factory.CurrentName("Lantern"), "Lamp");
    EXPECT_EQ(factory.CurrentName("Lamp"), "Lamp");
    // Tiled is offered the current names only.
    EXPECT_EQ(factory.Names(), std::vector<std::string>{"Lamp"});
}

TEST(ComponentFactory, ANameIsTakenOnce) {
    engine::ComponentFactory factory;
    factory.Register<Lamp>("Lamp");
    EXPECT_THROW(factory.Register<Lamp>("Lamp"), std::logic_error);
    factory.Alias("Lantern", "Lamp");
    EXPECT_THROW(factory.Register<Lamp>("Lantern"), std::logic_error);
    EXPECT_THROW(factory.Alias("Lamp", "Lamp"), std::logic_error);
    EXPECT_THROW(factory.Alias("Torch", "Candle"), std::logic_error);
}

TEST(ComponentFactory, AnUnknownNameMakesNothing) {
    engine::ComponentFactory factory;
    EXPECT_FALSE(factory.Has("Lamp"));
    EXPECT_EQ(factory.Create("Lamp"), nullptr);
}

}  // namespace
