#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace corvane {

/// Names a node, an account or a user on the service: 48 significant bits, and 0 for none.
using Handle = uint64_t;

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

/// In the records, absent differs from empty.
using OptionalBytes = std::optional<Bytes>;
using OptionalText = std::optional<std::string>;

/// A list of shared records, itself shared.
template <class Record>
using SharedList = std::shared_ptr<std::vector<std::shared_ptr<Record>>>;

class AccountInfoData;
class ActionData;
class ActionListener;
class BalancesInfoData;
class CommandLogData;
class CouponInfoData;
class EventData;
class EventListener;
class InvoicingInfoData;
class NodeData;
class PaymentInfoData;
class PermissionInfoData;
class SessionInfoData;
class SubscriptionInfoData;
class TransferData;
class UserInfoData;

using NodePtr = std::shared_ptr<NodeData>;
using NodeList = std::vector<NodePtr>;
using NodeListPtr = std::shared_ptr<NodeList>;

/// URL-safe Base64 of the six low bytes, lowest first: always eight characters, "AAAAAAAA" for 0.
std::string handleToText(Handle handle);

/// As `handleToText`, but empty for 0: the form that records show.
std::string handleToTextOrEmpty(Handle handle);

/// Decodes at most eight bytes, lowest first. Characters outside the alphabet are skipped.
Handle handleFromText(std::string_view text);

/// The number behind a named constant.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr auto toNumber(Enum value) {
    return static_cast<std::underlying_type_t<Enum>>(value);
}

/// Found by fmt, which then prints the named constants as numbers.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr auto format_as(Enum value) {
    return +toNumber(value);
}

/// `list` itself, or a new empty list in place of none.
template <class List>
std::shared_ptr<List> listOrEmpty(std::shared_ptr<List> list) {
    return list ? std::move(list) : std::make_shared<List>();
}

} // namespace corvane
