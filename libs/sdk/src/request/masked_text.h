#pragma once

#include "corvane/types.h"

namespace flatbuffers {
struct TypeTable;
}

namespace corvane {

/// A verified record as one line for the log. Texts, bytes, PINs and codes show only that they are there, so
/// that a field added later is secret until shown to be harmless.
std::string toMaskedText(ByteView record, const flatbuffers::TypeTable* type);

} // namespace corvane
