#pragma once

#include "loop/loop.h"

namespace corvane {

/// The base of every asynchronous component. Its operations become tasks on one worker loop and run there in
/// the order of the calls, so what only they touch needs no lock.
///
/// Without a worker loop the operations run at once. With one, the owner stops and joins it before destroying
/// the module; a stopped loop drops operations, whose callbacks then never come.
class Module {
public:
    explicit Module(Loop* workerLoop) : workerLoop(workerLoop) {}
    virtual ~Module() = default;
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    Loop* getLoop() const { return workerLoop; }

    /// Runs the task on the worker loop. Any thread.
    void execute(Task task) const { Loop::postOrRun(workerLoop, std::move(task)); }

    /// Delivers a result: posts the task, or runs it at once if there is no target.
    static void postOrRun(TaskManager* target, Task task) { Loop::postOrRun(target, std::move(task)); }

    /// The same for the worker loop of a module. Ignores an empty task.
    static void postOrRun(const Module* target, Task task) {
        if (task)
            postOrRun(target ? target->workerLoop : nullptr, std::move(task));
    }

private:
    Loop* const workerLoop;
};

} // namespace corvane
