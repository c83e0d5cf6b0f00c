#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace corvane::service {

enum class Status { Ok = 200, BadRequest = 400, Forbidden = 403, NotFound = 404, InternalError = 500 };

/// A POST to "/<endpoint>/<path>".
struct Post {
    std::string_view path;   ///< What follows the endpoint's name and its '/'.
    std::string session;     ///< The query's "s=" value.
    std::string linkSession; ///< The query's "link=" value.
    std::string ip;
    std::string userAgent;
    std::string body;
};

struct Reply {
    Status status = Status::Ok;
    std::string body;
};

/// Runs on the connection's own thread, outside any transaction. An exception is answered with status 500.
using Endpoint = std::function<Reply(Post&)>;

} // namespace corvane::service
