#pragma once

namespace corvane {

/// The base of the objects that a client lends to the SDK. The SDK never deletes them.
class SharedOwnership {
public:
    virtual ~SharedOwnership() = default;

    /// Called with false when the SDK begins to hold the object, and with true when it lets go.
    virtual void setReleased(bool /*released*/) {}
};

} // namespace corvane
