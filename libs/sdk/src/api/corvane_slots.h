#pragma once

#include "action/operations.h"
#include "corvane/corvane.h"

namespace corvane {

/// The parameters that an operation of the facade gives its action. What it leaves out stays unset.
struct Corvane::Slots {
    /// Takes a number or a named constant.
    template <class Stored>
    struct Number {
        Number() = default;

        template <class Given>
        requires std::is_integral_v<Given> || std::is_enum_v<Given> Number(Given given)
            : stored(static_cast<Stored>(given)) {}

        Stored stored = 0;
    };

    std::optional<Handle> account, user, node, parent;
    OptionalText email, password, text, session, name, lastName, link;
    std::string fileName;
    Number<int32_t> number, number2, number3;
    Number<uint64_t> startOffset, value;
    NodeListPtr nodes;
    OptionalBytes extraData;
};

} // namespace corvane
