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

/// The first number of MANAGE_2FA.
enum class TwoFactorOperation : int32_t { GenerateUrl = 1, Enable, Disable };

/// The first number of GET_CHILDREN.
enum class ChildFilter : int32_t { All, Files, NonFiles };

/// The third number of DELETE_NODE.
enum class DeleteMode : int32_t { ForGood, ToRecycleBin };

/// The value of CREATE_LINK.
enum class LinkKind : uint64_t { Node, Drive, SharedDrive };

/// The first number of AUTHORIZE_BACKUP.
enum class BackupAuthorization : int32_t { Withdraw, Grant };

/// The first number of LOGOUT_LINK: what becomes of the record being written.
enum class LinkLogout : int32_t { Deliver, Discard, Offline };

/// The first number of GET_RECORDS.
enum class RecordBox : int32_t { Received, Sent };

/// The first number of SET_PROXY and TEST_PROXY.
enum class ProxyMode : int32_t { Proxy, Direct };

/// The value of UPDATE.
enum class UpdateOperation : uint64_t { Generate = 1, Check, Download, Install };

/// The first number of GET_ROOT, in place of a root type.
inline constexpr int32_t allRoots = 9;

} // namespace corvane
