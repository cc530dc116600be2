#include "platform_adapters/fixed_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace {

/// Long lists are sorted otherwise than short ones; both must give what a plain stable sort gives.
TEST(FixedKeys, OrdersLikeAStableSortOfTheUnsignedBytes)
{
    struct Case {
        int count;
        int width;
        int letters; ///< How many different bytes there are, so that keys tie in some of their words.
    };
    for (const auto& [count, width, letters] : {Case{50, 3, 4}, Case{5'000, 25, 3}, Case{20'000, 9, 256}}) {
        std::mt19937 random(count);
        std::vector<std::string> keys(count);
        FixedKeys fixed(count, width);
        for (int position = 0; position < count; ++position) {
            for (char& byte : fixed[position]) {
                // High bytes too, which count above all others; many keys share their first bytes.
                byte = static_cast<char>(0xFF - static_cast<int>(random() % letters) * 7);
                if (position % 3 == 0 && &byte - fixed[position].data() < 10)
                    byte = 'A';
            }
            keys[position].assign(fixed[position].begin(), fixed[position].end());
        }
        std::vector<int> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        std::ranges::stable_sort(expected, {}, [&](int position) {
            std::basic_string<unsigned char> bytes(keys[position].begin(), keys[position].end());
            return bytes;
        });
        EXPECT_EQ(fixed.order(), expected) << count;
    }
}

} // namespace
