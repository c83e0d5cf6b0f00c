#pragma once

#include "corvane/types.h"

namespace corvane {

/// The order of a listing: the magnitude picks the key and a negative sign reverses it. Files come last in
/// every order but `None`.
enum class SortOrder : int32_t {
    None = 0,
    Name = 1, ///< The same as `Natural`.
    NameReversed = -1,
    Natural = 2,
    NaturalReversed = -2,
    Alphabetical = 3,
    AlphabeticalReversed = -3,
    CreationTime = 4,
    CreationTimeReversed = -4,
    ModificationTime = 5, ///< A change makes a new version, so this too orders by the node's creation time.
    ModificationTimeReversed = -5,
    Size = 6,
    SizeReversed = -6,
};

} // namespace corvane
