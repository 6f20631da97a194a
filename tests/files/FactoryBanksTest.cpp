#include <gtest/gtest.h>

#include "FactoryBanks.h"
#include "core/Resources.h"

// The banks compiled in are the ones the generator makes: remake them with
// zuziv-make-resources after changing it.
TEST(FactoryBanks, CheckedInResourcesMatchTheGenerator) {
    for (auto [name, model] : {std::pair{"ravezoridaRE", 0x25}, {"zuzivbanksKB", 0x27}}) {
        const auto resource = Resources::Get(name);
        EXPECT_EQ(FactoryBanks::Make(model), std::vector<std::uint8_t>(resource.begin(), resource.end())) << name;
    }
    EXPECT_NE(FactoryBanks::Make(0x25), FactoryBanks::Make(0x27));
}
