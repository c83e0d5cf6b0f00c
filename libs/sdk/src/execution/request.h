#pragma once

#include "corvane/error.h"

#include <memory>
#include <string_view>

namespace corvane {

class ApiManager;
class MutableActionData;
class Request;

/// Hears how a request gets on. The defaults only log.
class RequestListener {
public:
    virtual ~RequestListener() = default;

    /// The response has been read.
    virtual void processed(std::shared_ptr<Request> request);
    /// The request is over, with or without an error.
    virtual void finished(std::shared_ptr<Request> request);
};

/// One step of an action. It is always owned through `std::shared_ptr`, and lives on the main loop.
class Request : public std::enable_shared_from_this<Request> {
public:
    /// The action may be null.
    explicit Request(std::shared_ptr<MutableActionData> action);
    virtual ~Request() = default;

    virtual std::string_view getName() const = 0;

    /// Carries out locally what the outcome means. Ends with `notifyFinished`, at once or later.
    virtual void applyResults(ApiManager& api);

    /// Whether the request is dropped if the session ends while it waits to be applied.
    virtual bool endsWithSession() const { return true; }

    const std::shared_ptr<MutableActionData>& getAction() const { return action; }
    /// 0 without an action.
    int getActionId() const;

    void setListener(RequestListener* newListener) { listener = newListener; }
    bool isFinished() const { return finished; }

    virtual void notifyProcessed();
    /// Does nothing if the request is finished already.
    virtual void notifyFinished();

    /// Gives the action the error and finishes. Does nothing if the request is finished already.
    void fail(const Error& error);

protected:
    const std::shared_ptr<MutableActionData> action;
    /// A persistent request starts out finished, which for it means idle.
    bool finished = false;

private:
    RequestListener* listener = nullptr;
};

} // namespace corvane
