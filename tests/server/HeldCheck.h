#pragma once
// A password check for hash workers in tests: the password kHeldPassword is never
// answered, so a test that ends the worker knows it ended it under that check.
#include <string>
#include <string_view>

namespace servertest {

inline constexpr std::string_view kHeldPassword = "held";

bool HoldOrVerify(const std::string& hash, std::string_view password);

} // namespace servertest
