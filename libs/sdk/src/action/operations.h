#pragma once

#include "corvane/types.h"

// What the numbers mean that choose among the operations of one action type.
namespace corvane {

/// The third number of COUPONS.
enum class CouponOperation : int32_t { List, Create, Delete, Info };

/// The first number of MANAGE_SECRETS.
enum class SecretOperation : int32_t { List = 1, Create, Open, Close, Update, Get, Recover, Delete };

/// The first number of MANAGE_SHARED_DRIVES. `Basic` lists, creates, deletes or shares, by the slots set.
enum class SharedDriveOperation : int32_t { Basic, Permissions, Archive, Unarchive, Nest };

} // namespace corvane
