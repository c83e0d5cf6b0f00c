#pragma once

#include "core/context.h"

namespace corvane::service {

inline constexpr std::string_view uploadEndpoint = "upload";
inline constexpr std::string_view downloadEndpoint = "download";

/// A metadata blob travels in one piece.
inline constexpr std::uint64_t largestMetadata = 8 << 20;

/// Adds Upload, Download, TransferMetadata and AddMetadata, which hand out and take back storage links.
void installStorageCommands(Context& context);

/// Adds the endpoints behind those links. They need no session: the key in the link is the right.
void installStorageEndpoints(Context& context);

} // namespace corvane::service
