#pragma once

namespace platform {

/// What would end a test run if it were real: switching the computer off, and ending this process.
class Machine {
public:
    virtual ~Machine() = default;

    /// Asks logind to power off. False if it refuses.
    virtual bool powerOff();

    /// Ends the process at once with exit code 1, without running destructors under the SDK's threads.
    virtual void exitProgram();

    /// Starts a new copy of the program, with this process's environment, and ends this one.
    virtual void restartProgram();
};

Machine& machine();

/// For tests. Null brings the real one back.
void replaceMachine(Machine* replacement);

} // namespace platform
