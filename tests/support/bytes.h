#pragma once

#include "corvane/types.h"

namespace corvane::test {

Bytes bytesOf(std::string_view text);
std::string textOf(ByteView bytes);

Bytes fromHex(const std::string& digits);

/// In lower case.
std::string toHex(ByteView bytes);

/// Runs a tool that must succeed, such as {"openssl", "version"}, and returns what it printed.
Bytes outputOf(const std::vector<std::string>& arguments);

} // namespace corvane::test
